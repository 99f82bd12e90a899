/*
 * Mounts a tmpfs of the requested size on the folder in the constructor, recording the error text
 * when mounting fails so that skipReason can show it. makeReadOnly and makeWritable remount with
 * the same size and mode, changing only the read-only flag, and return false when nothing was
 * mounted. The destructor detaches the mount only if it was made.
 */
#include "ScratchMount.h"

#include "platform/SystemError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/mount.h>

ScratchMount::ScratchMount(const QString& folder, int sizeKiB)
    : m_folder(folder)
    , m_sizeKiB(sizeKiB)
{
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(sizeKiB) + "k,mode=0755";
    if (::mount("marshfield-test", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) == 0)
        m_mounted = true;
    else
        m_error = systemErrorText(errno);
}

ScratchMount::~ScratchMount()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

QString ScratchMount::skipReason() const
{
    return QStringLiteral("a file system cannot be mounted here (%1); this test needs root").arg(m_error);
}

bool ScratchMount::remount(bool readOnly)
{
    if (!m_mounted)
        return false;
    const QByteArray options = "size=" + QByteArray::number(m_sizeKiB) + "k,mode=0755";
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    return ::mount("marshfield-test", QFile::encodeName(m_folder).constData(), "tmpfs", flags, options.constData()) ==
           0;
}

bool ScratchMount::makeReadOnly()
{
    return remount(true);
}

bool ScratchMount::makeWritable()
{
    return remount(false);
}
