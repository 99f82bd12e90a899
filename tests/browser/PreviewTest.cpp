/*
 * Drives the report preview, its Save, Print and mail buttons and the command-line export from the
 * outside, the way a user or a script would, and checks what ends up on screen, on disk and in the
 * messages. Each GUI test stores a rota in the profile, opens the property sheet with a fixed
 * "today", and clicks Preview. Because the preview dialog is modal, its checks run inside the
 * callback given to `preview`, which closes the dialog when they finish. Prompts are answered from
 * queues in `m_prompts` that are filled before each click. Export tests start the real executable
 * as a child process and read its exit code, output and files.
 */
#include "PreviewFixture.h"

#include "core/ShepherdingRota.h"
#include "ui/CMarshfieldPropertySheet.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

namespace {

// Catches what the program asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // `open` is named by its string here, so it has to stay a slot with exactly that name and
    // signature, or file URLs will not reach it.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Removes the handler again so that later tests, and the end of the Save as PDF test, go back
    // to the desktop's normal handling of file URLs.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public slots:
    // Keeps every URL in the order it was asked for, so a test can check both how many opens there
    // were and which file was opened.
    void open(const QUrl& url) { urls.append(url); }
};

// Adds to the preview fixture a stored rota, a sheet with a fixed date, a listing of leftover
// report files, and the wrapper that runs Preview.
class PreviewTest : public PreviewFixture {
protected:
    // Stores two elders and three publishers, each section with its own count key and numbered
    // name keys starting at index 0, then asks for a one-month schedule.
    void storeElderlyRota()
    {
        const std::pair<const char*, QStringList> lists[] = {
            {"ElderElderly", {QStringLiteral("Jones"), QStringLiteral("King")}},
            {"PublisherElderly", {QStringLiteral("Adams"), QStringLiteral("Brown"), QStringLiteral("Clark")}},
        };
        // The section name decides both the count key and the stem for the numbered keys, so
        // adding a section here also means extending the two conditionals below.
        for (const auto& [section, names] : lists) {
            const QString s = QString::fromUtf8(section);
            const QString stem =
                s == QLatin1String("ElderElderly") ? QStringLiteral("Elder") : QStringLiteral("Publisher");
            // The count is written together with the names; readers of the profile presumably use
            // it to know how many numbered entries to read.
            m_profile.WriteProfileInt(s,
                                      s == QLatin1String("ElderElderly") ? QStringLiteral("NumberElders")
                                                                         : QStringLiteral("NumberPublishers"),
                                      static_cast<int>(names.size()));
            for (int i = 0; i < names.size(); ++i)
                m_profile.WriteProfileString(s, numberedName(stem, i), names[i]);
        }
        // One month is enough for a single printed page, which the print preview test relies on
        // when it expects exactly one page.
        m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher"), 1);
        m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("NumMonths"), 1);
    }
    // The clock lambda fixes the sheet's idea of today, which is what makes the month names and
    // day numbers in the checks predictable. The caller owns the sheet, so it stays open for as
    // long as the pointer is held.
    std::unique_ptr<CMarshfieldPropertySheet> openSheet()
    {
        auto sheet = std::make_unique<CMarshfieldPropertySheet>(m_profile, [] { return QDate(2025, 11, 20); });
        sheet->show();
        return sheet;
    }
    // Report files in the data folder whose names start with VRE; the tests expect one while a
    // preview is open and none after it closes.
    QStringList reportFiles() const
    {
        return QDir(dataHome() + QStringLiteral("/Marshfield")).entryList({QStringLiteral("VRE*")}, QDir::Files);
    }
    // Runs Preview; `whileShown` gets the dialog once its report (or error page) is loaded.
    void preview(CMarshfieldPropertySheet& sheet, std::function<void(CReportPreviewDlg*)> whileShown)
    {
        // Set only after the callback has finished, so the check after the click shows whether the
        // dialog ever appeared and the checks really ran.
        bool ran = false;
        // `whileShown` is copied into the lambda so the callback can still be used after the
        // reference parameter has gone out of scope.
        whenShown<CReportPreviewDlg>([&, whileShown](CReportPreviewDlg* dialog) {
            bool shown = false;
            // With the dialog as context the connection disappears along with the dialog, so the
            // lambda never touches `shown` after this frame has returned.
            QObject::connect(dialog, &CReportPreviewDlg::reportShown, dialog, [&shown] { shown = true; });
            // It may already be there.
            waitUntil(
                [&] { return shown || (dialog->browser()->hasWebView() && !pageText(dialog->browser()).isEmpty()); });
            // The test's own checks run while the dialog is still modal and its page is loaded.
            whileShown(dialog);
            ran = true;
            // Accepting ends the dialog's modal loop, which lets the mouse click below return.
            dialog->accept();
        });
        // The click only returns once the dialog has closed, so everything above has already
        // happened by the next line.
        QTest::mouseClick(sheet.findChild<QPushButton*>(QStringLiteral("previewButton")), Qt::LeftButton);
        EXPECT_TRUE(ran);
    }
};

} // namespace

