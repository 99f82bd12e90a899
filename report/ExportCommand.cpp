/*
 * Runs the export command: parse turns the arguments into ExportOptions, then runExportCommand
 * reads the profile, loads the rota the options name and writes its schedule document with the
 * chosen report template. For XML that document is the result; for HTML or PDF it is first written
 * as a temporary XML file in the user data folder, rendered by the report viewer into the final
 * path, and then removed. Output to standard output is made whole as a file in a private work
 * folder and copied out only at the end. User messages go to `err` for the run, and the previous
 * handler is put back on every return.
 */
#include "ExportCommand.h"

#include "DataFolders.h"
#include "ReportTemplates.h"
#include "ReportViewer.h"
#include "StandardOutput.h"
#include "TemplateStyles.h"
#include "platform/FileError.h"

#include "core/AppProfile.h"
#include "core/CongregationName.h"
#include "core/ElderlyInfirmRota.h"
#include "core/ElderlyInfirmSchedule.h"
#include "core/MonthNames.h"
#include "core/ResourceSource.h"
#include "core/ShepherdingSchedule.h"
#include "core/StartupLanguage.h"
#include "core/StyleChoice.h"
#include "platform/KnownFolders.h"
#include "platform/TempFileName.h"
#include "platform/Temporaries.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <optional>

namespace {

// Process exit codes returned by the run function: done, failed with a message on err, and bad
// usage with the usage text.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

enum class Rota { ElderlyInfirm, Shepherding };
enum class Format { Xml, Html, Pdf };

// What the command line asked for; startMonth and year stay empty when not given, so today's month
// and year fill in later.
struct ExportOptions {
    Rota rota = Rota::ElderlyInfirm;
    Format format = Format::Xml;
    std::optional<int> startMonth; // 0 = January
    std::optional<int> year;
    QString output;
    bool each = false; // one PDF per elder or group, into the folder `output`
};

// Maps a file suffix in any case to a format: "HTM" gives Html, while "txt" or an empty suffix
// gives nothing.
std::optional<Format> formatOfSuffix(const QString& suffix)
{
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("xml"))
        return Format::Xml;
    if (lower == QLatin1String("html") || lower == QLatin1String("htm"))
        return Format::Html;
    if (lower == QLatin1String("pdf"))
        return Format::Pdf;
    return std::nullopt;
}

