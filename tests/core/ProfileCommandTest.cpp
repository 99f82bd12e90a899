/*
 * Drives the profile command-line entry point with argument lists and checks three things: the
 * exit status, the text written to output and error streams, and the profile left behind. Each
 * command goes through the fixture's run helper, which empties both captured strings first, so
 * every check of m_out or m_err sees only the last command. The cases cover setting, reading,
 * listing and deleting entries, and the backslash escapes that keep names and texts on one line.
 * They also cover usage errors, which return 2, missing data, which returns 1, and a profile file
 * that cannot be stored to.
 */
#include "ProfileFixture.h"

#include "core/ProfileCommand.h"

#include <QTextStream>

#include <sqlite3.h>

namespace {

class ProfileCommandTest : public ProfileFixture {
protected:
    // Fresh streams are opened over the cleared strings on each call; runProfileCommand writes
    // into them and its return value is the command's exit status.
    int run(const QStringList& args)
    {
        m_out.clear();
        m_err.clear();
        QTextStream out(&m_out);
        QTextStream err(&m_err);
        return runProfileCommand(args, m_profile, out, err);
    }
    QString m_out;
    QString m_err;
};

// Lets cases be written as brace lists of UTF-8 literals; an empty list gives an empty
// QStringList, which is the no-argument case.
QStringList args(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* a : list)
        result.append(QString::fromUtf8(a));
    return result;
}

} // namespace

TEST_F(ProfileCommandTest, SetGetListAndDeleteSections)
{
    // An empty section argument addresses the root section; --int stores an integer, which is read
    // back as -3 and listed under the [] header.
    EXPECT_EQ(run(args({"set", "", "Language", "--int", "-3"})), 0);
    // The C++ literal gives the argument a real tab and two backslashes; the command unescapes the
    // pair to one backslash, so the stored text is North, tab, side, backslash, 1.
    EXPECT_EQ(run(args({"set", "Group0", "Group", "--text", "North\tside\\\\1"})), 0);
    // The binary entry is written straight through the profile; list shows it as lower-case hex
    // bytes separated by spaces, 01 ab here.
    m_profile.WriteProfileBinary(QStringLiteral("Group0"), QStringLiteral("Blob"), QByteArray("\x01\xab", 2));

    // get prints the raw stored value and a newline, with no escaping, as the real tab in the next
    // expected output shows.
    EXPECT_EQ(run(args({"get", "", "Language"})), 0);
    EXPECT_EQ(m_out, QStringLiteral("-3\n"));
    EXPECT_EQ(run(args({"get", "Group0", "Group"})), 0);
    EXPECT_EQ(m_out, QStringLiteral("North\tside\\1\n"));

    EXPECT_EQ(run(args({"list", "Group0"})), 0);
    // One line per entry: name, type and escaped value, separated by tabs; the tab and backslash
    // in the text are escaped back to \t and \\, and Blob is listed before Group although it was
    // written after it.
    EXPECT_EQ(m_out, QStringLiteral("Blob\tbinary\t01 ab\nGroup\ttext\tNorth\\tside\\\\1\n"));
    // Without a section, every section is printed under a [name] header, root first as [], with an
    // empty line between sections.
    EXPECT_EQ(run(args({"list"})), 0);
    EXPECT_EQ(
        m_out,
        QStringLiteral("[]\nLanguage\tinteger\t-3\n\n[Group0]\nBlob\tbinary\t01 ab\nGroup\ttext\tNorth\\tside\\\\1\n"));

    // Deleting the section removes its entries, so the lookup returns its default, while the root
    // entry keeps its value.
    EXPECT_EQ(run(args({"delete-section", "Group0"})), 0);
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("gone")),
              QStringLiteral("gone"));
    EXPECT_EQ(m_profile.GetProfileInt(QString(), QStringLiteral("Language"), 0), -3);
}

TEST_F(ProfileCommandTest, OddNamesAndTextsStayOnOneLineAndRoundTripThroughTheEscapes)
{
    m_profile.WriteProfileString(QStringLiteral("Odd\tSection"), QStringLiteral("Two\nlines\there"),
                                 QStringLiteral("Carriage\rreturn\\end"));
    EXPECT_EQ(run(args({"list"})), 0);
    EXPECT_EQ(m_out, QStringLiteral("[]\n\n[Odd\\tSection]\nTwo\\nlines\\there\ttext\tCarriage\\rreturn\\\\end\n"));

    // Arguments are unescaped before lookup: Odd\tSection on the command line names the section
    // with a real tab, and get prints the stored carriage return raw.
    EXPECT_EQ(run(args({"get", "Odd\\tSection", "Two\\nlines\\there"})), 0);
    EXPECT_EQ(m_out, QStringLiteral("Carriage\rreturn\\end\n"));

    // The escaped text argument becomes back, one backslash, slash, CR, LF in the store, as the
    // direct read below confirms.
    EXPECT_EQ(run(args({"set", "Odd\\tSection", "Two\\nlines\\there", "--text", "back\\\\slash\\r\\n"})), 0);
    EXPECT_EQ(m_profile.GetProfileString(QStringLiteral("Odd\tSection"), QStringLiteral("Two\nlines\there"), QString()),
              QStringLiteral("back\\slash\r\n"));
    EXPECT_EQ(run(args({"list", "Odd\\tSection"})), 0);
    EXPECT_EQ(m_out, QStringLiteral("Two\\nlines\\there\ttext\tback\\\\slash\\r\\n\n"));
}

TEST_F(ProfileCommandTest, BadUsageAndMissingDataHaveTheirOwnStatus)
{
    const std::pair<QStringList, int> cases[] = {
        {args({}), 2},
        {args({"frobnicate"}), 2},
        {args({"get", "Options"}), 2},
        {args({"set", "S", "E", "--int", "12x"}), 2},
        {args({"set", "S", "E", "--int", "2147483648"}), 2},
        {args({"set", "S", "E", "--float", "1"}), 2},
        {args({"set", "A\\\\B", "E", "--int", "1"}), 2},
        {args({"set", "S", "E", "--text", "C:\\path"}), 2},
        {args({"get", "S", "trailing\\"}), 2},
        {args({"get", "S", "Missing"}), 1},
        {args({"list", "Missing"}), 1},
        {args({"delete-section", "Missing"}), 1},
    };
    // Every failure, usage or missing data, writes something to the error stream and nothing to
    // standard output.
    for (const auto& [arguments, status] : cases) {
        EXPECT_EQ(run(arguments), status) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(m_err.isEmpty());
        EXPECT_TRUE(m_out.isEmpty());
    }
    // None of the failed commands stored anything: listing the untouched profile succeeds with
    // empty output, not even a root header.
    EXPECT_EQ(run(args({"list"})), 0);
    EXPECT_TRUE(m_out.isEmpty());
}

TEST_F(ProfileCommandTest, AWriteThatCannotBeStoredFails)
{
    // The path matches the fixture's profileFile(); filling it with non-database bytes makes the
    // set fail with status 1 and a cannot save message, and list fails with 1 as well, not 2,
    // since its arguments are valid.
    writeFile(QStringLiteral("config/BrambleWare/Marshfield/profile.db"), "not a database");
    EXPECT_EQ(run(args({"set", "S", "E", "--int", "1"})), 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("cannot save"))) << m_err.toStdString();
    EXPECT_EQ(run(args({"list"})), 1);
}