// While the preview is open there is exactly one report file, and it is gone once the dialog
// closes.
TEST_F(PreviewTest, ThePreviewShowsTheRotaAndLeavesNoFileBehind)
{
    storeElderlyRota();
    auto sheet = openSheet();
    preview(*sheet, [this](CReportPreviewDlg* dialog) {
        EXPECT_EQ(reportFiles().size(), 1);
        const QString text = pageText(dialog->browser());
        // The checks need both elders, all three publishers, the month name and the first and last
        // week labels.
        for (const char* word : {"Jones", "King", "Adams", "Brown", "Clark", "November", "Week 1", "Week 4"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << "\n" << text.toStdString();
        // November 2025's Mondays.
        for (const char* day : {"\t3\t", "\t10\t", "\t17\t", "\t24"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(day))) << day;
        // A left-to-right language is expected to give the page an explicit `ltr` direction, not
        // merely no direction at all.
        EXPECT_EQ(evaluate(dialog->browser(), QStringLiteral("document.documentElement.dir")), QStringLiteral("ltr"));
    });
    EXPECT_TRUE(reportFiles().isEmpty());
}

// A shepherding rota in another language has to come out right-to-left while its group and family
// names stay readable.
TEST_F(PreviewTest, ShepherdingPreviewRightToLeftInArabic)
{
    // One group with one family is the smallest rota that still puts both a group name and a
    // family name on the page.
    ShepherdingRota rota;
    rota.addGroup(FieldServiceGroup{QStringLiteral("North"),
                                    QStringLiteral("Brown"),
                                    QString(),
                                    false,
                                    {FamilyEntry{QStringLiteral("Abel"), QString(), true}}});
    rota.SaveGroups(m_profile);
    // Page 1 of the sheet is made the active page, so Preview reports on the shepherding rota
    // rather than on the first page.
    m_profile.WriteProfileInt(QString(), QStringLiteral("ActivePage"), 1);
    // The language is loaded before the sheet is opened, so the sheet and its report are built in
    // it.
    ResourceSource::LoadLanguageLibrary(19, QString());
    auto sheet = openSheet();
    // A fatal check: if another page were active, the checks in the preview would be looking at
    // the wrong report.
    ASSERT_EQ(sheet->tabs()->currentIndex(), 1);
    preview(*sheet, [](CReportPreviewDlg* dialog) {
        EXPECT_EQ(evaluate(dialog->browser(), QStringLiteral("document.documentElement.dir")), QStringLiteral("rtl"));
        const QString text = pageText(dialog->browser());
        EXPECT_TRUE(text.contains(QStringLiteral("North")) && text.contains(QStringLiteral("Abel")))
            << text.toStdString();
    });
}

// Return pressed in the preview dialog opens a print preview, and that print preview lays out the
// one-month schedule on one page.
TEST_F(PreviewTest, PrintPreviewShowsThePagesToPrint)
{
    storeElderlyRota();
    auto sheet = openSheet();
    int pages = 0;
    bool printed = false;
    preview(*sheet, [&](CReportPreviewDlg* dialog) {
        whenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog* print) {
            auto* widget = print->findChild<QPrintPreviewWidget*>();
            // The widget lays out its pages after the dialog is already shown, so the page count
            // is only read once it is above zero. A missing widget just runs until the time limit
            // and leaves the count at 0.
            waitUntil([&] { return widget && widget->pageCount() > 0; });
            pages = widget ? widget->pageCount() : 0;
            printed = true;
            // Rejecting the print preview ends its modal loop, which lets the Return key press
            // return.
            print->reject();
        });
        // Focus lands on Save as PDF first and then moves to Print Preview, so Return is pressed
        // only after the focus has changed at least once.
        dialog->findChild<QPushButton*>(QStringLiteral("saveAsPdfButton"))->setFocus();
        dialog->findChild<QPushButton*>(QStringLiteral("printPreviewButton"))->setFocus();
        QTest::keyClick(dialog, Qt::Key_Return); // Print Preview is the default button
        waitUntil([&] { return printed; });
    });
    // One month with five publishers fits on one printed page; with a second page this would read
    // 2.
    EXPECT_EQ(pages, 1);
}

