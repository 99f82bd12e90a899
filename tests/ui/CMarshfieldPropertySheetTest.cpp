/*
 * Opens the main property sheet on a test profile with a fixed date function, and checks its
 * pages, buttons, window placement, menus, language switching, settings backup and restore, help
 * and about box. openSheet builds and shows a sheet on m_profile. Each test reads the sheet's
 * widgets by object name, and reads what the sheet wrote to the profile through the fixture's
 * storedInt and storedText. setRestart replaces the restart, so a test sees how often one was
 * asked for and decides whether it starts. Message boxes, file dialogs and choices are answered
 * from queues in m_prompts, which must be filled before the action that needs them. OpenedUrls
 * takes over the desktop's URL opening for one scheme while it lives.
 */
#include "UiFixture.h"

#include "platform/Registry.h"
#include "report/DataFolders.h"
#include "report/ReportTemplates.h"
#include "ui/CEditTextDlg.h"
#include "ui/CMarshfieldApp.h"
#include "ui/CMarshfieldPropertySheet.h"
#include "ui/ProgramRestart.h"

#include <QDir>

#include <QAction>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <memory>

namespace {

class CMarshfieldPropertySheetTest : public UiFixture {
protected:
    std::unique_ptr<CMarshfieldPropertySheet> openSheet()
    {
        // The date function always returns the same day, so anything the sheet derives from today
        // is the same on every run.
        auto sheet = std::make_unique<CMarshfieldPropertySheet>(m_profile, [] { return QDate(2025, 3, 14); });
        sheet->show();
        // Waits until the window is exposed, since placement and sizes are read from it straight
        // away.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        return sheet;
    }
    static QPushButton* button(const CMarshfieldPropertySheet& sheet, const char* name)
    {
        return sheet.findChild<QPushButton*>(QString::fromUtf8(name));
    }
    static QRect inWindow(const CMarshfieldPropertySheet& sheet, const QWidget* widget)
    {
        // Maps the widget's top-left corner into the sheet's coordinates and keeps its size, so
        // that buttons in different parents can be compared.
        return QRect(widget->mapTo(&sheet, QPoint(0, 0)), widget->size());
    }
    // Writes a placement as four edges and a show state; Right - Left and Bottom - Top give the
    // size.
    void storePlacement(int left, int top, int right, int bottom, int showCmd = 1)
    {
        const QString section = QStringLiteral("Marshfield");
        m_profile.WriteProfileInt(section, QStringLiteral("Left"), left);
        m_profile.WriteProfileInt(section, QStringLiteral("Top"), top);
        m_profile.WriteProfileInt(section, QStringLiteral("Right"), right);
        m_profile.WriteProfileInt(section, QStringLiteral("Bottom"), bottom);
        m_profile.WriteProfileInt(section, QStringLiteral("ShowCmd"), showCmd);
    }
};

} // namespace

TEST_F(CMarshfieldPropertySheetTest, PagesCaptionAndBottomButtons)
{
    auto sheet = openSheet();
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Marshfield"));
    EXPECT_FALSE(sheet->windowIcon().isNull());
    ASSERT_EQ(sheet->tabs()->count(), 2);
    // A doubled && is a literal ampersand in a tab label; a single & would mark a mnemonic.
    EXPECT_EQ(sheet->tabs()->tabText(0), QStringLiteral("Elderly && Infirm"));
    EXPECT_EQ(sheet->tabs()->tabText(1), QStringLiteral("Shepherding"));

    QPushButton* preview = button(*sheet, "previewButton");
    QPushButton* close = button(*sheet, "closeButton");
    QPushButton* cancel = button(*sheet, "cancelButton");
    EXPECT_EQ(preview->text(), QStringLiteral("Preview"));
    EXPECT_EQ(close->text(), QStringLiteral("Close"));
    // Cancel is kept hidden and disabled, while Preview sits left of Close on the same row, at the
    // same width.
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_EQ(preview->width(), close->width());
    const QRect previewRect = inWindow(*sheet, preview);
    const QRect closeRect = inWindow(*sheet, close);
    EXPECT_LT(previewRect.right(), closeRect.left());
    EXPECT_EQ(previewRect.top(), closeRect.top());
}

