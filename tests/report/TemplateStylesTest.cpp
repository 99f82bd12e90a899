/*
 * Checks where the user and common data folders are found under the XDG base-directory variables,
 * and how template styles are listed from a folder by pattern.
 */
#include "report/TemplateStyles.h"
#include "report/DataFolders.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QDir>

using TemplateStylesTest = IsolatedEnvironment;

TEST_F(TemplateStylesTest, DataFoldersFollowXdgAndAreNotCreated)
{
    EXPECT_EQ(GetUserDataFolder(), dataHome() + QStringLiteral("/Marshfield/"));
    // Asking for the folder's path does not create it.
    EXPECT_FALSE(QDir(GetUserDataFolder()).exists());

    // No common folder along XDG_DATA_DIRS: the program's own share folder.
    EXPECT_TRUE(GetCommonDataFolder().endsWith(QStringLiteral("/share/Marshfield/")));
    QDir().mkpath(path(QStringLiteral("second/Marshfield")));
    // The first XDG_DATA_DIRS entry has no program folder, so the second, which has one, is
    // chosen.
    qputenv("XDG_DATA_DIRS",
            QFile::encodeName(path(QStringLiteral("first")) + QLatin1Char(':') + path(QStringLiteral("second"))));
    EXPECT_EQ(GetCommonDataFolder(), path(QStringLiteral("second/Marshfield/")));
}

TEST_F(TemplateStylesTest, TitlesMatchThePatternIgnoringCaseInNameOrder)
{
    const QString folder = dataHome() + QStringLiteral("/Marshfield/");
    // A folder that does not exist yields no styles.
    EXPECT_TRUE(ListReportStyles(folder, TemplatePatterns::ElderlyInfirmStyles).isEmpty());
    for (const char* name :
         {"ElderlyInfirm-Schedule-v1.xsl", "ElderlyInfirm-Schedule-v1.css", "elderlyinfirm-schedule-Big.XSL",
          "ElderlyInfirm-Other.xsl", "Shepherd-Schedule-v1.xsl", "ElderlyInfirm-Schedule-A.xsl"})
        writeFile(QStringLiteral("data/Marshfield/") + QString::fromUtf8(name), "x");
    // Only .xsl files matching the pattern, ignoring case, become styles, so the .css file and
    // names outside the pattern are left out. Titles are file names without their extension,
    // sorted ignoring case, and each keeps its own spelling.
    const ReportStyles styles = ListReportStyles(folder, TemplatePatterns::ElderlyInfirmStyles);
    EXPECT_EQ(TitlesOf(styles),
              (QStringList{QStringLiteral("ElderlyInfirm-Schedule-A"), QStringLiteral("elderlyinfirm-schedule-Big"),
                           QStringLiteral("ElderlyInfirm-Schedule-v1")}));
    ASSERT_EQ(styles.size(), 3);
    EXPECT_EQ(styles[1].fileName, QStringLiteral("elderlyinfirm-schedule-Big.XSL"));
    EXPECT_EQ(TitlesOf(ListReportStyles(folder, TemplatePatterns::ShepherdingStyles)),
              QStringList{QStringLiteral("Shepherd-Schedule-v1")});
}
