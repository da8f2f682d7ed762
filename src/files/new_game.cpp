#include "files/new_game.h"

#include "core/board_setup.h"
#include "files/file_commands.h"

namespace zugpost {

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
