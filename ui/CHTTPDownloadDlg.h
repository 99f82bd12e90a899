#pragma once

#include "update/CHTTPDownloader.h"

#include <QDialog>
#include <QElapsedTimer>

#include <thread>

class DownloadAnimation;
class QLabel;
class QProgressBar;
class QPushButton;

// "File Download": runs one download of the engine on a worker thread and shows its progress:
// an animation, the status of the connection, the file and its server, a progress bar, the time
// left with the bytes copied, and the transfer rate. Cancel stops the transfer; the dialog ends
// only once its worker has ended, with Accepted when the file has arrived.
class CHTTPDownloadDlg : public QDialog, public CHTTPDownloader {
    Q_OBJECT
public:
    explicit CHTTPDownloadDlg(QWidget* parent);
    ~CHTTPDownloadDlg() override;

    // Runs the dialog for urlToDownload and fileToDownloadInto (set beforehand). Asks first before
    // replacing an existing file.
    int run();

    // What the engine reported last; empty after a download that went well.
    const QString& errorText() const { return m_errorText; }

public slots:
    void cancel();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

    // The engine's reports, on the worker thread; they reach the widgets through the event loop.
    bool SetClientCertificate() override;
    void OnStatusCallback(StatusEvent event, const QString& data) override;
    void HandleError(int stringId, const QString& description) override;
    void HandleStatusCode(int stringId, quint32 status) override;
    bool OnAuthenticationRequired(int& errorCode, long status) override;
    void SetStatusText(const QString& text) override;
    void OnContentLength(quint64 length) override;
    void OnProgress(quint64 bytesReceived, bool totalKnown, quint64 total) override;

private:
    void downloadOver();
    void showProgress(quint64 received, bool totalKnown, quint64 total);
    void SetPercentage(int percentage);
    void SetTimeLeft(quint64 seconds, quint64 soFar, quint64 total);
    void SetTransferRate(double bytesPerMillisecond);
    void RunDownload();

    DownloadAnimation* m_animation;
    QLabel* m_status;
    QLabel* m_fileFrom;
    QProgressBar* m_progress;
    QLabel* m_timeLeft;
    QLabel* m_rate;
    QPushButton* m_cancel;

    QString m_displayFileName;
    QString m_errorText;
    bool m_finished = false;
    std::thread m_worker;
    quint64 m_lastBytesReceived = 0;
    int m_lastPercentage = -1;
    qint64 m_lastUpdateTick = 0;
    qint64 m_startTick = 0;
    bool m_progressStarted = false;
    QElapsedTimer m_ticks;
};
