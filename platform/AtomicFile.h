#pragma once

#include <QByteArray>
#include <QString>

struct AtomicWriteResult {
    enum Stage {
        Done,
        ExistingFileProtected, // the file at the path has no write permission and was left alone
        WriteFailed,           // creating, writing, flushing or renaming the new file failed
    };
    Stage stage = Done;
    int errorNumber = 0;

    bool ok() const { return stage == Done; }
};

// Writes a whole file so that the file at `path` is either the old one or the complete new one,
// never a part: the bytes go to a new file in the same folder, are flushed to disk, and then take
// the old file's place. A symbolic link is written through: the file it leads to is replaced, the
// link stays (but another user's link in a shared folder such as /tmp is refused). A character
// device or a FIFO (/dev/null, /dev/stdout, a pipe's end) is written to as it is; any other kind of
// file (a folder, a disk) is refused. An existing file without write permission is left alone: the
// user protected it.
AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes);