TEST_F(CMarshfieldPropertySheetTest, ResizingKeepsTheButtonsInTheCornerAndGrowsThePages)
{
    auto sheet = openSheet();
    QPushButton* close = button(*sheet, "closeButton");
    // The distance from the sheet's bottom-right corner to that of Close, which must stay the same
    // after a resize.
    const QPoint cornerGap = QPoint(sheet->width(), sheet->height()) - inWindow(*sheet, close).bottomRight();
    const QSize tabs = sheet->tabs()->size();
    sheet->resize(sheet->size() + QSize(200, 120));
    // qWait lets the layout apply the new size before anything is measured.
    QTest::qWait(50);
    EXPECT_EQ(QPoint(sheet->width(), sheet->height()) - inWindow(*sheet, close).bottomRight(), cornerGap);
    // All of the extra 200 by 120 pixels go to the pages.
    EXPECT_EQ(sheet->tabs()->size(), tabs + QSize(200, 120));

    // It cannot be made smaller than its contents need.
    sheet->resize(100, 80);
    QTest::qWait(50);
    // The 100 x 80 asked for is below what the contents need, so the sheet stays at least at its
    // minimum size hint.
    EXPECT_GE(sheet->width(), sheet->minimumSizeHint().width());
    EXPECT_GE(sheet->height(), sheet->minimumSizeHint().height());
}

TEST_F(CMarshfieldPropertySheetTest, OnlyTheCloseBoxRemembersTheActivePage)
{
    {
        auto sheet = openSheet();
        sheet->tabs()->setCurrentIndex(1);
        // The Close button hides the sheet without storing the page.
        QTest::mouseClick(button(*sheet, "closeButton"), Qt::LeftButton);
        EXPECT_FALSE(sheet->isVisible());
        EXPECT_EQ(storedInt(QString(), QStringLiteral("ActivePage")), -12345);
    }
    {
        auto sheet = openSheet();
        EXPECT_EQ(sheet->tabs()->currentIndex(), 0);
        sheet->tabs()->setCurrentIndex(1);
        // close(), as the title bar's close box would, stores the current page index, here 1.
        sheet->close();
        EXPECT_FALSE(sheet->isVisible());
        EXPECT_EQ(storedInt(QString(), QStringLiteral("ActivePage")), 1);
    }
    m_profile.WriteProfileInt(QString(), QStringLiteral("ActivePage"), 5);
    // A stored page beyond the two that exist opens the last page, index 1.
    EXPECT_EQ(openSheet()->tabs()->currentIndex(), 1);
}

TEST_F(CMarshfieldPropertySheetTest, EscapeAndEnterInAListDoNotCloseTheWindow)
{
    auto sheet = openSheet();
    auto* elders = sheet->findChild<QListWidget*>(QStringLiteral("elderList"));
    elders->setFocus();
    // Return and Escape in the list, and Escape on the sheet itself, must neither close it nor
    // show a message.
    QTest::keyClick(elders, Qt::Key_Return);
    QTest::keyClick(elders, Qt::Key_Escape);
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(m_prompts.shown.empty());
}

