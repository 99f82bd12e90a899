/*
 * Checks how IniFile turns text into sections, keys and values. It covers lookups that ignore
 * case, the first occurrence of a key winning, comment and junk lines being skipped, UTF-8 and
 * UTF-16 input, very large input, every stored fuzz input, and the lenient leadingInteger number
 * reader. utf16le builds little-endian UTF-16 bytes for the encoding test.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Writes each UTF-16 code unit low byte first, so 'A' (0x0041) becomes 41 00; with withMark the FF
// FE byte order mark comes first.
QByteArray utf16le(const QString& text, bool withMark)
{
    QByteArray bytes = withMark ? QByteArray("\xFF\xFE", 2) : QByteArray();
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xff));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

TEST(IniFile, ReadsSectionsKeysAndValuesIgnoringCase)
{
    const IniFile ini = IniFile::parse("top=1\n"
                                       "; a comment\n"
                                       "[Options]\r\n"
                                       "  Language = 11  \r\n"
                                       "# another comment\n"
                                       "Quoted=\"  spaced  \"\n"
                                       "Language=12\n"
                                       "[Empty]\n"
                                       "not a pair\n");
    // A key before any section header is found under a null section name, and key lookup ignores
    // case.
    EXPECT_EQ(ini.value(QString(), QStringLiteral("TOP")), QStringLiteral("1"));
    // Spaces around key and value are trimmed and the first Language wins, so the later
    // Language=12 is ignored.
    EXPECT_EQ(ini.value(QStringLiteral("options"), QStringLiteral("language")), QStringLiteral("11"));
    // The quotes are stripped but the spaces inside them are kept.
    EXPECT_EQ(ini.value(QStringLiteral("Options"), QStringLiteral("Quoted")), QStringLiteral("  spaced  "));
    EXPECT_FALSE(ini.value(QStringLiteral("Options"), QStringLiteral("Missing")).has_value());
    EXPECT_FALSE(ini.value(QStringLiteral("Nowhere"), QStringLiteral("Language")).has_value());
    EXPECT_TRUE(ini.hasSection(QStringLiteral("EMPTY")));
    // The unnamed top section is not listed; named sections keep file order, and a section with no
    // valid lines still counts.
    EXPECT_EQ(ini.sections(), (QStringList{QStringLiteral("Options"), QStringLiteral("Empty")}));
    EXPECT_EQ(ini.keys(QStringLiteral("Options")), (QStringList{QStringLiteral("Language"), QStringLiteral("Quoted")}));
}

TEST(IniFile, DecodesUtf8AndUtf16WithByteOrderMark)
{
    const QString text = QStringLiteral("[Months]\nM1=\u064A\u0646\u0627\u064A\u0631\n");
    const QByteArray encodings[] = {
        text.toUtf8(),
        QByteArray("\xEF\xBB\xBF") + text.toUtf8(),
        utf16le(text, true),
    };
    for (const QByteArray& bytes : encodings) {
        // Plain UTF-8, UTF-8 behind its byte order mark and UTF-16LE behind its mark must all give
        // the same value.
        const IniFile ini = IniFile::parse(bytes);
        EXPECT_EQ(ini.value(QStringLiteral("Months"), QStringLiteral("M1")),
                  QStringLiteral("\u064A\u0646\u0627\u064A\u0631"));
    }
}

TEST(IniFile, ManySectionsAndRepeatedKeysAreReadInOnePass)
{
    QByteArray text;
    // Each section adds three lines; the trailing [s5] merges into S5 whatever its case, so the
    // section count stays exactly kSections.
    constexpr int kSections = 100000;
    for (int i = 0; i < kSections; ++i)
        text += "[S" + QByteArray::number(i) + "]\nKey=" + QByteArray::number(i) + "\nkey=again\n";
    text += "[s5]\nLate=1\n";
    const IniFile ini = IniFile::parse(text);
    EXPECT_EQ(ini.sections().size(), kSections);
    EXPECT_EQ(ini.value(QStringLiteral("S99999"), QStringLiteral("KEY")), QStringLiteral("99999"));
    // A section given twice is one section; a key given twice counts once, the first value.
    EXPECT_EQ(ini.keys(QStringLiteral("S5")), (QStringList{QStringLiteral("Key"), QStringLiteral("Late")}));
    EXPECT_EQ(ini.entries(QStringLiteral("S5")).front().second, QStringLiteral("5"));
}

TEST(IniFile, TheFuzzSeedsAndEveryFindingAreReadWithoutHarm)
{
    // Every file in the seed folder and in the folder of stored findings must load to a value, not
    // to an empty optional; the file name is printed on failure.
    for (const char* folder : {"corpus/ini_file", "regressions/ini_file"}) {
        QDir dir(QStringLiteral(FUZZ_DIR "/") + QString::fromLatin1(folder));
        for (const QFileInfo& file : dir.entryInfoList(QDir::Files)) {
            const std::optional<IniFile> ini = IniFile::load(file.filePath());
            EXPECT_TRUE(ini.has_value()) << file.fileName().toStdString();
        }
    }
}

TEST(IniFile, WholeNumbersAreReadFromTheirLeadingDigits)
{
    // Leading spaces are skipped, an optional sign is read, and digits stop at the first other
    // character, so "0x10" reads only the 0 before the x. Text with no digits gives 0, and
    // 99999999999 is beyond 2147483647, so it clamps to the int maximum.
    const std::pair<const char*, int> cases[] = {
        {"2", 2},   {"2;two", 2}, {" 12 languages", 12},
        {"two", 0}, {"", 0},      {"-3x", -3},
        {"+7", 7},  {"0x10", 0},  {"99999999999", std::numeric_limits<int>::max()},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(IniFile::leadingInteger(QString::fromUtf8(text)), expected) << text;
}
