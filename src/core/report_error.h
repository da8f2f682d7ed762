#pragma once

#include <QDate>
#include <QString>

namespace zugpost {

class Shell;

// How the user reaches support; part of every failure message.
extern const QString supportContactText;

// The log line for a failure on `date`: mm-dd-yyyy/description/procedure, without line end.
QString errorLogLine(const QDate& date, const QString& description, const QString& procedure);

// Appends the failure to "zgperror.log" in the current directory, then shows it. Never fails
// towards the caller: a log that cannot be written (or is a symbolic link) is skipped and the
// message still shown, without asking for the log.
void ReportError(Shell& shell, const QString& description, const QString& procedure);

} // namespace zugpost
