/*
 * Tests for the export command, run through runExportCommand with a fixed run date and with output
 * and errors captured in text streams, inside an isolated environment whose folders the fixture
 * helpers write into. Each test stores a rota in the application profile, puts placeholder
 * stylesheets under data/Marshfield, and runs the command with an argument list. It then checks
 * the exit status, the error text, and the report written to out.xml or to a buffer. The status is
 * 0 on success, 1 on a failure at run time and 2 on bad arguments. Several tests check that a
 * failed export leaves an earlier file as it was.
 */
#include "report/ExportCommand.h"
#include "core/AppProfile.h"
#include "core/ResourceSource.h"
#include "platform/Registry.h"
#include "report/ReportTemplates.h"

#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/ScratchMount.h"

#include <QBuffer>
#include <QDir>
#include <QTextStream>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixture that gives each test a fresh profile and captured output, with helpers that build
// argument lists ending in -o out.xml and read back that report.
class ExportCommandTest : public IsolatedEnvironment {
protected:
    void SetUp() override
    {
        IsolatedEnvironment::SetUp();
        // Points the profile at the application's registry key, so values the test writes are the
        // ones the command reads.
        m_profile.SetRegistryKey(AppProfile::companyName());
        // Loads language library 0 with an empty path, here and again in TearDown, so a language
        // stored by one test (the shepherding test stores 11) does not change month names in the
        // next.
        ResourceSource::LoadLanguageLibrary(0, QString());
    }
    void TearDown() override
    {
        ResourceSource::LoadLanguageLibrary(0, QString());
        IsolatedEnvironment::TearDown();
    }
    int run(const QStringList& args)
    {
        // Both captures are cleared first, so each check sees only this run's output and errors.
        m_out.clear();
        m_err.clear();
        QTextStream out(&m_out);
        QTextStream err(&m_err);
        // The run date is fixed so that "this month" and the default year are the same on every
        // run.
        return runExportCommand(args, QDate(2025, 3, 14), out, err);
    }
    // Runs with standard output going to a buffer, as bytes.
    int runToBuffer(const QStringList& args, QByteArray& standardOutput)
    {
        m_err.clear();
        // Unlike run, standard output goes to a QBuffer, so the raw bytes can be compared with the
        // file a -o FILE run writes.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QTextStream out(&buffer);
        QTextStream err(&m_err);
        const int status = runExportCommand(args, QDate(2025, 3, 14), out, err);
        // QTextStream buffers its writes, so it must be flushed before the buffer's data is taken.
        out.flush();
        standardOutput = buffer.data();
        return status;
    }
    QByteArray output() const
    {
        QFile file(path(QStringLiteral("out.xml")));
        // A missing or unreadable report reads as an empty array, which compares unequal to any
        // good report.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void addTemplate(const char* name)
    {
        // Each template holds only "<xsl/>"; the tests check which file name the command picks,
        // not what it renders.
        writeFile(QStringLiteral("data/Marshfield/") + QString::fromUtf8(name), "<xsl/>");
    }
    // Stores one elder and two publishers along with the rotation settings. With these values the
    // elderly test expects exactly two months, Brown first and then Adams.
    void storeElderlyRota()
    {
        m_profile.WriteProfileInt(QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), 1);
        m_profile.WriteProfileString(QStringLiteral("ElderElderly"), QStringLiteral("Elder0"), QStringLiteral("Jones"));
        m_profile.WriteProfileInt(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), 2);
        m_profile.WriteProfileString(QStringLiteral("PublisherElderly"), QStringLiteral("Publisher0"),
                                     QStringLiteral("Brown"));
        m_profile.WriteProfileString(QStringLiteral("PublisherElderly"), QStringLiteral("Publisher1"),
                                     QStringLiteral("Adams"));
        m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("StartPublisher"), 1);
        m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("PubPerMonth"), 0);
        m_profile.WriteProfileInt(QStringLiteral("ElderlySettings"), QStringLiteral("NumMonths"), 1);
    }
    QStringList args(const QString& rota, QStringList more = {}) const
    {
        // The rota comes first, then the extra options, then -o with out.xml, so every run built
        // this way writes to the file output() reads.
        return QStringList{rota} + more + QStringList{QStringLiteral("-o"), path(QStringLiteral("out.xml"))};
    }

    AppProfile m_profile;
    QString m_out;
    QString m_err;
};

} // namespace

