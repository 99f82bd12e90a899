/*
 * Tests how default report templates are copied from the common data folder into the user's folder
 * at start-up, how picked template files are imported, how file errors carry system text, and how
 * temporary report names are made. The fixture creates the common folder before each test. Its
 * helpers write a file and set its modification time, so a test can make the common copy older
 * than, as old as or newer than the user's. Tests that mount a small scratch filesystem over the
 * user folder run only where the mount succeeds. They check that a full or read-only disk keeps
 * the templates already there and that a missing template fails with its reason.
 */
#include "report/ReportTemplates.h"
#include "platform/FileError.h"
#include "platform/TempFileName.h"
#include "report/DataFolders.h"

#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/ScratchMount.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

namespace {

class ReportTemplatesTest : public IsolatedEnvironment {
protected:
    void SetUp() override
    {
        IsolatedEnvironment::SetUp();
        // Every test needs the common folder; the tests remove or block only the user side.
        QDir().mkpath(path(QStringLiteral("common/Marshfield")));
    }
    // Both helpers build full paths, one under the test's common folder and one under the user
    // data folder, which already ends in a slash.
    QString common(const QString& file) const { return path(QStringLiteral("common/Marshfield/")) + file; }
    QString user(const QString& file) const { return GetUserDataFolder() + file; }
    void writeCommon(const QString& file, const QByteArray& content, const QDateTime& modified)
    {
        writeFile(QStringLiteral("common/Marshfield/") + file, content);
        setModified(common(file), modified);
    }
    // The file is opened read-write because setFileTime works on an open device. The time set here
    // is what installation compares.
    static void setModified(const QString& file, const QDateTime& when)
    {
        QFile f(file);
        f.open(QIODevice::ReadWrite);
        f.setFileTime(when, QFileDevice::FileModificationTime);
    }
    static QDateTime modified(const QString& file) { return QFileInfo(file).lastModified(); }
    static QByteArray content(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Each default template gets distinct content, 'common ' followed by its name, so a test can
    // tell which copy reached the user folder.
    void writeAllCommon(const QDateTime& when)
    {
        for (const QString& file : DefaultTemplateFiles())
            writeCommon(file, "common " + file.toUtf8(), when);
    }

    // Two fixed timestamps, the first earlier than the second, give modification-time comparisons
    // a clear order.
    const QDateTime m_old = QDateTime(QDate(2024, 1, 1), QTime(12, 0));
    const QDateTime m_new = QDateTime(QDate(2025, 6, 1), QTime(12, 0));
};

} // namespace

TEST_F(ReportTemplatesTest, FirstStartCreatesTheFolderAndCopiesEveryDefault)
{
    // Removing the whole data home checks that installation creates every missing parent of the
    // user folder.
    QDir(dataHome()).removeRecursively(); // not even $XDG_DATA_HOME exists yet
    writeAllCommon(m_old);
    // One common file is left read-only to check that the copy keeps the source's permission bits.
    QFile::setPermissions(common(QStringLiteral("Shepherd-Schedule-v1.css")), QFile::ReadOwner | QFile::ReadGroup);

    InstallDefaultTemplates();
    for (const QString& file : DefaultTemplateFiles()) {
        EXPECT_EQ(content(user(file)), "common " + file.toUtf8()) << file.toStdString();
        // Copies keep the common file's modification time, so at the next start the times compare
        // equal and nothing is copied again.
        EXPECT_EQ(modified(user(file)), m_old) << file.toStdString();
    }
    // Masking to the read and write bits ignores execute and special bits the filesystem may
    // report.
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                        QFile::ReadOther | QFile::WriteOther;
    EXPECT_EQ(QFile::permissions(user(QStringLiteral("Shepherd-Schedule-v1.css"))) & modeBits,
              QFile::ReadOwner | QFile::ReadGroup);
}

TEST_F(ReportTemplatesTest, OnlyAStrictlyNewerCommonFileReplacesTheUsersCopy)
{
    writeAllCommon(m_new);
    QDir().mkpath(GetUserDataFolder());
    // Three user copies are set up: one older and read-only, one exactly as old, and one a day
    // newer than the common files.
    const QString olderReadOnly = QStringLiteral("ElderlyInfirm-Schedule-v1.css");
    const QString sameAge = QStringLiteral("ElderlyInfirm-Schedule-v1.xsl");
    const QString newer = QStringLiteral("Shepherd-Schedule-v1.css");
    writeFile(QStringLiteral("data/Marshfield/") + olderReadOnly, "mine, old");
    setModified(user(olderReadOnly), m_old);
    QFile::setPermissions(user(olderReadOnly), QFile::ReadOwner);
    writeFile(QStringLiteral("data/Marshfield/") + sameAge, "mine, same age");
    setModified(user(sameAge), m_new);
    writeFile(QStringLiteral("data/Marshfield/") + newer, "mine, newer");
    setModified(user(newer), m_new.addDays(1));

    InstallDefaultTemplates();
    // Only the older copy is replaced, even though it was read-only, and afterwards it carries the
    // common time and is writable by its owner. A copy of equal age is kept.
    EXPECT_EQ(content(user(olderReadOnly)), "common " + olderReadOnly.toUtf8());
    EXPECT_EQ(modified(user(olderReadOnly)), m_new);
    EXPECT_TRUE(QFile::permissions(user(olderReadOnly)) & QFile::WriteOwner);
    EXPECT_EQ(content(user(sameAge)), "mine, same age");
    EXPECT_EQ(content(user(newer)), "mine, newer");
}

TEST_F(ReportTemplatesTest, MissingFilesStopAtTheFirstThatIsNowhere)
{
    // Missing from the common folder only: the user's copy stays.
    writeAllCommon(m_new);
    // A template missing only from the common folder is skipped without error while the user still
    // has a copy.
    QFile::remove(common(QStringLiteral("ElderlyInfirm-Schedule-v1.css")));
    writeFile(QStringLiteral("data/Marshfield/ElderlyInfirm-Schedule-v1.css"), "mine");
    EXPECT_NO_THROW(InstallDefaultTemplates());
    EXPECT_EQ(content(user(QStringLiteral("ElderlyInfirm-Schedule-v1.css"))), "mine");

    // Missing from both: the run stops there with the system's text.
    QDir(GetUserDataFolder()).removeRecursively();
    // With the user folder gone and this stylesheet absent everywhere, installation throws the
    // system's ENOENT code and text.
    QFile::remove(common(QStringLiteral("Shepherd-Schedule-v1.css")));
    writeCommon(QStringLiteral("ElderlyInfirm-Schedule-v1.css"), "c", m_new);
    try {
        InstallDefaultTemplates();
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), static_cast<quint32>(ENOENT));
        EXPECT_EQ(error.message(), QStringLiteral("No such file or directory"));
    }
    // The stylesheet copied before the failure stays, while the template after it is never
    // written.
    EXPECT_TRUE(QFile::exists(user(QStringLiteral("ElderlyInfirm-Schedule-v1.xsl"))));
    EXPECT_FALSE(QFile::exists(user(QStringLiteral("Shepherd-Schedule-v1.xsl"))));
}

