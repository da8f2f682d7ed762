#include "settings/mail_commands.h"

#include "settings/mail_settings.h"

namespace zugpost {

bool editMailSetup(Context& cx)
{
    // The file's values, not the variables: another running copy may have changed the file.
    const std::optional<MailSetupValues> confirmed =
        cx.shell.mailSetupDialog(readMailSetup(cx.shell));
    if (!confirmed)
        return false;
    writeMailSetup(cx.shell, *confirmed);
    cx.game.mailSetup = *confirmed;
    return true;
}

bool editMailOptions(Context& cx)
{
    MailOptionsValues initial;
    if (cx.game.mailOptionsSet) {
        initial = cx.game.record.mailOptions;
    } else {
        initial = readDefaultMailOptions(cx.shell);
        initial.mailTo.clear(); // the recipient is never a default
    }
    Shell& shell = cx.shell;
    const std::optional<MailOptionsValues> confirmed = cx.shell.mailOptionsDialog(
        initial, [&shell](const MailOptionsValues& v) { writeDefaultMailOptions(shell, v); });
    if (!confirmed)
        return false;
    cx.game.record.mailOptions = *confirmed;
    cx.game.mailOptionsSet = true;
    cx.game.mailOptionsFromFile = false; // seen and confirmed
    return true;
}

} // namespace zugpost
