#include "PreviewFixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

struct ScaledScreen {
    int width;
    int height;
    const char* scale;
};

class ScreenFitTest : public PreviewFixture, public ::testing::WithParamInterface<ScaledScreen> {
protected:
    // An offscreen screen of the given size in device pixels.
    QString screenConfiguration(const ScaledScreen& screen)
    {
        return writeFile(QStringLiteral("screen.json"),
                         QStringLiteral("{\"screens\": [{\"name\": \"S\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                        "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                             .arg(screen.width)
                             .arg(screen.height)
                             .toUtf8());
    }
};

} // namespace

TEST_P(ScreenFitTest, EveryButtonOfEveryWindowIsOnTheScreen)
{
    const ScaledScreen screen = GetParam();
    QProcess driver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + screenConfiguration(screen));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(screen.scale));
    driver.setProcessEnvironment(environment);
    driver.start(QStringLiteral(SCREEN_FIT_DRIVER), {});
    ASSERT_TRUE(driver.waitForFinished(120000));
    const QString output = QString::fromUtf8(driver.readAllStandardOutput());
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // The screen as the program sees it: its size divided by the scale.
    const double scale = QString::fromLatin1(screen.scale).toDouble();
    EXPECT_TRUE(lines.front().startsWith(
        QStringLiteral("screen 0,0 %1x%2").arg(qRound(screen.width / scale)).arg(qRound(screen.height / scale))))
        << lines.front().toStdString();
    for (const char* window : {"main", "group", "moveFamily", "textPrompt", "about", "preview"}) {
        const QRegularExpression checked(QStringLiteral("^checked %1 ([0-9]+)$").arg(QLatin1String(window)));
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const QString& line) { return checked.match(line).hasMatch(); });
        ASSERT_NE(found, lines.end()) << window << "\n" << output.toStdString();
        EXPECT_GT(checked.match(*found).captured(1).toInt(), 0) << window;
    }
    for (const QString& line : lines)
        EXPECT_FALSE(line.startsWith(QStringLiteral("outside"))) << line.toStdString();
    EXPECT_EQ(driver.exitStatus(), QProcess::NormalExit);
}

INSTANTIATE_TEST_SUITE_P(ScaledScreens, ScreenFitTest,
                         ::testing::Values(ScaledScreen{1366, 768, "1.25"}, ScaledScreen{1920, 1080, "2"}),
                         [](const auto& info) { return "Scale" + std::to_string(info.index); });
