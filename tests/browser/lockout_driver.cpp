// The program as a user meets a template that keeps the browser busy: it starts, previews the
// schedule, asks for the print preview while the page's script is looping, and then closes every
// window. Prints "closing" when it closes them; the test times what follows.

#include "browser/BrowserReportViewer.h"
#include "browser/CReportPreviewDlg.h"
#include "report/ReportViewer.h"
#include "ui/CMarshfieldApp.h"
#include "ui/CMarshfieldPropertySheet.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

template <class T>
T* shownWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marshfield"));
    QApplication::setOrganizationName(QStringLiteral("BrambleWare"));
    SetReportViewerFactory(&marshfield_create_report_viewer);

    int step = 0;
    QTimer script;
    script.setInterval(250);
    QObject::connect(&script, &QTimer::timeout, [&] {
        if (step == 0) {
            if (auto* sheet = shownWindow<CMarshfieldPropertySheet>()) {
                step = 1;
                // Clicked from a fresh event: the preview runs modally inside the click.
                QTimer::singleShot(0, sheet->findChild<QPushButton*>(QStringLiteral("previewButton")),
                                   &QPushButton::click);
            }
        } else if (step < 5) {
            if (shownWindow<CReportPreviewDlg>())
                ++step;
        } else if (step == 5) {
            step = 6;
            QTimer::singleShot(
                0, shownWindow<CReportPreviewDlg>()->findChild<QPushButton*>(QStringLiteral("printPreviewButton")),
                &QPushButton::click);
        } else if (step < 9) {
            ++step;
        } else if (step == 9) {
            step = 10;
            std::printf("closing\n");
            std::fflush(stdout);
            for (QWidget* window : QApplication::topLevelWidgets())
                window->close();
        }
    });
    script.start();
    return CMarshfieldApp(CMarshfieldApp::Options{}).run();
}