TEST_F(ReportTemplatesTest, AFullOrReadOnlyDataFolderKeepsTheTemplatesThatAreThereAndTheStartGoesOn)
{
    // A small scratch filesystem is mounted over the user folder, and the test is skipped where it
    // cannot be mounted.
    ScratchMount data(dataHome() + QStringLiteral("/Marshfield"), 64);
    SKIP_UNLESS_MOUNTED(data);
    for (const QString& file : DefaultTemplateFiles()) {
        writeFile(QStringLiteral("data/Marshfield/") + file, "older " + file.toUtf8());
        setModified(user(file), m_old);
    }
    // Newer defaults, too large for what is left on the disk: the older ones are whole and serve.
    for (const QString& file : DefaultTemplateFiles())
        writeCommon(file, QByteArray(200 * 1024, 'n'), m_new);
    // Each newer default is 200 KiB, more than the small mount can hold, so replacing them fails
    // while the older copies stay whole.
    EXPECT_NO_THROW(InstallDefaultTemplates());
    for (const QString& file : DefaultTemplateFiles())
        EXPECT_EQ(content(user(file)), "older " + file.toUtf8()) << file.toStdString();
    // Counting hidden files too shows that the failed copies left no partial or temporary file
    // behind.
    EXPECT_EQ(QDir(GetUserDataFolder()).entryList(QDir::Files | QDir::Hidden).size(), DefaultTemplateFiles().size());

    // Once the mount is read-only, installation still succeeds and changes nothing, since every
    // template is already present.
    ASSERT_TRUE(data.makeReadOnly());
    EXPECT_NO_THROW(InstallDefaultTemplates());
    for (const QString& file : DefaultTemplateFiles())
        EXPECT_EQ(content(user(file)), "older " + file.toUtf8()) << file.toStdString();
}

