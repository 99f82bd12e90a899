#pragma once

#include <QByteArray>
#include <QString>

// Value types of the registry-shaped stores. The numbers are the ones backup files record, so
// they must never change.
enum RegistryType : quint32 {
    RegText = 1,
    RegExpandText = 2,
    RegBinary = 3,
    RegInteger = 4,
};

// One typed value. Which member carries the content follows from the type: integers use
// `number`, the text types use `text`, every other type uses `bytes`.
struct RegistryValue {
    quint32 type = RegText;
    qint32 number = 0;
    QString text;
    QByteArray bytes;

    static RegistryValue fromInt(qint32 value);
    static RegistryValue fromText(const QString& value, quint32 type = RegText);
    static RegistryValue fromBytes(const QByteArray& value, quint32 type = RegBinary);

    static bool isTextType(quint32 type) { return type == RegText || type == RegExpandText; }
    bool operator==(const RegistryValue& other) const;
};
