#include "backup/AutomaticBackups.h"
#include "backup/SettingsCommands.h"
#include "core/AppProfile.h"
#include "core/ProfileCommand.h"
#include "platform/Temporaries.h"
#include "report/DataFolders.h"
#include "report/ExportCommand.h"
#include "report/NameListCommands.h"
#include "ui/CMarshfieldApp.h"
#include "ui/Icons.h"
#include "ui/StartupStyle.h"
#include "update/UpdateCommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString usage()
{
    return QStringLiteral(
        "Usage: marshfield [COMMAND ...]\n"
        "Without a command Marshfield opens its main window.\n\n"
        "Commands:\n"
        "  profile       show or change the stored settings (marshfield profile --help)\n"
        "  export        write a schedule to a file (marshfield export --help)\n"
        "  import        add names from a CSV file to a rota (marshfield import --help)\n"
        "  export-names  write a rota's names to a CSV file (marshfield export-names --help)\n"
        "  backup        write the settings, rotas and templates to an archive (marshfield backup --help)\n"
        "  restore       put a settings archive back (marshfield restore --help)\n"
        "  update        look for a newer version and download it (marshfield update --help)\n"
        "  --help        this text\n"
        "  --version     the program's name and version\n\n"
        "Window options:\n"
        "  --quit-when-shown   close the window as soon as it is shown (to time the start)\n");
}

// The web engine and its helper processes report on their start (the sandbox, the graphics) on the
// standard error stream; a command keeps that stream for its own messages. The engine inherits a
// stream that goes nowhere, unless MARSHFIELD_DEBUG_WEBENGINE is set, and the command writes to
// the real one. Returns the stream the command writes its messages to.
FILE* keepStandardErrorForTheCommand(bool runsTheEngine)
{
    if (!runsTheEngine || qEnvironmentVariableIsSet("MARSHFIELD_DEBUG_WEBENGINE"))
        return stderr;
    std::fflush(stderr);
    const int own = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    FILE* stream = own >= 0 ? ::fdopen(own, "w") : nullptr;
    if (!stream || nowhere < 0 || ::dup2(nowhere, STDERR_FILENO) < 0) {
        if (stream)
            std::fclose(stream);
        if (nowhere >= 0)
            ::close(nowhere);
        return stderr;
    }
    ::close(nowhere);
    return stream;
}

int runCommandLine(const QStringList& args, FILE* errorStream)
{
    QTextStream out(stdout);
    QTextStream err(errorStream);
    const QString& command = args.front();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out << usage();
        return 0;
    }
    if (command == QLatin1String("--version")) {
        out << AppProfile::applicationName() << ' ' << QStringLiteral(MARSHFIELD_VERSION) << '\n';
        return 0;
    }
    if (command == QLatin1String("profile")) {
        if (args.size() == 2 && (args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h"))) {
            out << profileCommandUsage();
            return 0;
        }
        AppProfile profile;
        profile.SetRegistryKey(AppProfile::companyName());
        return runProfileCommand(args.mid(1), profile, out, err);
    }
    if (command == QLatin1String("export")) {
        if (args.size() == 2 && (args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h"))) {
            out << exportCommandUsage();
            return 0;
        }
        return runExportCommand(args.mid(1), QDate::currentDate(), out, err);
    }
    if (command == QLatin1String("import") || command == QLatin1String("export-names")) {
        const bool import = command == QLatin1String("import");
        if (args.size() == 2 && (args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h"))) {
            out << (import ? importCommandUsage() : exportNamesCommandUsage());
            return 0;
        }
        return import ? runImportCommand(args.mid(1), out, err) : runExportNamesCommand(args.mid(1), out, err);
    }
    if (command == QLatin1String("update")) {
        if (args.size() == 2 && (args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h"))) {
            out << updateCommandUsage();
            return 0;
        }
        return runUpdateCommand(args.mid(1), out, err);
    }
    if (command == QLatin1String("backup") || command == QLatin1String("restore")) {
        const bool backup = command == QLatin1String("backup");
        if (args.size() == 2 && (args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h"))) {
            out << (backup ? backupCommandUsage() : restoreCommandUsage());
            return 0;
        }
        return backup ? runBackupCommand(args.mid(1), out, err) : runRestoreCommand(args.mid(1), out, err);
    }
    err << "marshfield: unknown command \"" << command << "\"\n\n" << usage();
    return 2;
}

// A run that was killed cannot tidy up; the next one removes what it left (and only what a process
// that has ended left). Each run first counts itself among the running programs
// (Temporaries::joinRunningPrograms), so that no other run takes its files for left-overs.
void removeWhatKilledRunsLeft()
{
    Temporaries::removeStaleWorkFolders();
    Temporaries::removeStale(GetUserDataFolder());
    Temporaries::removeStale(AutomaticBackups::defaultFolder());
    Temporaries::removeStale(updateDownloadFolder());
    // The report files of previews and page exports, which a run deletes when it is done with them.
    Temporaries::removeIfAlone(GetUserDataFolder(), QStringLiteral("VRE*.XML"));
}

bool isWindowOption(const QString& arg)
{
    return arg == QLatin1String("--Restart") || arg == QLatin1String("--quit-when-shown");
}

int runWindow(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new StartupStyle);
    QApplication::setApplicationName(AppProfile::applicationName());
    QApplication::setOrganizationName(AppProfile::companyName());
    QApplication::setApplicationVersion(QStringLiteral(MARSHFIELD_VERSION));
    QApplication::setWindowIcon(Icons::application());
    QApplication::setDesktopFileName(QStringLiteral("org.example.marshfield.Marshfield"));
    Temporaries::joinRunningPrograms();
    // Once the window is up: the folders it lists are not the start's business.
    QTimer::singleShot(0, &removeWhatKilledRunsLeft);
    CMarshfieldApp::Options options;
    // Anywhere on the command line, as the restarting instance puts it.
    options.restart = app.arguments().contains(QStringLiteral("--Restart"));
    options.quitWhenShown = app.arguments().contains(QStringLiteral("--quit-when-shown"));
    return CMarshfieldApp(options).run();
}

} // namespace

int main(int argc, char* argv[])
{
    // The browser module shares OpenGL contexts with the window; Qt needs to know before it
    // starts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    bool window = true;
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args.append(QString::fromLocal8Bit(argv[i]));
        window = window && isWindowOption(args.back());
    }
    if (window)
        return runWindow(argc, argv);

    // A page or PDF export runs the browser, which needs a GUI application, but never a display.
    const bool runsTheEngine = args.front() == QLatin1String("export") && exportNeedsBrowser(args);
    FILE* errorStream = keepStandardErrorForTheCommand(runsTheEngine);
    std::unique_ptr<QCoreApplication> app;
    if (runsTheEngine) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(AppProfile::applicationName());
    QCoreApplication::setOrganizationName(AppProfile::companyName());
    QCoreApplication::setApplicationVersion(QStringLiteral(MARSHFIELD_VERSION));
    Temporaries::joinRunningPrograms();
    removeWhatKilledRunsLeft();
    return runCommandLine(app->arguments().mid(1), errorStream);
}