namespace {

// Presses `key` where the focus is, as the keyboard would.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // When no widget has focus, the key goes to the active modal window, so Escape still reaches
    // the dialog.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeModalWidget();
    // A fatal failure here only leaves `press`, not the test, so the tests that call it go on with
    // their remaining checks.
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

} // namespace

// Control keys step through fixed zoom levels, not by a constant factor, and Escape still closes
// the dialog even with the focus inside the page.
TEST_F(PreviewTest, CtrlKeysZoomTheReportAndEscapeClosesIt)
{
    storeElderlyRota();
    auto sheet = openSheet();
    bool closedByEscape = false;
    preview(*sheet, [&](CReportPreviewDlg* dialog) {
        dialog->activateWindow();
        // Key events only arrive once the dialog is the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        // The focus inside the report, where the page sees the keys first.
        dialog->browser()->view()->setFocus();
        // The page takes focus asynchronously, and `press` would otherwise fall back to the modal
        // window and bypass the page.
        ASSERT_TRUE(waitUntil([] { return QApplication::focusWidget() != nullptr; }));
        // Each step gives the zoom expected after its key. Traced from 1.0: Ctrl+Plus goes to 1.1,
        // Ctrl+= goes up one more level to 1.25, Ctrl+Minus goes back to 1.1, Ctrl+0 resets to
        // 1.0, and a further Ctrl+Minus drops to 0.9.
        const struct {
            int key;
            Qt::KeyboardModifiers modifiers;
            double zoom;
        } steps[] = {
            {Qt::Key_Plus, Qt::ControlModifier, 1.1},  {Qt::Key_Equal, Qt::ControlModifier, 1.25},
            {Qt::Key_Minus, Qt::ControlModifier, 1.1}, {Qt::Key_0, Qt::ControlModifier, 1.0},
            {Qt::Key_Minus, Qt::ControlModifier, 0.9},
        };
        for (const auto& step : steps) {
            press(step.key, step.modifiers);
            // Zoom factors are doubles, so they are compared with a tolerance of 0.001. The key
            // code is printed on failure to show which step went wrong.
            EXPECT_NEAR(dialog->zoomFactor(), step.zoom, 0.001) << step.key;
        }
        press(Qt::Key_Escape);
        // `whileShown` finishes whether or not Escape worked; `preview` then accepts the dialog
        // anyway, and only this flag records how it closed.
        closedByEscape = waitUntil([dialog] { return !dialog->isVisible(); });
    });
    EXPECT_TRUE(closedByEscape);
}

// The report's own menu: copying only, in the program's words, with Copy only for a selection.
TEST_F(PreviewTest, TheReportsMenuCopiesAndSelectsAndLeadsNowhereElse)
{
    storeElderlyRota();
    auto sheet = openSheet();
    QStringList offered;
    // Starts as true, so the first check below passes only if the menu really reported Copy as
    // disabled.
    bool copyEnabled = true;
    bool selected = false;
    preview(*sheet, [&](CReportPreviewDlg* dialog) {
        QWebEngineView* view = dialog->browser()->view();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        view->setFocus();
        // Opens the context menu, records its entries and Copy's state, and triggers the entry
        // whose text equals `choose`.
        const auto openMenu = [&](const char* choose) {
            // A menu is a popup, not a modal dialog: looked for as such once it is up.
            auto onPopup = std::make_shared<std::function<void()>>();
            *onPopup = [&, choose, onPopup] {
                // The menu is not up yet when the first timer fires, so the function runs again
                // every 10 ms until it finds it.
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu) {
                    // Only the shared pointer is captured, so the retry calls whatever function is
                    // stored at that moment.
                    QTimer::singleShot(10, [onPopup] { (*onPopup)(); });
                    return;
                }
                // Cleared on every menu, so `offered` ends up holding the entries of the last menu
                // only.
                offered.clear();
                for (QAction* action : menu->actions()) {
                    offered.append(action->text());
                    if (action->text() == QLatin1String("&Copy"))
                        copyEnabled = action->isEnabled();
                }
                // An empty `choose` matches no entry, so the second menu is only inspected and no
                // action is triggered.
                for (QAction* action : menu->actions()) {
                    if (action->text() == QLatin1String(choose))
                        action->trigger();
                }
                // Setting the stored function to null below breaks the cycle of the function
                // holding its own shared pointer, so it can be freed once the last timer lambda is
                // gone.
                menu->close();
                *onPopup = nullptr;
            };
            // The timer is queued before the signal is emitted, so it still runs if the emit does
            // not return until the menu closes.
            QTimer::singleShot(0, [onPopup] { (*onPopup)(); });
            // Emitting the signal directly opens the program's menu at a fixed point without a
            // real right click.
            emit view->customContextMenuRequested(QPoint(20, 20));
        };
        openMenu("Select &All");
        // Nothing is selected yet, so the first menu has to offer Copy as disabled.
        EXPECT_FALSE(copyEnabled);
        // Select All works through the page, so the selection only shows up after a round trip to
        // it.
        selected = waitUntil([view] { return view->page()->hasSelection(); });
        openMenu("");
        EXPECT_TRUE(copyEnabled);
        // Custom policy means that the page's own context menu never takes the place of the
        // program's.
        EXPECT_EQ(view->contextMenuPolicy(), Qt::CustomContextMenu);
        dialog->reject();
    });
    // Exactly these two entries in this order; any extra item, such as back or reload, fails it.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("&Copy"), QStringLiteral("Select &All")}));
    EXPECT_TRUE(selected);
}

