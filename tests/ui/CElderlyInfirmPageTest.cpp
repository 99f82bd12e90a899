#include "UiFixture.h"

#include "ui/CEditTextDlg.h"
#include "ui/CElderlyInfirmPage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

namespace {

QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* n : list)
        result.append(QString::fromUtf8(n));
    return result;
}

class CElderlyInfirmPageTest : public UiFixture {
protected:
    void openPage()
    {
        m_page = std::make_unique<CElderlyInfirmPage>(m_profile, [] { return QDate(2025, 3, 14); });
        m_page->resize(900, 420);
        m_page->show();
    }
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
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }

    // Presses a button that opens the text prompt, types `text` into it and confirms.
    void enter(const char* button, const QString& text, bool confirm = true)
    {
        whenShown<CEditTextDlg>([text, confirm](CEditTextDlg* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("text"));
            edit->selectAll();
            QTest::keyClicks(edit, text);
            auto* box = dialog->findChild<QDialogButtonBox*>();
            QTest::mouseClick(box->button(confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        click(button);
    }
    void storeList(const QString& section, const QString& count, const QString& stem, const QStringList& list)
    {
        m_profile.WriteProfileInt(section, count, static_cast<int>(list.size()));
        for (int i = 0; i < list.size(); ++i)
            m_profile.WriteProfileString(section, numberedName(stem, i), list[i]);
    }

    std::unique_ptr<CElderlyInfirmPage> m_page;
};

} // namespace

TEST_F(CElderlyInfirmPageTest, AFreshProfileShowsTheDefaultsAndTheCurrentMonth)
{
    openPage();
    EXPECT_EQ(elders()->count(), 0);
    EXPECT_EQ(combo("startMonth")->count(), 12);
    EXPECT_EQ(combo("startMonth")->currentText(), QStringLiteral("March"));
    EXPECT_EQ(combo("numMonths")->currentText(), QStringLiteral("12"));
    EXPECT_EQ(combo("pubPerMonth")->currentText(), QStringLiteral("2"));
    EXPECT_EQ(combo("startPublisher")->currentIndex(), -1);
    EXPECT_EQ(itemsOf(combo("style")), names({"ElderlyInfirm-Schedule-v1"}));
    EXPECT_EQ(m_page->GetStylesheetFileName(), QStringLiteral("ElderlyInfirm-Schedule-v1.xsl"));
}

TEST_F(CElderlyInfirmPageTest, AddedNamesGoToTheirSortedPlaceAndAreStored)
{
    openPage();
    for (const char* name : {"Smith", "adams", "Jones", "Smith"})
        enter("elderAdd", QString::fromUtf8(name));
    EXPECT_EQ(itemsOf(elders()), names({"adams", "Jones", "Smith", "Smith"}));
    EXPECT_EQ(elders()->currentRow(), 3);
    EXPECT_EQ(storedInt(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders")), 4);
    EXPECT_EQ(storedText(QStringLiteral("ElderElderly"), QStringLiteral("Elder3")), QStringLiteral("Smith"));

    enter("elderAdd", QStringLiteral("Never"), false);
    EXPECT_EQ(elders()->count(), 4);
    EXPECT_EQ(storedInt(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders")), 4);
}

TEST_F(CElderlyInfirmPageTest, RenamingRefusesANameTheListHoldsIgnoringCase)
{
    storeList(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), QStringLiteral("Elder"),
              names({"smith", "Smith"}));
    openPage();
    elders()->setCurrentRow(0);
    enter("elderEdit", QStringLiteral("Smith"));
    EXPECT_EQ(itemsOf(elders()), names({"smith", "Smith"}));

    enter("elderEdit", QStringLiteral("Young"));
    EXPECT_EQ(itemsOf(elders()), names({"Smith", "Young"}));
    EXPECT_EQ(elders()->currentItem()->text(), QStringLiteral("Young"));
    EXPECT_EQ(storedText(QStringLiteral("ElderElderly"), QStringLiteral("Elder1")), QStringLiteral("Young"));
    EXPECT_TRUE(m_prompts.shown.empty());
}

TEST_F(CElderlyInfirmPageTest, DeletingAsksAndSelectsTheNextOrTheNewLast)
{
    storeList(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), QStringLiteral("Elder"),
              names({"A", "B", "C"}));
    openPage();
    elders()->setCurrentRow(2);
    m_prompts.answers.push_back(Prompts::Answer::No);
    click("elderDelete");
    EXPECT_EQ(elders()->count(), 3);
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].text, QStringLiteral("Are you sure you want to delete the selected entry?"));
    EXPECT_EQ(m_prompts.shown[0].icon, Prompts::Icon::Question);

    m_prompts.answers.push_back(Prompts::Answer::Yes);
    click("elderDelete");
    EXPECT_EQ(itemsOf(elders()), names({"A", "B"}));
    EXPECT_EQ(elders()->currentRow(), 1);

    // The Delete key in the list asks just as the button does.
    elders()->setCurrentRow(0);
    m_prompts.answers.push_back(Prompts::Answer::Yes);
    QTest::keyClick(elders(), Qt::Key_Delete);
    m_prompts.answers.push_back(Prompts::Answer::Yes);
    click("elderDelete");
    EXPECT_EQ(elders()->count(), 0);
    EXPECT_EQ(storedInt(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders")), 0);
}

TEST_F(CElderlyInfirmPageTest, EditAndDeleteWithoutASelectionDoNothing)
{
    storeList(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), QStringLiteral("Publisher"),
              names({"A"}));
    openPage();
    publishers()->clearSelection();
    publishers()->setCurrentRow(-1);
    click("publisherEdit");
    click("publisherDelete");
    click("elderEdit");
    click("elderDelete");
    EXPECT_TRUE(m_prompts.shown.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(storedInt(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders")), -12345);
    EXPECT_EQ(storedInt(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers")), 1);
}

TEST_F(CElderlyInfirmPageTest, TheStartingPublisherFollowsItsNameAndIsStored)
{
    storeList(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), QStringLiteral("Publisher"),
              names({"Brown", "Clark", "Evans"}));
    openPage();
    combo("startPublisher")->setCurrentIndex(1);
    EXPECT_EQ(storedInt(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher")), 1);

    enter("publisherAdd", QStringLiteral("Adams"));
    EXPECT_EQ(itemsOf(combo("startPublisher")), names({"Adams", "Brown", "Clark", "Evans"}));
    EXPECT_EQ(combo("startPublisher")->currentText(), QStringLiteral("Clark"));
    EXPECT_EQ(storedInt(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher")), 2);

    publishers()->setCurrentRow(2);
    enter("publisherEdit", QStringLiteral("Clarke"));
    EXPECT_EQ(combo("startPublisher")->currentText(), QStringLiteral("Adams"));
    EXPECT_EQ(storedInt(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher")), 0);
}

TEST_F(CElderlyInfirmPageTest, StoredCountsShowAsTheirNumbersAndChangesAreStored)
{
    m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("PubPerMonth"), 3);
    m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("NumMonths"), 5);
    openPage();
    EXPECT_EQ(combo("pubPerMonth")->currentText(), QStringLiteral("4"));
    EXPECT_EQ(combo("numMonths")->currentText(), QStringLiteral("6"));
    EXPECT_EQ(m_page->scheduleRequest().perMonth, 4);
    EXPECT_EQ(m_page->scheduleRequest().months, 6);

    combo("pubPerMonth")->setCurrentIndex(0);
    combo("numMonths")->setCurrentIndex(11);
    EXPECT_EQ(storedInt(QStringLiteral("ElderlySettings"), QStringLiteral("PubPerMonth")), 0);
    EXPECT_EQ(storedInt(QStringLiteral("ElderlySettings"), QStringLiteral("NumMonths")), 11);

    // Neither the starting month nor the year is stored: each start offers this month of this year.
    combo("startMonth")->setCurrentIndex(7);
    auto* year = find<QSpinBox>("year");
    EXPECT_EQ(year->value(), 2025);
    year->selectAll();
    QTest::keyClicks(year, QStringLiteral("2026"));
    QTest::keyClick(year, Qt::Key_Up);
    EXPECT_EQ(m_page->scheduleRequest().startMonth, 7);
    EXPECT_EQ(m_page->scheduleRequest().year, 2027);
    m_page.reset();
    openPage();
    EXPECT_EQ(combo("startMonth")->currentIndex(), 2);
    EXPECT_EQ(find<QSpinBox>("year")->value(), 2025);
    EXPECT_EQ(m_page->scheduleRequest().year, 2025);
}

TEST_F(CElderlyInfirmPageTest, CountsOutsideTheListsShowNoSelection)
{
    m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("PubPerMonth"), 9);
    openPage();
    EXPECT_EQ(combo("pubPerMonth")->currentIndex(), -1);
    EXPECT_EQ(storedInt(QStringLiteral("ElderlySettings"), QStringLiteral("PubPerMonth")), 9);
}

TEST_F(CElderlyInfirmPageTest, StyleChoiceAndImportedTemplates)
{
    writeFile(QStringLiteral("data/Marshfield/ElderlyInfirm-Schedule-Large.xsl"), "<xsl/>");
    m_profile.WriteProfileString(QStringLiteral("ElderlySettings"), QStringLiteral("Stylesheet"),
                                 QStringLiteral("elderlyinfirm-schedule-large"));
    openPage();
    EXPECT_EQ(combo("style")->currentText(), QStringLiteral("ElderlyInfirm-Schedule-Large"));
    combo("style")->setCurrentIndex(combo("style")->findText(QStringLiteral("ElderlyInfirm-Schedule-v1")));
    EXPECT_EQ(storedText(QStringLiteral("ElderlySettings"), QStringLiteral("Stylesheet")),
              QStringLiteral("ElderlyInfirm-Schedule-v1"));

    writeFile(QStringLiteral("picked/ElderlyInfirm-Schedule-Big.XSL"), "<xsl/>");
    writeFile(QStringLiteral("picked/ElderlyInfirm-Schedule-Big.css"), "css");
    m_prompts.files.push_back(QStringList{path(QStringLiteral("picked/ElderlyInfirm-Schedule-Big.XSL")),
                                          path(QStringLiteral("picked/ElderlyInfirm-Schedule-Big.css")),
                                          path(QStringLiteral("picked/missing.xsl"))});
    QTest::mouseClick(find<QToolButton>("importTemplates"), Qt::LeftButton);
    EXPECT_EQ(m_prompts.filters.front(), QStringLiteral("Templates (ElderlyInfirm-*.xsl ElderlyInfirm-*.css)"));
    EXPECT_EQ(itemsOf(combo("style")),
              names({"ElderlyInfirm-Schedule-Large", "ElderlyInfirm-Schedule-v1", "ElderlyInfirm-Schedule-Big"}));
    EXPECT_EQ(combo("style")->currentText(), QStringLiteral("ElderlyInfirm-Schedule-v1"));
    EXPECT_TRUE(m_prompts.shown.empty()); // the failed third copy is not reported
    EXPECT_TRUE(QFile::exists(dataHome() + QStringLiteral("/Marshfield/ElderlyInfirm-Schedule-Big.css")));
}

TEST_F(CElderlyInfirmPageTest, TheRequestMirrorsThePage)
{
    storeList(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), QStringLiteral("Elder"),
              names({"Lee", "Jones"}));
    storeList(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), QStringLiteral("Publisher"),
              names({"Evans", "Adams"}));
    m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher"), 1);
    openPage();
    const ElderlyInfirmScheduleRequest request = m_page->scheduleRequest();
    EXPECT_EQ(request.elders, names({"Jones", "Lee"}));
    EXPECT_EQ(request.publishers, names({"Adams", "Evans"}));
    EXPECT_EQ(request.startPublisher, 1);
    EXPECT_EQ(request.lastPublisher, 1);
    EXPECT_EQ(request.startMonth, 2);
    EXPECT_EQ(request.monthNames.size(), 12);
    EXPECT_EQ(request.year, 2025);
}

TEST_F(CElderlyInfirmPageTest, ImportNamesAsksWhichListShowsWhatItWillDoAndStoresOnOk)
{
    storeList(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), QStringLiteral("Publisher"),
              names({"Adams"}));
    openPage();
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
    EXPECT_EQ(m_prompts.shown[0].text, QStringLiteral("Publishers to add: 2\nAlready in the list, skipped: 1"));
    EXPECT_EQ(itemsOf(publishers()), names({"Adams"}));
    EXPECT_EQ(storedInt(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers")), 1);

    m_prompts.choices = {0};
    m_prompts.saveNames = {file};
    m_prompts.answers = {Prompts::Answer::Ok};
    m_page->importNames();
    EXPECT_EQ(itemsOf(publishers()), names({"Adams", "brown", "Cole, Ann"}));
    EXPECT_EQ(storedInt(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers")), 3);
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
    EXPECT_EQ(m_prompts.shown.size(), 1u);
}

TEST_F(CElderlyInfirmPageTest, NamesOfAnyLengthAndContentAreShownWithoutWideningThePage)
{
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
    EXPECT_TRUE(request.publishers.contains(long100k));
}
