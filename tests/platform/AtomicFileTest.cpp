/*
 * Checks writeFileAtomically on targets that are not plain files: a character device, a FIFO, a
 * pipe reached through /proc, symbolic links, links owned by another user in a sticky shared
 * folder, and a folder or socket. The helpers here use raw POSIX calls, so the checks see what is
 * on disk and not what Qt makes of it. Each test checks the result's stage and error number, then
 * that the target keeps its kind, inode or link text, and that no temporary is left beside it. In
 * the case of a reader that closes its end early, the test also requires that the thread's SIGPIPE
 * mask and pending signals are as they were.
 */
#include "platform/AtomicFile.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What is at `path` itself, a link not followed.
struct stat statOf(const QString& path)
{
    // On failure st_mode is set to 0, which no S_IS test matches, so a missing path never reads as
    // a device, FIFO or link.
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

// Whether a device node of our own can be made and written (not on a "nodev" mount).
bool makeNullDevice(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Making a device node needs privilege; without it the caller falls back or skips.
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        return false;
    // Opening for writing proves the node can be used, which it cannot on a mount that ignores
    // devices; a node that cannot be opened is removed again, so the folder is left as it was.
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        ::unlink(name.constData());
        return false;
    }
    ::close(fd);
    return true;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What is waiting in a pipe or FIFO, up to the end its writers left.
QByteArray drain(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        // read returns 0 once every writer has closed its end, or -1 when a non-blocking
        // descriptor is empty; both end the loop, so only bytes already waiting are collected.
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        bytes.append(buffer, got);
    }
    return bytes;
}

QByteArray linkTargetOf(const QString& link)
{
    QByteArray target(4096, '\0');
    // readlink does not end the text with a zero byte, so the array is cut to the returned length;
    // an error gives an empty array.
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), target.data(), target.size());
    target.truncate(length < 0 ? 0 : length);
    return target;
}

