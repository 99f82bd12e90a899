#include <QApplication>
#include <QTemporaryFile>

#include <gtest/gtest.h>

// The widgets need an application; every test runs on the offscreen platform, on a screen of a
// common desktop size (the platform's own 800 pixels are narrower than the main window needs).
int main(int argc, char** argv)
{
    QTemporaryFile screen;
    if (screen.open()) {
        screen.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screen.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // As the program does: only the main window follows an Arabic interface.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
