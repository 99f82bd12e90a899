// Building and saving both schedules at their largest, against tinyxml2 printing the same,
// already built document to the same file system.

#include "RatioReporter.h"

#include "core/ElderlyInfirmSchedule.h"
#include "core/ResourceSource.h"
#include "core/ShepherdingSchedule.h"

#include <QFile>
#include <QTemporaryDir>

#include <tinyxml2.h>

namespace {

// Set by main to a fresh temporary folder before the runs; every request writes its output there.
QString g_folder;

const QStringList kMonths = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                             QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                             QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                             QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};

// Discards messages, so nothing printed falls inside the timings.
const MessageSink kQuiet = [](MessageIcon, const QString&) {};

ElderlyInfirmScheduleRequest elderlyRequest()
{
    ElderlyInfirmScheduleRequest r;
    for (int i = 0; i < 100; ++i)
        r.elders.append(QStringLiteral("Elder %1").arg(i, 3, 10, QLatin1Char('0')));
    for (int i = 0; i < 300; ++i)
        r.publishers.append(QStringLiteral("Publisher %1").arg(i, 3, 10, QLatin1Char('0')));
    r.startPublisher = 17;
    r.lastPublisher = 299;
    r.startMonth = 0;
    r.monthNames = kMonths;
    r.perMonth = 5;
    r.months = 12;
    r.year = 2025;
    r.stylesheetHref = QStringLiteral("file:///home/user/.local/share/Marshfield/ElderlyInfirm-Schedule-v1.xsl");
    // Called inside the benchmarks, after main has set g_folder.
    r.outputPath = g_folder + QStringLiteral("/elderly.xml");
    return r;
}

ShepherdingScheduleRequest shepherdingRequest()
{
    ShepherdingScheduleRequest r;
    for (int g = 0; g < 200; ++g) {
        FieldServiceGroup group;
        group.name = QStringLiteral("Group %1").arg(g, 3, 10, QLatin1Char('0'));
        group.overseer = QStringLiteral("Overseer %1").arg(g);
        group.isServant = g % 2 == 1;
        // In odd groups every fourth family (f = 0, 4, …, 36) names the previous group's overseer,
        // so g = 3 gives "Overseer 2"; that is 10 of 40 families in each of the 100 odd groups.
        for (int f = 0; f < 40; ++f)
            group.families.push_back(FamilyEntry{
                QStringLiteral("Family %1-%2").arg(g).arg(f),
                group.isServant && f % 4 == 0 ? QStringLiteral("Overseer %1").arg(g - 1) : QString(), true});
        r.groups.push_back(std::move(group));
    }
    r.startMonth = 0;
    r.monthNames = kMonths;
    r.familiesPerMonth = 2;
    r.stylesheetHref = QStringLiteral("file:///home/user/.local/share/Marshfield/Shepherd-Schedule-v1.xsl");
    r.outputPath = g_folder + QStringLiteral("/shepherding.xml");
    return r;
}

void BM_ElderlyInfirmSchedule(benchmark::State& state)
{
    const ElderlyInfirmScheduleRequest request = elderlyRequest();
    for (auto _ : state) {
        // Builds and saves in every iteration, so this minus the print-only time is the cost of
        // building.
        if (!WriteElderlyInfirmSchedule(request, kQuiet))
            state.SkipWithError("not written");
    }
}

void BM_ElderlyInfirmPrintOnly(benchmark::State& state)
{
    // Built once before the loop, so only SaveFile is timed; this builder takes a message sink and
    // returns an optional, the Shepherding one below does neither.
    const std::optional<ScheduleDocument> built = BuildElderlyInfirmSchedule(elderlyRequest(), kQuiet);
    // A different file from the full run, so the two benchmarks never write to the same file.
    const QByteArray file = QFile::encodeName(g_folder + QStringLiteral("/elderly-print.xml"));
    for (auto _ : state)
        built->document->SaveFile(file.constData());
}

void BM_ShepherdingSchedule(benchmark::State& state)
{
    const ShepherdingScheduleRequest request = shepherdingRequest();
    for (auto _ : state) {
        if (!WriteShepherdingSchedule(request, kQuiet))
            state.SkipWithError("not written");
    }
}

void BM_ShepherdingPrintOnly(benchmark::State& state)
{
    // Built once, outside the timing, like the Elderly & Infirm document.
    const ScheduleDocument built = BuildShepherdingSchedule(shepherdingRequest());
    const QByteArray file = QFile::encodeName(g_folder + QStringLiteral("/shepherding-print.xml"));
    for (auto _ : state)
        built.document->SaveFile(file.constData());
}

BENCHMARK(BM_ElderlyInfirmSchedule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElderlyInfirmPrintOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShepherdingSchedule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShepherdingPrintOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Where the reports go matters (a RAM disk is faster than a disk): the current folder by
    // default, as a user's data folder would be on disk; --folder=PATH to choose.
    QString folder = QStringLiteral(".");
    // "--folder=" is 9 characters, so argv[i] + 9 is the path; when it is given more than once,
    // the last one is used.
    for (int i = 1; i < argc; ++i) {
        if (qstrncmp(argv[i], "--folder=", 9) == 0)
            folder = QString::fromLocal8Bit(argv[i] + 9);
    }
    // QTemporaryDir replaces XXXXXX with random characters and removes the folder when main
    // returns.
    QTemporaryDir dir(folder + QStringLiteral("/schedule_bench-XXXXXX"));
    g_folder = dir.path();
    ResourceSource::LoadLanguageLibrary(0, QString());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The first name is the full generator and the second only the printing of the built document.
    reporter.printRatio("Elderly & Infirm (100 elders, 300 publishers, 5 a month, 12 months): generator / print",
                        "BM_ElderlyInfirmSchedule", "BM_ElderlyInfirmPrintOnly", 1.3);
    reporter.printRatio("Shepherding (200 groups of 40 families): generator / print", "BM_ShepherdingSchedule",
                        "BM_ShepherdingPrintOnly", 2.0);
    benchmark::Shutdown();
    return 0;
}