// From the keyboard alone, Tab reaches Print and Page setup, Ctrl+P opens the print dialog and
// Escape closes the print preview.
TEST_F(PreviewTest, ThePrintPreviewIsUsableFromTheKeyboard)
{
    storeElderlyRota();
    auto sheet = openSheet();
    QStringList reachedByTab;
    bool printDialogShown = false;
    bool closedByEscape = false;
    preview(*sheet, [&](CReportPreviewDlg* dialog) {
        whenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog* print) {
            // The offscreen platform does not always hand activation to a second modal window.
            QApplication::setActiveWindow(print);
            ASSERT_TRUE(QTest::qWaitForWindowActive(print));
            // Sixty presses is more than enough to go round the toolbar. The focus is recorded
            // before each press, so the starting widget is counted too, and only tool buttons with
            // an action add their action's text.
            for (int i = 0; i < 60; ++i) {
                if (auto* button = qobject_cast<QToolButton*>(QApplication::focusWidget());
                    button && button->defaultAction())
                    reachedByTab.append(button->defaultAction()->text());
                press(Qt::Key_Tab);
            }
            // Registered before Ctrl+P, because the print dialog runs modally and the key press
            // only returns after it has closed.
            whenShown<QPrintDialog>([&](QPrintDialog* printDialog) {
                printDialogShown = true;
                printDialog->reject();
            });
            press(Qt::Key_P, Qt::ControlModifier);
            waitUntil([&] { return printDialogShown; });
            // The print dialog took activation, so the print preview is made active again, or
            // Escape would go elsewhere.
            QApplication::setActiveWindow(print);
            press(Qt::Key_Escape);
            closedByEscape = waitUntil([print] { return !print->isVisible(); });
            // If Escape did not close it, rejecting still ends its modal loop so the test can go
            // on and report the failure.
            if (!closedByEscape)
                print->reject();
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("printPreviewButton")), Qt::LeftButton);
        // The print preview runs in a nested loop, so this only waits in case the click returned
        // before either flag was set.
        waitUntil([&] { return closedByEscape || printDialogShown; });
        // Control goes back to the preview dialog before `preview` accepts it, so the accept does
        // not reach a window that is still closing.
        waitUntil([&] { return QApplication::activeModalWidget() == dialog; });
    });
    // On failure every captured text is printed, separated by `|`, to show what Tab actually
    // reached.
    EXPECT_TRUE(reachedByTab.contains(QStringLiteral("Print"))) << reachedByTab.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(reachedByTab.contains(QStringLiteral("Page setup")))
        << reachedByTab.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(printDialogShown);
    EXPECT_TRUE(closedByEscape);
}

// Spaces, `#`, `%` and non-ASCII letters in the data folder path still give a full report with its
// style sheet. These are the characters that break paths once they are turned into URLs without
// escaping.
TEST_F(PreviewTest, AnyCharactersInTheDataFolderPath)
{
    const QString data = path(QStringLiteral("My Data #1 100%/Dünya ünï"));
    // The data folder now points below the test path, so the templates have to be installed again
    // into the new place.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    installTemplates(data + QStringLiteral("/Marshfield/"));
    storeElderlyRota();
    auto sheet = openSheet();
    preview(*sheet, [](CReportPreviewDlg* dialog) {
        const QString text = pageText(dialog->browser());
        // The result of the script comes back as the text "true" because `evaluate` converts the
        // value with `toString`.
        EXPECT_TRUE(text.contains(QStringLiteral("Jones")) && text.contains(QStringLiteral("Week 5")))
            << text.toStdString();
        // The style sheet was found too.
        EXPECT_EQ(evaluate(dialog->browser(), QStringLiteral("document.styleSheets.length > 0 && "
                                                             "document.styleSheets[0].cssRules.length > 0")),
                  QStringLiteral("true"));
    });
}

