// Installs the build into a prefix of its own and runs the program from there, and reads the
// Debian package made from the same tree.

#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

namespace {

// Reverse-domain id that names the desktop entry, the metainfo file and the icons in the installed
// tree.
const QString appId = QStringLiteral("org.example.marshfield.Marshfield");

// `status` stays -1 when the process timed out or did not exit normally, so a crash never reads as
// exit code 0.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

Outcome execute(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    // After two minutes without an end, the default Outcome comes back: status -1 and empty
    // output.
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QStringList namesIn(const QString& folder, const QStringList& filters)
{
    // Only plain files directly inside the folder, matched by name patterns; subfolders are
    // neither listed nor searched.
    return QDir(folder).entryList(filters, QDir::Files);
}

// Every file below a folder, relative to it.
QSet<QString> filesBelow(const QString& folder)
{
    QSet<QString> files;
    // Hidden files count too, and each path is relative to `folder`, e.g. "bin/x" rather than a
    // full path, so sets built from different roots can be compared.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files.insert(QDir(folder).relativeFilePath(it.next()));
    return files;
}

class Installed : public IsolatedEnvironment {
protected:
    // Each test starts from a fresh install of the build into a "prefix" folder of its own
    // environment; a failed install ends the test in SetUp and shows cmake's output.
    void SetUp() override
    {
        IsolatedEnvironment::SetUp();
        m_prefix = path(QStringLiteral("prefix"));
        const Outcome install =
            execute(QStringLiteral(CMAKE_COMMAND),
                    {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"), m_prefix});
        ASSERT_EQ(install.status, 0) << install.out.toStdString() << install.err.toStdString();
    }

    Outcome marshfield(const QStringList& args) const
    {
        // Runs the binary installed under the prefix, never the one in the build tree.
        return execute(m_prefix + QStringLiteral("/bin/marshfield"), args);
    }

    QString m_prefix;
};

} // namespace

TEST_F(Installed, EveryFileTheProgramLooksForIsInTheTree)
{
    // Fixed files the program and the desktop need; the loops below add the files derived from the
    // source tree.
    QStringList expected{QStringLiteral("bin/marshfield"),
                         QStringLiteral("libexec/marshfield/marshfield_browser.so"),
                         QStringLiteral("share/Marshfield/Marshfield_Months_ARA.INI"),
                         QStringLiteral("share/applications/%1.desktop").arg(appId),
                         QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId),
                         QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId),
                         QStringLiteral("share/man/man1/marshfield.1.gz"),
                         QStringLiteral("share/doc/marshfield/copyright"),
                         QStringLiteral("share/doc/marshfield/changelog.Debian.gz")};
    // Seven PNG sizes, each in a folder named like "48x48".
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
    // Templates are every file whose extension begins with "x".
    for (const QString& name : namesIn(QStringLiteral(SOURCE_DIR "/res/templates"), {QStringLiteral("*.x*")}))
        expected << QStringLiteral("share/Marshfield/") + name;
    // Each .ts translation in the source must be installed compiled, under the same name ending in
    // .qm.
    for (const QString& name : namesIn(QStringLiteral(SOURCE_DIR "/res/translations"), {QStringLiteral("*.ts")}))
        expected << QStringLiteral("share/Marshfield/") +
                        QString(name).replace(QLatin1String(".ts"), QLatin1String(".qm"));
    // Qt's own texts for the languages Qt's translations lack: the file and print dialogs would
    // be English without them.
    for (const QString& name : namesIn(QStringLiteral(SOURCE_DIR "/res/translations/qt"), {QStringLiteral("*.ts")}))
        expected << QStringLiteral("share/Marshfield/") +
                        QString(name).replace(QLatin1String(".ts"), QLatin1String(".qm"));
    // Help is installed with its whole subfolder layout under the help folder.
    for (const QString& name : filesBelow(QStringLiteral(SOURCE_DIR "/res/help")))
        expected << QStringLiteral("share/Marshfield/help/") + name;
    // The PNG images from the docs folder are installed flat into the help images folder.
    for (const QString& name : namesIn(QStringLiteral(SOURCE_DIR "/docs"), {QStringLiteral("*.png")}))
        expected << QStringLiteral("share/Marshfield/help/images/") + name;
    // The 9 fixed names and 7 icons leave at least 45 files to come from the source folders; a
    // wrong SOURCE_DIR would find none, and the check would pass on the fixed list alone.
    ASSERT_GT(expected.size(), 60);

    // Only inclusion is checked here, so the install may hold more files than this list.
    const QSet<QString> installed = filesBelow(m_prefix);
    for (const QString& file : expected)
        EXPECT_TRUE(installed.contains(file)) << file.toStdString();
}

// The installed program must find its data beside itself, not in the build tree.
TEST_F(Installed, RunsFromItsPrefixAndExportsBothSchedules)
{
    // The version must print exactly: the name, the build's version and a newline.
    const Outcome version = marshfield({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("Marshfield " MARSHFIELD_VERSION "\n"));

    // Each row becomes the arguments after "profile set": group, key, a type flag and the value.
    const QList<QStringList> settings{
        {QStringLiteral("ElderElderly"), QStringLiteral("NumberElders"), QStringLiteral("--int"), QStringLiteral("1")},
        {QStringLiteral("ElderElderly"), QStringLiteral("Elder0"), QStringLiteral("--text"),
         QStringLiteral("Amos Hale")},
        {QStringLiteral("PublisherElderly"), QStringLiteral("NumberPublishers"), QStringLiteral("--int"),
         QStringLiteral("1")},
        {QStringLiteral("PublisherElderly"), QStringLiteral("Publisher0"), QStringLiteral("--text"),
         QStringLiteral("Ruth Dorsey")},
        {QString(), QStringLiteral("NumGroups"), QStringLiteral("--int"), QStringLiteral("1")},
        {QStringLiteral("Group0"), QStringLiteral("Group"), QStringLiteral("--text"), QStringLiteral("Northfield")},
        {QStringLiteral("Group0"), QStringLiteral("Overseer"), QStringLiteral("--text"), QStringLiteral("Enoch Webb")},
    };
    for (const QStringList& setting : settings)
        ASSERT_EQ(marshfield(QStringList{QStringLiteral("profile"), QStringLiteral("set")} + setting).status, 0)
            << setting.join(QLatin1Char(' ')).toStdString();

    struct Export {
        const char* rota;
        const char* format;
        const char* name;
    };
    // Each rota is exported both as HTML and as PDF, and the name stored above must appear in what
    // was written.
    for (const Export& e :
         {Export{"elderly", "--html", "Amos Hale"}, Export{"elderly", "--pdf", "Amos Hale"},
          Export{"shepherding", "--html", "Enoch Webb"}, Export{"shepherding", "--pdf", "Enoch Webb"}}) {
        // The output file is named after the rota and the flag; "elderly" and "--pdf" give
        // "elderly--pdf".
        const QString output = path(QStringLiteral("%1%2").arg(QLatin1String(e.rota), QLatin1String(e.format)));
        const Outcome written = marshfield(
            {QStringLiteral("export"), QLatin1String(e.rota), QLatin1String(e.format), QStringLiteral("-o"), output});
        ASSERT_EQ(written.status, 0) << e.rota << e.format << ": " << written.err.toStdString();
        QString text;
        if (QLatin1String(e.format) == QLatin1String("--pdf")) {
            // With "-" as its output, pdftotext writes the PDF's text to standard output, which
            // the Outcome holds.
            const Outcome pdf = execute(QStringLiteral("pdftotext"), {output, QStringLiteral("-")});
            text = pdf.out;
        } else {
            QFile file(output);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            text = QString::fromUtf8(file.readAll());
        }
        EXPECT_TRUE(text.contains(QLatin1String(e.name))) << e.rota << e.format << ": " << text.toStdString();
    }
}

// The package holds exactly what the installation lays out, under /usr, and names the libraries
// its binaries need and the platform plugins Qt loads at run time.
TEST_F(Installed, DebianPackageHoldsTheInstallTreeAndItsDependencies)
{
    // Exactly one package must be in the build folder, so that it is clear which one is read.
    const QStringList packages = namesIn(QStringLiteral(BUILD_DIR), {QStringLiteral("marshfield_*.deb")});
    ASSERT_EQ(packages.size(), 1) << "no package in " BUILD_DIR "; scripts/package.sh " BUILD_DIR " makes it";
    const QString package = QStringLiteral(BUILD_DIR "/") + packages.first();
    // The file name carries the build's version, Debian revision 1 and the amd64 architecture.
    EXPECT_EQ(packages.first(), QStringLiteral("marshfield_" MARSHFIELD_VERSION "-1_amd64.deb"));

    const Outcome contents = execute(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), package});
    ASSERT_EQ(contents.status, 0) << contents.err.toStdString();
    QSet<QString> packaged;
    for (const QString& line : contents.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // dpkg-deb -c lists entries the way tar does, with the entry type first: '-' marks a plain
        // file, so folders and other entries are skipped.
        if (!line.startsWith(QLatin1Char('-')))
            continue; // folders
        // The name is the last space-separated field, e.g. "./usr/bin/x"; mid(6) drops "./usr/"
        // and leaves "bin/x", the form filesBelow gives for the prefix.
        const QString name = line.section(QLatin1Char(' '), -1);
        ASSERT_TRUE(name.startsWith(QLatin1String("./usr/"))) << line.toStdString();
        packaged.insert(name.mid(6));
    }
    // Equality in both directions: nothing installed is left out of the package, and nothing is
    // packaged that the install does not lay out.
    EXPECT_EQ(packaged, filesBelow(m_prefix));

