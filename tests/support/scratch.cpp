/*
 * Points the process's environment variables and working directory at a temporary folder and later
 * restores them. These belong to the whole process, so nested environments must end in reverse
 * order.
 */
#include "scratch.h"

#include <QDir>
#include <QFile>

namespace zugpost::test {

// The old values are read in the initialiser list, before the body overwrites them. "home" and
// "config" are created; "cache" is only named.
ScratchEnvironment::ScratchEnvironment()
    : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME")),
      m_oldCache(qgetenv("XDG_CACHE_HOME")), m_oldCwd(QDir::currentPath())
{
    QDir(m_dir.path()).mkpath(QStringLiteral("home"));
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    qputenv("HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", m_dir.filePath(QStringLiteral("cache")).toLocal8Bit());
    QDir::setCurrent(m_dir.path());
}

ScratchEnvironment::~ScratchEnvironment()
{
    // Must come first: the temporary folder is removed once this body ends, and the process should
    // not be standing in it.
    QDir::setCurrent(m_oldCwd);
    qputenv("HOME", m_oldHome);
    for (const auto& [name, old] :
         {std::pair{"XDG_CONFIG_HOME", m_oldConfig}, std::pair{"XDG_CACHE_HOME", m_oldCache}}) {
        // qgetenv gives a null array for a variable that was not set; writing that back would
        // leave it set but empty.
        if (old.isNull())
            qunsetenv(name);
        else
            qputenv(name, old);
    }
}

QString ScratchEnvironment::settingsFile() const
{
    return m_dir.filePath(QStringLiteral("config/zugpost/zugpost.ini"));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed open ends only this function; the calling test goes on, marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

} // namespace zugpost::test
