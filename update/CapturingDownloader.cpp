/*
 * Turns the download engine's failure hooks into one stored message filled from the string table.
 * When no target file is named, it keeps the received bytes in memory. Each failure overwrites the
 * text of the one before.
 */
#include "CapturingDownloader.h"

#include "DownloadProgressText.h"

#include "core/ResourceSource.h"

void CapturingDownloader::HandleError(int stringId, const QString& description)
{
    m_errorText = DownloadProgressText::Fill(ResourceSource::LoadString(stringId), {description});
}

void CapturingDownloader::HandleStatusCode(int stringId, quint32 status)
{
    m_errorText = DownloadProgressText::Fill(ResourceSource::LoadString(stringId), {QString::number(status)});
}

bool CapturingDownloader::OnDataReceived(const char* data, qint64 count)
{
    if (fileToDownloadInto.isEmpty()) {
        m_data.append(data, static_cast<qsizetype>(count));
        return !IsAborted();
    }
    return CHTTPDownloader::OnDataReceived(data, count);
}
