#include "core/AppProfile.h"
#include "core/ProfileCommand.h"
#include "report/ExportCommand.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

#include <cstdio>

namespace {

QString usage()
{
    return QStringLiteral("Usage: marshfield [COMMAND ...]\n"
                          "Without a command Marshfield opens its main window.\n\n"
                          "Commands:\n"
                          "  profile   show or change the stored settings (marshfield profile --help)\n"
                          "  export    write a schedule to a file (marshfield export --help)\n"
                          "  --help    this text\n");
}

int runCommandLine(const QStringList& args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString& command = args.front();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out << usage();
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
    err << "marshfield: unknown command \"" << command << "\"\n\n" << usage();
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(AppProfile::applicationName());
    QCoreApplication::setOrganizationName(AppProfile::companyName());
    QCoreApplication::setApplicationVersion(QStringLiteral(MARSHFIELD_VERSION));
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        // The main window arrives with the user interface; until then, say what can be done.
        QTextStream(stdout) << usage();
        return 0;
    }
    return runCommandLine(args);
}
