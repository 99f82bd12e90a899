#include "platform/CSettingsStore.h"
#include "platform/Registry.h"

#include "tests/support/IsolatedEnvironment.h"

using MachineTree = IsolatedEnvironment;

TEST_F(MachineTree, ReadsTheFirstConfigurationFolderThatHasTheFile)
{
    const QString second = writeFile(QStringLiteral("second/BrambleWare/Marshfield.conf"), "[Options]\nLanguage=11\n");
    writeFile(QStringLiteral("third/BrambleWare/Marshfield.conf"), "[Options]\nLanguage=5\n");
    qputenv("XDG_CONFIG_DIRS",
            QFile::encodeName(path(QStringLiteral("first")) + QLatin1Char(':') + path(QStringLiteral("second")) +
                              QLatin1Char(':') + path(QStringLiteral("third"))));

    CSettingsStore store(true, true);
    ASSERT_TRUE(store.Open(QStringLiteral("Software\\BrambleWare\\Marshfield\\Options")));
    int language = -7;
    EXPECT_TRUE(store.Read(QStringLiteral("Language"), language));
    EXPECT_EQ(language, 11);

    int untouched = -7;
    EXPECT_FALSE(store.Read(QStringLiteral("Missing"), untouched));
    EXPECT_EQ(untouched, -7);
}

TEST_F(MachineTree, MissingFileOrSectionDoesNotOpenAndWritesAreRefused)
{
    CSettingsStore store(true, true);
    EXPECT_FALSE(store.Open(QStringLiteral("Software\\BrambleWare\\Marshfield\\Options")));

    writeFile(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"), "[Other]\nLanguage=3\n");
    EXPECT_FALSE(store.Open(QStringLiteral("Software\\BrambleWare\\Marshfield\\Options")));
    EXPECT_TRUE(store.Open(QStringLiteral("Software\\BrambleWare\\Marshfield\\Other")));

    CSettingsStore writable(true, false);
    EXPECT_FALSE(writable.DeleteKey(QStringLiteral("Software\\BrambleWare\\Marshfield\\Other")));
    EXPECT_FALSE(Registry::machine().writeValue(QStringLiteral("Software\\BrambleWare\\Marshfield\\Other"),
                                                QStringLiteral("Language"), RegistryValue::fromInt(1)));
}
