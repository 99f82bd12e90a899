// Time from the Preview command to the report loaded in the preview, for the largest Shepherding
// rota (200 groups of 40 families), against a bare QWebEngineView loading the same document.

#include "RatioReporter.h"

#include "browser/BrowserReportViewer.h"
#include "browser/CReportPreviewDlg.h"
#include "core/AppProfile.h"
#include "core/ResourceSource.h"
#include "core/ShepherdingRota.h"
#include "core/ShepherdingSchedule.h"
#include "report/DataFolders.h"
#include "report/ReportViewer.h"
#include "ui/CMarshfieldPropertySheet.h"
#include "ui/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>

#include <memory>

namespace {

// Set by main before any benchmark runs; the profile it points to lives in main until the runs
// have ended.
AppProfile* g_profile = nullptr;
// The schedule XML that main writes; both the warm-up and the bare view load it.
QString g_report;

// Stores 200 groups of 40 families, 8000 in all, through SaveGroups, then writes 1 under
// ActivePage in the profile's unnamed section.
void storeLargeRota(AppProfile& profile)
{
    ShepherdingRota rota;
    for (int g = 0; g < 200; ++g) {
        FieldServiceGroup group;
        // Padded to three digits, so 7 gives "Group 007", which sorts before "Group 010" as text.
        group.name = QStringLiteral("Group %1").arg(g, 3, 10, QLatin1Char('0'));
        group.overseer = QStringLiteral("Overseer %1").arg(g);
        group.assistant = QStringLiteral("Assistant %1").arg(g);
        for (int f = 0; f < 40; ++f)
            group.families.push_back(FamilyEntry{QStringLiteral("Family %1-%2").arg(g).arg(f), QString(), true});
        rota.addGroup(std::move(group));
    }
    rota.SaveGroups(profile);
    profile.WriteProfileInt(QString(), QStringLiteral("ActivePage"), 1);
}

void BM_PreviewCommand(benchmark::State& state)
{
    // Built once with a fixed date from the lambda, so every iteration previews the same report.
    CMarshfieldPropertySheet sheet(*g_profile, [] { return QDate(2025, 1, 15); });
    sheet.show();
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 loadedAfter = -1;
        // Watches for the preview and closes it once its report is loaded.
        QTimer watch;
        watch.setInterval(0);
        // With an interval of 0 this runs on each pass of whatever event loop is running while
        // preview() waits. It picks up the active modal preview dialog and marks it "watched", so
        // the handler is connected only once per dialog.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<CReportPreviewDlg*>(QApplication::activeModalWidget());
            if (!dialog || dialog->property("watched").toBool())
                return;
            dialog->setProperty("watched", true);
            // Captures the timer and result by reference; accepting the dialog ends its modal
            // loop, so preview() can return.
            QObject::connect(dialog, &CReportPreviewDlg::reportShown, dialog, [&, dialog] {
                loadedAfter = clock.nsecsElapsed();
                dialog->accept();
            });
        });
        watch.start();
        clock.start();
        sheet.preview();
        watch.stop();
        // If no preview dialog emitted reportShown before preview() returned, loadedAfter is still
        // -1 and the run stops with an error.
        if (loadedAfter < 0) {
            state.SkipWithError("the report did not load");
            return;
        }
        // Only the time until reportShown counts, not the closing of the dialog.
        state.SetIterationTime(static_cast<double>(loadedAfter) / 1e9);
    }
}

void BM_BareWebEngineView(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        // The clock starts before the view is made, just as view creation is inside the Preview
        // command's time.
        clock.start();
        QWebEngineView view;
        // Same size as the preview dialog, so both pages are laid out at the same width.
        view.resize(900, 640);
        view.show();
        QEventLoop loop;
        QObject::connect(&view, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
        view.load(QUrl::fromLocalFile(g_report));
        loop.exec();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}

// printRatio looks runs up by their full names, which these options extend with
// "/min_time:5.000/manual_time"; the two must stay in step.
BENCHMARK(BM_PreviewCommand)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5.0);
BENCHMARK(BM_BareWebEngineView)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5.0);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is made, because the platform and the web engine read these at
    // start-up.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // A fresh home and XDG folders keep real user settings out; QTemporaryDir removes them when
    // main returns.
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = home.path() + QLatin1Char('/') + QString::fromLatin1(name);
        QDir().mkpath(folder);
        qputenv(name, QFile::encodeName(folder));
    }
    // Qt WebEngine needs this attribute set before the QApplication exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Registers the factory, so Preview shows reports through BrowserReportViewer and its
    // CReportPreviewDlg.
    SetReportViewerFactory(&marshfield_create_report_viewer);
    ResourceSource::LoadLanguageLibrary(0, QString());

    const QString data = GetUserDataFolder();
    QDir().mkpath(data);
    // The data folder is joined to each file name with no separator added, so the templates land
    // inside it.
    for (const QString& file : QDir(QStringLiteral(TEMPLATE_DIR)).entryList(QDir::Files))
        QFile::copy(QStringLiteral(TEMPLATE_DIR "/") + file, data + file);

    AppProfile profile;
    profile.SetRegistryKey(AppProfile::companyName());
    storeLargeRota(profile);
    g_profile = &profile;

    // The same document the Preview command makes, for the bare view.
    ShepherdingRota rota;
    rota.LoadGroups(profile);
    ShepherdingScheduleRequest request =
        MakeShepherdingScheduleRequest(rota, 0, QStringList(12, QStringLiteral("Month")));
    request.stylesheetHref = StylesheetReference(data + QStringLiteral("Shepherd-Schedule-v1.xsl"));
    g_report = data + QStringLiteral("BENCH.XML");
    request.outputPath = g_report;
    // Messages from writing the schedule are discarded.
    WriteShepherdingSchedule(request, [](MessageIcon, const QString&) {});

    // The engine starts once per process; neither side should pay for that.
    {
        // Loaded and destroyed in its own scope, before benchmark::Initialize, so the engine's
        // first start falls outside both timings.
        QWebEngineView warmUp;
        QEventLoop loop;
        QObject::connect(&warmUp, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
        warmUp.load(QUrl::fromLocalFile(g_report));
        loop.exec();
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("Preview command to report loaded / bare QWebEngineView (200 groups x 40 families)",
                        "BM_PreviewCommand/min_time:5.000/manual_time",
                        "BM_BareWebEngineView/min_time:5.000/manual_time", 1.2);
    benchmark::Shutdown();
    return 0;
}