// With one template file missing, the page still says in readable words that the report cannot be
// shown, and no report file is left behind.
TEST_F(PreviewTest, AMissingTemplateGivesAReadablePage)
{
    storeElderlyRota();
    auto sheet = openSheet();
    // Removed after the sheet has opened but before Preview, so it is the preview itself that
    // finds the template missing.
    QFile::remove(dataHome() + QStringLiteral("/Marshfield/ElderlyInfirm-Schedule-v1.xsl"));
    preview(*sheet, [](CReportPreviewDlg* dialog) {
        const QString text = pageText(dialog->browser());
        EXPECT_TRUE(text.contains(QStringLiteral("The report cannot be shown"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("cannot be found")));
    });
    EXPECT_TRUE(reportFiles().isEmpty());
}

// Four clicks on Save as PDF, each answered from the queue: a cancelled prompt, a good save that
// is opened, a save into a missing folder, and a save with no handler for files.
TEST_F(PreviewTest, SaveAsPdfWritesAndOpensThePdfOrSaysItCouldNot)
{
    storeElderlyRota();
    OpenedUrls opened;
    auto sheet = openSheet();
    const QString pdf = path(QStringLiteral("Schedule.pdf"));
    preview(*sheet, [&](CReportPreviewDlg* dialog) {
        auto* save = dialog->findChild<QPushButton*>(QStringLiteral("saveAsPdfButton"));
        // A cancelled name prompt writes nothing, opens nothing and shows no message.
        m_prompts.saveNames.push_back(std::nullopt); // cancelled: nothing happens
        QTest::mouseClick(save, Qt::LeftButton);
        m_prompts.saveNames.push_back(pdf);
        QTest::mouseClick(save, Qt::LeftButton);
        // The first real save hands the file to the desktop, which here is the URL handler above.
        EXPECT_TRUE(waitUntil([&] { return !opened.urls.isEmpty(); }));
        // The folder `gone` does not exist, so writing fails and the user is shown an error.
        m_prompts.saveNames.push_back(path(QStringLiteral("gone/Schedule.pdf")));
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return !m_prompts.shown.empty(); }));
        // Without a program for PDF files the user is told where the file is.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // With the handler removed the file cannot be opened, so the user is told instead where it
        // was saved.
        m_prompts.saveNames.push_back(path(QStringLiteral("Second.pdf")));
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return m_prompts.shown.size() == 2; }));
    });
    // Only the second click opened anything; the failed save and the save after removing the
    // handler added no URL.
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.front(), QUrl::fromLocalFile(pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Jones")) && text.contains(QStringLiteral("Clark"))) << text.toStdString();
    EXPECT_EQ(m_prompts.filters.front(), QStringLiteral("Save as PDF|PDF Files (*.PDF *.pdf)"));
    // The schedule's name is suggested, first in the documents folder, then where the last PDF went.
    const QString name = QString::fromUtf8("Elderly & Infirm Visits, November 2025 \u2013 December 2025.pdf");
    // One suggestion per prompt. The first two are in the documents folder because nothing had
    // been saved yet, the third follows the good save into the test folder, and the fourth follows
    // the failed save into `gone`.
    ASSERT_EQ(m_prompts.suggestions.size(), 4u);
    EXPECT_EQ(m_prompts.suggestions[0], path(QStringLiteral("home/Documents/")) + name);
    EXPECT_EQ(m_prompts.suggestions[1], path(QStringLiteral("home/Documents/")) + name);
    EXPECT_EQ(m_prompts.suggestions[2], path(name));
    EXPECT_EQ(m_prompts.suggestions[3], path(QStringLiteral("gone/")) + name);
    ASSERT_EQ(m_prompts.shown.size(), 2u);
    // The first message contains both the program's sentence and the system's reason for the
    // failure.
    EXPECT_TRUE(m_prompts.shown[0].text.contains(QStringLiteral("could not be written")));
    EXPECT_TRUE(m_prompts.shown[0].text.contains(QStringLiteral("No such file or directory")))
        << m_prompts.shown[0].text.toStdString();
    EXPECT_TRUE(m_prompts.shown[1].text.contains(QStringLiteral("saved as %1").arg(path(QStringLiteral("Second.pdf")))))
        << m_prompts.shown[1].text.toStdString();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Second.pdf"))));
}

