/*
 * Checks CSettingsStore reading settings from configuration files. A key path like
 * Software\BrambleWare\Marshfield\Options maps to BrambleWare/Marshfield.conf in the XDG
 * configuration folders, and its last part names the section. Opening fails without the file or
 * the section, and writes and deletes are refused. Numbers are read strictly as decimal, and only
 * a regular file below IniFile::MaxFileSize is read.
 */
#include "platform/CSettingsStore.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <sys/stat.h>

using MachineTree = IsolatedEnvironment;

TEST_F(MachineTree, ReadsTheFirstConfigurationFolderThatHasTheFile)
{
    // The first folder in XDG_CONFIG_DIRS has no file, so the search moves on to second and stops
    // there; third's Language=5 never shows.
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

    // A failed Read leaves its output argument as it was.
    int untouched = -7;
    EXPECT_FALSE(store.Read(QStringLiteral("Missing"), untouched));
    EXPECT_EQ(untouched, -7);
}

TEST_F(MachineTree, MissingFileOrSectionDoesNotOpenAndWritesAreRefused)
{
    CSettingsStore store(true, true);
    EXPECT_FALSE(store.Open(QStringLiteral("Software\\BrambleWare\\Marshfield\\Options")));

    // Without XDG_CONFIG_DIRS set in this test, the fixture's etc-xdg folder is the one searched.
    writeFile(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"), "[Other]\nLanguage=3\n");
    // The file now exists but has no Options section, so this key still does not open, while Other
    // does.
    EXPECT_FALSE(store.Open(QStringLiteral("Software\\BrambleWare\\Marshfield\\Options")));
    EXPECT_TRUE(store.Open(QStringLiteral("Software\\BrambleWare\\Marshfield\\Other")));

    // Even the store named writable, built with false as its second argument, cannot delete a key,
    // and the machine registry rejects a direct write.
    CSettingsStore writable(true, false);
    EXPECT_FALSE(writable.DeleteKey(QStringLiteral("Software\\BrambleWare\\Marshfield\\Other")));
    EXPECT_FALSE(Registry::machine().writeValue(QStringLiteral("Software\\BrambleWare\\Marshfield\\Other"),
                                                QStringLiteral("Language"), RegistryValue::fromInt(1)));
}

TEST_F(MachineTree, NumbersAreDecimalAsPeopleWriteThem)
{
    writeFile(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"),
              "[Options]\nLanguage=011\nHex=0x0b\nNegative=-5\nPlus=+7\nBig=4294967295\nTooBig=4294967296\n");
    CSettingsStore store(true, true);
    ASSERT_TRUE(store.Open(QStringLiteral("Software\\BrambleWare\\Marshfield\\Options")));
    // Read is strict where IniFile::leadingInteger is lenient. 011 is eleven, not octal, and hex
    // is rejected. 4294967295 (0xFFFFFFFF) comes back as -1, while one more does not fit in 32
    // bits and is rejected, leaving the value at -99.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"Language", 11}, {"Hex", std::nullopt}, {"Negative", -5}, {"Plus", 7}, {"Big", -1}, {"TooBig", std::nullopt},
    };
    for (const auto& [name, expected] : cases) {
        int value = -99;
        EXPECT_EQ(store.Read(QString::fromLatin1(name), value), expected.has_value()) << name;
        EXPECT_EQ(value, expected.value_or(-99)) << name;
    }
}

TEST_F(MachineTree, OnlyARegularFileOfSaneSizeIsRead)
{
    const QString conf = path(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"));
    QDir().mkpath(QFileInfo(conf).absolutePath());
    // Builds a fresh store each time, so every attempt reads the file anew.
    const auto opens = [] {
        CSettingsStore store(true, true);
        return store.Open(QStringLiteral("Software\\BrambleWare\\Marshfield\\Options"));
    };

    // A FIFO would block a plain read until somebody writes to it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(conf).constData(), 0600), 0);
    EXPECT_FALSE(opens());
    QFile::remove(conf);

    // A symbolic link to /dev/zero is not a regular file and would read without end.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), conf));
    EXPECT_FALSE(opens());
    QFile::remove(conf);

    // Valid settings followed by MaxFileSize comment bytes push the file past the limit, so the
    // whole file is refused, not just its tail.
    writeFile(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"),
              "[Options]\nLanguage=11\n" + QByteArray(IniFile::MaxFileSize, ';'));
    EXPECT_FALSE(opens());

    writeFile(QStringLiteral("etc-xdg/BrambleWare/Marshfield.conf"), "[Options]\nLanguage=11\n");
    EXPECT_TRUE(opens());
}