TEST_F(ReportTemplatesTest, AMissingTemplateOnAFullDiskIsAFailureThatSaysWhatAndWhere)
{
    ScratchMount data(dataHome() + QStringLiteral("/Marshfield"), 64);
    SKIP_UNLESS_MOUNTED(data);
    // With no user copies and defaults too large to fit, the first copy fails with ENOSPC and the
    // error reaches the caller.
    for (const QString& file : DefaultTemplateFiles())
        writeCommon(file, QByteArray(200 * 1024, 'n'), m_new);
    try {
        InstallDefaultTemplates();
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), static_cast<quint32>(ENOSPC));
        // The error becomes a message that names the user folder and ends with the system text as
        // its own paragraph.
        const QString text = TemplateInstallationProblem(error);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Marshfield cannot start, because the disk that holds ")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(GetUserDataFolder())) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nNo space left on device"))) << text.toStdString();
    }
}

TEST_F(ReportTemplatesTest, AUserFolderThatCannotBeMadeThrows)
{
    writeAllCommon(m_new);
    // A plain file named 'data' where the data home should be makes the user folder impossible to
    // create, so installation throws.
    QDir(dataHome()).removeRecursively();
    writeFile(QStringLiteral("data"), "a file in the way");
    EXPECT_THROW(InstallDefaultTemplates(), FileError);
}

TEST_F(ReportTemplatesTest, ErrorsAreCheapToCopyAndKeepTheirText)
{
    const FileError original(EACCES);
    const FileError copy = original; // NOLINT(performance-unnecessary-copy-initialization)
    // The copy shares the original's message object, as the equal addresses show, so copying an
    // error does not copy its text.
    EXPECT_EQ(&copy.message(), &original.message());
    EXPECT_EQ(copy.code(), static_cast<quint32>(EACCES));
    // what() gives the system text for the code.
    EXPECT_STREQ(copy.what(), "Permission denied");
}

TEST_F(ReportTemplatesTest, ImportCopiesThePickedFilesAndListsNewStyles)
{
    QDir().mkpath(GetUserDataFolder());
    const QString picked = path(QStringLiteral("Downloads/"));
    writeFile(QStringLiteral("Downloads/ElderlyInfirm-Schedule-Large.xsl"), "large xsl");
    writeFile(QStringLiteral("Downloads/ElderlyInfirm-Schedule-Large.css"), "large css");
    writeFile(QStringLiteral("Downloads/ElderlyInfirm-Schedule-BIG.XSL"), "big");
    writeFile(QStringLiteral("Downloads/ElderlyInfirm-Schedule-Wide.Xsl"), "wide");
    writeFile(QStringLiteral("Downloads/real.xsl"), "through a link");
    // One picked file is a symbolic link, and the import must store a regular file in its place.
    QFile::link(picked + QStringLiteral("real.xsl"), picked + QStringLiteral("ElderlyInfirm-Schedule-Link.xsl"));

    QString offeredFilter;
    // The existing styles include a lower-case spelling of BIG, so the imported BIG.XSL matches it
    // ignoring case and adds no second title.
    ReportStyles styles{
        {QStringLiteral("ElderlyInfirm-Schedule-v1"), QStringLiteral("ElderlyInfirm-Schedule-v1.xsl")},
        {QStringLiteral("elderlyinfirm-schedule-big"), QStringLiteral("elderlyinfirm-schedule-big.xsl")}};
    const bool confirmed =
        ImportTemplates(QStringLiteral("ElderlyInfirm-"), styles,
                        [&](const QString& filter, const QString&) -> std::optional<QStringList> {
                            offeredFilter = filter;
                            return QStringList{picked + QStringLiteral("ElderlyInfirm-Schedule-Large.xsl"),
                                               picked + QStringLiteral("ElderlyInfirm-Schedule-Large.css"),
                                               picked + QStringLiteral("ElderlyInfirm-Schedule-BIG.XSL"),
                                               picked + QStringLiteral("ElderlyInfirm-Schedule-Link.xsl"),
                                               picked + QStringLiteral("ElderlyInfirm-Schedule-Wide.Xsl")};
                        });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(offeredFilter, QStringLiteral("Templates (ElderlyInfirm-*.xsl ElderlyInfirm-*.css)"));
    // New titles are appended in the order picked. The CSS file adds no title, BIG matches an
    // existing title, and the Wide stylesheet still counts despite its mixed-case extension.
    EXPECT_EQ(
        TitlesOf(styles),
        (QStringList{QStringLiteral("ElderlyInfirm-Schedule-v1"), QStringLiteral("elderlyinfirm-schedule-big"),
                     QStringLiteral("ElderlyInfirm-Schedule-Large"), QStringLiteral("ElderlyInfirm-Schedule-Link"),
                     QStringLiteral("ElderlyInfirm-Schedule-Wide")}));
    // The file keeps its own name, so the style can be found again on a case-sensitive disk.
    EXPECT_EQ(styles.back().fileName, QStringLiteral("ElderlyInfirm-Schedule-Wide.Xsl"));
    EXPECT_EQ(content(user(QStringLiteral("ElderlyInfirm-Schedule-Large.css"))), "large css");
    EXPECT_EQ(content(user(QStringLiteral("ElderlyInfirm-Schedule-BIG.XSL"))), "big");
    // The link's target content was copied into a regular file.
    const QFileInfo linked(user(QStringLiteral("ElderlyInfirm-Schedule-Link.xsl")));
    EXPECT_FALSE(linked.isSymLink());
    EXPECT_EQ(content(linked.filePath()), "through a link");
}

