#include "quiet_shell.h"

#include <QDir>
#include <cstdlib>

namespace zugpost::fuzz
{

MsgAnswer QuietShell::messageBox(const QString&, MsgIcon, MsgButtons buttons)
{
    ++messageCount;
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
}

QString QuietShell::askPromotion(qint16 sideToMove)
{
    return sideToMove ? QStringLiteral("Q") : QStringLiteral("q");
}

bool QuietShell::startProgram(const QString&, QString* error)
{
    // A fuzz input must never start anything.
    if (error)
        *error = QStringLiteral("not started");
    return false;
}

ScratchHome::ScratchHome()
{
    if (!m_dir.isValid())
        std::abort();
    QDir(m_dir.path()).mkpath(QStringLiteral("config/zugpost"));
    qputenv("HOME", m_dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QDir::setCurrent(m_dir.path());
}

} // namespace zugpost::fuzz
