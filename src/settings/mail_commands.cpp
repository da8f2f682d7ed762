#include "settings/mail_commands.h"

#include "settings/mail_settings.h"

namespace zugpost {

namespace {

MailOptionsValues gameMailOptions(const Game& game)
{
    MailOptionsValues v;
    v.method = game.mailMethod;
    v.mailTo = game.mailTo;
    v.file = game.mailFile;
    v.launch = game.launchAfterSend;
    v.app = game.launchApp;
    v.moveList = game.includeMoveList;
    v.charBoard = game.includeBoard;
    v.data = game.includeData;
    v.notation = game.notationStyle;
    return v;
}

void setGameMailOptions(Game& game, const MailOptionsValues& v)
{
    game.mailMethod = v.method;
    game.notationStyle = v.notation;
    game.mailTo = v.mailTo;
    game.mailFile = v.file;
    game.launchAfterSend = v.launch;
    game.launchApp = v.app;
    game.includeMoveList = v.moveList;
    game.includeBoard = v.charBoard;
    game.includeData = v.data;
}

} // namespace

void menu_fm_Click(Context& cx)
{
    // The file's values, not the variables: another running copy may have changed the file.
    const std::optional<MailSetupValues> confirmed =
        cx.shell.mailSetupDialog(readMailSetup(cx.shell));
    if (!confirmed)
        return;
    writeMailSetup(cx.shell, *confirmed);
    applyMailSetup(cx.game, *confirmed);
}

void menu_eo_Click(Context& cx)
{
    MailOptionsValues initial;
    if (cx.game.mailOptionsSet != kFalse) {
        initial = gameMailOptions(cx.game);
    } else {
        initial = readDefaultMailOptions(cx.shell);
        initial.mailTo.clear(); // the recipient is never a default
    }
    Shell& shell = cx.shell;
    const std::optional<MailOptionsValues> confirmed = cx.shell.mailOptionsDialog(
        initial, [&shell](const MailOptionsValues& v) { writeDefaultMailOptions(shell, v); });
    if (!confirmed)
        return;
    setGameMailOptions(cx.game, *confirmed);
    cx.game.mailOptionsSet = kTrue;
}

} // namespace zugpost
