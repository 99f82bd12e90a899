#pragma once

#include "CHTTPDownloader.h"

#include <QByteArray>
#include <QString>

// A download engine without a window: it keeps what went wrong, worded as the File Download
// dialog would show it, and, when no target file is named, the data itself.
class CapturingDownloader : public CHTTPDownloader {
public:
    // The last failure reported; empty after a download that went well.
    const QString& errorText() const { return m_errorText; }
    // What arrived, when there is no target file.
    const QByteArray& data() const { return m_data; }

protected:
    void HandleError(int stringId, const QString& description) override;
    void HandleStatusCode(int stringId, quint32 status) override;
    bool OnDataReceived(const char* data, qint64 count) override;

private:
    QString m_errorText;
    QByteArray m_data;
};
