#include "core/report_error.h"

#include "core/shell.h"
#include "core/text_rules.h"

#include <QCoreApplication>
#include <QDate>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zugpost {

QString supportContactText()
{
    return QCoreApplication::translate("Core", "For help, write to support@zugpost.example with "
                                               "a short description of what you were doing.");
}

static const char kErrorLog[] = "zgperror.log";

// The log's names are data, read by support: never translated, as the log line's other fixed
// parts.
QString loggedName(LoggedProcedure procedure)
{
    switch (procedure) {
    case LoggedProcedure::StartUp:
        return QStringLiteral("main");
    case LoggedProcedure::Replay:
        return QStringLiteral("ReplayGame");
    case LoggedProcedure::Save:
        return QStringLiteral("SaveGame");
    case LoggedProcedure::Load:
        return QStringLiteral("LoadGame");
    case LoggedProcedure::ReadSettings:
        return QStringLiteral("GetProfile");
    case LoggedProcedure::WriteSettings:
        return QStringLiteral("WriteProfile");
    case LoggedProcedure::InternetMail:
        return QStringLiteral("SendInternetMail");
    case LoggedProcedure::PgnExport:
        return QStringLiteral("exportPgn");
    case LoggedProcedure::PgnImport:
        return QStringLiteral("importPgn");
    case LoggedProcedure::CheckMail:
        return QStringLiteral("CheckMail");
    }
    return QString();
}

QString errorLogLine(const QDate& date, const QString& description, const QString& procedure)
{
    // One failure must stay one line, whatever text the platform or a file handed us.
    return date.toString(QStringLiteral("MM-dd-yyyy")) + u'/' + withoutControls(description) +
           u'/' + withoutControls(procedure);
}

namespace {

// Appends one line to the log; false when it was not written whole. A symbolic link, a pipe or
// anything else that is not a plain file is left alone: the log could otherwise be aimed at
// another file, or block the report.
bool appendToLog(const QByteArray& line)
{
    const int fd = ::open(
        kErrorLog, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    struct stat info {};
    bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    qsizetype done = 0;
    while (written && done < line.size()) {
        const ssize_t n = ::write(fd, line.constData() + done, size_t(line.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        done += qMax<ssize_t>(n, 0);
    }
    ::close(fd);
    return written;
}

} // namespace

void reportError(Shell& shell, const QString& description, LoggedProcedure procedure)
{
    const bool logged = appendToLog(
        (errorLogLine(shell.today(), description, loggedName(procedure)) + QStringLiteral("\r\n"))
            .toUtf8());
    QString text = description + QStringLiteral(". ") + supportContactText();
    // Only a log that holds the failure is worth sending.
    if (logged)
        text +=
            QStringLiteral("  ") +
            QCoreApplication::translate("Core", "Please send the text contained in the file '%1'.")
                .arg(QLatin1String(kErrorLog));
    shell.messageBox(text, MsgIcon::Exclamation, MsgButtons::Ok);
}

} // namespace zugpost
