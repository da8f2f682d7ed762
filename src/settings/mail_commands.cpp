/*
 * Runs the two mail dialogs through the Shell and takes what they return into the settings file or
 * the game. Each edit function fills the dialog, stops on an empty result before changing
 * anything, and otherwise stores the confirmed values. The two problem functions judge values
 * without storing them and answer with a message, where empty text means acceptable;
 * editMailOptions hands mailOptionsProblem to its dialog as the check.
 */
#include "settings/mail_commands.h"

#include "core/mail_address.h"
#include "settings/mail_settings.h"

#include <QCoreApplication>

namespace zugpost {

bool editMailSetup(Context& cx)
{
    // The file's values, not the variables: another running copy may have changed the file.
    const std::optional<MailSetupValues> confirmed =
        cx.shell.mailSetupDialog(readMailSetup(cx.shell));
    if (!confirmed)
        return false;
    writeMailSetup(cx.shell, *confirmed);
    // The file and the running program must agree, so the confirmed values go to both.
    cx.game.mailSetup = *confirmed;
    return true;
}

bool editMailOptions(Context& cx, const QString& heading)
{
    MailOptionsValues initial;
    if (cx.game.mailOptionsSet) {
        initial = cx.game.record.mailOptions;
    } else {
        initial = readDefaultMailOptions(cx.shell);
        initial.mailTo.clear(); // the recipient is never a default
    }
    // The callback needs the shell alone. It writes the defaults to the settings file and leaves
    // the game's own options as they are.
    Shell& shell = cx.shell;
    const std::optional<MailOptionsValues> confirmed = cx.shell.mailOptionsDialog(
        {initial, heading, cx.game.recipientNote,
         [&shell](const MailOptionsValues& v) { writeDefaultMailOptions(shell, v); },
         mailOptionsProblem});
    if (!confirmed)
        return false;
    cx.game.record.mailOptions = *confirmed;
    cx.game.mailOptionsSet = true;
    cx.game.mailOptionsFromFile = false; // seen and confirmed
    cx.game.recipientNote.clear();
    return true;
}

QString mailSetupProblem(const MailSetupValues& values)
{
    const QString& address = values.userAddress;
    if (address.isEmpty() || isMailbox(address))
        return QString();
    return addressRefusal(QCoreApplication::translate("Settings", "The User Address"), address) +
           QCoreApplication::translate("Settings",
                                       " Enter your own address, such as name@example.org.");
}

QString mailOptionsProblem(const MailOptionsValues& values)
{
    // Without a recipient only Smtp is refused.
    const QString& address = values.mailTo;
    if (address.isEmpty())
        return values.mailMethod == MailMethod::Smtp
                   ? QCoreApplication::translate(
                         "Settings", "Enter the recipient's mail address for Internet Mail.")
                   : QString();
    if (!isMailbox(address))
        return addressRefusal(QCoreApplication::translate("Settings", "The recipient"), address) +
               QCoreApplication::translate("Settings",
                                           " Enter one address, such as name@example.org.");
    // Asked last, since mailProgramRefusal gets only an address already known to be one mailbox.
    return values.mailMethod == MailMethod::MailProgram ? mailProgramRefusal(address) : QString();
}

} // namespace zugpost