TEST_F(ExportCommandTest, ElderlyScheduleOfTheStoredRotaWithTheStoredStyle)
{
    // The stored Stylesheet value is all lower case while the file name is mixed case, and the
    // href must still name the real file under dataHome().
    storeElderlyRota();
    addTemplate("ElderlyInfirm-Schedule-v1.xsl");
    addTemplate("ElderlyInfirm-Schedule-Large.xsl");
    m_profile.WriteProfileString(QStringLiteral("ElderlySettings"), QStringLiteral("Stylesheet"),
                                 QStringLiteral("elderlyinfirm-schedule-large"));

    ASSERT_EQ(run(args(QStringLiteral("elderly"), {QStringLiteral("--xml")})), 0) << m_err.toStdString();
    const QByteArray xml = output();
    // toPercentEncoding leaves '/' as it is, so only other special characters in the data path are
    // escaped, as in a file URL.
    const QByteArray href =
        "href=\"file://" + QUrl::toPercentEncoding(dataHome(), "/") + "/Marshfield/ElderlyInfirm-Schedule-Large.xsl\"";
    EXPECT_TRUE(xml.contains(href)) << xml.constData();
    // This month (March 2025) and the next, starting at the stored publisher.
    EXPECT_TRUE(xml.contains("<Calendar Month=\"March\">\n                <Publishers>\n"
                             "                    <Publisher Name=\"Brown\">"));
    EXPECT_TRUE(xml.contains("<Calendar Month=\"April\">\n                <Publishers>\n"
                             "                    <Publisher Name=\"Adams\">"));
    // No third month is written.
    EXPECT_FALSE(xml.contains("May"));

    // Next year's January, with that year's Mondays.
    ASSERT_EQ(run(args(QStringLiteral("elderly"), {QStringLiteral("--start-month"), QStringLiteral("1"),
                                                   QStringLiteral("--year"), QStringLiteral("2027")})),
              0)
        << m_err.toStdString();
    const QByteArray nextYear = output();
    // In that January, Mondays fall on the 4th but not the 6th, so finding 4 and not 6 shows that
    // --year was used instead of the run date's year.
    EXPECT_TRUE(nextYear.contains("<Week Day=\"4\"/>")) << nextYear.constData();
    EXPECT_FALSE(nextYear.contains("<Week Day=\"6\"/>"));
}

TEST_F(ExportCommandTest, ShepherdingScheduleInDisplayOrderFromTheGivenMonth)
{
    addTemplate("Shepherd-Schedule-v1.xsl");
    // Groups are stored under Group0 and Group1, with the count in the root section. The report
    // must list North before south even though south is stored first. With Language 11 and
    // --start-month 12, the month header is Dezember.
    m_profile.WriteProfileInt(QString(), QStringLiteral("NumGroups"), 2);
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("south"));
    m_profile.WriteProfileString(QStringLiteral("Group0"), QStringLiteral("Overseer"), QStringLiteral("Davis"));
    m_profile.WriteProfileString(QStringLiteral("Group1"), QStringLiteral("Group"), QStringLiteral("North"));
    m_profile.WriteProfileString(QStringLiteral("Group1"), QStringLiteral("Overseer"), QStringLiteral("Brown"));
    m_profile.WriteProfileInt(QStringLiteral("Group1"), QStringLiteral("NumFamily"), 1);
    m_profile.WriteProfileString(QStringLiteral("Group1"), QStringLiteral("Family0"), QStringLiteral("Abel"));
    m_profile.WriteProfileInt(QString(), QStringLiteral("Language"), 11);

    ASSERT_EQ(run(args(QStringLiteral("shepherding"), {QStringLiteral("--start-month"), QStringLiteral("12")})), 0)
        << m_err.toStdString();
    const QByteArray xml = output();
    EXPECT_LT(xml.indexOf("Group=\"North\""), xml.indexOf("Group=\"south\""));
    EXPECT_TRUE(xml.contains("<Month Month=\"Dezember\">\n                <Families>\n"
                             "                    <Family>Abel</Family>"));
}

TEST_F(ExportCommandTest, AFirstExportInstallsTheDefaultTemplates)
{
    // Templates exist only in the common folder, and the data folder has none.
    for (const QString& file : DefaultTemplateFiles())
        writeFile(QStringLiteral("common/Marshfield/") + file, "x");
    writeFile(QStringLiteral("common/Marshfield/ElderlyInfirm-Schedule-v1.xsl"), "<xsl/>");
    storeElderlyRota();
    // A first export must copy the default set into dataHome()/Marshfield, shown by the Shepherd
    // template appearing there, and must write nothing to the error stream.
    ASSERT_EQ(run(args(QStringLiteral("elderly"))), 0) << m_err.toStdString();
    EXPECT_TRUE(m_err.isEmpty());
    EXPECT_TRUE(output().contains("ElderlyInfirm-Schedule-v1.xsl"));
    EXPECT_TRUE(QFile::exists(dataHome() + QStringLiteral("/Marshfield/Shepherd-Schedule-v1.xsl")));
}

