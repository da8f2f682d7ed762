/*
 * Makes writing fail for lack of room, by one of two means: as root a 64 KB tmpfs is mounted on
 * the folder, otherwise the process's file size limit is lowered. The second means applies to each
 * file the process writes, wherever it is, not to the folder's total.
 */
#include "small_disk.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/mount.h>
#include <unistd.h>

namespace zugpost::test {

SmallDisk::SmallDisk(const QString& folder) : m_folder(folder)
{
    QDir().mkpath(folder);
    if (geteuid() == 0 &&
        mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0) {
        m_mounted = true;
        return;
    }
    if (getrlimit(RLIMIT_FSIZE, &m_oldLimit) == 0) {
        rlimit limit = m_oldLimit;
        limit.rlim_cur = 64 * 1024;
        // Only the soft limit drops, so it can be raised again later. A limit already below 64 KB
        // is left alone.
        if (m_oldLimit.rlim_cur >= limit.rlim_cur && setrlimit(RLIMIT_FSIZE, &limit) == 0) {
            // By default this signal kills the process; ignored, the write fails with an error
            // instead.
            m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
            m_limited = true;
        }
    }
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        umount2(m_folder.toLocal8Bit().constData(), MNT_DETACH);
    if (m_limited) {
        setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        std::signal(SIGXFSZ, m_oldSignal);
    }
}

void SmallDisk::fill()
{
    if (m_mounted) {
        QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'f');
        // The flush matters: QFile buffers, so a full disk might otherwise go unnoticed here.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return;
    }
    if (m_limited) {
        rlimit limit = m_oldLimit;
        // From here on a file can hold one byte.
        limit.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
}

} // namespace zugpost::test
