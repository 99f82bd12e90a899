/*
 * Tests the language support. The table maps language numbers to codes, catalog files and menu
 * commands; ResourceSource holds the current language and its loaded catalog and looks strings up.
 * The startup language is chosen from the user's and the machine's settings, and month names
 * follow the interface language. ResourceSource keeps its state across calls, so order matters
 * inside a test: each LoadLanguageLibrary replaces the language every later lookup sees.
 */
#include "ScheduleFixture.h"

#include "core/AppProfile.h"
#include "core/LanguageTable.h"
#include "core/MonthNames.h"
#include "core/StartupLanguage.h"

#include <QLocale>

#include <stdexcept>

using LanguageTest = ScheduleFixture;

TEST_F(LanguageTest, TableRowsGiveCodesCatalogsAndCommands)
{
    struct Row {
        int number;
        const char* code;
        const char* catalog;
        int command;
    };
    // Numbers outside the table, such as 21 and -999, get the row for 0, English, which has no
    // catalog file.
    const Row rows[] = {
        {0, "eng", "", 32791},
        {1, "esp", "MarshfieldESP.qm", 32790},
        {10, "ukr", "MarshfieldUKR.qm", 32800},
        {14, "csy", "MarshfieldCSY.qm", 32804},
        {18, "hun", "MarshfieldHUN.qm", 32810},
        {19, "ara", "MarshfieldARA.qm", 32811},
        {20, "rom", "MarshfieldROM.qm", 32813},
        {21, "eng", "", 32791},
        {-999, "eng", "", 32791},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(QString::fromLatin1(Languages::info(row.number).code), QString::fromLatin1(row.code));
        EXPECT_EQ(Languages::catalogName(row.number), QString::fromLatin1(row.catalog));
        EXPECT_EQ(Languages::info(row.number).command, row.command);
    }
    // fromCommand maps a row's command back to its number and gives -1 for a command no row uses.
    EXPECT_EQ(Languages::fromCommand(32811), 19);
    EXPECT_EQ(Languages::fromCommand(32809), -1);
    EXPECT_EQ(QString::fromUtf8(Languages::info(13).menuText), QStringLiteral("Русский (Russian)"));
}

TEST_F(LanguageTest, StringsComeFromTheCatalogWithEnglishAsFallback)
{
    EXPECT_EQ(ResourceSource::LoadString(17), QStringLiteral("Month"));
    EXPECT_EQ(ResourceSource::LoadString(57344), QStringLiteral("Marshfield"));
    // Identifiers without a string, here 21 and -1, throw rather than return an empty text.
    EXPECT_THROW(ResourceSource::LoadString(21), std::invalid_argument);
    EXPECT_THROW(ResourceSource::LoadString(-1), std::invalid_argument);

    // Without its catalog German still counts as the language, with English texts.
    ResourceSource::LoadLanguageLibrary(11, path(QStringLiteral("nowhere")));
    EXPECT_EQ(ResourceSource::CurrentLanguage(), 11);
    EXPECT_FALSE(ResourceSource::IsCatalogLoaded());
    EXPECT_EQ(ResourceSource::GetLanguageCode(false), QStringLiteral("deu"));
    EXPECT_EQ(ResourceSource::LoadString(17), QStringLiteral("Month"));

    // With the catalog found, translated strings come from it and an untranslated one falls back
    // to its English text.
    ResourceSource::LoadLanguageLibrary(11, QStringLiteral(CATALOG_DIR));
    EXPECT_TRUE(ResourceSource::IsCatalogLoaded());
    EXPECT_EQ(ResourceSource::LoadString(17), QStringLiteral("Monat"));
    EXPECT_EQ(ResourceSource::LoadString(18), QStringLiteral("Name")); // untranslated

    ResourceSource::LoadLanguageLibrary(19, QString());
    // Passing true asks for the code in capitals.
    EXPECT_EQ(ResourceSource::GetLanguageCode(true), QStringLiteral("ARA"));
    // An unknown language number sets the current language to 0, English.
    ResourceSource::LoadLanguageLibrary(42, QString());
    EXPECT_EQ(ResourceSource::CurrentLanguage(), 0);
}

