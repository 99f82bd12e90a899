// The program on a small or scaled screen: once its main window is shown, the main window, each of
// its dialogs and the report preview are opened in turn, and every push button of each is checked
// to lie inside the screen's available area. Prints one "checked <window> <buttons>" line per
// window and one "outside ..." line per button that is not wholly on the screen.

#include "browser/BrowserReportViewer.h"
#include "browser/CReportPreviewDlg.h"
#include "core/GroupEditor.h"
#include "core/ShepherdingRota.h"
#include "report/ReportViewer.h"
#include "ui/CAboutDlg.h"
#include "ui/CEditTextDlg.h"
#include "ui/CGroupDlg.h"
#include "ui/CMarshfieldApp.h"
#include "ui/CMarshfieldPropertySheet.h"
#include "ui/CMoveFamilyDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

void print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void checkButtons(QWidget* window, const QString& name)
{
    if (!QTest::qWaitForWindowExposed(window))
        print(QStringLiteral("unexposed %1").arg(name));
    // Under a window manager the frame comes a moment after the window is shown, and the window
    // is fitted again then.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        // A loaded machine can take a while: the frame is there once its size is known and differs.
        const auto framed = [window] {
            const QRect frame = window->frameGeometry();
            return !frame.isEmpty() && frame.size() != window->size();
        };
        if (!QTest::qWaitFor(framed, 10000))
            print(QStringLiteral("unframed %1").arg(name));
        QTest::qWait(300);
    }
    QCoreApplication::processEvents();
    const QSize frame = window->frameGeometry().size() - window->size();
    print(QStringLiteral("frame %1 %2x%3").arg(name).arg(frame.width()).arg(frame.height()));
    const QRect area = window->screen()->availableGeometry();
    if (!area.contains(window->frameGeometry()))
        print(QStringLiteral("outside %1 window %2 area %3").arg(name, text(window->frameGeometry()), text(area)));
    int buttons = 0;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(window))
            continue;
        ++buttons;
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!area.contains(onScreen))
            print(QStringLiteral("outside %1 %2 \"%3\" %4 area %5")
                      .arg(name, button->objectName(), button->text(), text(onScreen), text(area)));
    }
    print(QStringLiteral("checked %1 %2").arg(name).arg(buttons));
}

void checkDialog(QDialog* dialog, const QString& name)
{
    dialog->show();
    checkButtons(dialog, name);
    dialog->reject();
    delete dialog;
}

template <class T>
T* shownWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

void checkEveryWindow(CMarshfieldPropertySheet* sheet, const QString& helpFolder)
{
    checkButtons(sheet, QStringLiteral("main"));
    ShepherdingRota rota;
    rota.addGroup(FieldServiceGroup{QStringLiteral("North"),
                                    QStringLiteral("Brown"),
                                    QString(),
                                    false,
                                    {FamilyEntry{QStringLiteral("Abel"), QString(), true}}});
    rota.addGroup(FieldServiceGroup{QStringLiteral("South"), QStringLiteral("Clark"), QString(), false, {}});
    GroupEditor editor(rota, &rota.groups().begin()->second);
    checkDialog(new CGroupDlg(sheet, editor), QStringLiteral("group"));
    checkDialog(new CMoveFamilyDlg(sheet, QStringLiteral("Abel"), QStringLiteral("North"), rota),
                QStringLiteral("moveFamily"));
    checkDialog(new CEditTextDlg(sheet, 5000), QStringLiteral("textPrompt"));
    checkDialog(new CAboutDlg(sheet, helpFolder), QStringLiteral("about"));

    // The preview runs modally inside the click.
    auto* watch = new QTimer(sheet);
    watch->setInterval(100);
    QObject::connect(watch, &QTimer::timeout, sheet, [watch] {
        if (auto* preview = shownWindow<CReportPreviewDlg>()) {
            watch->stop();
            checkButtons(preview, QStringLiteral("preview"));
            preview->accept();
            QTimer::singleShot(0, [] {
                for (QWidget* window : QApplication::topLevelWidgets())
                    window->close();
            });
        }
    });
    watch->start();
    QTimer::singleShot(0, sheet->findChild<QPushButton*>(QStringLiteral("previewButton")), &QPushButton::click);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marshfield"));
    QApplication::setOrganizationName(QStringLiteral("BrambleWare"));
    SetReportViewerFactory(&marshfield_create_report_viewer);
    print(QStringLiteral("screen %1 scale %2")
              .arg(text(QGuiApplication::primaryScreen()->availableGeometry()))
              .arg(QGuiApplication::primaryScreen()->devicePixelRatio()));

    QTimer waitForSheet;
    waitForSheet.setInterval(100);
    QObject::connect(&waitForSheet, &QTimer::timeout, [&] {
        if (auto* sheet = shownWindow<CMarshfieldPropertySheet>()) {
            waitForSheet.stop();
            QTimer::singleShot(0, sheet, [sheet] { checkEveryWindow(sheet, QString()); });
        }
    });
    waitForSheet.start();
    return CMarshfieldApp(CMarshfieldApp::Options{}).run();
}
