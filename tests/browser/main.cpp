#include "browser/BrowserReportViewer.h"
#include "report/ReportViewer.h"

#include <QApplication>
#include <QTemporaryFile>

#include <gtest/gtest.h>

// The browser's tests: offscreen, without a GPU, and without Chromium's sandbox (which cannot
// run in the containers the tests run in). The viewer is the one built into this executable.
int main(int argc, char** argv)
{
    // A screen of a common desktop size: the offscreen platform's own 800 pixels are narrower than
    // the preview opens.
    QTemporaryFile screen;
    if (screen.open()) {
        screen.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screen.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // As the program does: only the main window follows an Arabic interface.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    SetReportViewerFactory(&marshfield_create_report_viewer);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