// One PDF per elder, named after the elder, written into the chosen folder. An older sheet is
// replaced and a folder that cannot be made gives an error.
TEST_F(PreviewTest, SaveEachAsPdfWritesOneSheetPerElderNamedAfterThem)
{
    storeElderlyRota();
    // An old file with the same name as an elder's sheet must be overwritten, not kept next to the
    // new one.
    writeFile(QStringLiteral("sheets/Jones.pdf"), "an older sheet");
    // A plain file, so a folder path under it can never be created.
    writeFile(QStringLiteral("not-a-folder"), "x");
    auto sheet = openSheet();
    preview(*sheet, [&](CReportPreviewDlg* dialog) {
        auto* saveEach = dialog->findChild<QPushButton*>(QStringLiteral("saveEachAsPdfButton"));
        // Three answers for three clicks: cancelled, a folder that exists, and a folder that
        // cannot be made.
        m_prompts.folders = {std::nullopt, path(QStringLiteral("sheets")), path(QStringLiteral("not-a-folder/sheets"))};
        QTest::mouseClick(saveEach, Qt::LeftButton); // cancelled: nothing happens
        EXPECT_TRUE(m_prompts.shown.empty());
        QTest::mouseClick(saveEach, Qt::LeftButton);
        QTest::mouseClick(saveEach, Qt::LeftButton);
    });
    // Hidden files are listed too, so no temporary or partial files may be left in the folder.
    EXPECT_EQ(QDir(path(QStringLiteral("sheets"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Jones.pdf"), QStringLiteral("King.pdf")}));
    const QString jones = pdfText(path(QStringLiteral("sheets/Jones.pdf")));
    const QString king = pdfText(path(QStringLiteral("sheets/King.pdf")));
    // Each sheet holds its own elder only, and not the other one.
    EXPECT_TRUE(jones.contains(QStringLiteral("Jones")) && !jones.contains(QStringLiteral("King")))
        << jones.toStdString();
    EXPECT_TRUE(king.contains(QStringLiteral("King")) && !king.contains(QStringLiteral("Jones"))) << king.toStdString();
    EXPECT_TRUE(king.contains(QStringLiteral("Elderly & Infirm Visits")));
    // The cancelled click showed nothing, so there are two messages: an information message for
    // the good folder and an error for the bad one.
    ASSERT_EQ(m_prompts.shown.size(), 2u);
    EXPECT_EQ(m_prompts.shown[0].icon, Prompts::Icon::Information);
    EXPECT_TRUE(m_prompts.shown[0].text.startsWith(QStringLiteral("2 PDF file")))
        << m_prompts.shown[0].text.toStdString();
    EXPECT_EQ(m_prompts.shown[1].icon, Prompts::Icon::Error);
    EXPECT_TRUE(m_prompts.shown[1].text.startsWith(QStringLiteral("Nothing was saved in the folder")))
        << m_prompts.shown[1].text.toStdString();
    EXPECT_TRUE(reportFiles().isEmpty());
}

// Send by Email saves the schedule as a PDF in the documents folder and asks the desktop's mail
// helper to attach it. When the helper fails or cannot be found, the user is told where the PDF
// is.
TEST_F(PreviewTest, SendByEmailAttachesTheSavedPdfOrSaysWhereItIs)
{
    storeElderlyRota();
    const QString name = QString::fromUtf8("Elderly & Infirm Visits, November 2025 \u2013 December 2025");
    const QString pdf = path(QStringLiteral("home/Documents/Marshfield/")) + name + QStringLiteral(".pdf");
    // A stand-in for the desktop's xdg-email that notes what it was asked.
    const QString bin = path(QStringLiteral("bin"));
    // The script writes its arguments one per line to `mail-args` in HOME and exits with
    // MAIL_EXIT, or 0 if that is not set.
    const QString mailer =
        writeFile(QStringLiteral("bin/xdg-email"),
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$HOME/mail-args\"\nexit \"${MAIL_EXIT:-0}\"\n");
    // Execute permission for the owner, so the script can be started through PATH.
    QFile::setPermissions(mailer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray originalPath = qgetenv("PATH");
    auto sheet = openSheet();
    preview(*sheet, [&](CReportPreviewDlg* dialog) {
        auto* send = dialog->findChild<QPushButton*>(QStringLiteral("sendByEmailButton"));
        bool started = false;
        QObject::connect(dialog, &CReportPreviewDlg::mailProgramStarted, dialog, [&] { started = true; });
        // Put in front of PATH only while the preview is open, so the fake helper is found before
        // any real one.
        qputenv("PATH", bin.toLocal8Bit() + ':' + originalPath);
        QTest::mouseClick(send, Qt::LeftButton);
        // A successful start is reported by a signal and not by a prompt, which is why the test
        // also checks that no message was shown.
        EXPECT_TRUE(waitUntil([&] { return started; }));
        EXPECT_TRUE(m_prompts.shown.empty());

        // A mail program that fails, and none at all: the user is told where the PDF is.
        qputenv("MAIL_EXIT", "3");
        QTest::mouseClick(send, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return m_prompts.shown.size() == 1; }));
        // A folder with no programs in it, so the helper cannot be found at all.
        qputenv("PATH", path(QStringLiteral("empty")).toLocal8Bit());
        QTest::mouseClick(send, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return m_prompts.shown.size() == 2; }));
    });
    // PATH and MAIL_EXIT are restored only after the preview; a failure inside it leaves them
    // changed for this process until here.
    qputenv("PATH", originalPath);
    qunsetenv("MAIL_EXIT");
    QFile args(path(QStringLiteral("home/mail-args")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // These are the arguments of the last run, which was the failing one; the expected subject is
    // the schedule's name without `.pdf`.
    EXPECT_EQ(
        QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), name, QStringLiteral("--attach"), pdf}));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Jones")));
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    pdfinfo.waitForFinished(30000);
    // The PDF's title metadata has to be the schedule's name; pdfinfo pads the field label with
    // spaces, and the expected text includes them.
    EXPECT_TRUE(
        QString::fromUtf8(pdfinfo.readAllStandardOutput()).contains(QStringLiteral("Title:           ") + name));
    ASSERT_EQ(m_prompts.shown.size(), 2u);
    // Both messages start by saying where the PDF was saved, whether the helper failed or was
    // missing.
    for (const auto& shown : m_prompts.shown)
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("The schedule was saved as ") + pdf))
            << shown.text.toStdString();
}

