/*
 * Reads a package's Version field by running dpkg-deb under the C locale with time limits. It then
 * checks the output against Debian's version syntax. Each failure goes through fail(), which fills
 * whichever of the error and detail outputs were given and returns no value.
 */
#include "PackageVersion.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

namespace {

constexpr int kStartMs = 10000;
// Reading one field of a package on the local disk takes moments.
constexpr int kFinishMs = 30000;
// A version is a short line; anything longer is not one.
constexpr qsizetype kLongestVersion = 100;

struct PackageVersionTexts {
    Q_DECLARE_TR_FUNCTIONS(PackageVersion)
};

// When said is omitted, detail is set to empty, so no earlier text remains in it.
std::optional<QString> fail(QString* error, const QString& reason, QString* detail = nullptr,
                            const QString& said = QString())
{
    if (error)
        *error = reason;
    if (detail)
        *detail = said;
    return std::nullopt;
}

} // namespace

std::optional<QString> ReadPackageVersion(const QString& package, QString* error, QString* detail)
{
    QProcess dpkgDeb;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    dpkgDeb.setProcessEnvironment(environment);
    dpkgDeb.start(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package, QStringLiteral("Version")});
    if (!dpkgDeb.waitForStarted(kStartMs))
        return fail(error, PackageVersionTexts::tr("dpkg-deb cannot be run"), detail, dpkgDeb.errorString());
    if (!dpkgDeb.waitForFinished(kFinishMs)) {
        // The process is killed and waited for, so it has ended before the QProcess goes out of
        // scope.
        dpkgDeb.kill();
        dpkgDeb.waitForFinished(kStartMs);
        return fail(error, PackageVersionTexts::tr("dpkg-deb did not finish"));
    }
    if (dpkgDeb.exitStatus() != QProcess::NormalExit || dpkgDeb.exitCode() != 0) {
        // Only the first line of standard error, cut to 200 characters, becomes the detail.
        const QString said = QString::fromUtf8(dpkgDeb.readAllStandardError()).section(QLatin1Char('\n'), 0, 0);
        return fail(error, PackageVersionTexts::tr("it is not a Debian package"), detail, said.left(200).trimmed());
    }
    const QString version = QString::fromUtf8(dpkgDeb.readAllStandardOutput()).trimmed();
    // Debian's own rule for a version, which also keeps anything but a version out of messages.
    static const QRegularExpression debianVersion(QStringLiteral("^[0-9][A-Za-z0-9.+~:-]*$"));
    // The length is tested first. 23.0-1 and 1:2.3~rc1 pass; v1.0 fails because it does not start
    // with a digit.
    if (version.size() > kLongestVersion || !debianVersion.match(version).hasMatch())
        return fail(error, PackageVersionTexts::tr("its control file gives no Debian version"));
    return version;
}

QString WithoutDebianRevision(const QString& version)
{
    // The last hyphen splits off the revision, so 1.2-3-4 gives 1.2-3. Without a hyphen the index
    // is -1 and the text is kept whole.
    const qsizetype hyphen = version.lastIndexOf(QLatin1Char('-'));
    return hyphen > 0 ? version.left(hyphen) : version;
}
