#pragma once

#include <QDate>
#include <QString>

namespace zugpost {

class Shell;

// The procedures whose failures the error log names. The names the log writes are data that
// whoever helps the user reads, so they stay as they are whatever the code is called.
enum class LoggedProcedure {
    StartUp,       // main
    Replay,        // replayGame
    Save,          // saveGame
    Load,          // loadGame
    ReadSettings,  // readSetting, readSettings
    WriteSettings, // writeSetting, writeSettings
    InternetMail,  // sendInternetMail
    PgnExport,     // exportPgn
    PgnImport,     // importPgn
    CheckMail,     // finishMailCheck
};

// The name the log writes for a procedure.
QString loggedName(LoggedProcedure procedure);

// How the user reaches support; part of every failure message.
QString supportContactText();

// The log line for a failure on `date`: mm-dd-yyyy/description/procedure, without line end.
QString errorLogLine(const QDate& date, const QString& description, const QString& procedure);

// Appends the failure to "zgperror.log" in the current directory, then shows it. Never fails
// towards the caller: a log that cannot be written (or is a symbolic link) is skipped and the
// message still shown, without asking for the log.
void reportError(Shell& shell, const QString& description, LoggedProcedure procedure);

} // namespace zugpost
