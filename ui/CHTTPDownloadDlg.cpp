/*
 * Runs one download of the inherited downloader engine on a worker thread while a modal dialog
 * shows its progress. run checks the target file and the URL, starts the worker and enters the
 * dialog's event loop. The engine's callbacks run on the worker and reach the widgets only through
 * queued or blocking invoked calls. When Download returns, downloadOver runs on the dialog's
 * thread, joins the worker and picks the result from aborted and the stored error text. Cancel,
 * Escape and the close box only set aborted and close the engine's handles, so the dialog ends
 * once the worker has.
 */
#include "CHTTPDownloadDlg.h"

#include "CCredentialsDlg.h"
#include "DownloadAnimation.h"
#include "Prompts.h"

#include "core/ResourceSource.h"
#include "update/DownloadProgressText.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// String numbers loaded through ResourceSource::LoadString; fill puts the arguments into the
// loaded text.
constexpr int kFileFrom = 44;
constexpr int kConnected = 45;
constexpr int kResolving = 46;
constexpr int kResolved = 47;
constexpr int kConnecting = 48;
constexpr int kRedirecting = 49;
constexpr int kReplaceQuestion = 69;
constexpr int kAborting = 71;
// The rate and the time left are refreshed only once more than this many milliseconds have passed
// since the last refresh.
constexpr qint64 kRateIntervalMs = 1000;

QString fill(int number, const QStringList& arguments)
{
    return DownloadProgressText::Fill(ResourceSource::LoadString(number), arguments);
}

} // namespace

CHTTPDownloadDlg::CHTTPDownloadDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fileDownload"));
    setWindowTitle(tr("File Download"));
    m_animation = new DownloadAnimation(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_fileFrom = new QLabel(this);
    m_fileFrom->setObjectName(QStringLiteral("fileFrom"));
    m_fileFrom->setTextFormat(Qt::PlainText);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setRange(0, 0); // moving to and fro until the length is known
    m_progress->setTextVisible(false);
    m_timeLeft = new QLabel(this);
    m_timeLeft->setObjectName(QStringLiteral("timeLeft"));
    m_rate = new QLabel(this);
    m_rate->setObjectName(QStringLiteral("rate"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &CHTTPDownloadDlg::cancel);

    for (QLabel* label : {m_status, m_fileFrom, m_timeLeft, m_rate})
        label->setMinimumWidth(360);
    auto* details = new QGridLayout;
    details->addWidget(new QLabel(tr("Estimated time left:"), this), 0, 0);
    details->addWidget(m_timeLeft, 1, 0);
    details->addWidget(new QLabel(tr("Transfer rate:"), this), 2, 0);
    details->addWidget(m_rate, 3, 0);
    details->addWidget(m_cancel, 3, 1, Qt::AlignBottom);
    details->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_animation);
    layout->addWidget(m_status);
    layout->addWidget(m_fileFrom);
    layout->addWidget(m_progress);
    layout->addLayout(details);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // showProgress measures its ticks against this timer.
    m_ticks.start();
}

CHTTPDownloadDlg::~CHTTPDownloadDlg()
{
    // Sends the same stop request that cancel sends, then waits for the worker to return before
    // the members it calls into are destroyed.
    if (m_worker.joinable()) {
        aborted = true;
        CloseHandles();
        m_worker.join();
    }
}

