#include "files/new_game.h"

#include "core/board_setup.h"
#include "files/file_commands.h"

namespace zugpost {

bool askToSaveChanges(Context& cx, const QString& question)
{
    if (!cx.game.gameModified)
        return true;
    switch (cx.shell.messageBox(question, MsgIcon::Question, MsgButtons::YesNoCancel)) {
    case MsgAnswer::Cancel:
        return false;
    case MsgAnswer::Yes:
        // A cancelled Save As goes on; a failed save stops, or the game would be lost.
        return saveBeforeLeaving(cx) != SaveOutcome::Failed;
    default:
        return true;
    }
}

bool SaveFirstPrompt(Context& cx)
{
    return askToSaveChanges(cx, QStringLiteral("Do you wish to save first?"));
}

void newGame(Context& cx)
{
    if (!SaveFirstPrompt(cx))
        return;
    new_board(cx);
    cx.game.mailOptionsSet = false;
    cx.game.gamePath.clear();
    cx.screen.caption = QStringLiteral("Zugpost");
    cx.screen.title.clear();
    cx.game.boardFlipped = 0;
    cx.game.moves.resize(1);
    cx.screen.menuSaveEnabled = false;
}

} // namespace zugpost
