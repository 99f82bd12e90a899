// What the program installs for the desktop and for people reading about it: the menu entry, the
// software centre's description, the manual page and the help pages.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>

namespace {

// The reverse-domain id that names the menu entry and software-centre files under res/, as
// "res/<id>.desktop" and "res/<id>.metainfo.xml".
const QString appId = QStringLiteral("org.example.marshfield.Marshfield");

// A tool's exit code and all it printed; status stays -1 when the tool did not run to a normal
// end.
struct ToolRun {
    int status = -1;
    QString output;
};

ToolRun run(const QString& program, const QStringList& args)
{
    QProcess process;
    // Merges standard error into the output, so findings on either channel end up in output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    // Covers both a tool that cannot be started and one that runs over a minute: the default
    // ToolRun, with status -1, fails the caller's check for 0.
    if (!process.waitForFinished(60000))
        return {};
    // A crash also gives -1, since the exit code is not valid then.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

QString sourceFile(const QString& relative)
{
    return QStringLiteral(SOURCE_DIR "/") + relative;
}

// Returns an empty string when the file cannot be read, so later searches in it find nothing and
// fail.
QString read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(DesktopFiles, MenuEntrySoftwareCentreDataAndManualPageAreValid)
{
    const ToolRun desktop =
        run(QStringLiteral("desktop-file-validate"), {sourceFile(QStringLiteral("res/%1.desktop").arg(appId))});
    EXPECT_EQ(desktop.status, 0) << desktop.output.toStdString();
    // A run that exits with 0 but prints anything still fails.
    EXPECT_TRUE(desktop.output.trimmed().isEmpty()) << desktop.output.toStdString();

    const QString metainfoPath = sourceFile(QStringLiteral("res/%1.metainfo.xml").arg(appId));
    const ToolRun metainfo =
        run(QStringLiteral("appstreamcli"),
            {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"), metainfoPath});
    EXPECT_EQ(metainfo.status, 0) << metainfo.output.toStdString();
    // The newest release named there is the one being built.
    const QString metainfoText = read(metainfoPath);
    // The first <release> element in the text is taken as the newest.
    const int firstRelease = metainfoText.indexOf(QStringLiteral("<release "));
    ASSERT_GE(firstRelease, 0);
    // Only the first 60 characters from that element are searched, so version="…" must be among
    // its first attributes; MARSHFIELD_VERSION is pasted into the literal.
    EXPECT_TRUE(metainfoText.mid(firstRelease, 60).contains(QStringLiteral("version=\"" MARSHFIELD_VERSION "\"")));

    const QString manPage = sourceFile(QStringLiteral("res/marshfield.1"));
    QProcess man;
    // MANWIDTH fixes the rendering width at 80 columns, so the output and any line-breaking
    // warnings do not depend on the terminal running the test.
    man.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        return environment;
    }());
    // -l formats the given file rather than one looked up by name, -E UTF-8 sets the output
    // encoding, and --warnings lets the formatter report problems on standard error.
    man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                      QStringLiteral("-l"), manPage});
    ASSERT_TRUE(man.waitForFinished(60000));
    EXPECT_EQ(man.exitCode(), 0);
    const QString warnings = QString::fromUtf8(man.readAllStandardError());
    // Any warning at all fails the test, not just a non-zero exit.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
    const QString shown = QString::fromUtf8(man.readAllStandardOutput());
    // The rendered page must name the version being built.
    EXPECT_TRUE(shown.contains(QStringLiteral("Marshfield " MARSHFIELD_VERSION)));
    // Every command the program knows is described.
    for (const char* command :
         {"profile", "export", "import", "export-names", "backup", "restore", "update", "--help", "--version"})
        EXPECT_TRUE(shown.contains(QLatin1String(command))) << command;
}