// The export command runs without a display and writes a self-contained HTML page or a PDF. With
// no format option the suffix of the output decides, and a broken template gives a two-line
// message and exit code 1.
TEST_F(PreviewTest, TheExportCommandWritesPagesAndPdfsWithoutADisplay)
{
    storeElderlyRota();
    for (const char* format : {"--html", "--pdf"}) {
        QProcess marshfield;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With DISPLAY and QT_QPA_PLATFORM removed, the command cannot rely on a window system.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        marshfield.setProcessEnvironment(environment);
        // The output name has no suffix, so only the option decides the format: "--html" gives
        // `schedule-htm` and "--pdf" gives `schedule-pdf`.
        const QString out = path(QStringLiteral("schedule") + QString::fromLatin1(format).mid(1, 4));
        // The start month 3 is what puts March on the page checked below.
        marshfield.start(QStringLiteral(MARSHFIELD_EXECUTABLE),
                         {QStringLiteral("export"), QStringLiteral("elderly"), QStringLiteral("--start-month"),
                          QStringLiteral("3"), QString::fromLatin1(format), QStringLiteral("-o"), out});
        ASSERT_TRUE(marshfield.waitForFinished(60000));
        EXPECT_EQ(marshfield.exitCode(), 0);
        // Only the command's own messages reach the user, and a good export has none.
        EXPECT_EQ(marshfield.readAllStandardError(), QByteArray());
        if (QByteArray(format) == "--html") {
            QFile html(out);
            ASSERT_TRUE(html.open(QIODevice::ReadOnly));
            const QString page = QString::fromUtf8(html.readAll());
            EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
            // The page must carry its styles inline and not link to a file, so it still looks
            // right when moved elsewhere.
            EXPECT_TRUE(page.contains(QStringLiteral("<style>")) && !page.contains(QStringLiteral("<link")));
            EXPECT_TRUE(page.contains(QStringLiteral("Jones")) && page.contains(QStringLiteral("March")));
        } else {
            EXPECT_TRUE(pdfText(out).contains(QStringLiteral("Jones")));
        }
    }
    // Export uses the same data folder as the preview, and its intermediate files must not stay
    // there either.
    EXPECT_TRUE(reportFiles().isEmpty());

    // Without an option the suffix decides.
    QProcess bySuffix;
    // No format option; the upper-case `.PDF` suffix still selects PDF. This run keeps the test's
    // normal environment.
    bySuffix.start(QStringLiteral(MARSHFIELD_EXECUTABLE), {QStringLiteral("export"), QStringLiteral("elderly"),
                                                           QStringLiteral("-o"), path(QStringLiteral("schedule.PDF"))});
    ASSERT_TRUE(bySuffix.waitForFinished(60000));
    EXPECT_EQ(bySuffix.exitCode(), 0) << bySuffix.readAllStandardError().constData();
    QFile pdf(path(QStringLiteral("schedule.PDF")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The first five bytes of any PDF file are its signature.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // A failed one says why, in its own words only.
    writeFile(QStringLiteral("data/Marshfield/ElderlyInfirm-Schedule-Broken.xsl"), "<xsl:stylesheet>");
    // The profile name of the template has no `.xsl`; the program adds the extension when it looks
    // for the file.
    m_profile.WriteProfileString(QStringLiteral("ElderlySettings"), QStringLiteral("Stylesheet"),
                                 QStringLiteral("ElderlyInfirm-Schedule-Broken"));
    QProcess failing;
    failing.start(QStringLiteral(MARSHFIELD_EXECUTABLE),
                  {QStringLiteral("export"), QStringLiteral("elderly"), QStringLiteral("--pdf"), QStringLiteral("-o"),
                   path(QStringLiteral("none.pdf"))});
    ASSERT_TRUE(failing.waitForFinished(60000));
    EXPECT_EQ(failing.exitCode(), 1);
    const QString message = QString::fromUtf8(failing.readAllStandardError());
    EXPECT_TRUE(message.startsWith(QStringLiteral("marshfield export: "))) << message.toStdString();
    // The program's sentence, then the parser's own reason on a line of its own.
    const QStringList lines = message.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Exactly two lines: a longer message means extra text, such as library warnings, has reached
    // the user.
    ASSERT_EQ(lines.size(), 2) << message.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("at line 1, column"))) << message.toStdString();
}

