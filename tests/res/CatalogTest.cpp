/*
 * Checks the translation catalogs from four sides. In each source catalog every message must be
 * finished and keep the source's placeholders, mnemonic count and paragraph breaks. The Arabic
 * catalog's mnemonics must sit where letters do not join. Every text lupdate now finds in the
 * program's folders must be present in each catalog, and each built catalog must load and answer a
 * few known lookups. readCatalog turns a .ts file into a flat list of Message records that all
 * four tests share, and catalogSource maps a code to its .ts path.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// The codes of the catalogs under test; each code completes the file names MarshfieldCODE.ts and
// MarshfieldCODE.qm, so a catalog is checked only once its code is listed here.
const char* const kCodes[] = {"ESP", "ITA", "PTB", "SVE", "FRA", "FIN", "PLK", "DAN", "NLD", "UKR",
                              "DEU", "AFK", "RUS", "CSY", "SQI", "TRK", "ELL", "HUN", "ARA", "ROM"};

// One <message> of a catalog, together with the context it sits in.
struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QStringList forms; // the plural forms of a message with %n, else empty
    QString type;      // "unfinished", "vanished", "obsolete" or empty

    // Identifies a message by context, source and comment; the NUL separators keep fields from
    // running together, so context "a" with source "bc" and context "ab" with source "c" give
    // different keys.
    QString key() const { return context + QChar(0) + source + QChar(0) + comment; }
};

// Reads a .ts file as a stream: a <name> sets the context for the messages after it, a <message>
// starts a fresh record, and the record is stored only once its <translation> has been read, so a
// message without one is not returned. On an unreadable file the calling test fails and an empty
// list comes back.
std::vector<Message> readCatalog(const QString& file)
{
    std::vector<Message> messages;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&in);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Keeps the current context and clears the rest; type, left out of the braces, is
            // default-constructed and so empty as well.
            current = Message{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The type attribute is empty for a finished translation, which the first test
            // requires.
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.forms.clear();
            current.translation.clear();
            // A plural message holds one <numerusform> per plural form of the language.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                // Text directly inside <translation> is collected, while readElementText consumes
                // each <numerusform> through its own end tag, so the loop never sees a
                // numerusform's end and stops only at </translation>.
                if (xml.isCharacters())
                    current.translation += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    current.forms.push_back(xml.readElementText());
                // Stops on a truncated or broken file, where </translation> never arrives and the
                // loop would otherwise not end.
                if (xml.atEnd())
                    break;
            }
            // For a plural message the loop also gathered the whitespace between forms, so the
            // first form stands in as the translation the tests check.
            if (!current.forms.isEmpty())
                current.translation = current.forms.front();
            messages.push_back(current);
        }
    }
    // EXPECT rather than ASSERT, so the messages read before a parse error are still returned and
    // checked.
    EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString catalogSource(const char* code)
{
    // TRANSLATIONS_DIR is a string literal pasted in front, so "DEU" gives TRANSLATIONS_DIR
    // followed by "/MarshfieldDEU.ts".
    return QStringLiteral(TRANSLATIONS_DIR "/Marshfield%1.ts").arg(QString::fromLatin1(code));
}

// The placeholders a text carries, sorted: Qt's %1 ... and the printf forms the string table uses.
QStringList placeholders(const QString& text)
{
    // Matches Qt's numbered %1, %2 … and the printf forms listed; sorting lets a translation
    // reorder them while still needing the same ones the same number of times, so "%2 of %1" and
    // "%1 of %2" both give ["%1", "%2"].
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|lu|0\\.2f|s|d)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// The letters marked with a single '&' ("&&" is a plain ampersand, and so is one before a space,
// as in a printed title).
QString mnemonics(QString text)
{
    // Removed first so that "R&&D" yields no letter; the loop then takes the character after each
    // remaining '&', lowercased, skipping a '&' before whitespace or at the very end. Example:
    // "&Save && Close" becomes "&Save  Close" and yields "s".
    text.remove(QStringLiteral("&&"));
    QString letters;
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
         i = text.indexOf(QLatin1Char('&'), i + 1)) {
        if (!text[i + 1].isSpace())
            letters += text[i + 1].toLower();
    }
    return letters;
}

} // namespace

TEST(Catalogs, EveryMessageIsTranslatedAndKeepsItsPlaceholdersAndMnemonics)
{
    // Each catalog is checked in turn, and SCOPED_TRACE tags every failure with its code.
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        const std::vector<Message> messages = readCatalog(catalogSource(code));
        // An empty list means the file was unreadable or held no messages, and the checks below
        // would then pass without checking anything.
        ASSERT_FALSE(messages.empty());
        // For each context, each first mnemonic letter maps to the source texts that use it; a set
        // is kept so that the same text appearing twice in a context is not counted as a clash.
        std::map<QString, std::map<QChar, QSet<QString>>> lettersByContext;
        std::map<QString, bool> englishUnique;
        for (const Message& m : messages) {
            const std::string where = (m.context + QStringLiteral(" / ") + m.source).toStdString();
            // Unfinished, vanished and obsolete entries all fail here, since only a finished
            // translation has no type.
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
            // Placeholders are compared as sorted lists, so the translation must keep every one,
            // repeats included, but may move them.
            EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where;
            for (const QString& form : m.forms) {
                EXPECT_EQ(placeholders(form), placeholders(m.source)) << where;
                EXPECT_FALSE(form.trimmed().isEmpty()) << where;
            }
            // Only the number of mnemonics must match; the marked letter itself may differ in the
            // translation.
            EXPECT_EQ(mnemonics(m.translation).size(), mnemonics(m.source).size()) << where;
            // Counts paragraph breaks ("\n\n"), so a translation must keep the same number of
            // paragraphs as its source.
            EXPECT_EQ(m.translation.count(QStringLiteral("\n\n")), m.source.count(QStringLiteral("\n\n"))) << where;
            // Only the first marked letter of a translation counts toward clashes.
            if (!mnemonics(m.translation).isEmpty())
                lettersByContext[m.context][mnemonics(m.translation).front()].insert(m.source);
        }
        // What one window shows together needs different letters; a context is one window.
        for (const auto& [context, letters] : lettersByContext) {
            // A letter used by two or more different source texts in one context fails and lists
            // those texts.
            for (const auto& [letter, sources] : letters)
                EXPECT_EQ(sources.size(), 1)
                    << context.toStdString() << ": &" << QString(letter).toStdString() << " is used by "
                    << sources.values().join(QStringLiteral(", ")).toStdString();
        }
    }
}

TEST(Catalogs, ArabicMnemonicsDoNotBreakTheJoiningOfLetters)
{
    // The underlined letter is drawn apart from its neighbours, so in Arabic it must be one that
    // joins neither letter beside it anyway: at the start of a word or after a letter that never
    // joins the next one, and itself a letter that never joins the next one or ending its word.
    const QString joinsOnlyBehind =
        QStringLiteral("\u0627\u0623\u0625\u0622\u062F\u0630\u0631\u0632\u0648\u0624\u0629\u0621");
    // U+0620 to U+064A holds the letters of the main Arabic block; digits, marks, spaces and Latin
    // text fall outside it and count as non-joining.
    const auto isArabicLetter = [](QChar c) { return c.unicode() >= 0x0620 && c.unicode() <= 0x064A; };
    // Only the first single '&' of each translation is checked.
    for (const Message& m : readCatalog(catalogSource("ARA"))) {
        QString text = m.translation;
        // Doubled ampersands become two spaces, which keeps the length and makes them count as
        // non-letters beside a mnemonic.
        text.replace(QStringLiteral("&&"), QStringLiteral("  "));
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= text.size())
            continue;
        // The ends of the text are treated as spaces, that is, as word boundaries.
        const QChar before = at > 0 ? text[at - 1] : QChar(u' ');
        const QChar marked = text[at + 1];
        const QChar after = at + 2 < text.size() ? text[at + 2] : QChar(u' ');
        // The character before may touch the marked one only if it is not an Arabic letter or is
        // one that joins only the letter behind it.
        const bool cleanBefore = !isArabicLetter(before) || joinsOnlyBehind.contains(before);
        // Passes when the marked character or the one after it is not an Arabic letter, or when
        // the marked letter itself joins only behind.
        const bool cleanAfter = !isArabicLetter(marked) || !isArabicLetter(after) || joinsOnlyBehind.contains(marked);
        EXPECT_TRUE(cleanBefore && cleanAfter)
            << (m.context + QStringLiteral(" / ") + m.source).toStdString() << ": " << m.translation.toStdString();
    }
}

TEST(Catalogs, EveryCatalogHoldsEveryTextOfTheProgram)
{
    // What lupdate finds in the sources today.
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    // lupdate writes what it finds in the source folders to a temporary .ts, which readCatalog
    // then reads like any catalog.
    const QString sources = work.filePath(QStringLiteral("sources.ts"));
    // Leaves out obsolete entries and source locations, so only the message keys matter.
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                          QStringLiteral("none")};
    for (const char* folder : {"platform", "core", "res", "report", "backup", "update", "ui", "browser", "app"}) {
        const QString dir = QStringLiteral(SOURCE_DIR "/") + QString::fromLatin1(folder);
        // Folders that do not exist in the source tree are skipped rather than passed to lupdate.
        if (QDir(dir).exists())
            arguments.append(dir);
    }
    arguments << QStringLiteral("-ts") << sources;
    QProcess lupdate;
    lupdate.start(QStringLiteral(LUPDATE_EXECUTABLE), arguments);
    // Fails after two minutes instead of hanging the suite.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().constData();
    QSet<QString> wanted;
    for (const Message& m : readCatalog(sources))
        wanted.insert(m.key());
    // A floor that catches a run that found almost nothing, such as one given the wrong folders,
    // which would otherwise make every catalog pass.
    ASSERT_GT(wanted.size(), 100);

    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        QSet<QString> present;
        for (const Message& m : readCatalog(catalogSource(code)))
            present.insert(m.key());
        for (const QString& key : wanted)
            EXPECT_TRUE(present.contains(key))
                << "missing: " << QString(key).replace(QChar(0), QLatin1Char('|')).toStdString();
    }
}

TEST(Catalogs, EveryBuiltCatalogLoadsAndTranslatesTheStringTable)
{
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        QTranslator catalog;
        // Loads the compiled .qm from CATALOG_DIR, so this checks the built catalogs rather than
        // the .ts sources.
        ASSERT_TRUE(catalog.load(QStringLiteral("Marshfield%1.qm").arg(QString::fromLatin1(code)),
                                 QStringLiteral(CATALOG_DIR)));
        // The third argument is the disambiguation comment, so this asks for one particular
        // "Month" entry of the string table.
        EXPECT_FALSE(catalog.translate("StringTable", "Month", "17").isEmpty());
        // This entry must translate to exactly its source text.
        EXPECT_EQ(catalog.translate("StringTable", "22.0.0", "77"), QStringLiteral("22.0.0"));
        EXPECT_FALSE(catalog.translate("CMarshfieldPropertySheet", "&Options").isEmpty());
    }
}