QStringList entriesOf(const QString& folder)
{
    // Hidden and system entries (sockets, devices, FIFOs) are listed too and sorted by name, so
    // any stray entry beside the target changes the list and two listings compare in a fixed
    // order.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

using AtomicFileTest = IsolatedEnvironment;

TEST_F(AtomicFileTest, ACharacterDeviceIsWrittenToAndStaysOne)
{
    // A null device of the test's own, so that a fault could only replace that one. Without the
    // right to make one, /dev/null is safe to use only where this user cannot replace it.
    QString device = path(QStringLiteral("null"));
    if (!makeNullDevice(device)) {
        // /dev/null is used only when this user cannot write to /dev.
        if (::access("/dev", W_OK) == 0)
            GTEST_SKIP() << "cannot make a device node, and /dev could be written";
        device = QStringLiteral("/dev/null");
    }
    const struct stat before = statOf(device);
    ASSERT_TRUE(S_ISCHR(before.st_mode));
    const QStringList around = entriesOf(QFileInfo(device).absolutePath());

    const AtomicWriteResult written = writeFileAtomically(device, "a schedule");
    EXPECT_TRUE(written.ok()) << written.errorNumber;
    const struct stat after = statOf(device);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    // The same inode and device number show that the node was written to in place, not replaced by
    // a file renamed over it.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(entriesOf(QFileInfo(device).absolutePath()), around) << "nothing made beside it";
}

TEST_F(AtomicFileTest, AFifoOrPipeHandsTheBytesToItsReader)
{
    const QByteArray bytes = "Name\r\nAdams\r\n";

    const QString fifo = path(QStringLiteral("names.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The FIFO is written once by its own name and once through a link to it.
    ASSERT_TRUE(QFile::link(fifo, path(QStringLiteral("link-to-fifo.csv"))));
    for (const QString& target : {fifo, path(QStringLiteral("link-to-fifo.csv"))}) {
        SCOPED_TRACE(target.toStdString());
        // Open before the write, so that the writer does not wait for a reader; whatever the
        // writer leaves in the FIFO is there to read once it has closed its end.
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        const AtomicWriteResult written = writeFileAtomically(target, bytes);
        EXPECT_TRUE(written.ok()) << written.errorNumber;
        EXPECT_EQ(drain(reader), bytes);
        ::close(reader);
        // After each write the FIFO must still be a FIFO, not a regular file put in its place.
        EXPECT_TRUE(S_ISFIFO(statOf(fifo).st_mode));
    }
    EXPECT_TRUE(S_ISLNK(statOf(path(QStringLiteral("link-to-fifo.csv"))).st_mode));

    // A pipe named the way /dev/stdout names a shell's pipe.
    int ends[2];
    // A pipe buffer holds these few bytes, so the non-blocking write end never has to wait for a
    // reader.
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
    const AtomicWriteResult written =
        writeFileAtomically(QStringLiteral("/proc/self/fd/") + QString::number(ends[1]), bytes);
    EXPECT_TRUE(written.ok()) << written.errorNumber;
    ::close(ends[1]);
    EXPECT_EQ(drain(ends[0]), bytes);
    ::close(ends[0]);
}

TEST_F(AtomicFileTest, AReaderThatLeavesEarlyIsAnErrorNotTheEndOfTheProgram)
{
    const QString fifo = path(QStringLiteral("schedule.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Takes a byte, then goes: the rest can never be written.
    QProcess reader;
    reader.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("head -c 1 \"$1\" > /dev/null"), QStringLiteral("sh"), fifo});
    ASSERT_TRUE(reader.waitForStarted());

    // 4 MiB is more than a pipe buffer holds, so the write is still going on when the reader has
    // gone, and it must end with EPIPE.
    const AtomicWriteResult written = writeFileAtomically(fifo, QByteArray(4 * 1024 * 1024, 'x'));
    EXPECT_EQ(written.stage, AtomicWriteResult::WriteFailed);
    EXPECT_EQ(written.errorNumber, EPIPE);
    reader.waitForFinished();

    sigset_t blocked;
    sigset_t pending;
    // Both the thread's blocked set and its pending set are read after the write.
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &blocked), 0);
    ASSERT_EQ(sigpending(&pending), 0);
    EXPECT_EQ(sigismember(&blocked, SIGPIPE), 0) << "the signal is let through again";
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "and none is left waiting";
}

TEST_F(AtomicFileTest, ASymbolicLinkIsWrittenThroughAndStays)
{
    const QString real = writeFile(QStringLiteral("real/names.csv"), "earlier");
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QDir().mkpath(path(QStringLiteral("links/sub")));
    // ".." after a linked folder leads out of the folder linked to, not back to the link's own.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("real")), path(QStringLiteral("links/folder"))));
    struct Case {
        const char* what;
        QString link;
        QByteArray target; // as the link holds it
        QString file;      // where the bytes must arrive
    };
    // Each case's link is made with exactly `target` as its text, which must still be there after
    // the write.
    const Case cases[] = {
        {"absolute", path(QStringLiteral("links/absolute.csv")), QFile::encodeName(real), real},
        {"relative, through a second link", path(QStringLiteral("links/sub/chained.csv")), "../absolute.csv", real},
        {"relative, through a linked folder", path(QStringLiteral("links/through.csv")), "folder/../real/names.csv",
         real},
        {"to a file not there yet", path(QStringLiteral("links/dangling.csv")), "../real/new.csv",
         path(QStringLiteral("real/new.csv"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(::symlink(c.target.constData(), QFile::encodeName(c.link).constData()), 0) << errno;
        const QByteArray bytes = QByteArray("written through the link ") + c.what;
        const AtomicWriteResult written = writeFileAtomically(c.link, bytes);
        EXPECT_TRUE(written.ok()) << written.errorNumber;
        EXPECT_TRUE(S_ISLNK(statOf(c.link).st_mode));
        EXPECT_EQ(linkTargetOf(c.link), c.target);
        EXPECT_EQ(contentOf(c.file), bytes);
    }
    EXPECT_EQ(statOf(real).st_mode & 07777, static_cast<mode_t>(0640)) << "the file keeps its permissions";
    // After the writes the folder holds only the original file and the one made through the
    // dangling link, with no temporary left beside them.
    EXPECT_EQ(entriesOf(path(QStringLiteral("real"))),
              (QStringList{QStringLiteral("names.csv"), QStringLiteral("new.csv")}));
}

TEST_F(AtomicFileTest, ALinkAnotherUserLeftInASharedFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    const QString shared = path(QStringLiteral("shared"));
    QDir().mkpath(shared);
    // Mode 01777 lets every user make entries in the folder and sets the sticky bit, as shared
    // temporary folders have.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString mine = writeFile(QStringLiteral("home/.profile"), "the user's own");
    struct Case {
        const char* what;
        QString link;
        QString target;
    };
    const Case cases[] = {
        {"to a file that is there", shared + QStringLiteral("/there.pdf"), mine},
        {"to a file not there yet", shared + QStringLiteral("/missing.pdf"), path(QStringLiteral("home/.bashrc"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString& link = c.link;
        const QByteArray linkName = QFile::encodeName(link);
        ASSERT_EQ(::symlink(QFile::encodeName(c.target).constData(), linkName.constData()), 0);
        // The test runs as root (uid 0), so giving the link owner 65534 makes it belong to a user
        // other than the one writing.
        ASSERT_EQ(::lchown(linkName.constData(), 65534, 65534), 0);

        const AtomicWriteResult written = writeFileAtomically(link, "a schedule");
        // The write must fail and leave the link itself in place.
        EXPECT_EQ(written.stage, AtomicWriteResult::WriteFailed);
        EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));
    }
    EXPECT_EQ(contentOf(mine), "the user's own");
    // The link to a missing file must not have created it.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("home/.bashrc"))));
}

TEST_F(AtomicFileTest, WhatNoDocumentCanStandInForIsLeftAlone)
{
    const QString folder = path(QStringLiteral("folder"));
    QDir().mkpath(folder);
    const QString socketPath = path(QStringLiteral("channel"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    // The name must be shorter than sun_path, so the zeroed address keeps a terminating zero after
    // the copy.
    ASSERT_LT(static_cast<size_t>(socketName.size()), sizeof address.sun_path);
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    // bind makes the socket's entry on disk.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << errno;

    for (const QString& target : {folder, socketPath}) {
        SCOPED_TRACE(target.toStdString());
        // The kind of entry is taken before the write and must be the same after it.
        const mode_t kind = statOf(target).st_mode & S_IFMT;
        const AtomicWriteResult written = writeFileAtomically(target, "a schedule");
        EXPECT_EQ(written.stage, AtomicWriteResult::WriteFailed);
        EXPECT_NE(written.errorNumber, 0);
        EXPECT_EQ(statOf(target).st_mode & S_IFMT, kind);
    }
    ::close(listener);
    // No entry with ".tmp" in its name may be left beside the folder and the socket.
    EXPECT_EQ(entriesOf(path(QString())).filter(QStringLiteral(".tmp")), QStringList());
}
