// Time from starting Marshfield to its main window being shown, against a bare Qt program that
// shows one empty dialog; both on the offscreen platform. Each program prints the moment it was
// shown on the monotonic clock, so the time it takes to end afterwards is not counted.

#include "RatioReporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <ctime>

namespace {

QString g_home;

void runToShown(benchmark::State& state, const QString& program, const QStringList& args)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QString::fromLatin1(name), g_home + QLatin1Char('/') + QString::fromLatin1(name));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        timespec start{};
        clock_gettime(CLOCK_MONOTONIC, &start);
        process.start(program, args);
        const bool finished = process.waitForFinished(60000);
        const QByteArray output = process.readAllStandardOutput();
        const qsizetype at = output.indexOf("shown-at-ns ");
        if (!finished || process.exitCode() != 0 || at < 0) {
            state.SkipWithError(qPrintable(program + QStringLiteral(" failed: ") +
                                           QString::fromLocal8Bit(process.readAllStandardError())));
            return;
        }
        const qint64 shown = output.mid(at + 12).trimmed().toLongLong();
        const qint64 started = static_cast<qint64>(start.tv_sec) * 1000000000LL + start.tv_nsec;
        state.SetIterationTime(static_cast<double>(shown - started) / 1e9);
    }
}

void BM_MarshfieldToShownWindow(benchmark::State& state)
{
    runToShown(state, QStringLiteral(MARSHFIELD_EXECUTABLE), {QStringLiteral("--quit-when-shown")});
}

void BM_BareDialogToShown(benchmark::State& state)
{
    runToShown(state, QStringLiteral(BARE_DIALOG_EXECUTABLE), {});
}

void BM_BareDialogWithTextToShown(benchmark::State& state)
{
    runToShown(state, QStringLiteral(BARE_DIALOG_EXECUTABLE), {QStringLiteral("--label")});
}

BENCHMARK(BM_MarshfieldToShownWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseManualTime();
BENCHMARK(BM_BareDialogToShown)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseManualTime();
BENCHMARK(BM_BareDialogWithTextToShown)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    g_home = home.path();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        QDir().mkpath(g_home + QLatin1Char('/') + QString::fromLatin1(name));
    QFile::setPermissions(g_home + QStringLiteral("/XDG_RUNTIME_DIR"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("Start-up to a shown main window / bare Qt dialog",
                        "BM_MarshfieldToShownWindow/min_time:3.000/manual_time",
                        "BM_BareDialogToShown/min_time:3.000/manual_time", 1.5);
    // For scale: the same against a bare dialog that shows one line of text, so that both load
    // the fonts.
    reporter.printRatio("Start-up to a shown main window / bare Qt dialog with one label",
                        "BM_MarshfieldToShownWindow/min_time:3.000/manual_time",
                        "BM_BareDialogWithTextToShown/min_time:3.000/manual_time", 1.5);
    benchmark::Shutdown();
    return 0;
}