TEST_F(CMarshfieldPropertySheetTest, CtrlTabSwitchesPagesFromTheBottomButtonsToo)
{
    auto sheet = openSheet();
    sheet->activateWindow();
    for (const char* name : {"previewButton", "closeButton"}) {
        SCOPED_TRACE(name);
        QPushButton* focused = button(*sheet, name);
        focused->setFocus();
        sheet->tabs()->setCurrentIndex(0);
        // From either bottom button, Ctrl+Tab steps forward and wraps from the last page to the
        // first, and Ctrl+Shift+Tab (Backtab) wraps back from the first to the last.
        QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(sheet->tabs()->currentIndex(), 1);
        QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(sheet->tabs()->currentIndex(), 0);
        QTest::keyClick(focused, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(sheet->tabs()->currentIndex(), 1);
    }
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(CMarshfieldPropertySheetTest, PreviewOfAProfileThatCannotBeReadSaysWhy)
{
    // The profile is pointed at a profile.db holding 4096 'x' bytes, which cannot be read as
    // settings once the registry key is set.
    Registry::setUserTreeFile(QString());
    writeFile(QStringLiteral("config/BrambleWare/Marshfield/profile.db"), QByteArray(4096, 'x'));
    m_profile.SetRegistryKey(AppProfile::companyName());
    auto sheet = openSheet();
    // Cleared so that only messages caused by Preview are counted.
    m_prompts.shown.clear();
    QTest::mouseClick(button(*sheet, "previewButton"), Qt::LeftButton);
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_TRUE(m_prompts.shown[0].text.contains(QStringLiteral("cannot read its settings")))
        << m_prompts.shown[0].text.toStdString();
    // Preview stops before writing any VRE file into the user data folder.
    EXPECT_TRUE(QDir(GetUserDataFolder()).entryList({QStringLiteral("VRE*")}).isEmpty());
}

TEST_F(CMarshfieldPropertySheetTest, ThePlacementIsSavedAndRestored)
{
    {
        auto sheet = openSheet();
        sheet->move(40, 30);
        // Just over the minimum size, so the saved size is one the sheet can take back.
        sheet->resize(sheet->minimumSize() + QSize(50, 40));
        QTest::qWait(20);
        sheet->close();
    }
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const int left = storedInt(QStringLiteral("Marshfield"), QStringLiteral("Left"));
    const int top = storedInt(QStringLiteral("Marshfield"), QStringLiteral("Top"));
    // Left and Top are stored relative to the work area: a sheet at x 40 on a work area starting
    // at x 0 stores 40.
    EXPECT_EQ(left, 40 - work.left());
    EXPECT_EQ(top, 30 - work.top());
    EXPECT_EQ(storedInt(QStringLiteral("Marshfield"), QStringLiteral("ShowCmd")), 1);

    {
        auto sheet = openSheet();
        EXPECT_EQ(sheet->pos(), QPoint(40, 30));
        // Right is stored so that Right - Left equals the width.
        EXPECT_EQ(storedInt(QStringLiteral("Marshfield"), QStringLiteral("Right")) - left, sheet->width());
    }

    // A corner left of the work area moves into it; the size stays.
    storePlacement(-500, 20, -500 + 900, 20 + 560);
    auto moved = openSheet();
    // Left -500 lies outside the work area, so the sheet opens at its top-left with the stored
    // size of 400 - (-500) = 900 by 580 - 20 = 560.
    EXPECT_EQ(moved->pos(), work.topLeft());
    EXPECT_EQ(moved->size(), QSize(900, 560));
    moved.reset();

    // Right = 0 means there is nothing to restore; a stored maximised state is not applied.
    storePlacement(10, 10, 0, 500, 3);
    auto untouched = openSheet();
    EXPECT_NE(untouched->pos(), QPoint(10, 10));
    EXPECT_FALSE(untouched->isMaximized());
}

TEST_F(CMarshfieldPropertySheetTest, TheLanguageMenuListsAllLanguagesWithTheCurrentOneTicked)
{
    // Language 11 is made current with an empty catalog path, and the menu must tick exactly its
    // action.
    ResourceSource::LoadLanguageLibrary(11, QString());
    auto sheet = openSheet();
    auto* languages = sheet->findChild<QMenu*>(QStringLiteral("languageMenu"));
    ASSERT_NE(languages, nullptr);
    const QList<QAction*> actions = languages->actions();
    // Twenty-one languages, each shown in its own name and then in English.
    ASSERT_EQ(actions.size(), 21);
    EXPECT_EQ(actions.front()->text(), QStringLiteral("Afrikaans (Afrikaans)"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Čeština (Czech)"));
    EXPECT_EQ(actions.back()->text(), QStringLiteral("Українська (Ukrainian)"));
    // Exactly one action is ticked: the one whose data is the current language.
    for (QAction* action : actions)
        EXPECT_EQ(action->isChecked(), action->data().toInt() == 11) << action->text().toStdString();

    // The language already in use: nothing happens.
    int restarts = 0;
    // The comma operator counts the call and then reports that the restart started.
    sheet->setRestart([&restarts] { return ++restarts, true; });
    sheet->findChild<QAction*>(QStringLiteral("language11"))->trigger();
    EXPECT_TRUE(m_prompts.shown.empty());
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(sheet->isVisible());
    // Choosing the language already in use leaves the Language key unwritten.
    EXPECT_EQ(storedInt(QString(), QStringLiteral("Language")), -12345);
}

TEST(RestartNotice, IsReadFromTheCatalogOfTheLanguageChosen)
{
    // While the interface is still English, the notice speaks the language that comes next.
    ResourceSource::LoadLanguageLibrary(0, QString());
    // LoadStringIn reads string 107 from the catalog of the given language without switching the
    // interface, so LoadString still gives English afterwards.
    EXPECT_EQ(ResourceSource::LoadStringIn(11, 107, QStringLiteral(CATALOG_DIR)),
              QString::fromUtf8("Das Programm wird jetzt beendet und neu gestartet, damit die Änderungen wirksam werden."));
    EXPECT_EQ(ResourceSource::LoadString(107),
              QStringLiteral("The program will now close down and restart for the changes to take effect."));
    // English itself, and a catalog that is not there, give the English text.
    EXPECT_EQ(ResourceSource::LoadStringIn(0, 107, QStringLiteral(CATALOG_DIR)), ResourceSource::LoadString(107));
    // A folder with no catalogs falls back to the English text.
    EXPECT_EQ(ResourceSource::LoadStringIn(11, 107, QStringLiteral("/nowhere")), ResourceSource::LoadString(107));
}

TEST_F(CMarshfieldPropertySheetTest, ChoosingAnotherLanguageStoresItSaysSoAndRestarts)
{
    auto sheet = openSheet();
    sheet->tabs()->setCurrentIndex(1);
    bool restartStarts = false;
    int restarts = 0;
    // The lambda returns restartStarts, so the first choice meets a restart that fails and the
    // second one that starts.
    sheet->setRestart([&] { return ++restarts, restartStarts; });

    // The new instance could not be started: this one goes on, in its own language.
    sheet->findChild<QAction*>(QStringLiteral("language13"))->trigger();
    // The choice is stored before the restart is tried, so it stays stored even though the restart
    // fails.
    EXPECT_EQ(storedInt(QString(), QStringLiteral("Language")), 13);
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].icon, Prompts::Icon::Information);
    EXPECT_EQ(m_prompts.shown[0].text,
              QStringLiteral("The program will now close down and restart for the changes to take effect."));
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(sheet->isVisible());
    // The menu still ticks language 0, the one this instance runs in.
    EXPECT_TRUE(sheet->findChild<QAction*>(QStringLiteral("language0"))->isChecked());

    restartStarts = true;
    sheet->findChild<QAction*>(QStringLiteral("language11"))->trigger();
    EXPECT_EQ(storedInt(QString(), QStringLiteral("Language")), 11);
    EXPECT_EQ(restarts, 2);
    // A restart that starts hides the sheet and ends it with ProgramRestart::ExitCode.
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(sheet->result(), ProgramRestart::ExitCode);
    // The window's place is kept for the new instance; the page is not.
    EXPECT_NE(storedInt(QStringLiteral("Marshfield"), QStringLiteral("Right")), -12345);
    EXPECT_EQ(storedInt(QString(), QStringLiteral("ActivePage")), -12345);
}

TEST_F(CMarshfieldPropertySheetTest, BackupAndRestoreSettingsFromTheOptionsMenu)
{
    // Each default template file is put in place, the XSL ones with minimal XSL content, so the
    // backup has files to pack.
    for (const QString& name : DefaultTemplateFiles())
        writeFile(QStringLiteral("common/Marshfield/") + name, name.endsWith(QStringLiteral(".xsl")) ? "<xsl/>" : "x");
    // Group0 starts as North, the value a later restore must bring back.
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("North"));
    auto sheet = openSheet();
    int restarts = 0;
    sheet->setRestart([&restarts] { return ++restarts, true; });
    const auto trigger = [&sheet](const char* name) {
        sheet->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    };
    const QString archive = path(QStringLiteral("Settings.zip"));

    // One saveNames entry is used per file dialog: nullopt cancels the first dialog, and the
    // archive path answers the second.
    m_prompts.saveNames = {std::nullopt, archive};
    trigger("backupSettings"); // cancelled
    // A cancelled save shows nothing.
    EXPECT_TRUE(m_prompts.shown.empty());
    trigger("backupSettings");
    // The filter string holds the dialog title and the file filter, separated by |.
    EXPECT_EQ(m_prompts.filters.back(), QStringLiteral("Specify ZIP Archive:|ZIP Archive (*.ZIP *.zip)"));
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].icon, Prompts::Icon::Information);
    EXPECT_EQ(m_prompts.shown[0].text, QStringLiteral("Settings saved to ZIP file!"));

    // Saying No to the question changes nothing.
    m_prompts.shown.clear();
    m_prompts.saveNames = {archive};
    m_prompts.answers = {Prompts::Answer::No};
    trigger("restoreSettings");
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].text,
              QStringLiteral("Replace the rotas and templates you have now with those in the archive?"));
    EXPECT_EQ(restarts, 0);

    m_prompts.shown.clear();
    // A file that is not a settings archive fails after the Yes; the failure is shown as an error,
    // and no restart follows.
    m_prompts.saveNames = {writeFile(QStringLiteral("Other.zip"), "not an archive of ours")};
    m_prompts.answers = {Prompts::Answer::Yes};
    trigger("restoreSettings");
    EXPECT_EQ(m_prompts.openFolders.back(), QString()); // no automatic backups yet
    ASSERT_EQ(m_prompts.shown.size(), 2u);
    EXPECT_EQ(m_prompts.shown[1].icon, Prompts::Icon::Error);
    EXPECT_TRUE(m_prompts.shown[1].text.startsWith(QStringLiteral("Problem importing settings!")));
    EXPECT_EQ(restarts, 0);

    m_prompts.shown.clear();
    // Changed after the backup, so a successful restore must put North back.
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("Changed"));
    m_prompts.saveNames = {archive};
    m_prompts.answers = {Prompts::Answer::Yes};
    // Once the Backups folder exists, the open dialog starts in it.
    QDir().mkpath(dataHome() + QStringLiteral("/Marshfield/Backups"));
    trigger("restoreSettings");
    EXPECT_EQ(m_prompts.filters.back(), QStringLiteral("Select ZIP Archive:|ZIP Archive (*.ZIP *.zip)"));
    EXPECT_EQ(m_prompts.openFolders.back(), dataHome() + QStringLiteral("/Marshfield/Backups/"));
    ASSERT_EQ(m_prompts.shown.size(), 2u);
    EXPECT_EQ(m_prompts.shown[1].text,
              QStringLiteral("The program will now close down and restart for the changes to take effect."));
    // North from the archive has replaced Changed.
    EXPECT_EQ(storedText(QStringLiteral("Group0"), QStringLiteral("Group")), QStringLiteral("North"));
    // What was there before the restore is in an automatic backup, so the restore can be undone.
    const QStringList saved = QDir(dataHome() + QStringLiteral("/Marshfield/Backups")).entryList(QDir::Files);
    // Exactly one automatic backup is made before the restore.
    ASSERT_EQ(saved.size(), 1) << saved.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(sheet->result(), ProgramRestart::ExitCode);
}

