/*
 * Carries out the commands of the main window by passing each one to the function that does the
 * work. A running replay blocks every command. Otherwise the shared steps come first, a held piece
 * put back and the old status message cleared, and then one case of the switch runs. The commands
 * work on the same context, which holds the game, the screen and the shell.
 */
#include "program/commands.h"

#include "core/board_setup.h"
#include "files/file_commands.h"
#include "files/new_game.h"
#include "files/pgn_commands.h"
#include "mail/inbox.h"
#include "mail/mail_send.h"
#include "notation/endings.h"
#include "notation/move_list.h"
#include "notation/pickup.h"
#include "notation/replay.h"
#include "program/help.h"
#include "settings/mail_commands.h"

namespace zugpost {

void runCommand(Context& cx, Command command)
{
    if (cx.interaction.replay.running)
        return;
    // A piece left in the hand goes home first, so that no command sees its square empty
    // and no later time-out writes it into a position that the command rebuilt.
    if (cx.interaction.hand.holding)
        putHeldPieceBack(cx);
    // Cleared before the switch, so that a message set by the command itself stays on the screen.
    cx.screen.statusMessage.clear();
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new command left out here.
    switch (command) {
    case Command::New:
        newGame(cx);
        break;
    case Command::Open:
        openGame(cx);
        break;
    case Command::Save:
        save(cx);
        break;
    case Command::SaveAs:
        saveAs(cx);
        break;
    case Command::Games:
        showGames(cx);
        break;
    case Command::ImportPgn:
        importPgn(cx);
        break;
    case Command::ExportPgn:
        exportPgn(cx);
        break;
    case Command::CopyPgn:
        copyPgn(cx);
        break;
    case Command::PasteGame:
        pasteGame(cx);
        break;
    case Command::MailSetup:
        editMailSetup(cx);
        break;
    case Command::MailSend:
        mailSend(cx);
        break;
    case Command::CheckMail:
        checkMail(cx);
        break;
    case Command::TakeBack:
        takeBack(cx);
        break;
    case Command::MailOptions:
        editMailOptions(cx);
        break;
    case Command::CheckMark:
        toggleCheckMark(cx);
        break;
    case Command::HelpContents:
        showHelp(cx);
        break;
    case Command::About:
        cx.shell.showAbout();
        break;
    case Command::Switch:
        turnBoard(cx);
        break;
    case Command::MoveDates:
        // The flag flips before the list is filled again, so the refill runs with the new setting
        // in place.
        cx.screen.showMoveDates = !cx.screen.showMoveDates;
        fillMoveList(cx);
        break;
    // Resigning and accepting end the game: the opponent hears of it at once.
    case Command::Resign:
        // A false result means no mail goes out; the same holds for accepting a draw.
        if (resign(cx))
            mailSend(cx);
        break;
    case Command::AcceptDraw:
        if (acceptDraw(cx))
            mailSend(cx);
        break;
    case Command::OfferDraw:
        offerDraw(cx);
        break;
    case Command::DeclineDraw:
        declineDraw(cx);
        break;
    case Command::ClaimDraw:
        claimDraw(cx);
        break;
    case Command::ClaimWinOnTime:
        claimWinOnTime(cx);
        break;
    case Command::TimeControl:
        editTimeControl(cx);
        break;
    case Command::Exit:
        break;
    }
}

} // namespace zugpost