namespace {

// Follows every link and picture of one language's help pages as installed (examples shown as
// text are not links): each must lead to a file there (and to an id on it, for a link with a
// fragment), every page must be reachable from the overview, and every page but the overview
// must lead back to it. Returns the pages by name.
std::map<QString, QString> checkHelpTree(const QDir& help)
{
    SCOPED_TRACE(help.path().toStdString());
    // Captures the value of an href or src attribute inside a tag. The tag must open with '<' and
    // a letter, so an example written with &lt; is not matched, and [^<>] keeps the match within
    // one tag.
    const QRegularExpression reference(QStringLiteral(R"re(<[a-zA-Z][^<>]*?\b(href|src)\s*=\s*"([^"]*)")re"));

    std::map<QString, QString> pages;
    // Only .htm files are pages; pictures are checked only as link targets.
    for (const QString& name : help.entryList({QStringLiteral("*.htm")}, QDir::Files))
        pages[name] = read(help.filePath(name));

    std::map<QString, QSet<QString>> linksOut;
    for (const auto& [name, text] : pages) {
        for (auto match = reference.globalMatch(text); match.hasNext();) {
            const QString target = match.next().captured(2);
            const QUrl url(target);
            // A link with a scheme leaves the help: only https and mailto are allowed, and such a
            // link is not followed further.
            if (!url.scheme().isEmpty()) {
                EXPECT_TRUE(url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("mailto"))
                    << name.toStdString() << ": " << target.toStdString();
                continue;
            }
            // An empty path, as in "#top", points into the same page; otherwise the path is
            // normalised, so "./Setup.htm#a" gives "Setup.htm".
            const QString file = url.path().isEmpty() ? name : QDir::cleanPath(url.path());
            EXPECT_TRUE(QFileInfo(help.filePath(file)).isFile()) << name.toStdString() << ": " << target.toStdString();
            // The id is looked for only on a page that was read, so a fragment on a picture or on
            // a missing file adds no second failure.
            if (url.hasFragment() && pages.count(file)) {
                EXPECT_TRUE(pages[file].contains(QRegularExpression(
                    QStringLiteral(R"re(\bid\s*=\s*"%1")re").arg(QRegularExpression::escape(url.fragment())))))
                    << name.toStdString() << ": " << target.toStdString();
            }
            // Only links to pages become edges of the graph walked below.
            if (file.endsWith(QLatin1String(".htm")))
                linksOut[name].insert(file);
        }
        // operator[] gives a page with no links an empty set, so such a page fails here too.
        if (name != QLatin1String("Overview.htm")) {
            EXPECT_TRUE(linksOut[name].contains(QStringLiteral("Overview.htm"))) << name.toStdString();
        }
    }

    // A breadth-first walk from the overview over the collected links; reached records each page
    // once, so cycles end.
    QSet<QString> reached{QStringLiteral("Overview.htm")};
    QStringList queue{QStringLiteral("Overview.htm")};
    while (!queue.isEmpty()) {
        for (const QString& next : linksOut[queue.takeFirst()]) {
            if (!reached.contains(next)) {
                reached.insert(next);
                queue.append(next);
            }
        }
    }
    for (const auto& page : pages)
        EXPECT_TRUE(reached.contains(page.first)) << page.first.toStdString() << " cannot be reached";
    return pages;
}

} // namespace

TEST(HelpPages, EveryLinkAndPictureResolvesAndEveryPageIsReachable)
{
    // The English pages are those installed directly in help/ under CATALOG_DIR.
    const QDir help(QStringLiteral(CATALOG_DIR "/help"));
    ASSERT_TRUE(help.exists(QStringLiteral("Overview.htm"))) << help.path().toStdString();
    const std::map<QString, QString> english = checkHelpTree(help);
    // A floor that stops a nearly empty install from passing.
    ASSERT_GE(english.size(), 12u);

    // Each catalog's language has the same pages, with the same places to link to, in its own
    // folder (help/DEU/), which F1 opens for that language.
    const QStringList catalogs =
        QDir(QStringLiteral(TRANSLATIONS_DIR)).entryList({QStringLiteral("Marshfield*.ts")}, QDir::Files);
    // Each catalog file stands for one language, whose help folder must exist.
    ASSERT_EQ(catalogs.size(), 20);
    const QRegularExpression id(QStringLiteral(R"re(\bid\s*=\s*"([^"]+)")re"));
    for (const QString& catalog : catalogs) {
        // "Marshfield" has ten characters, so "MarshfieldDEU.ts" gives "DEU", the folder name
        // under help/.
        const QString code = catalog.mid(10, 3);
        SCOPED_TRACE(code.toStdString());
        const QDir translated(help.filePath(code));
        const std::map<QString, QString> pages = checkHelpTree(translated);
        std::vector<QString> names, englishNames;
        for (const auto& [name, text] : pages)
            names.push_back(name);
        for (const auto& [name, text] : english)
            englishNames.push_back(name);
        // The maps keep names sorted, so this compares the two sets of page names exactly.
        EXPECT_EQ(names, englishNames);
        for (const auto& [name, text] : english) {
            const auto page = pages.find(name);
            // A missing page was already reported by the comparison above.
            if (page == pages.end())
                continue;
            // A translated page that still declares English as its language fails.
            EXPECT_FALSE(page->second.contains(QStringLiteral("<html lang=\"en\""))) << name.toStdString();
            // Every id on the English page must also be on the translated one, so links with
            // fragments work in each language; the search here wants the exact form id="…".
            for (auto match = id.globalMatch(text); match.hasNext();) {
                const QString wanted = match.next().captured(1);
                EXPECT_TRUE(page->second.contains(QStringLiteral("id=\"%1\"").arg(wanted)))
                    << name.toStdString() << " lacks #" << wanted.toStdString();
            }
        }
    }
}
