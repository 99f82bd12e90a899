/*
 * Checks how a schedule document is framed, printed and saved. This covers the exact bytes of an
 * empty frame in a left-to-right and a right-to-left interface, entity escaping and UTF-8 output,
 * and the replacement of characters XML forbids. It also covers a save that replaces the file only
 * when the new one is complete, the messages a failed save sends, and stylesheet references that
 * convert back to their file path. Documents are started with BeginScheduleDocument and labelled
 * with AddLabel. They are then either printed to bytes with PrintScheduleDocument or passed to
 * FinishScheduleDocument with the fixture's recording sink.
 */
#include "ScheduleFixture.h"

#include <QDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <tinyxml2.h>

using ScheduleDocumentTest = ScheduleFixture;

namespace {

QByteArray emptyFrame(const char* direction)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<?xml-stylesheet type=\"text/xsl\" href=\"file:///t/S.xsl\"?>\n"
                      "<ScheduleData Version=\"1\" Direction=\"") +
           direction +
           "\">\n"
           "    <Labels>\n"
           "        <Month>Month</Month>\n"
           "        <Notes>Notes</Notes>\n"
           "    </Labels>\n"
           "</ScheduleData>\n";
}

// Gives each test the same starting frame, the Month and Notes labels in that order, varying only
// the stylesheet reference.
ScheduleDocument frameWithTwoLabels(const QString& href)
{
    ScheduleDocument schedule = BeginScheduleDocument(href);
    AddLabel(schedule.labels, "Month", 17);
    AddLabel(schedule.labels, "Notes", 20);
    return schedule;
}

} // namespace