// Parses the arguments; on a problem returns nothing and describes it in `problem`.
std::optional<ExportOptions> parse(const QStringList& args, QString& problem)
{
    ExportOptions options;
    if (args.isEmpty()) {
        problem = QStringLiteral("say which schedule to export: elderly or shepherding");
        return std::nullopt;
    }
    if (args.front() == QLatin1String("elderly")) {
        options.rota = Rota::ElderlyInfirm;
    } else if (args.front() == QLatin1String("shepherding")) {
        options.rota = Rota::Shepherding;
    } else {
        problem = QStringLiteral("unknown schedule \"%1\": use elderly or shepherding").arg(args.front());
        return std::nullopt;
    }
    // Records whether a format flag was given, so a repeated identical flag passes but a
    // conflicting one (--xml then --pdf) is refused, and so the suffix rule below applies only
    // without one.
    bool sawFormat = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Options that take a value match only when one follows; a trailing --year or -o falls
        // through to the unexpected-argument branch.
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--xml") || arg == QLatin1String("--html") || arg == QLatin1String("--pdf")) {
            const Format format = arg == QLatin1String("--xml")    ? Format::Xml
                                  : arg == QLatin1String("--html") ? Format::Html
                                                                   : Format::Pdf;
            if (sawFormat && format != options.format) {
                problem = QStringLiteral("choose one of --xml, --html and --pdf");
                return std::nullopt;
            }
            sawFormat = true;
            options.format = format;
        } else if (arg == QLatin1String("--start-month") && hasValue) {
            bool ok = false;
            const int month = args[++i].toInt(&ok);
            if (!ok || month < 1 || month > 12) {
                problem = QStringLiteral("--start-month takes a month number from 1 to 12");
                return std::nullopt;
            }
            // Stored zero-based: --start-month 3 becomes 2, March.
            options.startMonth = month - 1;
        } else if (arg == QLatin1String("--year") && hasValue) {
            // The rota was set from args.front() before the loop, so --year is refused wherever it
            // appears after "shepherding".
            if (options.rota != Rota::ElderlyInfirm) {
                problem =
                    QStringLiteral("--year is for the elderly schedule only: the shepherding schedule has no dates");
                return std::nullopt;
            }
            bool ok = false;
            const int year = args[++i].toInt(&ok);
            if (!ok || year < MinScheduleYear || year > MaxScheduleYear) {
                problem = QStringLiteral("--year takes a year from %1 to %2").arg(MinScheduleYear).arg(MaxScheduleYear);
                return std::nullopt;
            }
            options.year = year;
        } else if (arg == QLatin1String("--each")) {
            options.each = true;
        } else if ((arg == QLatin1String("-o") || arg == QLatin1String("--output")) && hasValue) {
            // A later -o replaces an earlier one.
            options.output = args[++i];
        } else {
            problem = QStringLiteral("unexpected argument \"%1\"").arg(arg);
            return std::nullopt;
        }
    }
    // --each implies PDF: without a format flag it sets Pdf, and an explicit --xml or --html
    // conflicts with it.
    if (options.each) {
        if (sawFormat && options.format != Format::Pdf) {
            problem = QStringLiteral("--each writes PDF files: use it with --pdf");
            return std::nullopt;
        }
        options.format = Format::Pdf;
    }
    if (options.output.isEmpty()) {
        problem = options.each ? QStringLiteral("say which folder the PDF files go into with -o FOLDER")
                               : QStringLiteral("say where to write the schedule with -o FILE");
        return std::nullopt;
    }
    // Standard output is one stream and cannot hold several files.
    if (options.each && IsStandardOutput(options.output)) {
        problem = QStringLiteral("--each writes one file per elder or group: give a folder with -o FOLDER");
        return std::nullopt;
    }
    // Without an option the file's suffix says what to write; one that names no format is a
    // mistake rather than a request for XML in a file called ".pdf" or ".doc".
    // (A pipe or a device has no format in its name: it gets the document, as before.)
    const QFileInfo target(options.output);
    // A path that does not exist, or is a regular file, counts as a file name; an existing folder,
    // pipe or device does not, so its suffix is not looked at.
    const bool namesAFile = !(target.exists() && !target.isFile());
    if (!sawFormat && !options.each && namesAFile) {
        const QString suffix = target.suffix();
        if (const std::optional<Format> format = formatOfSuffix(suffix)) {
            options.format = *format;
        } else if (!suffix.isEmpty()) {
            problem = QStringLiteral("the file's suffix \".%1\" names no format: end it in .xml, .html, .htm or .pdf, "
                                     "or choose one of --xml, --html and --pdf")
                          .arg(suffix);
            return std::nullopt;
        }
    }
    return options;
}

// Gives the work file made for standard output the suffix of the format it holds.
QString extensionOf(Format format)
{
    switch (format) {
    case Format::Xml:
        return QStringLiteral(".xml");
    case Format::Html:
        return QStringLiteral(".html");
    case Format::Pdf:
        return QStringLiteral(".pdf");
    }
    return QString();
}

// Copies the finished work file to `out`; a file that cannot be opened and a failed write both end
// in the same message and kFailed.
int copyToStandardOutput(const QString& file, QTextStream& out, QTextStream& err)
{
    QFile made(file);
    QString error;
    if (!made.open(QIODevice::ReadOnly)) {
        error = made.errorString();
    } else if (WriteToStandardOutput(out, made.readAll(), &error)) {
        return kDone;
    }
    err << "marshfield export: the schedule could not be written to standard output: " << error << '\n';
    return kFailed;
}

} // namespace

QString exportCommandUsage()
{
    return QStringLiteral(
        "Usage:\n"
        "  marshfield export elderly [--start-month 1-12] [--year YYYY] [--xml|--html|--pdf] -o FILE\n"
        "  marshfield export shepherding [--start-month 1-12] [--xml|--html|--pdf] -o FILE\n"
        "  marshfield export elderly|shepherding [--start-month 1-12] [--year YYYY] --pdf --each -o FOLDER\n"
        "Writes the schedule of the stored rota with the report template chosen in the program\n"
        "(the first one when none is chosen), from the given month (default: this month) of the\n"
        "given year (default: this year).\n"
        "Without --xml, --html or --pdf the format follows FILE's suffix (.xml, .html or .htm, .pdf,\n"
        "in any case); a file without a suffix gets the schedule document.\n"
        "  --xml   the schedule document, which names its template\n"
        "  --html  the page the template makes of it, its style sheet included\n"
        "  --pdf   the PDF the preview's Save as PDF writes\n"
        "  --each  one PDF per elder or group, named after them, into FOLDER (made when missing)\n"
        "  -o -    writes the schedule (XML, HTML or PDF) to standard output instead of a file\n"
        "No display is needed for any of them.\n");
}

