/*
 * Handles start-up, loading of the board, the question before exit and the call for help, all
 * through the shared Context.
 */
#include "app/lifecycle.h"

#include "core/board_setup.h"
#include "settings/mail_settings.h"

namespace zugpost {

void mainStartup(Context& cx)
{
    // Leaves one entry in the move list, whatever it held.
    cx.game.moves.resize(1);
    cx.game.sideToMove = 0;
    applyMailSetup(cx.game, readMailSetup(cx.shell));
}

void Board_Load(Context& cx)
{
    menu_fn_Click(cx);
    cx.screen.caption = QStringLiteral("Zugpost 2.1");
}

bool Board_QueryUnload(Context& cx)
{
    return askToSaveChanges(cx, QStringLiteral("Do you wish to save before exiting?"));
}

void menu_hc_Click(Context& cx)
{
    cx.shell.showHelpContents(QStringLiteral("zugpost.hlp"));
}

} // namespace zugpost
