#include "PreviewFixture.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

struct ScaledScreen {
    int width;
    int height;
    const char* scale;
    bool framed; // on an X server with a window manager, whose title bars and borders must fit too
};

// An X server of the given size with a window manager on it, for as long as the object lives.
class FramedScreen {
public:
    bool start(const ScaledScreen& screen)
    {
        // A display number no other server holds.
        for (int number = 90 + QCoreApplication::applicationPid() % 100; number < 400; ++number) {
            if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) &&
                !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
                m_display = QStringLiteral(":%1").arg(number);
                break;
            }
        }
        m_server.start(QStringLiteral("Xvfb"), {m_display, QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("%1x%2x24").arg(screen.width).arg(screen.height),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        const QString socket = QStringLiteral("/tmp/.X11-unix/X") + m_display.mid(1);
        if (!m_server.waitForStarted() || !QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000))
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        // The window manager's own settings and theme, which the test's private folders lack.
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), QStringLiteral("/etc/xdg"));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/local/share:/usr/share"));
        m_manager.setProcessEnvironment(environment);
        m_manager.start(QStringLiteral("openbox"), {});
        return m_manager.waitForStarted();
    }
    ~FramedScreen()
    {
        for (QProcess* process : {&m_manager, &m_server}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }
    const QString& display() const { return m_display; }

private:
    QString m_display;
    QProcess m_server;
    QProcess m_manager;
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
    FramedScreen framed;
    if (screen.framed) {
        ASSERT_TRUE(framed.start(screen)) << "Xvfb and openbox are needed";
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), framed.display());
        // Lets the window manager take the screen before the first window maps.
        QTest::qWait(1000);
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + screenConfiguration(screen));
    }
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(screen.scale));
    driver.setProcessEnvironment(environment);
    QString output;
    // Now and then the X server hands Qt a window's frame while the window manager is still
    // reparenting it, and Qt keeps that reading ("unframed"): a hiccup of the test's screen, not
    // of the program, so such a run is made once more.
    for (int attempt = 0; attempt < 2 && (attempt == 0 || output.contains(QLatin1String("\nunframed "))); ++attempt) {
        driver.start(QStringLiteral(SCREEN_FIT_DRIVER), {});
        ASSERT_TRUE(driver.waitForFinished(120000));
        output = QString::fromUtf8(driver.readAllStandardOutput());
    }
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
    for (const QString& line : lines) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("outside"))) << line.toStdString();
        // Under the window manager every window has a title bar, which must fit as well.
        if (screen.framed && line.startsWith(QStringLiteral("frame "))) {
            EXPECT_GT(line.section(QLatin1Char('x'), -1).toInt(), 0) << line.toStdString();
        }
    }
    EXPECT_EQ(driver.exitStatus(), QProcess::NormalExit);
}

INSTANTIATE_TEST_SUITE_P(ScaledScreens, ScreenFitTest,
                         ::testing::Values(ScaledScreen{1366, 768, "1.25", false}, ScaledScreen{1920, 1080, "2", false},
                                           ScaledScreen{1366, 768, "1.25", true}, ScaledScreen{1920, 1080, "2", true}),
                         [](const auto& info) { return "Scale" + std::to_string(info.index); });
