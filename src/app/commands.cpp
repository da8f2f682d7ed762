#include "app/commands.h"

#include "app/lifecycle.h"
#include "core/board_setup.h"
#include "files/file_commands.h"
#include "mail/mail_send.h"
#include "notation/move_list.h"
#include "notation/replay.h"
#include "rules/pickup.h"
#include "settings/mail_commands.h"

namespace zugpost {

void runCommand(Context& cx, Command command)
{
    if (cx.game.replaying != kFalse)
        return;
    // A piece left in the hand goes home first, so that no command sees its square empty
    // and no later time-out writes it into a position that the command rebuilt.
    if (cx.game.pieceInHand)
        DragTimeout(cx);
    switch (command) {
    case Command::New:
        menu_fn_Click(cx);
        break;
    case Command::Open:
        menu_fo_Click(cx);
        break;
    case Command::Save:
        menu_fs_Click(cx);
        break;
    case Command::SaveAs:
        menu_fa_Click(cx);
        break;
    case Command::MailSetup:
        menu_fm_Click(cx);
        break;
    case Command::MailSend:
        menu_fe_Click(cx);
        break;
    case Command::TakeBack:
        menu_et_Click(cx);
        break;
    case Command::MailOptions:
        menu_eo_Click(cx);
        break;
    case Command::CheckMark:
        cmdCheck_Click(cx);
        break;
    case Command::HelpContents:
        menu_hc_Click(cx);
        break;
    case Command::About:
        cx.shell.showAbout();
        break;
    case Command::Switch:
        SwitchSides(cx);
        break;
    case Command::Exit:
        break;
    }
}

} // namespace zugpost
