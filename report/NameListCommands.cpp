/*
 * Runs the import and export-names commands without a display. Both parse the same argument shape,
 * root the profile and load the interface language through prepare, and stop when the profile
 * cannot be read. Import reads the CSV rows, plans the change against the stored list, applies it
 * and saves, so a fault found while reading or planning stores nothing. Export-names builds rows
 * from the stored list and writes them as CSV to a file or to standard output. The Elderly &
 * Infirm rota is loaded with its available report templates so that saving it back keeps the
 * chosen one.
 */
#include "NameListCommands.h"

#include "DataFolders.h"
#include "StandardOutput.h"
#include "TemplateStyles.h"

#include "core/AppProfile.h"
#include "core/NameLists.h"
#include "core/StartupLanguage.h"

#include <QDir>
#include <QTextStream>

#include <optional>

namespace {

// Exit codes: done, failed with the reason on err, and bad usage with the usage text.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Which stored list a command works on: the publishers or elders of the elderly rota, or the
// shepherding groups.
enum class List { Publishers, Elders, Groups };

struct Arguments {
    List list = List::Publishers;
    QString file;
};

// "elderly [--elders] FILE" or "shepherding FILE"; the file after -o when `output` is set.
std::optional<Arguments> parse(const QStringList& args, bool output, QString& problem)
{
    Arguments parsed;
    // The list word must come first; "elderly" starts at publishers and "shepherding" at groups.
    if (args.isEmpty() || (args.front() != QLatin1String("elderly") && args.front() != QLatin1String("shepherding"))) {
        problem = QStringLiteral("say which list: elderly or shepherding");
        return std::nullopt;
    }
    const bool elderly = args.front() == QLatin1String("elderly");
    parsed.list = elderly ? List::Publishers : List::Groups;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // --elders is accepted only after "elderly"; after "shepherding" it is an unexpected
        // argument.
        if (arg == QLatin1String("--elders") && elderly) {
            parsed.list = List::Elders;
        } else if (output && (arg == QLatin1String("-o") || arg == QLatin1String("--output")) && i + 1 < args.size() &&
                   parsed.file.isEmpty()) {
            // Only one file is taken: a second -o, or -o as the last argument, is refused as
            // unexpected.
            parsed.file = args[++i];
        } else if (!output && !arg.startsWith(QLatin1Char('-')) && parsed.file.isEmpty()) {
            // For import the file is the first argument not starting with "-", so "-" itself is
            // refused there, as is a second name.
            parsed.file = arg;
        } else {
            problem = QStringLiteral("unexpected argument \"%1\"").arg(arg);
            return std::nullopt;
        }
    }
    if (parsed.file.isEmpty()) {
        problem = output ? QStringLiteral("say where to write the names with -o FILE.csv")
                         : QStringLiteral("say which CSV file to read");
        return std::nullopt;
    }
    return parsed;
}

// The profile as the program roots it, the interface language for the messages, and whether the
// profile could be read: names added to defaults standing in for an unreadable profile would
// replace the real lists.
bool prepare(AppProfile& profile, const char* command, QTextStream& err)
{
    profile.SetRegistryKey(AppProfile::companyName());
    LoadInterfaceLanguage(profile);
    const QString problem = profile.readProblem();
    if (!problem.isEmpty())
        err << "marshfield " << command << ": " << problem << '\n';
    // The problem is printed once here; callers only return kFailed.
    return problem.isEmpty();
}

// The Elderly & Infirm rota as the program shows it, its report template included, so that storing
// it again keeps the template chosen.
ElderlyInfirmRota loadElderlyInfirm(const AppProfile& profile)
{
    ElderlyInfirmRota rota;
    // The templates are listed from the user data folder before the rota is loaded, so its stored
    // choice can be matched against them.
    rota.setAvailableStyles(TitlesOf(ListReportStyles(GetUserDataFolder(), TemplatePatterns::ElderlyInfirmStyles)));
    rota.LoadElderlyInfirmRota(profile);
    return rota;
}

} // namespace

QString importCommandUsage()
{
    return QStringLiteral("Usage:\n"
                          "  marshfield import elderly FILE.csv [--elders]\n"
                          "  marshfield import shepherding FILE.csv\n"
                          "Adds the names of a CSV file (comma, semicolon or tab between the fields, UTF-8) as\n"
                          "Options > Import Names does:\n"
                          "  elderly      the first column as publishers, or as elders with --elders\n"
                          "  shepherding  each row: group, family, and optionally overseer and assistant; groups\n"
                          "               that do not exist are made\n"
                          "A first row reading Name (or starting with Group) is a header. Names already there are\n"
                          "skipped. A file with a fault changes nothing.\n");
}

