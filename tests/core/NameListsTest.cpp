/*
 * Tests the import and export of name lists and shepherding groups through CSV. ReadCsv and
 * NameLists::ReadFile turn bytes or a file into rows. PlanNames and PlanGroups check those rows
 * against what already exists and return a plan, or no plan and a CsvError naming the line, and
 * ApplyGroups then carries out a groups plan on the rota. NameRows and GroupRows go the other way,
 * giving rows for WriteCsv, and the round-trip test checks that export and import undo each other.
 */
#include "core/NameLists.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* name : list)
        result.append(QString::fromUtf8(name));
    return result;
}

// Fails the current test with the parser's message when the bytes cannot be read, and returns no
// rows so the caller can go on.
std::vector<CsvRow> csv(const QByteArray& bytes)
{
    CsvError error;
    std::optional<std::vector<CsvRow>> rows = ReadCsv(bytes, &error);
    EXPECT_TRUE(rows.has_value()) << error.message.toStdString();
    return rows.value_or(std::vector<CsvRow>{});
}

// "Group (overseer/assistant): family family ..." per group, in display order.
QStringList describe(const ShepherdingRota& rota)
{
    QStringList lines;
    // groups() gives name and group pairs; the expectations below show them in name order.
    for (const auto& [name, group] : rota.groups()) {
        QStringList families;
        for (const FamilyEntry& family : group.families)
            families.append(family.name);
        lines.append(QStringLiteral("%1 (%2/%3): %4")
                         .arg(name, group.overseer, group.assistant, families.join(QLatin1Char('|'))));
    }
    return lines;
}

ShepherdingRota rotaWithNorthfield()
{
    ShepherdingRota rota;
    FieldServiceGroup north;
    north.name = QStringLiteral("Northfield");
    north.overseer = QStringLiteral("Enoch Webb");
    north.families = {{QStringLiteral("Abel"), QString(), true}};
    rota.addGroup(north);
    // Toggling the only family marks Abel as visited, so imports can be checked for keeping that
    // tick.
    rota.toggleNeedsVisit(QStringLiteral("Northfield"), 0);
    return rota;
}

} // namespace

