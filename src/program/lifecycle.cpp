#include "program/lifecycle.h"

#include "core/version.h"
#include "files/file_commands.h"
#include "files/new_game.h"
#include "settings/mail_settings.h"

namespace zugpost {

void startUp(Context& cx)
{
    cx.game.record.moves.resize(1);
    cx.game.sideToMove = Side::White;
    cx.game.mailSetup = readMailSetup(cx.shell);
}

void windowLoaded(Context& cx)
{
    newGame(cx);
    cx.screen.caption = QStringLiteral("Zugpost " ZUGPOST_VERSION);
}

bool mayCloseWindow(Context& cx)
{
    return askToSaveChanges(cx, QStringLiteral("Do you wish to save before exiting?"));
}

} // namespace zugpost
