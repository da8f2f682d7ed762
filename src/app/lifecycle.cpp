#include "app/lifecycle.h"

#include "core/board_setup.h"
#include "files/file_commands.h"
#include "settings/mail_settings.h"

namespace zugpost {

void mainStartup(Context& cx)
{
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
    if (cx.game.gameModified == kFalse)
        return true;
    switch (cx.shell.messageBox(QStringLiteral("Do you wish to save before exiting?"),
                                MsgIcon::Question, MsgButtons::YesNoCancel)) {
    case MsgAnswer::Cancel:
        return false;
    case MsgAnswer::Yes:
        // A cancelled Save As ends the program; a failed save keeps the window open, so that
        // the game is not lost after the failure was reported.
        return saveBeforeLeaving(cx) != SaveOutcome::Failed;
    default:
        return true;
    }
}

void menu_hc_Click(Context& cx)
{
    cx.shell.showHelpContents(QStringLiteral("zugpost.hlp"));
}

} // namespace zugpost
