#include "mail/mail_send.h"

#include "core/whole_file.h"
#include "files/file_commands.h"
#include "mail/compose.h"
#include "mail/mail_program.h"
#include "mail/send_internet_mail.h"
#include "settings/mail_commands.h"

namespace zugpost {

namespace {

void tellProblem(Context& cx, const QString& text)
{
    cx.shell.messageBox(text, MsgIcon::Exclamation, MsgButtons::Ok);
}

// One record in the game file's quoted form. Written whole or not at all, so a failed write
// never leaves half a message behind for the mail program to pick up.
void writeMailFile(Context& cx, const QString& message)
{
    const QString& path = cx.game.mailOptions.mailFile;
    if (path.trimmed().isEmpty()) {
        tellProblem(cx, QStringLiteral("The mail could not be written: no mail file is named. "
                                       "Choose one in Mail Options."));
        return;
    }
    const QString reason = writeWholeFile(path, (u'"' + message + u'"' + kMailLineEnd).toUtf8());
    if (!reason.isEmpty())
        tellProblem(
            cx, QStringLiteral("The mail could not be written to \"%1\": %2").arg(path, reason));
}

void deliver(Context& cx, const QString& message)
{
    switch (cx.game.mailOptions.mailMethod) {
    case 0:
        SendInternetMail(cx, message);
        break;
    case 1:
        if (!cx.shell.setClipboardText(message))
            tellProblem(cx, QStringLiteral("The mail could not be copied to the clipboard."));
        break;
    case 2:
        writeMailFile(cx, message);
        break;
    case 3:
        sendWithMailProgram(cx, message);
        break;
    default:
        tellProblem(cx, QStringLiteral("Nothing was sent: the mail options name no known way "
                                       "of sending. Choose one in Mail Options."));
        break;
    }
}

void launchApplication(Context& cx)
{
    const QString& commandLine = cx.game.mailOptions.launchApp;
    if (commandLine.trimmed().isEmpty()) {
        tellProblem(cx, QStringLiteral("No application to start is named. "
                                       "Choose one in Mail Options."));
        return;
    }
    QString error;
    if (!cx.shell.startProgram(commandLine, &error)) {
        QString text =
            QStringLiteral("The application \"%1\" could not be started.").arg(commandLine);
        if (!error.isEmpty())
            text += QStringLiteral("\n\n") + error;
        tellProblem(cx, text);
    }
}

} // namespace

void mailSend(Context& cx)
{
    if (!cx.game.mailOptionsSet) {
        cx.shell.messageBox(QStringLiteral("Set your mail options before sending mail."),
                            MsgIcon::Information, MsgButtons::Ok);
        // Cancelling the options does not stop the send: it goes on with what the game holds.
        editMailOptions(cx);
    }
    // Without a server a send could only fail: the account is asked for first.
    if (cx.game.mailOptions.mailMethod == 0 && cx.game.mailSetup.smtpServer.trimmed().isEmpty()) {
        cx.shell.messageBox(QStringLiteral("Enter your mail account and its SMTP server before "
                                           "sending Internet mail."),
                            MsgIcon::Information, MsgButtons::Ok);
        if (!editMailSetup(cx) || cx.game.mailSetup.smtpServer.trimmed().isEmpty())
            return;
    }
    if (!ensureTitle(cx))
        return;

    // The close box keeps the previous note, and a previous Cancel Mail with it. A note of
    // exactly the words "cancel mail" cancels as the button does.
    const NoteAnswer answer = cx.shell.askNote();
    if (answer.choice == NoteAnswer::Choice::Send) {
        cx.game.noteText = answer.note;
        cx.game.mailCancelled = answer.note == QLatin1String("cancel mail");
    } else if (answer.choice == NoteAnswer::Choice::CancelMail) {
        cx.game.mailCancelled = true;
    }
    if (cx.game.mailCancelled)
        return;

    deliver(cx, composeMessage(cx));
    if (cx.game.mailOptions.launchAfterSend != 0)
        launchApplication(cx);
}

} // namespace zugpost