    // dpkg-deb -f prints the named control fields, one "Field: value" line each.
    const Outcome info = execute(QStringLiteral("dpkg-deb"),
                                 {QStringLiteral("-f"), package, QStringLiteral("Package"), QStringLiteral("Version"),
                                  QStringLiteral("Depends"), QStringLiteral("Maintainer"), QStringLiteral("Section")});
    ASSERT_EQ(info.status, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains(QStringLiteral("Package: marshfield\n")));
    EXPECT_TRUE(info.out.contains(QStringLiteral("Version: " MARSHFIELD_VERSION "-1\n")));
    EXPECT_TRUE(info.out.contains(QStringLiteral("Section: misc\n")));
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Maintainer: .+ <.+@.+>"))));
    // Each dependency must stand as a whole name, with a space or comma before it and a space,
    // comma or line end after it; so "libqt6pdf6" inside "libqt6pdf6-dev" does not match.
    for (const char* dependency :
         {"qt6-qpa-plugins", "libqt6widgets6", "libqt6webenginewidgets6", "libqt6webenginecore6-bin", "libqt6pdf6",
          "libsqlite3-0", "libtinyxml2-9", "libzip4", "libcurl4", "libssl3"})
        EXPECT_TRUE(
            info.out.contains(QRegularExpression(QStringLiteral("[ ,]%1( |,|\n)").arg(QLatin1String(dependency)))))
            << dependency << " missing: " << info.out.toStdString();
}