TEST(NameLists, SpreadsheetFilesGiveTheNamesTheyHold)
{
    struct Case {
        const char* what;
        QByteArray file;
        QStringList added;
        int skipped;
    };
    // Each case reads the first column of each row. The delimiter is found per file (comma,
    // semicolon or tab), a first row of Name is a header, rows whose fields are all empty are
    // dropped, and names are trimmed. A leading apostrophe is removed only where it guards a
    // formula sign, so 't Hart keeps it. skipped counts names that match, ignoring case, one
    // already held or one earlier in the file.
    const Case cases[] = {
        {"one name a line", "Adams\nBrown\n", names({"Adams", "Brown"}), 0},
        {"a header, and other columns ignored", "Name,Phone\nAdams,555\nBrown,556\n", names({"Adams", "Brown"}), 0},
        {"semicolons, with a comma inside a name", "Name;Phone\nBrown, Jr.;1\n", names({"Brown, Jr."}), 0},
        {"quotes with commas, doubled quotes and a line break inside",
         "\"Adams, Ruth\",x\n\"Mary \"\"May\"\" Cole\"\n\"Two\nLines\"\n",
         names({"Adams, Ruth", "Mary \"May\" Cole", "Two\nLines"}), 0},
        {"a byte order mark before the header", "\xEF\xBB\xBFName\r\nAdams\r\n", names({"Adams"}), 0},
        {"empty lines and Windows line ends", "\r\nAdams\r\n\r\n,,\r\nBrown\r\n", names({"Adams", "Brown"}), 0},
        {"names beyond ASCII",
         "Zo\xC3\xAB\nJ\xC3\xBCrgen\n\xCE\x91\xCE\xBB\xCE\xAD\xCE\xBE\xCE\xB7\xCF\x82\n\xD8\xB9\xD8\xA7\xD8\xA6\xD8\xB4"
         "\xD8\xA9\n",
         names({"Zoë", "Jürgen", "Αλέξης", "عائشة"}), 0},
        {"names already there or repeated, in any case, are skipped", "Adams\nCARTER\ncarter\nDavis\n",
         names({"Davis"}), 3},
        {"spaces around an unquoted name go", "  Evans \t\n", names({"Evans"}), 0},
        {"spaces around a quoted name go too", "\"  Evans \"\n\" Cole, Ann\"\n", names({"Evans", "Cole, Ann"}), 0},
        {"names already there but for case and blanks are skipped", "\" adams \"\n\"CARTER  \"\n\"Dee \"\ndee\n",
         names({"Dee"}), 3},
        {"tab-separated, with a comma inside a name", "Name\tPhone\nBrown, Jr.\t1\n", names({"Brown, Jr."}), 0},
        {"a formula's guard comes off, a Dutch name keeps its apostrophe", "'=Adams\n'-Brown\n't Hart\n",
         names({"=Adams", "-Brown", "'t Hart"}), 0},
    };
    const QStringList existing = names({"Adams", "Carter"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only cases whose description mentions "already" start with Adams and Carter in the list.
        const QStringList before = QByteArray(c.what).contains("already") ? existing : QStringList();
        CsvError error;
        const std::optional<NameLists::NamesPlan> plan = NameLists::PlanNames(csv(c.file), before, &error);
        ASSERT_TRUE(plan.has_value()) << error.message.toStdString();
        EXPECT_EQ(plan->added, c.added);
        EXPECT_EQ(plan->skipped, c.skipped);
    }
}

TEST(NameLists, GroupRowsMakeGroupsAndAddFamiliesToThoseThatExist)
{
    ShepherdingRota rota = rotaWithNorthfield();
    // Each row is group, family, overseer and assistant, and the first row is recognised as a
    // header and skipped.
    const QByteArray file = "Group;Family;Overseer;Assistant\r\n"
                            "Westbrook;Ng;Ruth Ames;Lee Chu\r\n"
                            "Northfield;\"Brown; Jr.\";Someone Else;\r\n"
                            "Westbrook;Olsen;Ignored;Ignored\r\n"
                            "Northfield;abel\r\n"
                            "\"  Hillside \";;\" Tom Pike \";\r\n"
                            "Westbrook;NG\r\n"
                            // Blanks, even quoted ones, do not make another group; nor blanks and
                            // case another family.
                            "\" Northfield \";\"  Carter \"\r\n"
                            "Northfield;\"carter \"\r\n"
                            "Hillside ;Dunn\r\n";
    CsvError error;
    const std::optional<NameLists::GroupsPlan> plan = NameLists::PlanGroups(csv(file), rota, &error);
    ASSERT_TRUE(plan.has_value()) << error.message.toStdString();
    // Westbrook and Hillside are new; Ng, Brown; Jr., Olsen, Carter and Dunn are added; abel, NG
    // and carter match existing families ignoring case and blanks and are skipped. Only the row
    // that creates a group sets its overseer and assistant, so Northfield keeps Enoch Webb and
    // Olsen's row changes nothing for Westbrook.
    EXPECT_EQ(plan->newGroups.size(), 2u);
    EXPECT_EQ(plan->addedFamilies, 5);
    EXPECT_EQ(plan->skipped, 3);
    NameLists::ApplyGroups(rota, *plan);
    EXPECT_EQ(describe(rota), (QStringList{QStringLiteral("Hillside (Tom Pike/): Dunn"),
                                           QStringLiteral("Northfield (Enoch Webb/): Abel|Brown; Jr.|Carter"),
                                           QStringLiteral("Westbrook (Ruth Ames/Lee Chu): Ng|Olsen")}));
    // The family that was there keeps its tick; the new one needs a visit.
    EXPECT_FALSE(rota.group(QStringLiteral("Northfield"))->families[0].needsVisit);
    EXPECT_TRUE(rota.group(QStringLiteral("Northfield"))->families[1].needsVisit);

    // "Group 1" is a group's name, not a header.
    ShepherdingRota numbered;
    // A first cell that merely starts with Group is not a header, so both rows become groups.
    const auto numberedPlan = NameLists::PlanGroups(csv("Group 1,Smith\nGroup 2,Jones\n"), numbered, &error);
    ASSERT_TRUE(numberedPlan.has_value());
    EXPECT_EQ(numberedPlan->newGroups.size(), 2u);
}

TEST(NameLists, AFaultNamesItsLineAndPlansNothing)
{
    struct Case {
        const char* what;
        QByteArray file;
        bool groups;
        int line;
    };
    // 1001 names after the header go beyond what a list keeps; that error belongs to no single
    // line, so its line is 0.
    QByteArray tooManyNames = "Name\n";
    for (int i = 0; i < 1001; ++i)
        tooManyNames += "N" + QByteArray::number(i) + "\n";
    QByteArray tooManyGroups;
    for (int i = 0; i < 101; ++i)
        tooManyGroups += "G" + QByteArray::number(i) + ",F\n";
    const Case cases[] = {
        {"a row without a name", "Adams\n,555\n", false, 2},
        {"a row without a family", "Group,Family\nNorthfield,Abel\n\nNorthfield\n", true, 4},
        {"a row without a group", "North,Abel\n,Brown,Enoch\n", true, 2},
        {"more names than a list keeps", tooManyNames, false, 0},
        {"more groups than the program keeps", tooManyGroups, true, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CsvError error;
        const bool planned = c.groups ? NameLists::PlanGroups(csv(c.file), ShepherdingRota(), &error).has_value()
                                      : NameLists::PlanNames(csv(c.file), {}, &error).has_value();
        EXPECT_FALSE(planned);
        EXPECT_EQ(error.line, c.line);
        EXPECT_FALSE(error.message.isEmpty());
        // A fault tied to a line must name that line in its message.
        if (c.line) {
            EXPECT_TRUE(error.message.contains(QString::number(c.line))) << error.message.toStdString();
        }
    }
}

TEST(NameLists, WhatIsExportedImportsBackUnchanged)
{
    // The export must survive names with commas, quotes and semicolons and a group with no
    // families; importing into an empty rota and exporting again must give the same bytes.
    ShepherdingRota rota = rotaWithNorthfield();
    FieldServiceGroup west;
    west.name = QStringLiteral("Westbrook, \"old\" town");
    west.overseer = QStringLiteral("Ruth Ames");
    west.assistant = QStringLiteral("Zoë Ng");
    west.families = {{QStringLiteral("Olsen;Berg"), QString(), true}, {QStringLiteral("Lead"), QString(), true}};
    rota.addGroup(west);
    FieldServiceGroup empty;
    empty.name = QStringLiteral("Hillside");
    empty.overseer = QStringLiteral("Tom Pike");
    rota.addGroup(empty);

    const QByteArray written = WriteCsv(NameLists::GroupRows(rota));
    ShepherdingRota copy;
    CsvError error;
    const std::optional<NameLists::GroupsPlan> plan = NameLists::PlanGroups(csv(written), copy, &error);
    ASSERT_TRUE(plan.has_value()) << error.message.toStdString();
    NameLists::ApplyGroups(copy, *plan);
    EXPECT_EQ(describe(copy), describe(rota));
    EXPECT_EQ(WriteCsv(NameLists::GroupRows(copy)), written);

    // The list holds names a spreadsheet would start a formula with and names that already begin
    // with an apostrophe; all must come back exactly.
    const QStringList list =
        names({"Adams, Ruth", "Brown", "Zoë \"Z\" Ng", "Name", "=HYPERLINK(\"http://x.example\",\"Cole\")", "+Dale",
               "-Eve", "@Ford", "'t Hart", "'=Gray"});
    const QByteArray listFile = WriteCsv(NameLists::NameRows(list));
    const std::optional<NameLists::NamesPlan> back = NameLists::PlanNames(csv(listFile), {}, &error);
    ASSERT_TRUE(back.has_value()) << error.message.toStdString();
    EXPECT_EQ(back->added, list);
    // What a spreadsheet sees: no cell starts a formula.
    for (const QByteArray& line : listFile.split('\n')) {
        const QByteArray cell = line.startsWith('"') ? line.mid(1) : line;
        EXPECT_FALSE(cell.startsWith('=') || cell.startsWith('+') || cell.startsWith('-') || cell.startsWith('@'))
            << line.constData();
    }
}

using NameListFiles = IsolatedEnvironment;

TEST_F(NameListFiles, OnlyARegularFileIsRead)
{
    // The FIFO sits where a CSV would be, so only its file type sets it apart.
    const QString fifo = path(QStringLiteral("names.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A writer that waits for a reader: a reader that opened the FIFO would be given a name.
    QProcess writer;
    // The path is passed as $1, so the shell does not parse it.
    writer.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("echo Adams > \"$1\""), QStringLiteral("sh"), fifo});
    ASSERT_TRUE(writer.waitForStarted());
    QDir().mkpath(path(QStringLiteral("folder.csv")));

    // A FIFO, a character device and a directory are each refused, and each message names the
    // path.
    for (const QString& file : {fifo, QStringLiteral("/dev/null"), path(QStringLiteral("folder.csv"))}) {
        SCOPED_TRACE(file.toStdString());
        CsvError error;
        EXPECT_FALSE(NameLists::ReadFile(file, &error).has_value());
        EXPECT_TRUE(error.message.contains(file)) << error.message.toStdString();
    }
    // No reader ever opened the FIFO, so the writer is killed rather than waited for.
    writer.kill();
    writer.waitForFinished();

    // A .tsv file is split on tabs, giving the header and one data row of two fields.
    const QString tabs = writeFile(QStringLiteral("names.tsv"), "Name\tPhone\nAdams\t1\n");
    CsvError error;
    const std::optional<std::vector<CsvRow>> rows = NameLists::ReadFile(tabs, &error);
    ASSERT_TRUE(rows.has_value()) << error.message.toStdString();
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(rows->back().fields, (QStringList{QStringLiteral("Adams"), QStringLiteral("1")}));
    EXPECT_FALSE(NameLists::ReadFile(path(QStringLiteral("missing.csv")), &error).has_value());
    EXPECT_TRUE(error.message.contains(QStringLiteral("missing.csv"))) << error.message.toStdString();
}
