#include "settings/mail_commands.h"

#include "settings/mail_settings.h"

#include <algorithm>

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

QString mailOptionsProblem(const MailOptionsValues& options)
{
    const QString& to = options.mailTo;
    if (to.isEmpty())
        return options.mailMethod == MailMethod::Smtp
                   ? QStringLiteral("Enter the recipient's mail address for Internet Mail.")
                   : QString();
    // Enough to catch a name or two addresses typed in; the server judges the rest.
    if (std::any_of(to.begin(), to.end(), [](QChar c) { return c.isSpace(); }))
        return QStringLiteral("The recipient \"%1\" is not a mail address: it holds a blank. "
                              "Enter one address, as name@example.org.")
            .arg(to);
    return QString();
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
    Shell& shell = cx.shell;
    const std::optional<MailOptionsValues> confirmed = cx.shell.mailOptionsDialog(
        {initial, heading,
         [&shell](const MailOptionsValues& v) { writeDefaultMailOptions(shell, v); },
         mailOptionsProblem});
    if (!confirmed)
        return false;
    cx.game.record.mailOptions = *confirmed;
    cx.game.mailOptionsSet = true;
    cx.game.mailOptionsFromFile = false; // seen and confirmed
    return true;
}

} // namespace zugpost
