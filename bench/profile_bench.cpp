// Saving and loading a large Shepherding rota through the profile, against the same rows written
// straight into SQLite in one transaction.

#include "RatioReporter.h"

#include "core/AppProfile.h"
#include "core/ShepherdingRota.h"
#include "platform/Registry.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// 200 groups of 40 families: 8000 family rows, before shepherds.
constexpr int kGroups = 200;
constexpr int kFamilies = 40;

// Odd-numbered groups are servant groups, and each of their families gets a shepherd cycling
// through "Elder 0" to "Elder 6" by f % 7; even groups have no shepherds.
ShepherdingRota makeRota()
{
    ShepherdingRota rota;
    for (int g = 0; g < kGroups; ++g) {
        FieldServiceGroup group;
        group.name = QStringLiteral("Group %1").arg(g, 3, 10, QLatin1Char('0'));
        group.overseer = QStringLiteral("Overseer %1").arg(g);
        group.assistant = QStringLiteral("Assistant %1").arg(g);
        group.isServant = g % 2 == 1;
        for (int f = 0; f < kFamilies; ++f)
            group.families.push_back(FamilyEntry{QStringLiteral("Family %1-%2").arg(g).arg(f),
                                                 group.isServant ? QStringLiteral("Elder %1").arg(f % 7) : QString(),
                                                 true});
        rota.addGroup(std::move(group));
    }
    return rota;
}

// type 4 rows carry number and type 1 rows carry text; BM_RawSqliteInsert binds whichever one the
// type picks into the data column.
struct Row {
    QString section;
    QString entry;
    int type;
    QString text;
    int number;
};

// The rows SaveGroups writes, in the order it writes them.
std::vector<Row> rowsOf(const ShepherdingRota& rota)
{
    std::vector<Row> rows;
    // For the rota from makeRota this gives 1 + 200 × (5 + 40) + 100 × 40 = 13001 rows: five fixed
    // entries and 40 families per group, and 40 shepherds for each of the 100 servant groups.
    rows.push_back({QString(), QStringLiteral("NumGroups"), 4, QString(), static_cast<int>(rota.groups().size())});
    int k = 0;
    for (const auto& [name, group] : rota.groups()) {
        // Sections are numbered in the iteration order of groups(), not by each group's own
        // number.
        const QString section = QStringLiteral("Group%1").arg(k++);
        rows.push_back({section, QStringLiteral("Group"), 1, group.name, 0});
        rows.push_back({section, QStringLiteral("Overseer"), 1, group.overseer, 0});
        rows.push_back({section, QStringLiteral("Assistant"), 1, group.assistant, 0});
        rows.push_back({section, QStringLiteral("IsServant"), 4, QString(), group.isServant ? 1 : 0});
        rows.push_back({section, QStringLiteral("NumFamily"), 4, QString(), static_cast<int>(group.families.size())});
        for (size_t j = 0; j < group.families.size(); ++j) {
            rows.push_back({section, QStringLiteral("Family%1").arg(j), 1, group.families[j].name, 0});
            if (group.isServant)
                rows.push_back({section, QStringLiteral("FamilyShepherd%1").arg(j), 1, group.families[j].shepherd, 0});
        }
    }
    return rows;
}

void BM_SaveGroups(benchmark::State& state)
{
    AppProfile profile;
    profile.SetRegistryKey(AppProfile::companyName());
    const ShepherdingRota rota = makeRota();
    for (auto _ : state) {
        // The same rota is saved over itself each iteration.
        if (!rota.SaveGroups(profile))
            state.SkipWithError("SaveGroups failed");
    }
    // Counted after the loop, so building the rows is not timed.
    state.counters["rows"] = static_cast<double>(rowsOf(rota).size());
}

void BM_LoadGroups(benchmark::State& state)
{
    AppProfile profile;
    profile.SetRegistryKey(AppProfile::companyName());
    // Saved once before the timed loop; a fresh rota each iteration keeps loaded groups from
    // adding up.
    makeRota().SaveGroups(profile);
    for (auto _ : state) {
        ShepherdingRota rota;
        rota.LoadGroups(profile);
        benchmark::DoNotOptimize(rota.groups().size());
    }
}

// The same rows into a plain table, one prepared statement, one transaction, the same journal
// settings as the profile.
void BM_RawSqliteInsert(benchmark::State& state)
{
    const std::vector<Row> rows = rowsOf(makeRota());
    // main points XDG_CONFIG_HOME at a temporary folder, so raw.db is created there.
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/raw.db");
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    // The UTF-16le encoding matches the UTF-16 text bound below. With the (section, entry) primary
    // key, INSERT OR REPLACE overwrites the same 13001 rows each iteration instead of adding to
    // the table.
    sqlite3_exec(db,
                 "PRAGMA encoding='UTF-16le'; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE IF NOT EXISTS rows(section TEXT, entry TEXT, type INTEGER, data,"
                 " PRIMARY KEY(section, entry)) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Prepared once; reset after each step lets it be reused for every row.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO rows VALUES(?1, ?2, ?3, ?4)", -1, &insert, nullptr);
    for (auto _ : state) {
        // One transaction per iteration, so all rows are committed together.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const Row& row : rows) {
            // The length is in bytes, two per UTF-16 code unit: a 7-character section is 14.
            // SQLITE_STATIC relies on rows outliving the statement's use of the text.
            sqlite3_bind_text16(insert, 1, row.section.utf16(), static_cast<int>(row.section.size() * 2),
                                SQLITE_STATIC);
            sqlite3_bind_text16(insert, 2, row.entry.utf16(), static_cast<int>(row.entry.size() * 2), SQLITE_STATIC);
            sqlite3_bind_int(insert, 3, row.type);
            // Count and flag rows store an integer in the untyped data column; all others store
            // text.
            if (row.type == 4)
                sqlite3_bind_int(insert, 4, row.number);
            else
                sqlite3_bind_text16(insert, 4, row.text.utf16(), static_cast<int>(row.text.size() * 2), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

BENCHMARK(BM_SaveGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteInsert)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    // Set before the runs, so the profile benchmarks and raw.db all work in a throwaway folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These names carry no suffix, because these benchmarks are registered without MinTime or
    // manual time.
    reporter.printRatio("SaveGroups / raw SQLite insert (200 groups x 40 families)", "BM_SaveGroups",
                        "BM_RawSqliteInsert", 3.0);
    benchmark::Shutdown();
    return 0;
}
