#include "CMarshfieldApp.h"

#include "CMarshfieldPropertySheet.h"
#include "Prompts.h"
#include "WaitCursor.h"

#include "backup/AutomaticBackups.h"
#include "core/ResourceSource.h"
#include "core/StartupLanguage.h"
#include "platform/ErrorLog.h"
#include "platform/FileError.h"
#include "platform/InstanceChannel.h"
#include "platform/KnownFolders.h"
#include "platform/NamedLock.h"
#include "platform/UserMessages.h"
#include "report/DataFolders.h"
#include "report/ReportTemplates.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

// How long a second start waits for the running instance to answer.
constexpr int kActivationTimeoutMs = 2000;

Prompts::Icon promptIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return Prompts::Icon::Information;
    case MessageIcon::Warning:
        return Prompts::Icon::Warning;
    case MessageIcon::Error:
        return Prompts::Icon::Error;
    case MessageIcon::None:
        break;
    }
    return Prompts::Icon::None;
}

} // namespace

QString CMarshfieldApp::restartLockName()
{
    return ProgramRestart::lockName();
}

QString CMarshfieldApp::instanceLockName()
{
    return QStringLiteral("{1D942130-98DF-4F52-8F6E-A68E3D4FC57E}");
}

QString CMarshfieldApp::helpFolder(const QString& programDataFolder)
{
    // A translated help, when there is one for the interface language, else the English one.
    const QString help = programDataFolder + QStringLiteral("help/");
    const QString translated = help + ResourceSource::GetLanguageCode(true) + QLatin1Char('/');
    return QFileInfo::exists(translated + QStringLiteral("Overview.htm")) ? translated : help;
}

CMarshfieldApp::CMarshfieldApp(Options options)
    : m_options(std::move(options))
    , m_restart(m_options.startProgram)
{}

CMarshfieldApp::~CMarshfieldApp() = default;

int CMarshfieldApp::run()
{
    if (InitInstance()) {
        runMainWindow();
        backUpIfChanged();
    }
    return ExitInstance();
}

QByteArray CMarshfieldApp::profileFingerprint()
{
    return SettingsFingerprint(m_profile, CMarshfieldPropertySheet::ActivePageEntry, GetUserDataFolder());
}

void CMarshfieldApp::backUpIfChanged()
{
    if (m_profileAtStart.isEmpty() || profileFingerprint() == m_profileAtStart)
        return;
    // The user is leaving: a failure goes into the error log rather than into a message box.
    const QDateTime now = m_options.now();
    const AutomaticBackups backups;
    QString error;
    // Into the backups' own log: an update check starts the error log afresh.
    if (!backups.write(m_profile, now, &error))
        AutomaticBackups::logFailure(GetUserDataFolder(),
                                     QStringLiteral("%1 %2 Automatic backup to %3 failed: %4")
                                         .arg(QLocale::system().toString(now.date(), QLocale::LongFormat),
                                              now.toString(QStringLiteral("HH:mm")),
                                              QDir::toNativeSeparators(backups.folder()), error));
}

bool CMarshfieldApp::InitInstance()
{
    if (m_options.restart) {
        // The instance that started this one holds the restart lock until it has ended.
        NamedLock handOver(restartLockName());
        if (handOver.lock())
            handOver.unlock();
    }

    m_instanceLock = std::make_unique<NamedLock>(instanceLockName());
    if (m_instanceLock->isUsable() && !m_instanceLock->tryLock()) {
        InstanceChannel::activateRunningInstance(instanceLockName(), kActivationTimeoutMs);
        return false;
    }

    m_profile.SetRegistryKey(AppProfile::companyName());
    UserMessages::setHandler([](MessageIcon icon, const QString& text) {
        Prompts::tell(QApplication::activeWindow(), promptIcon(icon), text);
    });

    // Only the main window is mirrored for Arabic: Qt's own Arabic catalog would otherwise turn
    // every window of the program right to left.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    LoadInterfaceLanguage(m_profile);

    try {
        WaitCursor wait;
        InstallDefaultTemplates();
    } catch (const FileError& error) {
        Prompts::tell(nullptr, Prompts::Icon::Warning, TemplateInstallationProblem(error));
        return false;
    }
    return true;
}

void CMarshfieldApp::runMainWindow()
{
    CMarshfieldPropertySheet sheet(m_profile, m_options.today);
    sheet.setHelpFolder(helpFolder(KnownFolders::programDataFolder()));
    sheet.setRestart([this] { return m_restart.RestartProgram(); });
    m_channel = std::make_unique<InstanceChannel>(instanceLockName());
    m_channel->listen([&sheet] {
        if (sheet.isMinimized())
            sheet.showNormal();
        QWidget* window = sheet.lastActiveWindow();
        window->raise();
        window->activateWindow();
    });
    // Taken once the window is up, so a large profile does not slow the start; nothing can change
    // it before then.
    QObject::connect(&sheet, &CMarshfieldPropertySheet::firstShown, &sheet,
                     [this] { m_profileAtStart = profileFingerprint(); });
    if (m_options.quitWhenShown)
        QObject::connect(&sheet, &CMarshfieldPropertySheet::firstShown, &sheet, [&sheet] {
            // The moment on the monotonic clock, for whoever times the start.
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("shown-at-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QTimer::singleShot(0, &sheet, &QDialog::accept);
        });
    if (sheet.exec() == ProgramRestart::ExitCode)
        m_exitCode = ProgramRestart::ExitCode;
    m_channel.reset();
}

int CMarshfieldApp::ExitInstance()
{
    ResourceSource::ReleaseLanguageLibrary();
    UserMessages::setHandler(nullptr);
    m_instanceLock.reset();
    // A restarted instance waits for the restart lock, which goes with this object.
    return m_exitCode;
}
