/*
 * Drives the Elderly & Infirm page through its widgets, as a user would, and checks what it shows,
 * what it writes to the profile and what it puts into a schedule request. Most tests build the
 * page alone with openPage, store lists or settings in the fixture's profile first, and read them
 * back with storedInt and storedText. Tests of focus, mnemonics, Tab order and Enter use the whole
 * property sheet from openSheet instead, because keys must reach the active window. Prompts the
 * page would show are answered by the fixture's queued answers, and the text dialog is driven by a
 * handler registered with whenShown before the click that opens it.
 */
#include "AccessibleTree.h"
#include "UiFixture.h"

#include "ui/CEditTextDlg.h"
#include "ui/CElderlyInfirmPage.h"
#include "ui/CMarshfieldPropertySheet.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

namespace {

// Collects the row texts top to bottom, so a comparison also checks the order the page sorted them
// in.
QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

// Same as the list version, using the combo's item texts in index order.
QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// Turns UTF-8 literals into a QStringList, so expected lists can be written inline.
QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* n : list)
        result.append(QString::fromUtf8(n));
    return result;
}

class CElderlyInfirmPageTest : public UiFixture {
protected:
    // The date source is fixed at 14 March 2025, so the "current month" a fresh page offers is
    // always March (index 2) and the year is 2025.
    void openPage()
    {
        m_page = std::make_unique<CElderlyInfirmPage>(m_profile, [] { return QDate(2025, 3, 14); });
        m_page->resize(900, 420);
        m_page->show();
    }
    // A missing child adds a failure that names the object, but the test goes on.
    template <class T>
    T* find(const char* name) const
    {
        T* widget = m_page->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QListWidget* elders() const { return find<QListWidget>("elderList"); }
    QListWidget* publishers() const { return find<QListWidget>("publisherList"); }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    // Clicks the centre of the named push button of the page built by openPage.
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }

