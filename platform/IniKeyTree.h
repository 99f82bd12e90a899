#pragma once

#include "IniFile.h"
#include "KeyTree.h"

// The machine tree: a read-only INI file installed with the program. The key
// "Software\<Company>\<Application>" is the file "<Company>/<Application>.conf" in the first
// configuration folder that has it; its sections are the keys below ("[Options]"). A value that
// reads as a whole number is an integer, any other a text. The file may be absent.
class IniKeyTree final : public KeyTree {
public:
    bool keyExists(const QString& path) override;
    bool createKey(const QString& path) override;
    bool deleteKey(const QString& path) override;
    std::optional<QStringList> subKeys(const QString& path) override;
    std::optional<ValueList> values(const QString& path) override;
    std::optional<RegistryValue> readValue(const QString& path, const QString& name) override;
    bool writeValue(const QString& path, const QString& name, const RegistryValue& value) override;
    QString lastError() const override { return m_error; }

private:
    struct Location {
        IniFile file;
        QString section;
        bool isApplicationKey = false;
    };
    std::optional<Location> locate(const QString& path);
    bool refuseWrite();

    QString m_error;
};