TEST_F(CMarshfieldPropertySheetTest, ImportAndExportNamesWorkOnThePageThatIsShowing)
{
    auto sheet = openSheet();
    const auto trigger = [&sheet](const char* name) {
        sheet->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    };
    // choices answers the question the first page asks before importing, and Ok dismisses the
    // message that follows.
    m_prompts.choices = {0};
    m_prompts.saveNames = {writeFile(QStringLiteral("p.csv"), "Adams\n")};
    m_prompts.answers = {Prompts::Answer::Ok};
    trigger("importNames");
    // The one line, Adams, becomes the page's single publisher.
    EXPECT_EQ(sheet->elderlyInfirmPage()->rota().publishers(), QStringList{QStringLiteral("Adams")});

    sheet->tabs()->setCurrentIndex(1);
    m_prompts.saveNames = {writeFile(QStringLiteral("g.csv"), "North,Abel\n")};
    m_prompts.answers = {Prompts::Answer::Ok};
    trigger("importNames");
    // The one question counted is the first page's; the Shepherding page imports without asking.
    EXPECT_EQ(m_prompts.questions.size(), 1u); // no question of elders or publishers here
    // The first field of the CSV row becomes Group0's Group.
    EXPECT_EQ(storedText(QStringLiteral("Group0"), QStringLiteral("Group")), QStringLiteral("North"));
    m_prompts.saveNames = {path(QStringLiteral("out.csv"))};
    // Export writes the page that is showing to the chosen path.
    trigger("exportNames");
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("out.csv"))));
}

