#pragma once

#include "UpdateSite.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CHTTPDownloader;
class QFile;
class TransferStop;

// The package to download: from `url` into `file`, a temporary name beside the verified package
// it will replace (`replaces`) once its signature and version have been checked.
struct InstallerDownload {
    QString url;
    QString file; // where it arrives; what arrived of a stopped download stays there
    QString replaces;
    quint64 sizeLimit = 0;
    quint64 startPosition = 0; // the bytes of `file` that arrived before, to resume after

    // Sets the address, the target and the limit on the engine that downloads it.
    void applyTo(CHTTPDownloader& engine) const;
};

// What the update check asks of whoever runs it: the program's window, or the command line.
class UpdateCheckHost {
public:
    virtual ~UpdateCheckHost() = default;
    // A message that needs only OK (strings 73, 74, 76, and why a download was not installed).
    virtual void inform(const QString& text) = 0;
    // String 75: whether to download the newer version.
    virtual bool askToDownload(const QString& text) = 0;
    // Downloads the package with an engine set up by download.applyTo(), with whatever progress
    // display there is; true when it arrived.
    virtual bool downloadInstaller(const InstallerDownload& download) = 0;
};

// The one-line error log of the latest check: created afresh by each check, 8-bit text (UTF-8)
// with CR LF line ends.
class UpdateErrorLog {
public:
    explicit UpdateErrorLog(const QString& path);
    ~UpdateErrorLog();
    UpdateErrorLog(const UpdateErrorLog&) = delete;
    UpdateErrorLog& operator=(const UpdateErrorLog&) = delete;

    // "<long date> URL: <site root> Error: <what>" or "... Error Status Code: <n>".
    void writeError(const QDateTime& when, const QString& siteRoot, const QString& what);
    void writeStatus(const QDateTime& when, const QString& siteRoot, long status);
    const QString& path() const { return m_path; }
    // The line written, for those who show it elsewhere (the command line).
    const QString& line() const { return m_line; }

private:
    void write(const QString& line);

    QString m_path;
    std::unique_ptr<QFile> m_file;
    QString m_line;
};

struct UpdateCheckResult {
    bool downloaded = false; // the package is in its place, its signature and version good
    bool handled = false;    // a decision was reached and told; otherwise the log says why not
    bool offered = false;    // a newer version in this language was offered
    bool stopped = false;    // stopped from outside; nothing was told or logged
    QString installerPath;
};

// Asks the site's version file whether a newer version exists in this interface language and,
// when the user agrees, downloads the package and its signature. The package takes its place in
// the download folder only when the signature is made with the settings' key, and the package
// is the version the site offered and newer than the running one; otherwise it is deleted and
// the host is told why nothing is installed. A site that is not HTTPS, or a key or size in the
// settings that cannot be used, ends the check with the reason in the log before any request.
// `now` is the time of the check (its stamp in the request, its log line). `stop`, when given,
// lets another thread end the check.
UpdateCheckResult RunUpdateCheck(UpdateCheckHost& host, const UpdateSite::Settings& settings,
                                 const QString& downloadFolder, UpdateErrorLog& log, const QDateTime& now,
                                 TransferStop* stop = nullptr);

// A version as "%lf" reads it: the number at the start of the text, with a point whatever the
// locale ("22.0.0" is 22.0); nothing when the text does not start with a number.
std::optional<double> ReadVersionNumber(const QString& text);

// What the site's version file offers: the newest version (rounded to two places), its text for the
// user (without the control and formatting characters that could drive a terminal or hide what
// is written), and whether it is published in the interface language (`languageCode`, "DEU").
// Nothing when the file names no version that can be read.
struct UpdateOffer {
    double latest = 0;
    QString latestText;
    bool inThisLanguage = false;
};
std::optional<UpdateOffer> ReadVersionFile(const QByteArray& versionFile, const QString& languageCode);
// Rounded to two decimals as the check compares it.
double RoundVersion(double version);