// Debian's own checker finds nothing wrong with the package: no error, and none of the warnings
// it once gave (an unknown section, ldconfig calls for a private module, an overlong description
// line, a native package's changelog name).
TEST_F(Installed, LintianFindsNoFault)
{
    // The test is skipped, not failed, where lintian is not installed.
    if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        GTEST_SKIP() << "lintian is not installed";
    const QStringList packages = namesIn(QStringLiteral(BUILD_DIR), {QStringLiteral("marshfield_*.deb")});
    ASSERT_EQ(packages.size(), 1);
    const Outcome lintian =
        execute(QStringLiteral("lintian"), {QStringLiteral("--tag-display-limit"), QStringLiteral("0"),
                                            QStringLiteral(BUILD_DIR "/") + packages.first()});
    // Both output streams are read, since lintian's tags may come on either.
    const QString said = lintian.out + lintian.err;
    for (const QString& line : said.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Lines starting with "E: " are lintian's errors, and any one of them fails the test.
        EXPECT_FALSE(line.startsWith(QLatin1String("E: "))) << line.toStdString();
        for (const char* tag : {"unknown-section", "maintscript-calls-ldconfig", "extended-description-line-too-long",
                                "wrong-name-for-changelog-of-native-package"})
            EXPECT_FALSE(line.contains(QLatin1String(tag))) << line.toStdString();
    }
}