    // Presses a button that opens the text prompt, types `text` into it and confirms.
    void enter(const char* button, const QString& text, bool confirm = true)
    {
        // The handler is registered before the click because the click itself opens the prompt;
        // selectAll first replaces any text the prompt was opened with, such as the current name
        // on an edit.
        whenShown<CEditTextDlg>([text, confirm](CEditTextDlg* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("text"));
            edit->selectAll();
            QTest::keyClicks(edit, text);
            auto* box = dialog->findChild<QDialogButtonBox*>();
            QTest::mouseClick(box->button(confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        click(button);
    }
    // Writes a list the way the page keeps it: the count under `count`, then each entry under
    // numberedName(stem, i), which the tests read back as Elder0, Elder1 and so on.
    void storeList(const QString& section, const QString& count, const QString& stem, const QStringList& list)
    {
        m_profile.WriteProfileInt(section, count, static_cast<int>(list.size()));
        for (int i = 0; i < list.size(); ++i)
            m_profile.WriteProfileString(section, numberedName(stem, i), list[i]);
    }

    // The main window on the Elderly & Infirm page, active so that the keyboard reaches it.
    void openSheet()
    {
        // Uses the same fixed date as openPage, so the page inside the sheet also starts on March
        // 2025.
        m_sheet = std::make_unique<CMarshfieldPropertySheet>(m_profile, [] { return QDate(2025, 3, 14); });
        m_sheet->show();
        m_sheet->activateWindow();
        // Fails the test at once if the sheet never becomes active, since every later key press
        // relies on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_sheet.get()));
        // Kept so tests can read the page's rota without searching the sheet.
        m_pageInSheet = m_sheet->elderlyInfirmPage();
    }
    template <class T>
    T* inSheet(const char* name) const
    {
        T* widget = m_sheet->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Keys go where the user's would: to the widget with the focus in the active window. A closed
    // prompt leaves no window active on the offscreen platform, so the sheet is made active again.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Only reactivates when needed, so a key pressed while a modal prompt is active is not
        // redirected to the sheet.
        if (m_sheet && !m_sheet->isActiveWindow()) {
            m_sheet->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(m_sheet.get()));
        }
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    // The control with the focus, by the name a test knows it by (a spin box's inner edit is the
    // spin box).
    static QString focusedControl()
    {
        QWidget* widget = QApplication::focusWidget();
        // Walks up past widgets with no name or with a "qt_" name, which Qt gives to inner parts,
        // until it reaches the control a test names; with no focus at all the result is empty.
        while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith(QStringLiteral("qt_"))))
            widget = widget->parentWidget();
        return widget ? widget->objectName() : QString();
    }
    // Types into the text prompt when it opens and confirms with Enter.
    static void typeIntoPrompt(const QString& text)
    {
        // Unlike enter, it does not select existing text first, so it suits only prompts that open
        // empty, as Add does.
        whenShown<CEditTextDlg>([text](CEditTextDlg* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("text"));
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }

    // The page alone, with no surrounding window; reset and rebuilt by tests that check what a new
    // start offers.
    std::unique_ptr<CElderlyInfirmPage> m_page;
    // The whole window; null unless openSheet ran, and press checks this before reactivating it.
    std::unique_ptr<CMarshfieldPropertySheet> m_sheet;
    CElderlyInfirmPage* m_pageInSheet = nullptr;
};

// The letters marked with "&" in a text ("&&" is an ampersand).
QString mnemonicOf(const QString& text)
{
    // An "&" counts only if an even run of "&&" pairs precedes it and no other "&" comes before
    // that run; for example "Save && &Quit" gives "q", while "&&Save" gives nothing.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(?<!&)(?:&&)*&([^&])")).match(text);
    // Lowercased, so "&S" and "&s" count as the same letter when the tests look for clashes.
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

} // namespace

// With an empty profile the count combos show their first-start choices and only the built-in
// stylesheet is offered.
TEST_F(CElderlyInfirmPageTest, AFreshProfileShowsTheDefaultsAndTheCurrentMonth)
{
    openPage();
    EXPECT_EQ(elders()->count(), 0);
    EXPECT_EQ(combo("startMonth")->count(), 12);
    EXPECT_EQ(combo("startMonth")->currentText(), QStringLiteral("March"));
    EXPECT_EQ(combo("numMonths")->currentText(), QStringLiteral("12"));
    EXPECT_EQ(combo("pubPerMonth")->currentText(), QStringLiteral("2"));
    // No publishers exist, so no starting publisher can be selected.
    EXPECT_EQ(combo("startPublisher")->currentIndex(), -1);
    EXPECT_EQ(itemsOf(combo("style")), names({"ElderlyInfirm-Schedule-v1"}));
    EXPECT_EQ(m_page->GetStylesheetFileName(), QStringLiteral("ElderlyInfirm-Schedule-v1.xsl"));
}

TEST_F(CElderlyInfirmPageTest, AddedNamesGoToTheirSortedPlaceAndAreStored)
{
    openPage();
    // One queued Yes answers the single "already in the list" question that the fourth name
    // raises.
    m_prompts.answers.push_back(Prompts::Answer::Yes); // the second Smith is meant
    for (const char* name : {"Smith", "adams", "Jones", "Smith"})
        enter("elderAdd", QString::fromUtf8(name));
    // Sorting ignores case ("adams" before "Jones"), and the added twin goes after the existing
    // Smith.
    EXPECT_EQ(itemsOf(elders()), names({"adams", "Jones", "Smith", "Smith"}));
    // The newest entry becomes current: the second Smith sits at row 3.
    EXPECT_EQ(elders()->currentRow(), 3);
    EXPECT_EQ(storedInt(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders")), 4);
    EXPECT_EQ(storedText(QStringLiteral("ElderElderly"), QStringLiteral("Elder3")), QStringLiteral("Smith"));

    // Cancelling the prompt must neither add a row nor rewrite the stored count.
    enter("elderAdd", QStringLiteral("Never"), false);
    EXPECT_EQ(elders()->count(), 4);
    EXPECT_EQ(storedInt(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders")), 4);
}

TEST_F(CElderlyInfirmPageTest, RenamingRefusesANameTheListHoldsIgnoringCase)
{
    // Two entries that differ only in case, so any rename to either of them clashes.
    storeList(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), QStringLiteral("Elder"),
              names({"smith", "Smith"}));
    openPage();
    elders()->setCurrentRow(0);
    // Row 0 is "smith"; "Smith" matches an entry ignoring case, so the list stays as it was.
    enter("elderEdit", QStringLiteral("Smith"));
    EXPECT_EQ(itemsOf(elders()), names({"smith", "Smith"}));

    // Row 0 is still current, so "smith" becomes "Young" and moves to the end after sorting,
    // making it Elder1 in the profile.
    enter("elderEdit", QStringLiteral("Young"));
    EXPECT_EQ(itemsOf(elders()), names({"Smith", "Young"}));
    EXPECT_EQ(elders()->currentItem()->text(), QStringLiteral("Young"));
    EXPECT_EQ(storedText(QStringLiteral("ElderElderly"), QStringLiteral("Elder1")), QStringLiteral("Young"));
    // The refusals above happen without any message box.
    EXPECT_TRUE(m_prompts.shown.empty());
}

TEST_F(CElderlyInfirmPageTest, DeletingAsksAndSelectsTheNextOrTheNewLast)
{
    storeList(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), QStringLiteral("Elder"),
              names({"A", "B", "C"}));
    openPage();
    // Row 2 is the last entry, so deleting it checks the "new last" selection.
    elders()->setCurrentRow(2);
    m_prompts.answers.push_back(Prompts::Answer::No);
    click("elderDelete");
    EXPECT_EQ(elders()->count(), 3);
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].text, QStringLiteral("Delete C?"));
    EXPECT_EQ(m_prompts.shown[0].icon, Prompts::Icon::Question);
    // The question defaults to No, so an accidental Enter keeps the name.
    EXPECT_EQ(m_prompts.shown[0].buttons, Prompts::Buttons::YesNoDefaultNo);

    m_prompts.answers.push_back(Prompts::Answer::Yes);
    click("elderDelete");
    EXPECT_EQ(itemsOf(elders()), names({"A", "B"}));
    // After C goes, B at row 1 is the new last row and becomes current.
    EXPECT_EQ(elders()->currentRow(), 1);

    // The Delete key in the list asks just as the button does.
    elders()->setCurrentRow(0);
    m_prompts.answers.push_back(Prompts::Answer::Yes);
    // Row 0 (A) goes; the button then deletes whatever became current, B, leaving the list empty.
    QTest::keyClick(elders(), Qt::Key_Delete);
    m_prompts.answers.push_back(Prompts::Answer::Yes);
    click("elderDelete");
    EXPECT_EQ(elders()->count(), 0);
    // The stored count follows the list down to zero.
    EXPECT_EQ(storedInt(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders")), 0);
}

TEST_F(CElderlyInfirmPageTest, EditAndDeleteWithoutASelectionDoNothing)
{
    storeList(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), QStringLiteral("Publisher"),
              names({"A"}));
    openPage();
    // Clearing both the selection and the current row leaves the publisher buttons with nothing to
    // act on; the elder list was never filled.
    publishers()->clearSelection();
    publishers()->setCurrentRow(-1);
    click("publisherEdit");
    click("publisherDelete");
    click("elderEdit");
    click("elderDelete");
    EXPECT_TRUE(m_prompts.shown.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // This test never wrote NumberElders, so a check for the -12345 the fixture reports shows the
    // page did not write it either.
    EXPECT_EQ(storedInt(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders")), -12345);
    EXPECT_EQ(storedInt(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers")), 1);
}

TEST_F(CElderlyInfirmPageTest, TheStartingPublisherFollowsItsNameAndIsStored)
{
    storeList(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), QStringLiteral("Publisher"),
              names({"Brown", "Clark", "Evans"}));
    openPage();
    // Index 1 is Clark, and the stored value is the index, not the name.
    combo("startPublisher")->setCurrentIndex(1);
    EXPECT_EQ(storedInt(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher")), 1);

    // Adams sorts before Clark, pushing it to index 2; the choice stays on Clark and the stored
    // index follows to 2.
    enter("publisherAdd", QStringLiteral("Adams"));
    EXPECT_EQ(itemsOf(combo("startPublisher")), names({"Adams", "Brown", "Clark", "Evans"}));
    EXPECT_EQ(combo("startPublisher")->currentText(), QStringLiteral("Clark"));
    EXPECT_EQ(storedInt(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher")), 2);

    // Row 2 is Clark; once it is renamed to Clarke, the starting publisher is expected to fall
    // back to the first entry, Adams at index 0.
    publishers()->setCurrentRow(2);
    enter("publisherEdit", QStringLiteral("Clarke"));
    EXPECT_EQ(combo("startPublisher")->currentText(), QStringLiteral("Adams"));
    EXPECT_EQ(storedInt(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher")), 0);
}

TEST_F(CElderlyInfirmPageTest, StoredCountsShowAsTheirNumbersAndChangesAreStored)
{
    // The settings hold combo indexes, and the items start at 1: stored 3 shows "4", stored 5
    // shows "6".
    m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("PubPerMonth"), 3);
    m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("NumMonths"), 5);
    openPage();
    EXPECT_EQ(combo("pubPerMonth")->currentText(), QStringLiteral("4"));
    EXPECT_EQ(combo("numMonths")->currentText(), QStringLiteral("6"));
    EXPECT_EQ(m_page->scheduleRequest().perMonth, 4);
    EXPECT_EQ(m_page->scheduleRequest().months, 6);

    // Index 0 is "1" per month and index 11 is "12" months; the indexes are what gets stored.
    combo("pubPerMonth")->setCurrentIndex(0);
    combo("numMonths")->setCurrentIndex(11);
    EXPECT_EQ(storedInt(QStringLiteral("ElderlySettings"), QStringLiteral("PubPerMonth")), 0);
    EXPECT_EQ(storedInt(QStringLiteral("ElderlySettings"), QStringLiteral("NumMonths")), 11);

    // Neither the starting month nor the year is stored: each start offers this month of this year.
    combo("startMonth")->setCurrentIndex(7);
    // The spin box starts on the year of the fixed date.
    auto* year = find<QSpinBox>("year");
    EXPECT_EQ(year->value(), 2025);
    year->selectAll();
    // Typing 2026 and then pressing Up gives 2027; August is index 7.
    QTest::keyClicks(year, QStringLiteral("2026"));
    QTest::keyClick(year, Qt::Key_Up);
    EXPECT_EQ(m_page->scheduleRequest().startMonth, 7);
    EXPECT_EQ(m_page->scheduleRequest().year, 2027);
    // Rebuilding the page drops the month and year chosen above and returns to March 2025.
    m_page.reset();
    openPage();
    EXPECT_EQ(combo("startMonth")->currentIndex(), 2);
    EXPECT_EQ(find<QSpinBox>("year")->value(), 2025);
    EXPECT_EQ(m_page->scheduleRequest().year, 2025);
}

TEST_F(CElderlyInfirmPageTest, CountsOutsideTheListsShowNoSelection)
{
    // Index 9 is beyond the list, so the combo shows nothing selected and the page leaves the
    // stored value alone.
    m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("PubPerMonth"), 9);
    openPage();
    EXPECT_EQ(combo("pubPerMonth")->currentIndex(), -1);
    EXPECT_EQ(storedInt(QStringLiteral("ElderlySettings"), QStringLiteral("PubPerMonth")), 9);
}

TEST_F(CElderlyInfirmPageTest, StyleChoiceAndImportedTemplates)
{
    // Stylesheets in the data folder are offered by their base name; the stored choice is written
    // in lower case to show the match ignores case.
    writeFile(QStringLiteral("data/Marshfield/ElderlyInfirm-Schedule-Large.xsl"), "<xsl/>");
    m_profile.WriteProfileString(QStringLiteral("ElderlySettings"), QStringLiteral("Stylesheet"),
                                 QStringLiteral("elderlyinfirm-schedule-large"));
    openPage();
    EXPECT_EQ(combo("style")->currentText(), QStringLiteral("ElderlyInfirm-Schedule-Large"));
    // Choosing a style stores its name with the case of the combo item.
    combo("style")->setCurrentIndex(combo("style")->findText(QStringLiteral("ElderlyInfirm-Schedule-v1")));
    EXPECT_EQ(storedText(QStringLiteral("ElderlySettings"), QStringLiteral("Stylesheet")),
              QStringLiteral("ElderlyInfirm-Schedule-v1"));

    writeFile(QStringLiteral("picked/ElderlyInfirm-Schedule-Big.XSL"), "<xsl/>");
    writeFile(QStringLiteral("picked/ElderlyInfirm-Schedule-Big.css"), "css");
    // The queued file dialog returns an upper-case .XSL, a .css and a file that does not exist.
    m_prompts.files.push_back(QStringList{path(QStringLiteral("picked/ElderlyInfirm-Schedule-Big.XSL")),
                                          path(QStringLiteral("picked/ElderlyInfirm-Schedule-Big.css")),
                                          path(QStringLiteral("picked/missing.xsl"))});
    QTest::mouseClick(find<QToolButton>("importTemplates"), Qt::LeftButton);
    // The file dialog is limited to templates whose names begin "ElderlyInfirm-".
    EXPECT_EQ(m_prompts.filters.front(), QStringLiteral("Templates (ElderlyInfirm-*.xsl ElderlyInfirm-*.css)"));
    // The .XSL copy adds "ElderlyInfirm-Schedule-Big" to the end of the list, and the current
    // choice stays on v1.
    EXPECT_EQ(itemsOf(combo("style")),
              names({"ElderlyInfirm-Schedule-Large", "ElderlyInfirm-Schedule-v1", "ElderlyInfirm-Schedule-Big"}));
    EXPECT_EQ(combo("style")->currentText(), QStringLiteral("ElderlyInfirm-Schedule-v1"));
    EXPECT_TRUE(m_prompts.shown.empty()); // the failed third copy is not reported
    // The .css is copied into the data folder along with the stylesheet.
    EXPECT_TRUE(QFile::exists(dataHome() + QStringLiteral("/Marshfield/ElderlyInfirm-Schedule-Big.css")));
}

TEST_F(CElderlyInfirmPageTest, TheRequestMirrorsThePage)
{
    storeList(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), QStringLiteral("Elder"),
              names({"Lee", "Jones"}));
    storeList(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), QStringLiteral("Publisher"),
              names({"Evans", "Adams"}));
    // Index 1 into the sorted publishers Adams, Evans, so the start is Evans.
    m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher"), 1);
    openPage();
    const ElderlyInfirmScheduleRequest request = m_page->scheduleRequest();
    EXPECT_EQ(request.elders, names({"Jones", "Lee"}));
    EXPECT_EQ(request.publishers, names({"Adams", "Evans"}));
    EXPECT_EQ(request.startPublisher, 1);
    EXPECT_EQ(request.lastPublisher, 1);
    // March, from the fixed date, is index 2, and all twelve month names travel with the request.
    EXPECT_EQ(request.startMonth, 2);
    EXPECT_EQ(request.monthNames.size(), 12);
    EXPECT_EQ(request.year, 2025);
}

TEST_F(CElderlyInfirmPageTest, ImportNamesAsksWhichListShowsWhatItWillDoAndStoresOnOk)
{
    storeList(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), QStringLiteral("Publisher"),
              names({"Adams"}));
    openPage();
    // A header line, then three names separated from their numbers by ";", one of them quoted
    // because it holds a comma; the lines end in CRLF.
    const QString file =
        writeFile(QStringLiteral("names.csv"), "Name;Phone\r\nbrown;1\r\nADAMS;2\r\n\"Cole, Ann\";3\r\n");

    // Cancelled at the summary: nothing changes.
    m_prompts.choices = {0};
    m_prompts.saveNames = {file};
    m_prompts.answers = {Prompts::Answer::Cancel};
    m_page->importNames();
    EXPECT_EQ(m_prompts.questions.back(),
              QStringLiteral("Are the names to import publishers or elders?|&Publishers|&Elders"));
    EXPECT_EQ(m_prompts.filters.back(), QStringLiteral("Import Names|CSV Files (*.csv *.CSV)"));
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].buttons, Prompts::Buttons::OkCancel);
    // ADAMS matches the existing Adams ignoring case, so brown and "Cole, Ann" are the 2 to add
    // and 1 is skipped.
    EXPECT_EQ(m_prompts.shown[0].text, QStringLiteral("Publishers to add: 2\nAlready in the list, skipped: 1"));
    EXPECT_EQ(itemsOf(publishers()), names({"Adams"}));
    EXPECT_EQ(storedInt(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers")), 1);

    m_prompts.choices = {0};
    m_prompts.saveNames = {file};
    m_prompts.answers = {Prompts::Answer::Ok};
    m_page->importNames();
    // The quotes are gone from "Cole, Ann", and the existing Adams keeps its case.
    EXPECT_EQ(itemsOf(publishers()), names({"Adams", "brown", "Cole, Ann"}));
    EXPECT_EQ(storedInt(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers")), 3);
    // The starting publisher combo is refreshed with the imported names.
    EXPECT_EQ(combo("startPublisher")->count(), 3);

    // Into the elders, and out again.
    m_prompts.choices = {1};
    m_prompts.saveNames = {writeFile(QStringLiteral("elders.csv"), "Jones\nKing\n")};
    m_prompts.answers = {Prompts::Answer::Ok};
    m_page->importNames();
    EXPECT_EQ(itemsOf(elders()), names({"Jones", "King"}));
    const QString out = path(QStringLiteral("out.csv"));
    m_prompts.choices = {1};
    m_prompts.saveNames = {out};
    m_page->exportNames();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // An export writes a "Name" header and ends each line with CRLF, whatever line ends the
    // imported file had.
    EXPECT_EQ(written.readAll(), QByteArray("Name\r\nJones\r\nKing\r\n"));
    EXPECT_EQ(m_prompts.shown.back().icon, Prompts::Icon::Information);
}

TEST_F(CElderlyInfirmPageTest, AFileWithAFaultIsRefusedNamingTheLine)
{
    openPage();
    m_prompts.choices = {0};
    m_prompts.saveNames = {writeFile(QStringLiteral("bad.csv"), "Adams\n\"Brown\n")};
    m_page->importNames();
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].icon, Prompts::Icon::Warning);
    EXPECT_EQ(
        m_prompts.shown[0].text,
        QStringLiteral("Line 2: a field opens with a quotation mark that is never closed.\n\nNothing was imported."));
    EXPECT_EQ(publishers()->count(), 0);
    EXPECT_EQ(storedInt(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers")), -12345);

    // Cancelling the question or the file dialog does nothing at all.
    m_prompts.choices = {std::nullopt, 0};
    m_prompts.saveNames = {std::nullopt};
    m_page->importNames();
    m_page->importNames();
    // Neither cancel shows a message, so the count stays at the one warning above.
    EXPECT_EQ(m_prompts.shown.size(), 1u);
}

TEST_F(CElderlyInfirmPageTest, NamesOfAnyLengthAndContentAreShownWithoutWideningThePage)
{
    // A 100,000-character name, one with direction overrides and marks, and one with a tab and
    // control characters.
    const QString long100k(100000, QLatin1Char('A'));
    const QString rightToLeft = QStringLiteral("\u202Eevil\u202C \u200F\u0639\u0627\u0626\u0634\u0629\u200E");
    const QString control = QStringLiteral("Tab\there\u0001\u0007bell");
    storeList(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), QStringLiteral("Publisher"),
              {long100k, rightToLeft, control, QStringLiteral("Normal")});
    storeList(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), QStringLiteral("Elder"), {long100k});
    openPage();
    EXPECT_EQ(publishers()->count(), 4);
    EXPECT_EQ(combo("startPublisher")->count(), 4);
    EXPECT_TRUE(itemsOf(publishers()).contains(long100k));
    EXPECT_TRUE(itemsOf(publishers()).contains(rightToLeft));
    // The page still fits a screen: its widths do not follow the longest name.
    EXPECT_LT(m_page->minimumSizeHint().width(), 1200);
    EXPECT_LT(m_page->sizeHint().width(), 1200);
    const ElderlyInfirmScheduleRequest request = m_page->scheduleRequest();
    // The full name still reaches the request, untruncated.
    EXPECT_TRUE(request.publishers.contains(long100k));
}

TEST_F(CElderlyInfirmPageTest, AGroupsMnemonicGoesToItsListWhereInsertAdds)
{
    struct Case {
        Qt::Key letter;
        const char* list;
        // Focusing this first shows that the mnemonic goes to the list, not to whichever control
        // of the box had focus last.
        const char* lastFocused; // a control of the same box, focused before
    };
    // Alt+S reaches the elder list and Alt+U the publisher list.
    const Case cases[] = {{Qt::Key_S, "elderList", "elderDelete"}, {Qt::Key_U, "publisherList", "publisherEdit"}};
    openSheet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        inSheet<QPushButton>(c.lastFocused)->setFocus(Qt::TabFocusReason);
        // Focus is moved outside the box so that the mnemonic alone brings it back.
        inSheet<QComboBox>("numMonths")->setFocus(Qt::TabFocusReason);
        press(c.letter, Qt::AltModifier);
        EXPECT_EQ(focusedControl(), QString::fromUtf8(c.list));
        typeIntoPrompt(QStringLiteral("Ann Cole"));
        // Insert in a focused list opens the Add prompt, which the handler above answers.
        press(Qt::Key_Insert);
        EXPECT_EQ(itemsOf(inSheet<QListWidget>(c.list)), names({"Ann Cole"}));
    }
    // The elder case added Ann Cole only to the elders, so the publishers hold just the name added
    // in the second case.
    EXPECT_EQ(m_pageInSheet->rota().publishers(), names({"Ann Cole"}));
}

TEST_F(CElderlyInfirmPageTest, TabVisitsTheControlsInTheOrderOfTheScreen)
{
    openSheet();
    inSheet<QListWidget>("elderList")->setFocus(Qt::TabFocusReason);
    QStringList visited{focusedControl()};
    // 14 presses visit the 14 controls after the elder list, giving 15 names in all.
    for (int i = 0; i < 14; ++i) {
        press(Qt::Key_Tab);
        visited.append(focusedControl());
    }
    EXPECT_EQ(visited, names({"elderList", "elderAdd", "elderEdit", "elderDelete", "publisherList", "publisherAdd",
                              "publisherEdit", "publisherDelete", "startMonth", "year", "numMonths", "pubPerMonth",
                              "startPublisher", "style", "importTemplates"}));
}

TEST_F(CElderlyInfirmPageTest, EveryMnemonicOfTheWindowIsItsOwnAndThePublishersButtonsHaveOne)
{
    openSheet();
    QStringList owners;
    QMap<QString, QStringList> byLetter;
    // Records each text that has a mnemonic under its letter, so letters used twice can be found.
    const auto note = [&](const QString& text, const QString& owner) {
        const QString letter = mnemonicOf(text);
        if (!letter.isEmpty())
            byLetter[letter].append(owner);
        owners.append(owner + QLatin1Char('=') + letter);
    };
    for (QAction* menu : m_sheet->menuBar()->actions())
        note(menu->text(), menu->text());
    for (QAbstractButton* button : m_sheet->findChildren<QAbstractButton*>()) {
        // Hidden buttons are skipped, since their mnemonics cannot be pressed.
        if (button->isVisibleTo(m_sheet.get()))
            note(button->text(), button->objectName());
    }
    for (QGroupBox* box : m_sheet->findChildren<QGroupBox*>()) {
        if (box->isVisibleTo(m_sheet.get()))
            note(box->title(), box->objectName());
    }
    for (QLabel* label : m_sheet->findChildren<QLabel*>()) {
        if (label->isVisibleTo(m_sheet.get()))
            note(label->text(), label->text());
    }
    // Each letter may have only one owner; a failure names the letter and its owners.
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.key().toStdString() << ": "
                                        << it.value().join(QStringLiteral(", ")).toStdString();
    // Each of the six list buttons needs its own mnemonic.
    for (const char* button :
         {"publisherAdd", "publisherEdit", "publisherDelete", "elderAdd", "elderEdit", "elderDelete"})
        EXPECT_FALSE(mnemonicOf(inSheet<QPushButton>(button)->text()).isEmpty()) << button;
}

TEST_F(CElderlyInfirmPageTest, EnterPressesTheFocusedButtonOfTheMainWindow)
{
    openSheet();
    inSheet<QPushButton>("publisherAdd")->setFocus(Qt::TabFocusReason);
    typeIntoPrompt(QStringLiteral("Evans"));
    // Return on the focused Add button presses it and opens the prompt.
    press(Qt::Key_Return);
    EXPECT_EQ(m_pageInSheet->rota().publishers(), names({"Evans"}));

    // Enter in the list presses nothing.
    inSheet<QListWidget>("publisherList")->setFocus(Qt::TabFocusReason);
    // Keypad Enter in the list opens no dialog and does not close the window.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(m_sheet->isVisible());

    inSheet<QPushButton>("closeButton")->setFocus(Qt::TabFocusReason);
    // On the Close button, Enter closes the sheet with an Accepted result.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(m_sheet->isVisible());
    EXPECT_EQ(m_sheet->result(), QDialog::Accepted);
}

TEST_F(CElderlyInfirmPageTest, EveryControlOfTheWindowHasAnAccessibleNameAndTheListsTheirLabels)
{
    openSheet();
    // No control may lack an accessible name.
    EXPECT_EQ(AccessibleTree::namelessControls(m_sheet.get()), QStringList());
    EXPECT_EQ(AccessibleTree::text(inSheet<QListWidget>("elderList")), QStringLiteral("Elders"));
    EXPECT_EQ(AccessibleTree::text(inSheet<QListWidget>("publisherList")), QStringLiteral("Publishers"));
    EXPECT_EQ(AccessibleTree::text(inSheet<QToolButton>("importTemplates")), QStringLiteral("Import report templates"));
    EXPECT_EQ(AccessibleTree::text(inSheet<QComboBox>("startPublisher")), QStringLiteral("Starting publisher"));
    // The lists are expected to report no label relations.
    EXPECT_EQ(AccessibleTree::labels(inSheet<QListWidget>("elderList")), QStringList());
}

TEST_F(CElderlyInfirmPageTest, EmptyListsSayWhatToAdd)
{
    // The elders start with one name and the publishers with none, so only the publishers show the
    // hint.
    storeList(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), QStringLiteral("Elder"), names({"Lee"}));
    openPage();
    const QString hint = QStringLiteral("Add the elders and the publishers they visit.");
    EXPECT_EQ(AccessibleTree::text(publishers(), QAccessible::Description), hint);
    EXPECT_EQ(AccessibleTree::text(elders(), QAccessible::Description), QString());
    // The hint is drawn where the names would be.
    QListWidget blank;
    blank.resize(publishers()->size());
    blank.setStyleSheet(publishers()->styleSheet());
    EXPECT_NE(publishers()->grab().toImage(), blank.grab().toImage());

    // Adding a name removes the hint, and deleting the last elder brings it back.
    enter("publisherAdd", QStringLiteral("Evans"));
    EXPECT_EQ(AccessibleTree::text(publishers(), QAccessible::Description), QString());
    m_prompts.answers.push_back(Prompts::Answer::Yes);
    elders()->setCurrentRow(0);
    click("elderDelete");
    EXPECT_EQ(AccessibleTree::text(elders(), QAccessible::Description), hint);
}

TEST_F(CElderlyInfirmPageTest, TheFocusedListAndAnUnfocusedSelectionCanBeSeen)
{
    storeList(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), QStringLiteral("Publisher"),
              names({"Adams", "Brown"}));
    openPage();
    // The window must be active, or the focus and active-selection colours are not drawn.
    m_page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
    publishers()->setCurrentRow(0);
    // Both points are taken while row 0 is selected and current.
    const QPoint selected = publishers()->visualItemRect(publishers()->item(0)).center();
    const QPoint unselected = publishers()->visualItemRect(publishers()->item(1)).center();
    const auto pixel = [](QListWidget* list, QPoint at) { return list->viewport()->grab().toImage().pixel(at); };

    publishers()->setFocus(Qt::TabFocusReason);
    // The elder list is empty and unfocused at this point, so this image is its unfocused look.
    const QImage focusedEmpty = elders()->grab().toImage();
    const QRgb focusedSelection = pixel(publishers(), selected);
    const QImage focusedList = publishers()->grab().toImage();
    elders()->setFocus(Qt::TabFocusReason);
    // After the focus moves, both lists must look different from before: the empty list now has
    // the focus and the publisher list has lost it.
    EXPECT_NE(elders()->grab().toImage(), focusedEmpty) << "an empty list shows its focus";
    EXPECT_NE(publishers()->grab().toImage(), focusedList) << "a list whose current item is selected shows its focus";
    const QRgb inactiveSelection = pixel(publishers(), selected);
    EXPECT_NE(inactiveSelection, focusedSelection);
    // An unfocused selection differs from both the focused selection and an unselected row.
    EXPECT_NE(inactiveSelection, pixel(publishers(), unselected));
}

TEST_F(CElderlyInfirmPageTest, NamesAreTrimmedAndASameNameIsAddedOnlyWhenTheUserSaysSo)
{
    storeList(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), QStringLiteral("Elder"),
              names({"Robert Hughes"}));
    struct Case {
        const char* typed;
        // Unset means no question is expected.
        std::optional<Prompts::Answer> answer; // to "already in the list"
        QStringList after;
    };
    // The first case shows trimming; the second and third type the existing name in other cases
    // with a No and then a Yes.
    const Case cases[] = {
        {"  Adams  ", std::nullopt, names({"Adams", "Robert Hughes"})},
        {"robert hughes", Prompts::Answer::No, names({"Adams", "Robert Hughes"})},
        {" ROBERT HUGHES ", Prompts::Answer::Yes, names({"Adams", "Robert Hughes", "ROBERT HUGHES"})},
    };
    openPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_prompts.shown.clear();
        if (c.answer)
            m_prompts.answers.push_back(*c.answer);
        bool stayedOpen = false;
        whenShown<CEditTextDlg>([&c, &stayedOpen](CEditTextDlg* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("text"));
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
            QTest::keyClick(edit, Qt::Key_Return);
            // Refused, the prompt is still there to change the name or cancel.
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                QTest::keyClick(edit, Qt::Key_Escape);
        });
        click("elderAdd");
        EXPECT_EQ(itemsOf(elders()), c.after);
        // Only a No leaves the prompt open; a Yes adds the name and closes it.
        EXPECT_EQ(stayedOpen, c.answer == Prompts::Answer::No);
        if (c.answer) {
            ASSERT_EQ(m_prompts.shown.size(), 1u);
            EXPECT_EQ(m_prompts.shown[0].buttons, Prompts::Buttons::YesNoDefaultNo);
            // The question names the existing entry as it is stored and the new name trimmed.
            EXPECT_EQ(m_prompts.shown[0].text, QStringLiteral("Robert Hughes is already in the list. Add %1 as well?")
                                                   .arg(QString::fromUtf8(c.typed).trimmed()));
        } else {
            EXPECT_TRUE(m_prompts.shown.empty());
        }
    }
    // Adams is stored trimmed at the first position.
    EXPECT_EQ(storedText(QStringLiteral("ElderElderly"), QStringLiteral("Elder0")), QStringLiteral("Adams"));
}

TEST_F(CElderlyInfirmPageTest, ABlankNameIsRefusedAndTheNameTypedThenIsStoredTrimmed)
{
    storeList(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), QStringLiteral("Publisher"),
              names({"Evans"}));
    struct Case {
        const char* button;
        const char* typed;
        QStringList after;
    };
    // The edit runs on row 0, which after the first case is "Evans", and renames it "Brown".
    const Case cases[] = {
        {"publisherAdd", "Evans Jr.  ", names({"Evans", "Evans Jr."})},
        {"publisherEdit", " Brown ", names({"Brown", "Evans Jr."})},
    };
    openPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        publishers()->setCurrentRow(0);
        QString problem;
        whenShown<CEditTextDlg>([&problem, &c](CEditTextDlg* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("text"));
            edit->selectAll();
            // Spaces alone count as blank: Return keeps the prompt open and fills its "problem"
            // label.
            QTest::keyClicks(edit, QStringLiteral("   "));
            QTest::keyClick(edit, Qt::Key_Return);
            problem = dialog->findChild<QLabel*>(QStringLiteral("problem"))->text();
            // The second Return in the same prompt goes through with the trimmed name.
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        click(c.button);
        EXPECT_EQ(problem, QStringLiteral("Type a name, or press Cancel."));
        EXPECT_EQ(itemsOf(publishers()), c.after);
    }
    EXPECT_EQ(storedText(QStringLiteral("PublisherElderly"), QStringLiteral("Publisher0")), QStringLiteral("Brown"));
    // The blank name is refused inside the prompt, not with a message box.
    EXPECT_TRUE(m_prompts.shown.empty());
}