TEST_F(CMarshfieldPropertySheetTest, GermanMenusTabsAndButtonsAndOnlyTheMainWindowMirroredInArabic)
{
    // Language 11 loads the German catalog, as the expected texts show.
    ResourceSource::LoadLanguageLibrary(11, QStringLiteral(CATALOG_DIR));
    {
        auto sheet = openSheet();
        EXPECT_EQ(sheet->tabs()->tabText(0), QStringLiteral("Betagte && Gebrechliche"));
        EXPECT_EQ(sheet->menuBar()->actions().front()->text(), QStringLiteral("&Optionen"));
        EXPECT_EQ(button(*sheet, "closeButton")->text(), QStringLiteral("Schließen"));
        EXPECT_EQ(button(*sheet, "previewButton")->text(), QStringLiteral("Vorschau"));
        // German keeps the sheet left to right.
        EXPECT_EQ(sheet->layoutDirection(), Qt::LeftToRight);
    }

    // Language 19 lays out right to left: the sheet and its tabs are mirrored, and the tab text is
    // translated.
    ResourceSource::LoadLanguageLibrary(19, QStringLiteral(CATALOG_DIR));
    auto sheet = openSheet();
    EXPECT_EQ(sheet->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(sheet->tabs()->layoutDirection(), Qt::RightToLeft);
    EXPECT_NE(sheet->tabs()->tabText(1), QStringLiteral("Shepherding"));
    // Qt's own Arabic catalog must not turn the other windows around.
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // A child dialog of the mirrored sheet stays left to right.
    QDialog other(sheet.get());
    EXPECT_EQ(other.layoutDirection(), Qt::LeftToRight);
}

TEST_F(CMarshfieldPropertySheetTest, AboutShowsNameYearVersionAndTheMakersAddresses)
{
    auto sheet = openSheet();
    // The handler runs when the about box opens during trigger(), checks its labels, and accepts
    // the box so that trigger() returns.
    whenShown<QDialog>([](QDialog* about) {
        EXPECT_EQ(about->objectName(), QStringLiteral("aboutDialog"));
        QStringList texts;
        for (const QLabel* label : about->findChildren<QLabel*>())
            texts.append(label->text());
        const QString all = texts.join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QStringLiteral("Version " MARSHFIELD_VERSION)));
        EXPECT_TRUE(all.contains(QStringLiteral("mailto:marshfield@example.org")));
        EXPECT_TRUE(all.contains(QStringLiteral("https://marshfield.example.org/")));
        EXPECT_FALSE(about->findChild<QLabel*>(QStringLiteral("picture"))->pixmap().isNull());
        // The box's title starts with the program name and a year beginning with 20.
        EXPECT_TRUE(about->findChild<QGroupBox*>()->title().startsWith(QStringLiteral("Marshfield 20")));
        // Help and licence open the installed pages in the browser.
        EXPECT_TRUE(about->findChild<QLabel*>(QStringLiteral("helpLink"))
                        ->text()
                        .contains(QStringLiteral("href=\"file:///opt/marshfield/help/Overview.htm\"")));
        EXPECT_TRUE(about->findChild<QLabel*>(QStringLiteral("licenceLink"))
                        ->text()
                        .contains(QStringLiteral("href=\"file:///opt/marshfield/help/Licence.htm\"")));
        about->accept();
    });
    // Set before the box opens, since the help and licence links are built from this folder.
    sheet->setHelpFolder(QStringLiteral("/opt/marshfield/help/"));
    sheet->findChild<QAction*>(QStringLiteral("about"))->trigger();
    EXPECT_TRUE(sheet->isVisible());
}