TEST_F(ReportTemplatesTest, ImportStopsAtTheFirstFailedCopyAndCancelChangesNothing)
{
    QDir().mkpath(GetUserDataFolder());
    writeFile(QStringLiteral("in/Shepherd-A.xsl"), "a");
    writeFile(QStringLiteral("in/Shepherd-C.xsl"), "c");
    ReportStyles styles;
    const QStringList chosen{path(QStringLiteral("in/Shepherd-A.xsl")), path(QStringLiteral("in/Shepherd-B.xsl")),
                             path(QStringLiteral("in/Shepherd-C.xsl"))};
    // B does not exist, so copying stops there with a FileError: A is copied and listed, and C is
    // never reached.
    EXPECT_THROW(ImportTemplates(QStringLiteral("Shepherd-"), styles,
                                 [&](const QString&, const QString&) { return std::optional<QStringList>(chosen); }),
                 FileError);
    // Stored under a name the Style list reads at the next start too.
    EXPECT_EQ(TitlesOf(styles), QStringList{QStringLiteral("Shepherd-Schedule-A")});
    // The picked name Shepherd-A.xsl is stored as Shepherd-Schedule-A.xsl, with the part after the
    // prefix placed behind 'Schedule-'.
    EXPECT_TRUE(QFile::exists(user(QStringLiteral("Shepherd-Schedule-A.xsl"))));
    EXPECT_EQ(TitlesOf(ListReportStyles(GetUserDataFolder(), TemplatePatterns::ShepherdingStyles)),
              QStringList{QStringLiteral("Shepherd-Schedule-A")});
    EXPECT_FALSE(QFile::exists(user(QStringLiteral("Shepherd-Schedule-C.xsl"))));

    // A picker that returns no list means cancel: ImportTemplates returns false and the style list
    // is untouched.
    EXPECT_FALSE(ImportTemplates(QStringLiteral("Shepherd-"), styles,
                                 [](const QString&, const QString&) { return std::optional<QStringList>(); }));
    EXPECT_EQ(TitlesOf(styles), QStringList{QStringLiteral("Shepherd-Schedule-A")});
}

TEST_F(ReportTemplatesTest, TemporaryNamesAreFreshAndLeaveNothingBehind)
{
    const QString folder = path(QStringLiteral("reports/"));
    QDir().mkpath(folder);
    // A name is the prefix, one to four upper-case hexadecimal digits and the extension, as in
    // VRE1A2B.XML.
    const QRegularExpression shape(QStringLiteral("^VRE[0-9A-F]{1,4}\\.XML$"));
    QStringList names;
    for (int i = 0; i < 20; ++i) {
        const QString name = MakeTempFilePath(folder, QStringLiteral("VRE"), QStringLiteral("XML"));
        ASSERT_TRUE(name.startsWith(folder));
        EXPECT_TRUE(shape.match(name.mid(folder.size())).hasMatch()) << name.toStdString();
        // Each returned name is free when returned, and writing it before the next call makes the
        // later calls avoid it.
        EXPECT_FALSE(QFile::exists(name));
        writeFile(QStringLiteral("reports/") + name.mid(folder.size()), "taken");
        names.append(name);
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 20);
    // No placeholder .tmp files remain in the folder after the names are made.
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
    // A folder that does not exist yields an empty name.
    EXPECT_EQ(MakeTempFilePath(path(QStringLiteral("gone/")), QStringLiteral("VRE"), QStringLiteral("XML")), QString());
}
