// Backing up and restoring a profile of 10,000 values, against reading and writing the same values
// through the store in one transaction.

#include "RatioReporter.h"

#include "backup/CRegBackup.h"
#include "core/AppProfile.h"
#include "platform/Registry.h"

#include <QTemporaryDir>

namespace {

// 100 sections of 100 values make the 10,000 values of the benchmarks.
constexpr int kSections = 100;
constexpr int kValuesPerSection = 100;

struct Environment {
    QTemporaryDir folder;
    AppProfile profile;
    Environment()
    {
        // Points the standard XDG config location into the temporary folder before the profile is
        // rooted and filled.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
        profile.SetRegistryKey(AppProfile::companyName());
        // All 10,000 writes go in one transaction, committed once: the same shape that
        // WriteThroughTheStore times.
        ProfileTransaction transaction(profile);
        for (int s = 0; s < kSections; ++s) {
            for (int v = 0; v < kValuesPerSection; ++v)
                profile.WriteProfileString(QStringLiteral("Group%1").arg(s), QStringLiteral("Family%1").arg(v),
                                           QStringLiteral("Family name %1-%2").arg(s).arg(v));
        }
        transaction.commit();
    }
    QString file() const { return folder.filePath(QStringLiteral("Registry.BIN")); }
};

// A function-local static, built on first use by whichever benchmark runs first and then shared by
// all four. It is built before any timing loop starts, so the fill is never timed.
Environment& environment()
{
    static Environment e;
    return e;
}

void Backup(benchmark::State& state)
{
    Environment& e = environment();
    for (auto _ : state) {
        // A fresh CRegBackup on each iteration writes the whole key over the same file. Its
        // message handler throws messages away.
        CRegBackup backup(e.profile, [](MessageIcon, const QString&) {});
        benchmark::DoNotOptimize(backup.SaveKeyToFile(e.profile.applicationKey(), e.file()));
    }
}
BENCHMARK(Backup)->Unit(benchmark::kMillisecond);

void Restore(benchmark::State& state)
{
    Environment& e = environment();
    // Writes the file once, outside timing, so Restore has something to read even when Backup was
    // filtered out.
    CRegBackup(e.profile, [](MessageIcon, const QString&) {}).SaveKeyToFile(e.profile.applicationKey(), e.file());
    for (auto _ : state) {
        CRegBackup backup(e.profile, [](MessageIcon, const QString&) {});
        // Each iteration restores the same file, so every iteration starts from the same values.
        benchmark::DoNotOptimize(backup.RestoreFromFile(e.file()));
    }
}
BENCHMARK(Restore)->Unit(benchmark::kMillisecond);

void ReadThroughTheStore(benchmark::State& state)
{
    Environment& e = environment();
    for (auto _ : state) {
        // One ProfileReading spans all reads of an iteration, matching "one transaction" in the
        // ratio's label.
        const ProfileReading reading(e.profile);
        for (int s = 0; s < kSections; ++s) {
            for (int v = 0; v < kValuesPerSection; ++v)
                benchmark::DoNotOptimize(e.profile.GetProfileString(QStringLiteral("Group%1").arg(s),
                                                                    QStringLiteral("Family%1").arg(v), QString()));
        }
    }
}
BENCHMARK(ReadThroughTheStore)->Unit(benchmark::kMillisecond);

void WriteThroughTheStore(benchmark::State& state)
{
    Environment& e = environment();
    for (auto _ : state) {
        // Rewrites the identical strings on every iteration, in one committed transaction.
        ProfileTransaction transaction(e.profile);
        for (int s = 0; s < kSections; ++s) {
            for (int v = 0; v < kValuesPerSection; ++v)
                e.profile.WriteProfileString(QStringLiteral("Group%1").arg(s), QStringLiteral("Family%1").arg(v),
                                             QStringLiteral("Family name %1-%2").arg(s).arg(v));
        }
        transaction.commit();
    }
}
BENCHMARK(WriteThroughTheStore)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A goal of 2.0 means Backup should take at most twice the time of reading the same values.
    // Nothing is printed if either benchmark did not run.
    reporter.printRatio("Backup / reading the same values in one transaction", "Backup", "ReadThroughTheStore", 2.0);
    reporter.printRatio("Restore / writing the same values in one transaction", "Restore", "WriteThroughTheStore", 2.0);
    benchmark::Shutdown();
    // Always returns 0: a ratio above its goal is only printed, never turned into a failing exit.
    return 0;
}