// Catches what the program hands to the desktop's browser.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    explicit OpenedUrls(const QString& scheme)
        : m_scheme(scheme)
    {
        // QDesktopServices calls the slot by its name, so it has to be a slot of a Q_OBJECT class,
        // which needs the .moc include at the end of the file.
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Unregistering hands the scheme back to the desktop's own handling, so later tests are
    // unaffected.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }

private:
    QString m_scheme;
};

TEST_F(CMarshfieldPropertySheetTest, F1OpensTheOverviewOrSaysWhereItLooked)
{
    auto sheet = openSheet();
    const QString dataFolder = path(QStringLiteral("share/Marshfield/"));
    // helpFolder chooses the help folder under the data folder; no page is there yet.
    sheet->setHelpFolder(CMarshfieldApp::helpFolder(dataFolder));
    OpenedUrls opened(QStringLiteral("file"));

    // Without Overview.htm, F1 opens nothing and warns with the full path it looked for.
    QTest::keyClick(sheet.get(), Qt::Key_F1);
    EXPECT_TRUE(opened.urls.isEmpty());
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].icon, Prompts::Icon::Warning);
    EXPECT_TRUE(m_prompts.shown[0].text.contains(dataFolder + QStringLiteral("help/Overview.htm")))
        << m_prompts.shown[0].text.toStdString();

    writeFile(QStringLiteral("share/Marshfield/help/Overview.htm"), "<title>Help</title>");
    // Once the page exists, F1 hands its file URL to the handler and shows no further message.
    QTest::keyClick(sheet.get(), Qt::Key_F1);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(dataFolder + QStringLiteral("help/Overview.htm")));
    EXPECT_EQ(m_prompts.shown.size(), 1u);
}