// Decides from the raw arguments, before any parse: --html, --pdf or --each need the browser, an
// explicit --xml does not, otherwise the suffix after -o decides, so "out.PDF" needs it while
// "out.xml", "out" or "-" do not.
bool exportNeedsBrowser(const QStringList& arguments)
{
    if (arguments.contains(QStringLiteral("--html")) || arguments.contains(QStringLiteral("--pdf")) ||
        arguments.contains(QStringLiteral("--each")))
        return true;
    if (arguments.contains(QStringLiteral("--xml")))
        return false;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-o") || arguments[i] == QLatin1String("--output")) {
            const std::optional<Format> format = formatOfSuffix(QFileInfo(arguments[i + 1]).suffix());
            return format && *format != Format::Xml;
        }
    }
    return false;
}

int runExportCommand(const QStringList& arguments, const QDate& today, QTextStream& out, QTextStream& err)
{
    QString problem;
    const std::optional<ExportOptions> options = parse(arguments, problem);
    if (!options) {
        err << "marshfield export: " << problem << "\n\n" << exportCommandUsage();
        return kUsage;
    }
    // Messages raised while loading and writing go to err under the command's prefix; the icon is
    // not used.
    const MessageSink messages = [&err](MessageIcon, const QString& text) {
        err << "marshfield export: " << text << '\n';
    };
    const UserMessages::Handler previous = UserMessages::setHandler(messages);
    // The guard restores the previous handler on every return below, the early failures included.
    struct RestoreHandler {
        UserMessages::Handler handler;
        ~RestoreHandler() { UserMessages::setHandler(handler); }
    } restore{previous};

    AppProfile profile;
    // Roots the profile under the company name as the program does, so the rota read is the stored
    // one the program uses.
    profile.SetRegistryKey(AppProfile::companyName());
    // A schedule made from defaults standing in for an unreadable profile would look right and
    // be wrong, and would replace a good file: nothing is written then.
    const auto unreadable = [&] {
        const QString problem = profile.readProblem();
        if (!problem.isEmpty())
            err << "marshfield export: the schedule was not written. " << problem << '\n';
        return !problem.isEmpty();
    };
    // Checked now and again after each rota load, so a read problem found while loading also stops
    // the export before anything is written.
    if (unreadable())
        return kFailed;
    const QString programFolder = KnownFolders::programDataFolder();
    // The resolved interface language chooses the month names the schedule is written with, read
    // from the program's folder.
    const int language = ResolveLanguageNumber(profile);
    ResourceSource::LoadLanguageLibrary(language, programFolder);
    const QStringList monthNames = MonthNames(language, programFolder);
    // QDate months are 1-based: today in May (5) gives 4, matching the zero-based startMonth.
    const int startMonth = options->startMonth.value_or(today.month() - 1);
    const QString dataFolder = GetUserDataFolder();
    // As at the program's start, so that a first export finds the default templates.
    try {
        InstallDefaultTemplates();
    } catch (const FileError& error) {
        err << "marshfield export: the default report templates cannot be installed: " << error.message() << '\n';
    }
    // What goes to standard output is made as a file first, in a private work folder, so that it
    // reaches the output only when whole.
    std::optional<QTemporaryDir> work;
    if (IsStandardOutput(options->output)) {
        // The work folder is removed with its contents when `work` goes out of scope, on every
        // return.
        work.emplace(Temporaries::workFolderTemplate());
        if (!work->isValid()) {
            err << "marshfield export: no work folder can be made: " << work->errorString() << '\n';
            return kFailed;
        }
    }
    // For standard output the final file is "schedule" plus the format's suffix inside the work
    // folder; otherwise it is the given path made absolute.
    const QString finalPath = work ? work->filePath(QStringLiteral("schedule")) + extensionOf(options->format)
                                   : QFileInfo(options->output).absoluteFilePath();
    // A page or PDF is made from the schedule document in the data folder, where the browser
    // finds the template's style sheet beside it, as in the preview.
    const bool viaBrowser = options->format != Format::Xml;
    // For HTML and PDF the XML goes to a fresh temporary name in the data folder; an empty name
    // means none could be made there.
    const QString outputPath =
        viaBrowser ? MakeTempFilePath(dataFolder, QStringLiteral("VRE"), QStringLiteral("XML")) : finalPath;
    if (outputPath.isEmpty()) {
        err << "marshfield export: no report file can be made in " << dataFolder << '\n';
        return kFailed;
    }

    QString style;
    bool written = false;
    if (options->rota == Rota::ElderlyInfirm) {
        ElderlyInfirmRota rota;
        const ReportStyles styles = ListReportStyles(dataFolder, TemplatePatterns::ElderlyInfirmStyles);
        rota.setAvailableStyles(TitlesOf(styles));
        rota.LoadElderlyInfirmRota(profile);
        if (unreadable())
            return kFailed;
        // A negative styleIndex means the rota names none of the listed templates; style stays
        // empty and the missing-template error below is reported.
        style = rota.styleIndex() >= 0 ? styles[rota.styleIndex()].fileName : QString();
        if (!style.isEmpty()) {
            ElderlyInfirmScheduleRequest request =
                MakeElderlyInfirmScheduleRequest(rota, startMonth, options->year.value_or(today.year()), monthNames);
            request.stylesheetHref = StylesheetReference(dataFolder + style);
            request.outputPath = outputPath;
            request.congregation = CongregationName::load(profile);
            request.issued = today;
            written = WriteElderlyInfirmSchedule(request, messages);
        }
    } else {
        ShepherdingRota rota;
        rota.LoadGroups(profile);
        rota.LoadReportSettings(profile);
        if (unreadable())
            return kFailed;
        const ReportStyles styles = ListReportStyles(dataFolder, TemplatePatterns::ShepherdingStyles);
        // A negative choice leaves style empty, which is reported below as a missing template.
        const int chosen = ChooseStyle(TitlesOf(styles), rota.stylesheet());
        style = chosen >= 0 ? styles[chosen].fileName : QString();
        if (!style.isEmpty()) {
            ShepherdingScheduleRequest request = MakeShepherdingScheduleRequest(rota, startMonth, monthNames);
            request.stylesheetHref = StylesheetReference(dataFolder + style);
            request.outputPath = outputPath;
            request.congregation = CongregationName::load(profile);
            request.issued = today;
            // The shepherding schedule always carries today's year, since parse refuses --year for
            // it.
            request.year = today.year();
            written = WriteShepherdingSchedule(request, messages);
        }
    }
    // A missing template is reported once here, after either rota branch, and nothing has been
    // written in that case.
    if (style.isEmpty()) {
        err << "marshfield export: there is no report template for this schedule in " << dataFolder << '\n';
        return kFailed;
    }
    // No further message is printed here; the writer was given `messages` to report through.
    if (!written)
        return kFailed;
    // XML needs no rendering: the document is already at finalPath.
    if (!viaBrowser)
        return work ? copyToStandardOutput(finalPath, out, err) : kDone;

    QString error;
    // The viewer is null when it cannot be loaded; rendered then stays false and `error` carries
    // the reason.
    ReportViewer* viewer = LoadReportViewer(&error);
    QStringList pdfs;
    bool rendered = false;
    // With --each, finalPath is the folder, and the paths of the PDFs made are collected in pdfs.
    if (viewer && options->each)
        rendered = viewer->exportPdfEach(outputPath, finalPath, &pdfs, &error);
    else if (viewer)
        rendered = options->format == Format::Html ? viewer->exportHtml(outputPath, finalPath, &error)
                                                   : viewer->exportPdf(outputPath, finalPath, &error);
    // The temporary XML is removed whether or not rendering succeeded.
    QFile::remove(outputPath);
    // The PDFs written are listed on out even when rendering then reports a failure.
    for (const QString& file : pdfs)
        out << file << '\n';
    if (!rendered) {
        err << "marshfield export: " << error << '\n';
        return kFailed;
    }
    // Only now, with the work file whole, does anything reach standard output.
    return work ? copyToStandardOutput(finalPath, out, err) : kDone;
}