TEST_F(ScheduleDocumentTest, TheFrameIsWrittenByteForByteInEitherDirection)
{
    const QString file = path(QStringLiteral("out.xml"));
    // With the English interface loaded by the fixture's SetUp, the root's Direction is ltr.
    ASSERT_TRUE(FinishScheduleDocument(frameWithTwoLabels(QStringLiteral("file:///t/S.xsl")), file, sink()));
    EXPECT_EQ(readAll(file), emptyFrame("ltr"));

    // This loads the language that LanguageTag maps to ar in the heading tests, so the same frame
    // prints with Direction rtl; the fixture's TearDown reloads English afterwards.
    ResourceSource::LoadLanguageLibrary(19, QString());
    ASSERT_TRUE(FinishScheduleDocument(frameWithTwoLabels(QStringLiteral("file:///t/S.xsl")), file, sink()));
    EXPECT_EQ(readAll(file), emptyFrame("rtl"));
    // Neither successful save sent any message to the sink.
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ScheduleDocumentTest, MarkupIsEscapedAndAnyScriptIsWrittenAsUtf8)
{
    // Non-ASCII in the stylesheet reference must come out as raw UTF-8 bytes; U+0416 encodes as D0
    // 96.
    ScheduleDocument schedule = frameWithTwoLabels(QStringLiteral("file:///\u0416/S.xsl"));
    tinyxml2::XMLElement* elder = schedule.document->NewElement("Elder");
    // ToUtf8 turns the QString into the char text tinyxml2 takes; quotes, ampersand and angle
    // brackets in the attribute must print as entities.
    elder->SetAttribute("Name", ToUtf8(QStringLiteral("Smith & <Sons> \"Jr\"")).constData());
    // Cyrillic and Arabic letters must print unescaped, while < and & in element text become
    // entities.
    elder->SetText(ToUtf8(QStringLiteral("Жук \u0633\u0644\u0627\u0645 a<b&c")).constData());
    schedule.root->InsertEndChild(elder);
    const QByteArray text = PrintScheduleDocument(*schedule.document);

    EXPECT_TRUE(text.contains("href=\"file:///\xD0\x96/S.xsl\""));
    EXPECT_TRUE(text.contains("Name=\"Smith &amp; &lt;Sons&gt; &quot;Jr&quot;\""));
    EXPECT_TRUE(text.contains(ToUtf8(QStringLiteral(">Жук \u0633\u0644\u0627\u0645 a&lt;b&amp;c</Elder>"))));
    // No byte-order mark is written, and no carriage return appears, so lines end with LF alone.
    EXPECT_FALSE(text.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(text.contains('\r'));

    tinyxml2::XMLDocument parsed;
    // Parsing the printed bytes and reading the attribute back shows the escaping returns the
    // original text.
    ASSERT_EQ(parsed.Parse(text.constData(), static_cast<size_t>(text.size())), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* back = parsed.FirstChildElement("ScheduleData")->FirstChildElement("Elder");
    EXPECT_EQ(QString::fromUtf8(back->Attribute("Name")), QStringLiteral("Smith & <Sons> \"Jr\""));
}

TEST_F(ScheduleDocumentTest, CharactersXmlDoesNotAllowAreReplacedSoTheDocumentAlwaysParses)
{
    const QChar loneHigh(0xD800);
    const QChar loneLow(0xDC00);
    // The literal is split after \x01 and \x1F because a following hex digit such as B would
    // otherwise be read into the escape. It mixes C0 controls XML 1.0 forbids with 0x7F, tab,
    // newline and carriage return, which it allows. It also holds U+FFFE and U+FFFF, lone
    // surrogates on each side of x, and a valid surrogate pair.
    const QString bad = QStringLiteral("A\x01"
                                       "B\x1F"
                                       "\x7F\tC\nD\rE\uFFFE\uFFFF") +
                        loneHigh + QStringLiteral("x") + loneLow + QStringLiteral("\U0001F600");
    // Each forbidden code unit becomes one U+FFFD, both lone surrogates included, while 0x7F, tab,
    // newline, carriage return and the complete pair are kept.
    const QString expected = QStringLiteral("A\uFFFD"
                                            "B\uFFFD"
                                            "\x7F\tC\nD\rE\uFFFD\uFFFD\uFFFDx\uFFFD\U0001F600");
    EXPECT_EQ(XmlSafeText(bad), expected);
    // Text with nothing to replace comes back unchanged, accented letters included.
    EXPECT_EQ(XmlSafeText(QStringLiteral("Plain Ünïcödé")), QStringLiteral("Plain Ünïcödé"));

    ScheduleDocument schedule = frameWithTwoLabels(QStringLiteral("file:///t/S.xsl"));
    tinyxml2::XMLElement* elder = schedule.document->NewElement("Elder");
    elder->SetAttribute("Name", ToUtf8(bad).constData());
    elder->SetText(ToUtf8(bad).constData());
    schedule.root->InsertEndChild(elder);
    const QByteArray text = PrintScheduleDocument(*schedule.document);

    // A strict parser reads the whole document.
    QXmlStreamReader reader(text);
    QString elementText;
    // QXmlStreamReader rejects characters XML forbids, so reaching the end without error shows the
    // printed attribute and text carry no such character.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Elder"))
            elementText = reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // XML line-end handling delivers a carriage return in content as a newline, so the expected
    // text has each \r turned into \n.
    EXPECT_EQ(elementText, QString(expected).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

TEST_F(ScheduleDocumentTest, SavingReplacesTheOldFileOnlyWhenTheNewOneIsComplete)
{
    const QString file = path(QStringLiteral("report.xml"));
    writeFile(QStringLiteral("report.xml"), "old");
    // The first save replaces a file that already exists, and the second replaces the first.
    ASSERT_TRUE(FinishScheduleDocument(frameWithTwoLabels(QStringLiteral("a")), file, sink()));
    ASSERT_TRUE(FinishScheduleDocument(frameWithTwoLabels(QStringLiteral("b")), file, sink()));
    EXPECT_TRUE(readAll(file).contains("href=\"b\""));
    // Nothing of the temporary files stays behind.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.xml")});
}

TEST_F(ScheduleDocumentTest, FailuresTellWhyAndKeepTheOldFile)
{
    // The target is made read-only, so the save fails, and the previous bytes must remain.
    const QString readOnly = writeFile(QStringLiteral("locked.xml"), "previous");
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_FALSE(FinishScheduleDocument(frameWithTwoLabels(QStringLiteral("a")), readOnly, sink()));
    EXPECT_EQ(readAll(readOnly), QByteArray("previous"));
    // A failed save sends two messages in order: an information message with the system's reason,
    // then a general problem message with no icon.
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0].first, MessageIcon::Information);
    EXPECT_EQ(m_messages[0].second, QStringLiteral("Permission denied"));
    EXPECT_EQ(m_messages[1], std::make_pair(MessageIcon::None, QStringLiteral("Problem saving the XML file")));

    m_messages.clear();
    // A folder that does not exist makes the save fail without creating the file; the first
    // message holds the path, advice, and the system's reason after a newline.
    const QString nowhere = path(QStringLiteral("missing/folder/out.xml"));
    EXPECT_FALSE(FinishScheduleDocument(frameWithTwoLabels(QStringLiteral("a")), nowhere, sink()));
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0].second,
              QStringLiteral("The file %1 could not be written. Check that the disk has room and that you may "
                             "write there.\nNo such file or directory")
                  .arg(nowhere));
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(ScheduleDocumentTest, StylesheetReferencesResolveBackToTheirFile)
{
    // A plain path, one with spaces and URL-special characters, and one with non-Latin scripts and
    // XML-special characters.
    const char* const paths[] = {
        "/home/user/.local/share/Marshfield/ElderlyInfirm-Schedule-v1.xsl",
        "/home/Anne Marie/My #1 data/100% \"sure\"/S.xsl",
        "/home/Jörg/Фото/データ/a&b<c>;'.xsl",
    };
    for (const char* p : paths) {
        const QString file = QString::fromUtf8(p);
        const QString reference = StylesheetReference(file);
        EXPECT_TRUE(reference.startsWith(QStringLiteral("file:///"))) << p;
        for (const char forbidden : {' ', '#', '"', '&', '<', '\''})
            EXPECT_FALSE(reference.mid(7).contains(QLatin1Char(forbidden))) << p;
        // Strict parsing and conversion to a local file must give back the exact original path.
        EXPECT_EQ(QUrl(reference, QUrl::StrictMode).toLocalFile(), file) << p;
    }
}
