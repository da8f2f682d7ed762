#include "program/lifecycle.h"

#include "core/version.h"
#include "files/file_commands.h"
#include "files/new_game.h"
#include "settings/mail_settings.h"

namespace zugpost {

void mainStartup(Context& cx)
{
    cx.game.record.moves.resize(1);
    cx.game.sideToMove = Side::White;
    cx.game.mailSetup = readMailSetup(cx.shell);
}

void Board_Load(Context& cx)
{
    newGame(cx);
    cx.screen.caption = QStringLiteral("Zugpost " ZUGPOST_VERSION);
}

bool Board_QueryUnload(Context& cx)
{
    return askToSaveChanges(cx, QStringLiteral("Do you wish to save before exiting?"));
}

} // namespace zugpost