TEST_F(ExportCommandTest, UsageErrorsAndMissingTemplates)
{
    // Each list here must give status 2. The cases are: no rota, an unknown rota, no -o, -o
    // without a value, start months outside 1 to 12 or not a number, an unknown option, years
    // outside 1900 to 9999 or not a number, --each with --xml or --html, --each without -o, and
    // --year with shepherding.
    const QStringList bad[] = {
        {},
        {QStringLiteral("weekly"), QStringLiteral("-o"), QStringLiteral("x")},
        {QStringLiteral("elderly")},
        {QStringLiteral("elderly"), QStringLiteral("-o")},
        args(QStringLiteral("elderly"), {QStringLiteral("--start-month"), QStringLiteral("13")}),
        args(QStringLiteral("elderly"), {QStringLiteral("--start-month"), QStringLiteral("0")}),
        args(QStringLiteral("elderly"), {QStringLiteral("--start-month"), QStringLiteral("May")}),
        args(QStringLiteral("elderly"), {QStringLiteral("--pdf-ish")}),
        args(QStringLiteral("elderly"), {QStringLiteral("--year"), QStringLiteral("1899")}),
        args(QStringLiteral("elderly"), {QStringLiteral("--year"), QStringLiteral("10000")}),
        args(QStringLiteral("elderly"), {QStringLiteral("--year"), QStringLiteral("next")}),
        args(QStringLiteral("elderly"), {QStringLiteral("--each"), QStringLiteral("--xml")}),
        args(QStringLiteral("elderly"), {QStringLiteral("--html"), QStringLiteral("--each")}),
        {QStringLiteral("elderly"), QStringLiteral("--each")},
        args(QStringLiteral("shepherding"), {QStringLiteral("--year"), QStringLiteral("2027")}),
    };
    for (const QStringList& arguments : bad)
        EXPECT_EQ(run(arguments), 2) << arguments.join(QLatin1Char(' ')).toStdString();
    // m_err is cleared on every run, so after the loop it holds only the last case's message; the
    // other messages are checked by running their cases again.
    EXPECT_TRUE(m_err.contains(QStringLiteral("--year is for the elderly schedule only"))) << m_err.toStdString();
    run(args(QStringLiteral("elderly"), {QStringLiteral("--year"), QStringLiteral("1899")}));
    EXPECT_TRUE(m_err.contains(QStringLiteral("--year takes a year from 1900 to 9999"))) << m_err.toStdString();
    run({QStringLiteral("elderly"), QStringLiteral("--each")});
    EXPECT_TRUE(m_err.contains(QStringLiteral("-o FOLDER"))) << m_err.toStdString();

    // A well-formed call still fails with 1 when no shepherding template exists.
    EXPECT_EQ(run(args(QStringLiteral("shepherding"))), 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("no report template")));

    storeElderlyRota();
    addTemplate("ElderlyInfirm-Schedule-v1.xsl");
    // With zero publishers the export fails at run time, and out.xml does not exist, because
    // nothing in this test wrote it before.
    m_profile.WriteProfileInt(QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), 0);
    EXPECT_EQ(run(args(QStringLiteral("elderly"))), 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("no publishers"))) << m_err.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.xml"))));
}

TEST_F(ExportCommandTest, AFullOrReadOnlyFolderKeepsTheEarlierReport)
{
    storeElderlyRota();
    addTemplate("ElderlyInfirm-Schedule-v1.xsl");
    // A scratch mount of size 64 that is mostly filled by a 60 * 1024 byte filler leaves no room
    // for the report. The test is skipped where the mount cannot be made.
    ScratchMount disk(path(QStringLiteral("disk")), 64);
    SKIP_UNLESS_MOUNTED(disk);
    const QString report = disk.folder() + QStringLiteral("/Schedule.xml");
    writeFile(QStringLiteral("disk/Schedule.xml"), "the earlier report");
    writeFile(QStringLiteral("disk/filler"), QByteArray(60 * 1024, 'f'));
    const QStringList toDisk{QStringLiteral("elderly"), QStringLiteral("-o"), report};
    // The export must fail with the system's error text, and the earlier file must keep its
    // contents.
    EXPECT_EQ(run(toDisk), 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("No space left on device"))) << m_err.toStdString();
    QFile earlier(report);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("the earlier report"));
    earlier.close();
    // Hidden files are counted too, so exactly two entries shows that no partial or temporary file
    // was left behind.
    EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // Removing the filler frees space, so the second failure comes only from the read-only mount.
    QFile::remove(disk.folder() + QStringLiteral("/filler"));
    ASSERT_TRUE(disk.makeReadOnly());
    EXPECT_EQ(run(toDisk), 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("Read-only file system"))) << m_err.toStdString();
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("the earlier report"));
}

