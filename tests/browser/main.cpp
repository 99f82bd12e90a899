#include "browser/BrowserReportViewer.h"
#include "report/ReportViewer.h"

#include <QApplication>

#include <gtest/gtest.h>

// The browser's tests: offscreen, without a GPU, and without Chromium's sandbox (which cannot
// run in the containers the tests run in). The viewer is the one built into this executable.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
