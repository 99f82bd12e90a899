/*
 * Checks KnownFolders::runtimeFolder. XDG_RUNTIME_DIR is used as given when it is writable. A
 * read-only one gives way to a private folder under the fixture's tmp/marshfield- path, and a
 * relative one to an absolute path; NamedLock still works in the fallback.
 */
#include "platform/KnownFolders.h"
#include "platform/NamedLock.h"

#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/ScratchMount.h"

#include <QFile>
#include <QFileInfo>

using RuntimeFolder = IsolatedEnvironment;

TEST_F(RuntimeFolder, AReadOnlyRuntimeFolderGivesWayToThePrivateFallback)
{
    ScratchMount runtime(path(QStringLiteral("ro-runtime")));
    // The test is skipped where a read-only mount cannot be made.
    SKIP_UNLESS_MOUNTED(runtime);
    ASSERT_TRUE(runtime.makeReadOnly());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.folder()));

    const QString folder = KnownFolders::runtimeFolder();
    EXPECT_NE(folder, runtime.folder());
    EXPECT_TRUE(folder.startsWith(path(QStringLiteral("tmp/marshfield-")))) << folder.toStdString();

    // The single-instance lock still works, so a second start still finds the first.
    NamedLock first(QStringLiteral("test-instance"));
    NamedLock second(QStringLiteral("test-instance"));
    ASSERT_TRUE(first.isUsable());
    EXPECT_TRUE(first.tryLock());
    EXPECT_FALSE(second.tryLock());
}

TEST_F(RuntimeFolder, AWritableRuntimeFolderIsUsedAsItIs)
{
    // The fixture points XDG_RUNTIME_DIR at its own runtime folder.
    EXPECT_EQ(KnownFolders::runtimeFolder(), path(QStringLiteral("runtime")));
    qputenv("XDG_RUNTIME_DIR", "relative/folder");
    EXPECT_TRUE(QFileInfo(KnownFolders::runtimeFolder()).isAbsolute());
}