TEST_F(LanguageTest, StartupLanguageIsTheUsersElseTheMachinesElseEnglish)
{
    AppProfile profile;
    profile.SetRegistryKey(AppProfile::companyName());
    // With nothing stored, the startup language is English, number 0.
    EXPECT_EQ(ResolveLanguageNumber(profile), 0);
    // A machine-wide setting in the etc-xdg configuration file is used while the user has none.
    writeFile(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"), "[Options]\nLanguage=9\n");
    EXPECT_EQ(ResolveLanguageNumber(profile), 9);
    profile.WriteProfileInt(QString(), QStringLiteral("Language"), 13);
    EXPECT_EQ(ResolveLanguageNumber(profile), 13);
    // An out-of-range user setting gives English, not the machine's 9.
    profile.WriteProfileInt(QString(), QStringLiteral("Language"), 77);
    EXPECT_EQ(ResolveLanguageNumber(profile), 0);
}

TEST_F(LanguageTest, MonthNamesFollowTheInterfaceLanguageNotTheSystem)
{
    // The default locale is set to French to show that it is ignored, and reset to C straight
    // after so later tests see the usual default.
    QLocale::setDefault(QLocale(QLocale::French));
    const QStringList dutch = MonthNames(9, QString());
    QLocale::setDefault(QLocale::c());
    ASSERT_EQ(dutch.size(), 12);
    EXPECT_EQ(dutch.front(), QStringLiteral("januari"));
    EXPECT_EQ(dutch.back(), QStringLiteral("december"));

    // Each pair is a language number and the January it must give; -5 is outside the table and
    // falls back to English.
    const std::pair<int, const char*> firsts[] = {
        {0, "January"},     {11, "Januar"}, {13, "январь"},  {7, "styczeń"},
        {17, "Ιανουάριος"}, {3, "janeiro"}, {-5, "January"},
    };
    for (const auto& [language, january] : firsts)
        EXPECT_EQ(MonthNames(language, QString()).front(), QString::fromUtf8(january)) << language;
}

TEST_F(LanguageTest, ArabicMonthNamesComeFromTheirFile)
{
    const QString folder = path(QStringLiteral("program"));
    // With no months file in the folder, each of the twelve names is the "<ERROR>" marker.
    QStringList all(12, QStringLiteral("<ERROR>"));
    EXPECT_EQ(MonthNames(19, folder), all);

    QString text = QStringLiteral("[Months]\n");
    for (int m = 1; m <= 12; ++m) {
        if (m != 3)
            text += QStringLiteral("Month%1=\u0634\u0647\u0631 %1\n").arg(m);
    }
    // The file may be UTF-16 with a byte-order mark, as many editors write it.
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : text) {
        utf16.append(static_cast<char>(c.unicode() & 0xff));
        utf16.append(static_cast<char>(c.unicode() >> 8));
    }
    // The same text is written as UTF-8 and as UTF-16 and must read the same; Month3 is left out,
    // so March gives the marker.
    for (const QByteArray& bytes : {text.toUtf8(), utf16}) {
        writeFile(QStringLiteral("program/Marshfield_Months_ARA.INI"), bytes);
        const QStringList names = MonthNames(19, folder);
        EXPECT_EQ(names[0], QStringLiteral("\u0634\u0647\u0631 1"));
        EXPECT_EQ(names[2], QStringLiteral("<ERROR>"));
        EXPECT_EQ(names[11], QStringLiteral("\u0634\u0647\u0631 12"));
    }
}

TEST_F(LanguageTest, TheShippedArabicFileHasAllTwelveMonths)
{
    // Reads the months file from the resource folder the build names in RES_DIR.
    const QStringList names = MonthNames(19, QStringLiteral(RES_DIR));
    EXPECT_FALSE(names.contains(QStringLiteral("<ERROR>")));
    EXPECT_EQ(names.front(), QStringLiteral("يناير"));
    EXPECT_EQ(names.back(), QStringLiteral("ديسمبر"));
}