TEST_F(ExportCommandTest, ATemplateWithAnUpperCaseExtensionIsNamedByItsRealFile)
{
    storeElderlyRota();
    // Sorted first, so it is also the default when no style is stored.
    addTemplate("ElderlyInfirm-Schedule-A.XSL");
    addTemplate("ElderlyInfirm-Schedule-v1.xsl");
    writeFile(QStringLiteral("data/Marshfield/Shepherd-Schedule-Mixed.Xsl"), "<xsl/>");

    ASSERT_EQ(run(args(QStringLiteral("elderly"))), 0) << m_err.toStdString();
    EXPECT_TRUE(output().contains("/Marshfield/ElderlyInfirm-Schedule-A.XSL\"")) << output().constData();

    // A lower-case stored style name must still find the mixed-case shepherding file.
    m_profile.WriteProfileString(QStringLiteral("ShepherdSettings"), QStringLiteral("Stylesheet"),
                                 QStringLiteral("shepherd-schedule-mixed"));
    ASSERT_EQ(run(args(QStringLiteral("shepherding"))), 0) << m_err.toStdString();
    EXPECT_TRUE(output().contains("/Marshfield/Shepherd-Schedule-Mixed.Xsl\"")) << output().constData();
}

TEST_F(ExportCommandTest, AProfileThatCannotBeReadWritesNothingAndFails)
{
    storeElderlyRota();
    addTemplate("ElderlyInfirm-Schedule-v1.xsl");
    ASSERT_EQ(run(args(QStringLiteral("elderly"))), 0) << m_err.toStdString();
    const QByteArray good = output();
    ASSERT_FALSE(good.isEmpty());

    const QString profileFile = path(QStringLiteral("config/BrambleWare/Marshfield/profile.db"));
    Registry::setUserTreeFile(QString());
    QFile::remove(profileFile);
    // After a good export, the profile database is replaced with 4096 bytes of junk.
    writeFile(QStringLiteral("config/BrambleWare/Marshfield/profile.db"), QByteArray(4096, 'x'));
    for (const char* rota : {"elderly", "shepherding"}) {
        // For each rota the command must fail with 1, name the profile file in the error, and
        // leave out.xml as the good export wrote it.
        EXPECT_EQ(run(args(QString::fromLatin1(rota))), 1) << rota;
        EXPECT_TRUE(m_err.contains(QStringLiteral("cannot read its settings"))) << m_err.toStdString();
        EXPECT_TRUE(m_err.contains(profileFile)) << m_err.toStdString();
        EXPECT_EQ(output(), good) << rota;
    }

    // A profile folder that cannot be made: a file stands where the folder should be.
    Registry::setUserTreeFile(QString());
    // writeFile returns the path it wrote, and that plain file becomes the config home, so no
    // profile folder can be created under it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(writeFile(QStringLiteral("config-is-a-file"), "x")));
    EXPECT_EQ(run(args(QStringLiteral("elderly"))), 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("cannot read its settings"))) << m_err.toStdString();
    EXPECT_EQ(output(), good);
}

