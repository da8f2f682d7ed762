#include "files/new_game.h"

#include "core/board_setup.h"
#include "files/file_commands.h"

namespace zugpost {

void newGame(Context& cx)
{
    if (!askToSaveFirst(cx))
        return;
    setUpBoard(cx);
    // Nothing of the last game's options may be sent with, or saved into, the new one: its
    // recipient, mail file and program. Its notation stays the way moves are recorded.
    GameRecord& record = cx.game.record;
    const Notation notation = record.mailOptions.notationStyle;
    record.mailOptions = MailOptionsValues();
    record.mailOptions.notationStyle = notation;
    cx.game.mailOptionsSet = false;
    cx.game.mailOptionsFromFile = false;
    cx.game.recipientNote.clear();
    cx.game.opponentName.clear();
    cx.game.gamePath.clear();
    cx.screen.caption = QStringLiteral("Zugpost");
    record.title.clear();
    record.sidePlayed = Side::White;
    record.moves.resize(1);
    record.result.reset();
    record.drawOffer.reset();
    record.timeControl = TimeControl();
    cx.screen.menuSaveEnabled = false;
}

} // namespace zugpost