QString exportNamesCommandUsage()
{
    return QStringLiteral("Usage:\n"
                          "  marshfield export-names elderly [--elders] -o FILE.csv\n"
                          "  marshfield export-names shepherding -o FILE.csv\n"
                          "Writes the publishers (or the elders), or the groups with their families, as Options >\n"
                          "Export Names does: UTF-8, comma-separated, a header row first. With -o - the names go\n"
                          "to standard output.\n");
}

int runImportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QString problem;
    const std::optional<Arguments> args = parse(arguments, false, problem);
    if (!args) {
        err << "marshfield import: " << problem << "\n\n" << importCommandUsage();
        return kUsage;
    }
    AppProfile profile;
    if (!prepare(profile, "import", err))
        return kFailed;
    CsvError error;
    // ReadFile returns no rows on a fault, with the reason in error.message.
    const std::optional<std::vector<CsvRow>> rows = NameLists::ReadFile(args->file, &error);
    if (!rows) {
        err << "marshfield import: " << error.message << '\n';
        return kFailed;
    }

    int added = 0;
    int skipped = 0;
    bool stored = false;
    if (args->list == List::Groups) {
        ShepherdingRota rota;
        rota.LoadGroups(profile);
        // Planning checks the rows before anything changes; a fault returns no plan and the stored
        // groups stay as they were.
        const std::optional<NameLists::GroupsPlan> plan = NameLists::PlanGroups(*rows, rota, &error);
        if (!plan) {
            err << "marshfield import: " << error.message << '\n';
            return kFailed;
        }
        // Only with a complete plan are the groups changed and saved.
        NameLists::ApplyGroups(rota, *plan);
        stored = rota.SaveGroups(profile);
        added = plan->addedFamilies;
        skipped = plan->skipped;
        // The new-groups count begins the line that the added and skipped counts complete below.
        out << "new groups: " << plan->newGroups.size() << ", ";
    } else {
        const bool elders = args->list == List::Elders;
        ElderlyInfirmRota rota = loadElderlyInfirm(profile);
        const std::optional<NameLists::NamesPlan> plan =
            NameLists::PlanNames(*rows, elders ? rota.elders() : rota.publishers(), &error);
        if (!plan) {
            err << "marshfield import: " << error.message << '\n';
            return kFailed;
        }
        NameLists::ApplyNames(rota, elders, *plan);
        stored = NameLists::SaveNames(rota, elders, profile);
        added = static_cast<int>(plan->added.size());
        skipped = plan->skipped;
    }
    if (!stored) {
        // The profile's problem text is appended; it may be empty when the save failed without
        // one.
        err << "marshfield import: the names could not be stored. " << profile.readProblem() << '\n';
        return kFailed;
    }
    // Three names with one already listed would print "added: 2, skipped (already there): 1".
    out << "added: " << added << ", skipped (already there): " << skipped << '\n';
    return kDone;
}

int runExportNamesCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QString problem;
    const std::optional<Arguments> args = parse(arguments, true, problem);
    if (!args) {
        err << "marshfield export-names: " << problem << "\n\n" << exportNamesCommandUsage();
        return kUsage;
    }
    AppProfile profile;
    if (!prepare(profile, "export-names", err))
        return kFailed;
    std::vector<QStringList> rows;
    // Export only reads the stored lists; the profile is not changed.
    if (args->list == List::Groups) {
        ShepherdingRota rota;
        rota.LoadGroups(profile);
        rows = NameLists::GroupRows(rota);
    } else {
        const ElderlyInfirmRota rota = loadElderlyInfirm(profile);
        rows = NameLists::NameRows(args->list == List::Elders ? rota.elders() : rota.publishers());
    }
    QString error;
    // When the file names standard output the CSV text goes to `out`; otherwise
    // NameLists::WriteFile writes it to the file.
    const bool written = IsStandardOutput(args->file) ? WriteToStandardOutput(out, WriteCsv(rows), &error)
                                                      : NameLists::WriteFile(args->file, rows, &error);
    if (!written) {
        err << "marshfield export-names: " << error << '\n';
        return kFailed;
    }
    return kDone;
}
