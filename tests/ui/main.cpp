#include <QApplication>

#include <gtest/gtest.h>

// The widgets need an application; every test runs on the offscreen platform.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does: only the main window follows an Arabic interface.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
