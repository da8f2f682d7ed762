/*
 * Takes the program from its first values to the closing question. Start-up prepares the game and
 * returns the window's values, the load step begins a new game and sets the caption, and the
 * reminder writes to the status bar. They share the context alone.
 */
#include "program/lifecycle.h"

#include "core/version.h"
#include "files/file_commands.h"
#include "files/games_folder.h"
#include "files/new_game.h"
#include "settings/mail_settings.h"

#include <QCoreApplication>

namespace zugpost {

WindowValues startUp(Context& cx)
{
    // The chess layer reads rows from 1 on, so a single row 0 means no moves yet.
    cx.game.record.moves.resize(1);
    cx.game.sideToMove = Side::White;
    // One reading of the settings file: an unusable one is reported once.
    const StartSettings settings = readStartSettings(cx.shell);
    cx.game.mailSetup = settings.mail;
    return settings.window;
}

void windowLoaded(Context& cx)
{
    newGame(cx);
    cx.screen.caption = QStringLiteral("Zugpost " ZUGPOST_VERSION);
}

void remindOfDeadlines(Context& cx)
{
    constexpr int kReminderDays = 3;
    const QStringList due = gamesDueWithin(gamesFolder(cx.shell), cx.shell.now(), kReminderDays);
    if (due.isEmpty())
        return;
    const QString days = QString::number(kReminderDays);
    const QString titles = due.join(QStringLiteral(", "));
    // The arguments go in together, so a "%1" inside a game's title is not taken for a
    // placeholder.
    cx.screen.statusMessage =
        due.size() == 1
            ? QCoreApplication::translate("Program", "1 game needs a move within %1 days: %2")
                  .arg(days, titles)
            : QCoreApplication::translate("Program", "%1 games need a move within %2 days: %3")
                  .arg(QString::number(due.size()), days, titles);
}

bool mayCloseWindow(Context& cx)
{
    return askToSaveChanges(
        cx, QCoreApplication::translate("Program", "Do you wish to save before exiting?"));
}

} // namespace zugpost