TEST_F(CElderlyInfirmPageTest, TheRealDeleteQuestionNamesWhoAndEnterAnswersNo)
{
    storeList(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), QStringLiteral("Elder"),
              names({"Robert Hughes"}));
    openPage();
    // With no fake prompts installed, the real QMessageBox appears and can be inspected.
    Prompts::install(nullptr);
    elders()->setCurrentRow(0);
    QString question;
    whenShown<QMessageBox>([&question](QMessageBox* box) {
        question = box->text();
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        // Return takes the default button, No, so the name stays.
        QTest::keyClick(box, Qt::Key_Return);
    });
    click("elderDelete");
    // The fakes are put back for the rest of the fixture.
    Prompts::install(&m_prompts);
    EXPECT_EQ(question, QStringLiteral("Delete Robert Hughes?"));
    EXPECT_EQ(itemsOf(elders()), names({"Robert Hughes"}));
}

// The command line (or a restore) may change the profile while the window is open. What the
// window writes next must not undo that: it reads the profile again first, both when the user
// goes on in the window and when the change came while one of its dialogs was open.
TEST_F(CElderlyInfirmPageTest, ChangesAnotherProgramMadeSurviveTheWindowsNextEdit)
{
    storeList(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), QStringLiteral("Elder"),
              {QStringLiteral("Amos Hale")});
    openSheet();
    // Runs the real program's command-line import in another process, writing the elders file
    // first; it must finish within 60 seconds and exit with 0.
    const auto importElder = [this](const QString& name) {
        const QString file = writeFile(QStringLiteral("elders.csv"), name.toUtf8() + "\n");
        QProcess cli;
        cli.start(QStringLiteral(MARSHFIELD_EXECUTABLE),
                  {QStringLiteral("import"), QStringLiteral("elderly"), file, QStringLiteral("--elders")});
        ASSERT_TRUE(cli.waitForFinished(60000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    };
    // Reads the elder list straight from the profile, entry by entry, up to the stored count.
    const auto storedElders = [this] {
        QStringList names;
        for (int i = 0; i < storedInt(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders")); ++i)
            names.append(storedText(QStringLiteral("ElderElderly"), numberedName(QStringLiteral("Elder"), i)));
        return names;
    };

    // This import happens while the window is open but idle.
    importElder(QStringLiteral("Ruth Ames"));
    whenShown<CEditTextDlg>([&](CEditTextDlg* dialog) {
        // And another while the window asks for a name.
        importElder(QStringLiteral("Cole Baker"));
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("text"));
        QTest::keyClicks(edit, QStringLiteral("Zed Young"));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(inSheet<QPushButton>("elderAdd"), Qt::LeftButton);

    // Sorted: both outside imports, the original name and the typed one all survive the window's
    // write.
    const QStringList all{QStringLiteral("Amos Hale"), QStringLiteral("Cole Baker"), QStringLiteral("Ruth Ames"),
                          QStringLiteral("Zed Young")};
    EXPECT_EQ(storedElders(), all);
    QStringList shown;
    for (int i = 0; i < m_pageInSheet->findChild<QListWidget*>(QStringLiteral("elderList"))->count(); ++i)
        shown.append(m_pageInSheet->findChild<QListWidget*>(QStringLiteral("elderList"))->item(i)->text());
    EXPECT_EQ(shown, all);

    // A change made while the window sat in the background is there when it comes forward.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    importElder(QStringLiteral("Dee Fox"));
    m_sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_sheet.get()));
    // Reactivating the sheet shows the fifth name the command line added meanwhile.
    EXPECT_EQ(m_pageInSheet->findChild<QListWidget*>(QStringLiteral("elderList"))->count(), 5);
}
