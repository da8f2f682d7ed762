/*
 * Keeps a fuzz run off the desktop and out of the user's files. Message boxes get fixed answers
 * and program starts are refused, while the environment and working directory move to a temporary
 * directory. Relative path arguments must be made absolute before that move, as they resolve
 * against the current directory.
 */
#include "quiet_shell.h"

#include <QDir>
#include <cstdlib>
#include <string>
#include <vector>

namespace zugpost::fuzz {

MsgAnswer QuietShell::messageBox(const QString&, MsgIcon, MsgButtons buttons, const QString&,
                                 const QString&)
{
    ++messageCount;
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
}

bool QuietShell::startProgram(const QString&, QString* error)
{
    // A fuzz input must never start anything.
    if (error)
        *error = QStringLiteral("not started");
    return false;
}

// Must run before the settings path is looked up; the directory is removed with this object.
ScratchHome::ScratchHome()
{
    if (!m_dir.isValid())
        std::abort();
    QDir(m_dir.path()).mkpath(QStringLiteral("config/zugpost"));
    qputenv("HOME", m_dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QDir::setCurrent(m_dir.path());
}

void makePathArgumentsAbsolute(int* argc, char*** argv)
{
    // Static, because *argv still points into these strings after the return.
    static std::vector<std::string> texts;
    static std::vector<char*> pointers;
    texts.assign(*argv, *argv + *argc);
    for (size_t i = 1; i < texts.size(); ++i) {
        std::string& arg = texts[i];
        for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
            const std::string prefix(flag);
            if (arg.rfind(prefix, 0) == 0 && arg.size() > prefix.size())
                arg = prefix +
                      QDir::current()
                          .absoluteFilePath(QString::fromStdString(arg.substr(prefix.size())))
                          .toStdString() +
                      (arg.back() == '/' ? "/" : "");
        }
        // Run from /work, "corpus" becomes "/work/corpus"; other options stay untouched.
        if (!arg.empty() && arg[0] != '-')
            arg = QDir::current().absoluteFilePath(QString::fromStdString(arg)).toStdString();
    }
    // Collected only now, since the assignments above can move a string's buffer.
    pointers.clear();
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    *argv = pointers.data();
}

} // namespace zugpost::fuzz