TEST_F(ExportCommandTest, ADashWritesTheScheduleToStandardOutput)
{
    storeElderlyRota();
    addTemplate("ElderlyInfirm-Schedule-v1.xsl");
    ASSERT_EQ(run(args(QStringLiteral("elderly"))), 0) << m_err.toStdString();
    const QByteArray file = output();
    ASSERT_FALSE(file.isEmpty());

    // Both spellings of the option with "-" must send the same bytes as the file export to
    // standard output.
    for (const char* option : {"-o", "--output"}) {
        SCOPED_TRACE(option);
        QByteArray written;
        EXPECT_EQ(runToBuffer({QStringLiteral("elderly"), QLatin1String(option), QStringLiteral("-")}, written), 0)
            << m_err.toStdString();
        EXPECT_EQ(written, file);
    }
    // No file named "-" may be created.
    EXPECT_FALSE(QFile::exists(QStringLiteral("-")));
    // The temp folder must have no entries, hidden ones included, after these runs.
    EXPECT_EQ(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList())
        << "the work folder is gone";

    // One file per elder cannot go to one output.
    QByteArray written;
    EXPECT_EQ(
        runToBuffer({QStringLiteral("elderly"), QStringLiteral("--each"), QStringLiteral("-o"), QStringLiteral("-")},
                    written),
        2);
    EXPECT_TRUE(m_err.contains(QStringLiteral("-o FOLDER"))) << m_err.toStdString();
    // The usage error comes before anything is written, so the buffer stays empty.
    EXPECT_TRUE(written.isEmpty());
}

TEST_F(ExportCommandTest, AFifoOrDeviceIsWrittenToNotReplaced)
{
    storeElderlyRota();
    addTemplate("ElderlyInfirm-Schedule-v1.xsl");
    ASSERT_EQ(run(args(QStringLiteral("elderly"))), 0) << m_err.toStdString();
    const QByteArray file = output();

    const QString fifo = path(QStringLiteral("schedule.fifo"));
    // Creates the pipe with read and write permission for the owner only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opened before the export, so that the export does not wait for a reader; small enough to
    // fit the FIFO's buffer.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_LT(file.size(), 60000);
    EXPECT_EQ(run({QStringLiteral("elderly"), QStringLiteral("-o"), fifo}), 0) << m_err.toStdString();
    QByteArray received;
    char buffer[4096];
    // Reads until read returns 0 (the writer closed) or -1 (no more data under O_NONBLOCK),
    // collecting all that the export wrote.
    for (ssize_t got; (got = ::read(reader, buffer, sizeof buffer)) > 0;)
        received.append(buffer, got);
    ::close(reader);
    EXPECT_EQ(received, file);
    struct stat info {};
    // lstat does not follow links, so a FIFO result shows the path is still the pipe itself and
    // was not replaced by a regular file or a link.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(ExportCommandTest, WithoutAnOptionTheFilesSuffixChoosesTheFormat)
{
    // exportNeedsBrowser decides from the argument list alone. A .pdf, .htm or .html suffix in any
    // case needs a browser, .xml does not, and --xml overrides a .pdf suffix.
    const auto needsBrowser = [](const char* file, QStringList options = {}) {
        return exportNeedsBrowser(QStringList{QStringLiteral("elderly")} + options +
                                  QStringList{QStringLiteral("-o"), QString::fromUtf8(file)});
    };
    EXPECT_TRUE(needsBrowser("x.pdf"));
    EXPECT_TRUE(needsBrowser("x.PDF"));
    EXPECT_TRUE(needsBrowser("page.HTM"));
    EXPECT_TRUE(needsBrowser("page.html"));
    EXPECT_FALSE(needsBrowser("x.xml"));
    EXPECT_FALSE(needsBrowser("x.pdf", {QStringLiteral("--xml")}));

    storeElderlyRota();
    addTemplate("ElderlyInfirm-Schedule-v1.xsl");
    // The document, by its suffix in any case; an explicit option still wins over a suffix.
    for (const char* name : {"out.XML", "explicit.pdf"}) {
        const QString file = path(QString::fromUtf8(name));
        QStringList arguments{QStringLiteral("elderly"), QStringLiteral("-o"), file};
        // explicit.pdf gets --xml right after the rota name, so it must hold XML despite its
        // suffix, while out.XML relies on its upper-case suffix alone.
        if (QByteArray(name) == "explicit.pdf")
            arguments.insert(1, QStringLiteral("--xml"));
        ASSERT_EQ(run(arguments), 0) << name << m_err.toStdString();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(written.readAll().startsWith("<?xml")) << name;
    }
    // A suffix that names no format is refused, naming the choices, and nothing is written.
    EXPECT_EQ(run({QStringLiteral("elderly"), QStringLiteral("-o"), path(QStringLiteral("rota.doc"))}), 2);
    // The message quotes the unknown suffix and lists the four accepted ones.
    EXPECT_TRUE(m_err.contains(QStringLiteral("\".doc\" names no format"))) << m_err.toStdString();
    EXPECT_TRUE(m_err.contains(QStringLiteral(".xml, .html, .htm or .pdf"))) << m_err.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("rota.doc"))));
}
