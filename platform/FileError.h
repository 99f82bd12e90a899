#pragma once

#include <QString>

#include <exception>
#include <memory>

// Thrown by value when a file operation fails. It carries the system's error number and the
// system's text for it; copies share one immutable record, so copying costs a reference count.
class FileError : public std::exception {
public:
    // Captures the error number and its text; the number is usually errno right after the call.
    // `path` names the file the operation was about, when it is known.
    explicit FileError(int errorNumber, const QString& path = QString());

    quint32 code() const { return m_data->code; }
    const QString& message() const { return m_data->message; }
    const QString& path() const { return m_data->path; }
    const char* what() const noexcept override { return m_data->utf8.constData(); }

private:
    struct Data {
        quint32 code;
        QString message;
        QByteArray utf8;
        QString path;
    };
    std::shared_ptr<const Data> m_data;
};
