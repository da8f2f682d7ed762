#include "files/new_game.h"

#include "core/board_setup.h"
#include "files/file_commands.h"

namespace zugpost {

void newGame(Context& cx)
{
    if (!SaveFirstPrompt(cx))
        return;
    new_board(cx);
    // Nothing of the last game's options may be sent with, or saved into, the new one: its
    // recipient, mail file and program. Its notation stays the way moves are recorded.
    const Notation notation = cx.game.mailOptions.notationStyle;
    cx.game.mailOptions = MailOptionsValues();
    cx.game.mailOptions.notationStyle = notation;
    cx.game.mailOptionsSet = false;
    cx.game.mailOptionsFromFile = false;
    cx.game.gamePath.clear();
    cx.screen.caption = QStringLiteral("Zugpost");
    cx.screen.title.clear();
    cx.game.sidePlayed = Side::White;
    cx.game.moves.resize(1);
    cx.screen.menuSaveEnabled = false;
}

} // namespace zugpost
