/*
 * Checks, for every language in the table, that no window of the program underlines the same Alt
 * letter on two controls. MnemonicOwners reads the texts of a shown window's menu bar, visible tab
 * bars, buttons, buddied labels and group boxes. It files each text under the Alt key its & marks,
 * and clashes() reports every key filed more than once. The test loads one language's catalog,
 * then checks every page of the property sheet, the group dialog and the move family dialog in
 * turn. TearDown releases the catalog so that later tests start without one.
 */
#include "UiFixture.h"

#include "core/GroupEditor.h"
#include "core/LanguageTable.h"
#include "core/ShepherdingRota.h"
#include "ui/CGroupDlg.h"
#include "ui/CMarshfieldPropertySheet.h"
#include "ui/CMoveFamilyDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

#include <map>
#include <memory>

namespace {

// Every Alt+letter the shown window answers to, with the texts that claim it.
class MnemonicOwners {
public:
    explicit MnemonicOwners(const QWidget* window)
    {
        // Menu bar titles are taken whether or not the bar is visible.
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            for (const QAction* action : bar->actions())
                add(action->text());
        }
        for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
            // The visibility test sits in the loop condition, so a hidden tab bar adds nothing,
            // while a visible one adds every tab, not only the current one.
            for (int i = 0; tabs->isVisibleTo(window) && i < tabs->count(); ++i)
                add(tabs->tabText(i));
        }
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window))
                continue;
            // The chain stops at the first type that matches. A label only counts with a buddy,
            // since without one its underlined letter moves focus nowhere.
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                add(button->text());
            else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
                add(label->text());
            else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
                add(box->title());
        }
    }

    // "Alt+O: &Options, &Ouderlingen ..." for each letter claimed more than once.
    std::string clashes() const
    {
        QStringList found;
        // The map is ordered by key code, so the report lists clashes in the same order on every
        // run.
        for (const auto& [key, texts] : m_owners) {
            if (texts.size() > 1)
                found.append(QKeySequence(key).toString() + QStringLiteral(": ") + texts.join(QStringLiteral(", ")));
        }
        // With no clashes this yields an empty string, which is what the test compares against.
        return found.join(QStringLiteral("; ")).toStdString();
    }

private:
    void add(const QString& text)
    {
        // For "&Options" this gives Alt+O; a text with no single & gives an empty sequence and is
        // skipped.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            m_owners[key[0].toCombined()].append(text);
    }

    std::map<int, QStringList> m_owners;
};

class MnemonicsTest : public UiFixture, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override
    {
        // The catalog is released before the base fixture tears down.
        ResourceSource::ReleaseLanguageLibrary();
        UiFixture::TearDown();
    }
};

} // namespace

// Alt and a letter must lead to one place: with two owners, Qt only moves between them, and a
// user who trusts the underlined letter lands somewhere else.
TEST_P(MnemonicsTest, NoLetterIsUnderlinedTwiceInOneWindow)
{
    // Loaded before any window is built, so every text the windows show comes from this language.
    ResourceSource::LoadLanguageLibrary(GetParam(), QStringLiteral(CATALOG_DIR));
    {
        // The inner scope destroys the sheet before the dialogs below are opened.
        CMarshfieldPropertySheet sheet(m_profile, [] { return QDate(2025, 3, 14); });
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        for (int page = 0; page < sheet.tabs()->count(); ++page) {
            sheet.tabs()->setCurrentIndex(page);
            // Lets the page switch take effect, so isVisibleTo sees the new page's widgets and not
            // the previous page's.
            QCoreApplication::processEvents();
            EXPECT_EQ(MnemonicOwners(&sheet).clashes(), "") << "main window, page " << page;
        }
    }

    // Two groups, the first holding one family; the move dialog below is opened for that family in
    // that group.
    ShepherdingRota rota;
    rota.addGroup(FieldServiceGroup{QStringLiteral("North"),
                                    QStringLiteral("Brown"),
                                    QString(),
                                    true,
                                    {FamilyEntry{QStringLiteral("Abel"), QString(), true}}});
    rota.addGroup(FieldServiceGroup{QStringLiteral("South"), QStringLiteral("Clark"), QString(), false, {}});
    GroupEditor editor(rota, rota.group(QStringLiteral("North")));
    CGroupDlg group(nullptr, editor);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    EXPECT_EQ(MnemonicOwners(&group).clashes(), "") << "group dialog";

    CMoveFamilyDlg move(nullptr, QStringLiteral("Abel"), QStringLiteral("North"), rota);
    move.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&move));
    EXPECT_EQ(MnemonicOwners(&move).clashes(), "") << "move family dialog";
}

// One instance per language, each named after the language's code.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, MnemonicsTest, ::testing::Range(0, Languages::Count),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(Languages::info(info.param).code);
                         });
