#pragma once

#include <QString>

// A small tmpfs mounted on a folder of a test, so that the test can fill it and then make it
// read-only or full, as a real file system would be. Mounting needs root (or CAP_SYS_ADMIN):
// where it cannot be done, isMounted() is false and the test skips with skipReason().
class ScratchMount {
public:
    // Creates `folder` when needed and mounts a tmpfs of `sizeKiB` on it.
    ScratchMount(const QString& folder, int sizeKiB = 1024);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool isMounted() const { return m_mounted; }
    QString skipReason() const;
    bool makeReadOnly();
    bool makeWritable();
    const QString& folder() const { return m_folder; }

private:
    bool remount(bool readOnly);

    QString m_folder;
    int m_sizeKiB;
    bool m_mounted = false;
    QString m_error;
};

// GTEST_SKIP()s the calling test when `mount` could not be made.
#define SKIP_UNLESS_MOUNTED(mount)                                                                                     \
    do {                                                                                                               \
        if (!(mount).isMounted())                                                                                      \
            GTEST_SKIP() << (mount).skipReason().toStdString();                                                        \
    } while (false)