// Export with `--each` writes one PDF per elder into a folder, turns a slash in a name into an
// underscore and prints each path it wrote. A folder that cannot be made stops it with nothing
// written.
TEST_F(PreviewTest, TheExportCommandWritesEachSheetIntoAFolder)
{
    storeElderlyRota();
    // Elder1 is the second elder, renamed here to contain a slash, which is not allowed in a file
    // name.
    m_profile.WriteProfileString(QStringLiteral("ElderElderly"), QStringLiteral("Elder1"),
                                 QStringLiteral("King/Queen"));
    writeFile(QStringLiteral("out/King_Queen.pdf"), "an older sheet");
    // Uses EXPECT and not ASSERT, because a fatal assertion cannot be used in a lambda that
    // returns an exit code.
    const auto exportEach = [this](const QString& folder, QByteArray* out, QByteArray* err) {
        QProcess marshfield;
        marshfield.start(QStringLiteral(MARSHFIELD_EXECUTABLE),
                         {QStringLiteral("export"), QStringLiteral("elderly"), QStringLiteral("--pdf"),
                          QStringLiteral("--each"), QStringLiteral("-o"), folder});
        EXPECT_TRUE(marshfield.waitForFinished(60000));
        *out = marshfield.readAllStandardOutput();
        *err = marshfield.readAllStandardError();
        return marshfield.exitCode();
    };
    QByteArray out;
    QByteArray err;
    EXPECT_EQ(exportEach(path(QStringLiteral("out")), &out, &err), 0) << err.constData();
    // Standard output lists the written files one per line, in the order of the elders.
    EXPECT_EQ(QString::fromUtf8(out),
              path(QStringLiteral("out/Jones.pdf\n")) + path(QStringLiteral("out/King_Queen.pdf\n")));
    EXPECT_EQ(QDir(path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Jones.pdf"), QStringLiteral("King_Queen.pdf")}));
    EXPECT_TRUE(pdfText(path(QStringLiteral("out/King_Queen.pdf"))).contains(QStringLiteral("King/Queen")));
    // The renamed elder's sheet holds that elder only.
    EXPECT_FALSE(pdfText(path(QStringLiteral("out/King_Queen.pdf"))).contains(QStringLiteral("Jones")));

    // A folder that cannot be made: a clear message, nothing written anywhere.
    writeFile(QStringLiteral("file"), "x");
    // `file` is a plain file, so no folder can be created below it.
    EXPECT_EQ(exportEach(path(QStringLiteral("file/sheets")), &out, &err), 1);
    EXPECT_TRUE(err.startsWith("marshfield export: Nothing was saved in the folder")) << err.constData();
    // Nothing was written, so nothing is listed, and no intermediate report file is left in the
    // data folder.
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(reportFiles().isEmpty());
}

#include "PreviewTest.moc"
