#include "program/lifecycle.h"

#include "core/version.h"
#include "files/file_commands.h"
#include "files/new_game.h"
#include "settings/mail_settings.h"

#include <QCoreApplication>

namespace zugpost {

WindowValues startUp(Context& cx)
{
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

bool mayCloseWindow(Context& cx)
{
    return askToSaveChanges(
        cx, QCoreApplication::translate("Program", "Do you wish to save before exiting?"));
}

} // namespace zugpost