int CHTTPDownloadDlg::run()
{
    // Clears what an earlier run reported.
    m_errorText.clear();
    m_lastPercentage = -1;
    m_lastBytesReceived = 0;
    // Asks only for a fresh download (startPosition 0) into an existing file with
    // promptBeforeOverwrite set; any answer but Yes ends without starting the worker.
    if (!fileToDownloadInto.isEmpty() && QFileInfo::exists(fileToDownloadInto) && startPosition == 0 &&
        promptBeforeOverwrite &&
        Prompts::current().message(this, Prompts::Icon::None, fill(kReplaceQuestion, {fileToDownloadInto}),
                                   Prompts::Buttons::YesNo) != Prompts::Answer::Yes)
        return QDialog::Rejected;
    QUrl url(urlToDownload, QUrl::StrictMode);
    if (url.host().isEmpty())
        url = QUrl(QStringLiteral("http://") + urlToDownload, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QDialog::Rejected;
    const QString path = url.path();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // The last path segment names the file: "/dir/setup.exe" gives "setup.exe", while a path of
    // "/" or "" is kept as it is.
    m_displayFileName = slash >= 0 && path.size() > 1 ? path.mid(slash + 1) : path;
    m_fileFrom->setText(fill(kFileFrom, {m_displayFileName, url.host()}));
    m_animation->play();
    // Started only after every check has passed, so a Rejected return above never leaves a thread
    // to join.
    m_worker = std::thread([this] { RunDownload(); });
    // Returns the code that downloadOver passes to done.
    return exec();
}

void CHTTPDownloadDlg::RunDownload()
{
    Download();
    // Queued, so downloadOver runs on the dialog's thread inside exec's loop, after Download has
    // returned.
    QMetaObject::invokeMethod(this, &CHTTPDownloadDlg::downloadOver, Qt::QueuedConnection);
}

void CHTTPDownloadDlg::downloadOver()
{
    m_finished = true;
    m_animation->stop();
    // This call is the worker's last step, so the join waits only for it to leave RunDownload.
    if (m_worker.joinable())
        m_worker.join();
    // A stop the user asked for wins over any error the engine wrote while stopping.
    if (aborted) {
        done(QDialog::Rejected);
    } else if (m_errorText.isEmpty()) {
        done(QDialog::Accepted);
    } else {
        Prompts::tell(this, Prompts::Icon::None, m_errorText);
        done(QDialog::Rejected);
    }
}

void CHTTPDownloadDlg::cancel()
{
    // Once the worker is over there is nothing left to stop.
    if (m_finished)
        return;
    aborted = true;
    CloseHandles();
    m_cancel->setEnabled(false);
    m_status->setText(ResourceSource::LoadString(kAborting));
}

void CHTTPDownloadDlg::reject()
{
    // Escape asks the transfer to stop; the dialog ends once the worker has.
    if (m_finished)
        QDialog::reject();
    else
        cancel();
}

void CHTTPDownloadDlg::closeEvent(QCloseEvent* event)
{
    // Once the worker has finished, the window closes as usual; before that, the close box works
    // as Cancel and downloadOver ends the dialog.
    if (m_finished) {
        QDialog::closeEvent(event);
        return;
    }
    cancel();
    event->ignore();
}

bool CHTTPDownloadDlg::SetClientCertificate()
{
    std::optional<QString> chosen;
    // Blocking: the worker waits while the file dialog runs on the dialog's thread, which is why
    // chosen can live on the worker's stack.
    QMetaObject::invokeMethod(
        this,
        [this, &chosen] {
            chosen = Prompts::current().openFile(
                this, tr("The server asks for a client certificate: choose the PEM file with it and its key"),
                tr("Certificates (*.pem *.crt *.key)"), QStringLiteral("pem"), QString());
        },
        Qt::BlockingQueuedConnection);
    // No file chosen: the engine gets false.
    if (!chosen)
        return false;
    clientCertificateFile = *chosen;
    // The chosen PEM file is to hold both the certificate and its key, so no separate key file is
    // named.
    clientKeyFile.clear();
    return CHTTPDownloader::SetClientCertificate();
}

void CHTTPDownloadDlg::OnStatusCallback(StatusEvent event, const QString& data)
{
    int number = 0;
    switch (event) {
    case StatusEvent::Resolving:
        number = kResolving;
        break;
    case StatusEvent::Resolved:
        number = kResolved;
        break;
    case StatusEvent::Connecting:
        number = kConnecting;
        break;
    case StatusEvent::Connected:
        number = kConnected;
        break;
    case StatusEvent::Redirecting:
        number = kRedirecting;
        break;
    }
    // Goes through SetStatusText, so the label is set on the dialog's thread.
    SetStatusText(fill(number, {data}));
}

void CHTTPDownloadDlg::HandleError(int stringId, const QString& description)
{
    // Written by the worker only; read after the worker has said it is over.
    m_errorText = fill(stringId, {description});
}

void CHTTPDownloadDlg::HandleStatusCode(int stringId, quint32 status)
{
    m_errorText = fill(stringId, {QString::number(status)});
}

bool CHTTPDownloadDlg::OnAuthenticationRequired(int& errorCode, long status)
{
    // 407 is HTTP's proxy authentication status; the prompt then names the proxy server, otherwise
    // the URL's host.
    const bool proxy = status == 407;
    bool given = false;
    QString user;
    QString secret;
    QMetaObject::invokeMethod(
        this,
        [&] {
            CCredentialsDlg credentials(this, proxy, proxy ? proxyServer : parsedUrl().host());
            given = credentials.exec() == QDialog::Accepted;
            user = credentials.userName();
            secret = credentials.password();
        },
        Qt::BlockingQueuedConnection);
    errorCode = 0;
    if (!given) {
        // The user gave up: the transfer stops as after Cancel.
        aborted = true;
        CloseHandles();
        return false;
    }
    if (proxy) {
        proxyUserName = user;
        proxyPassword = secret;
        return SetProxyCredentials();
    }
    userName = user;
    password = secret;
    return SetServerCredentials();
}

void CHTTPDownloadDlg::SetStatusText(const QString& text)
{
    // With m_status as the context object, the lambda runs on the label's thread.
    QMetaObject::invokeMethod(
        m_status, [label = m_status, text] { label->setText(text); }, Qt::QueuedConnection);
}

void CHTTPDownloadDlg::OnContentLength(quint64)
{
    // The length itself is not used; that one is known switches the bar from moving to and fro to
    // a 0 to 100 scale.
    QMetaObject::invokeMethod(
        m_progress,
        [bar = m_progress] {
            bar->setRange(0, 100);
            bar->setValue(0);
        },
        Qt::QueuedConnection);
}

void CHTTPDownloadDlg::OnProgress(quint64 bytesReceived, bool totalKnown, quint64 total)
{
    // The values are copied into the lambda, so the worker does not wait for the dialog.
    QMetaObject::invokeMethod(
        this, [this, bytesReceived, totalKnown, total] { showProgress(bytesReceived, totalKnown, total); },
        Qt::QueuedConnection);
}

void CHTTPDownloadDlg::showProgress(quint64 received, bool totalKnown, quint64 total)
{
    const qint64 now = m_ticks.elapsed();
    if (!m_progressStarted) {
        m_progressStarted = true;
        m_startTick = m_lastUpdateTick = now;
    }
    if (totalKnown && total > 0) {
        // Counts the bytes of an earlier part too: resuming at 400 with 100 received of 1000 gives
        // 50. Only a change redraws the bar and the caption.
        const int percentage = static_cast<int>((startPosition + received) * 100 / total);
        if (percentage != m_lastPercentage) {
            SetPercentage(percentage);
            m_lastPercentage = percentage;
        }
    }
    // The first call sets m_lastUpdateTick to now, so a rate first shows after more than 1000 ms.
    if (now - m_lastUpdateTick <= kRateIntervalMs)
        return;
    // Bytes since the last refresh over the milliseconds since then: 250000 bytes in 1001 ms gives
    // about 250 bytes per millisecond.
    SetTransferRate(static_cast<double>(received - m_lastBytesReceived) / static_cast<double>(now - m_lastUpdateTick));
    m_lastUpdateTick = now;
    m_lastBytesReceived = received;
    if (totalKnown && received > 0) {
        // More bytes than announced leave nothing to wait for.
        const double left = static_cast<double>(total) - static_cast<double>(startPosition + received);
        // Elapsed time per byte times the bytes left: 2000 ms for 100 bytes received with 300 left
        // gives 6 seconds.
        const double seconds =
            static_cast<double>(now - m_startTick) / static_cast<double>(received) * std::max(left, 0.0) / 1000.0;
        SetTimeLeft(static_cast<quint64>(seconds), startPosition + received, total);
    }
}

void CHTTPDownloadDlg::SetPercentage(int percentage)
{
    // The clamp keeps the bar in range when more arrives than was announced; the caption gets the
    // percentage as it is.
    m_progress->setValue(std::clamp(percentage, 0, 100));
    setWindowTitle(DownloadProgressText::Caption(percentage, m_displayFileName));
}

void CHTTPDownloadDlg::SetTimeLeft(quint64 seconds, quint64 soFar, quint64 total)
{
    m_timeLeft->setText(DownloadProgressText::TimeLeftAndCopied(seconds, soFar, total));
}

void CHTTPDownloadDlg::SetTransferRate(double bytesPerMillisecond)
{
    m_rate->setText(DownloadProgressText::Rate(bytesPerMillisecond));
}