TEST_F(CMarshfieldPropertySheetTest, TranslatedHelpIsUsedWhenThereIsOneForTheLanguage)
{
    const QString dataFolder = path(QStringLiteral("share/Marshfield/"));
    writeFile(QStringLiteral("share/Marshfield/help/Overview.htm"), "English");
    writeFile(QStringLiteral("share/Marshfield/help/DEU/Overview.htm"), "Deutsch");
    ResourceSource::LoadLanguageLibrary(11, QStringLiteral(CATALOG_DIR));
    // With the German catalog loaded and a DEU folder present, the translated pages are chosen.
    EXPECT_EQ(CMarshfieldApp::helpFolder(dataFolder), dataFolder + QStringLiteral("help/DEU/"));
    // A language whose pages are not there: the English ones.
    ResourceSource::LoadLanguageLibrary(6, QStringLiteral(CATALOG_DIR));
    EXPECT_EQ(CMarshfieldApp::helpFolder(dataFolder), dataFolder + QStringLiteral("help/"));
}

TEST_F(CMarshfieldPropertySheetTest, TheCongregationsNameIsAskedForStoredTrimmedAndOfferedAgain)
{
    auto sheet = openSheet();
    // Captures by reference: the handler runs during the key press on the menu below, while typed,
    // confirm and shownFirst are still alive.
    const auto enterName = [&](const QString& typed, bool confirm, QString* shownFirst) {
        whenShown<CEditTextDlg>([&](CEditTextDlg* dialog) {
            // The prompt's text is recorded into shownFirst before anything is typed.
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("text"));
            *shownFirst = edit->text();
            EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("prompt"))->text(),
                      QStringLiteral("Congregation name:"));
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, confirm ? Qt::Key_Return : Qt::Key_Escape);
        });
        // A click on Options opens it; C chooses Congregation Name.
        auto* menuBar = sheet->findChild<QMenuBar*>(QStringLiteral("menuBar"));
        auto* options = sheet->findChild<QMenu*>(QStringLiteral("optionsMenu"));
        // Clicks the Options title at the centre of its place on the menu bar, then waits for the
        // menu to show before pressing C.
        QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(options->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([options] { return options->isVisible(); }));
        QTest::keyClick(options, Qt::Key_C);
    };
    QString shown;
    enterName(QStringLiteral("  Marshfield North  "), true, &shown);
    // With nothing stored yet the prompt starts empty, and the typed name is stored without its
    // outer spaces.
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(m_profile.GetProfileString(QString(), QStringLiteral("CongregationName"), QStringLiteral("none")),
              QStringLiteral("Marshfield North"));

    // Escape keeps the stored name, which is also what the prompt was filled with.
    enterName(QStringLiteral("Something else"), false, &shown);
    EXPECT_EQ(shown, QStringLiteral("Marshfield North"));
    EXPECT_EQ(m_profile.GetProfileString(QString(), QStringLiteral("CongregationName"), QString()),
              QStringLiteral("Marshfield North"));

    // The box takes no more than the profile keeps.
    enterName(QString(150, QLatin1Char('x')), true, &shown);
    EXPECT_EQ(m_profile.GetProfileString(QString(), QStringLiteral("CongregationName"), QString()).size(), 100);
}

#include "CMarshfieldPropertySheetTest.moc"
