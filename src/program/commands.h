#pragma once

#include "core/context.h"

namespace zugpost {

// Every command of the main window's menus and buttons.
enum class Command {
    New,
    Open,
    Save,
    SaveAs,
    Games,
    ImportPgn,
    ExportPgn,
    CopyPgn,
    MailSetup,
    MailSend,
    CheckMail,
    Exit,
    TakeBack,
    PasteGame,
    MailOptions,
    CheckMark,
    HelpContents,
    About,
    Switch,
    MoveDates,
    Resign,
    OfferDraw,
    AcceptDraw,
    DeclineDraw,
    ClaimDraw,
    ClaimWinOnTime,
    TimeControl,
};

// Runs a command, never inside a replay. A piece stranded in the hand is put back first. Exit is
// left to the window, which closes itself.
void runCommand(Context& cx, Command command);

} // namespace zugpost
