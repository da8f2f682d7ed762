#include "mail/mail_send.h"

#include "core/whole_file.h"
#include "files/file_commands.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "files/games_folder.h"
#include "mail/compose.h"
#include "mail/mail_program.h"
#include "mail/send_internet_mail.h"
#include "settings/mail_commands.h"
#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zugpost {

namespace {

void tellProblem(Context& cx, const QString& text)
{
    cx.shell.messageBox(text, MsgIcon::Exclamation, MsgButtons::Ok);
}

// The file a path names in the end, for telling two names of one file apart.
QString resolved(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Why the mail file must never be written, or empty text. The name may come from a received
// game, so it must not overwrite a game or the settings, whose next reading would then take
// whatever the message holds.
QString forbiddenTarget(const Context& cx, const QString& path)
{
    const QString target = resolved(path);
    if (!cx.game.gamePath.isEmpty() && target == resolved(cx.game.gamePath))
        return QCoreApplication::translate("Mail", "it is the file of this game");
    if (target == resolved(settingsFilePath()))
        return QCoreApplication::translate("Mail", "it is the settings file of Zugpost");
    const PlainFileReading start =
        readPlainFile(path, kGameFileStartMarker.size() + 2, /*cutAtLimit=*/true);
    if (startsAsGameFile(start.bytes))
        return QCoreApplication::translate("Mail", "it holds a game");
    return QString();
}

// One record in the game file's quoted form. Written whole or not at all, so a failed write
// never leaves half a message behind for the mail program to pick up. An existing file is
// replaced without a question only when it looks like such a record (it starts with a double
// quote); anything else could be a file of the user's that a received game aims at.
SendOutcome writeMailFile(Context& cx, const QString& message)
{
    const QString& path = cx.game.record.mailOptions.mailFile;
    if (path.trimmed().isEmpty()) {
        tellProblem(cx, QCoreApplication::translate(
                            "Mail", "The mail could not be written: no mail file is named. "
                                    "Choose one in Mail Options."));
        return SendOutcome::Failed;
    }
    const QString forbidden = forbiddenTarget(cx, path);
    if (!forbidden.isEmpty()) {
        tellProblem(cx, QCoreApplication::translate(
                            "Mail", "The mail was not written to \"%1\": %2. Choose another "
                                    "mail file in Mail Options.")
                            .arg(QFileInfo(path).absoluteFilePath(), forbidden));
        return SendOutcome::Failed;
    }
    const QFileInfo info(path);
    if (info.exists() && info.isFile()) {
        const PlainFileReading start = readPlainFile(path, 1, /*cutAtLimit=*/true);
        if (start.failure.isEmpty() && !start.bytes.startsWith('"') &&
            cx.shell.messageBox(QCoreApplication::translate(
                                    "Mail", "The file \"%1\" already exists and does not look "
                                            "like a mail written by Zugpost.\n\nReplace it "
                                            "with this mail?")
                                    .arg(info.absoluteFilePath()),
                                MsgIcon::Question, MsgButtons::YesNoDefaultNo) != MsgAnswer::Yes)
            return SendOutcome::Cancelled;
    } else if (info.exists() && !info.isDir()) {
        tellProblem(cx, QCoreApplication::translate(
                            "Mail", "The mail was not written to \"%1\": it is not a plain "
                                    "file.")
                            .arg(info.absoluteFilePath()));
        return SendOutcome::Failed;
    }
    const QString reason = writeWholeFile(path, (u'"' + message + u'"' + kMailLineEnd).toUtf8());
    if (!reason.isEmpty()) {
        tellProblem(
            cx, QCoreApplication::translate("Mail", "The mail could not be written to \"%1\": %2")
                    .arg(path, reason));
        return SendOutcome::Failed;
    }
    tellSent(cx, QCoreApplication::translate("Mail", "The mail was written to %1.")
                     .arg(info.absoluteFilePath()));
    return SendOutcome::Sent;
}

SendOutcome deliver(Context& cx, const QString& message)
{
    switch (cx.game.record.mailOptions.mailMethod) {
    case MailMethod::Smtp:
        return sendInternetMail(cx, message);
    case MailMethod::Clipboard:
        // CR LF pasted into a terminal's editor or mail client doubles every line.
        if (cx.shell.setClipboardText(withLineFeeds(message))) {
            tellSent(cx, QCoreApplication::translate(
                             "Mail", "The mail is on the clipboard: paste it into your mail "
                                     "program."));
            return SendOutcome::Sent;
        }
        tellProblem(cx, QCoreApplication::translate(
                            "Mail", "The mail could not be copied to the clipboard."));
        return SendOutcome::Failed;
    case MailMethod::File:
        return writeMailFile(cx, message);
    case MailMethod::MailProgram:
        return sendWithMailProgram(cx, message);
    }
    return SendOutcome::Failed;
}

void launchApplication(Context& cx)
{
    const QString& commandLine = cx.game.record.mailOptions.launchApp;
    if (commandLine.trimmed().isEmpty()) {
        tellProblem(cx, QCoreApplication::translate("Mail", "No application to start is named. "
                                                            "Choose one in Mail Options."));
        return;
    }
    QString error;
    if (!cx.shell.startProgram(commandLine, &error)) {
        QString text =
            QCoreApplication::translate("Mail", "The application \"%1\" could not be started.")
                .arg(commandLine);
        if (!error.isEmpty())
            text += QStringLiteral("\n\n") + error;
        tellProblem(cx, text);
    }
}

// A game sent is saved into its file, as Save does, so that the games folder says whose move it
// is and no save question follows; a game without a file gets one in the games folder, named
// after its title. A failed save is reported as Save reports it, and the game stays unsaved.
void saveSentGame(Context& cx)
{
    // Through Save: a file that someone else wrote since is not overwritten unasked.
    if (!cx.game.gamePath.isEmpty()) {
        save(cx);
        return;
    }
    const QString folder = gamesFolder(cx.shell);
    if (!folder.isEmpty())
        saveGame(cx, newGameFilePath(folder, cx.game.record.title));
}

// Options as a received game brought them that hand the game to anything but the user's own
// SMTP account (a file, the mail program, a program to start), or whose recipient is not
// simply the game's sender: the user sees them in Mail Options before anything acts on them.
// The clipboard hands nothing on by itself.
bool needsConfirmation(const Game& game)
{
    const MailOptionsValues& options = game.record.mailOptions;
    return game.mailOptionsFromFile && (options.mailMethod == MailMethod::File ||
                                        options.mailMethod == MailMethod::MailProgram ||
                                        options.launchAfterSend || !game.recipientNote.isEmpty());
}

} // namespace

void mailSend(Context& cx)
{
    if (!cx.game.mailOptionsSet) {
        if (!editMailOptions(cx, QCoreApplication::translate(
                                     "Mail", "Set your mail options before sending mail.")))
            return;
    } else if (needsConfirmation(cx.game)) {
        cx.shell.messageBox(QCoreApplication::translate(
                                "Mail", "This game came with mail options of its own. Please "
                                        "check where the mail goes and which program starts "
                                        "before sending."),
                            MsgIcon::Information, MsgButtons::Ok);
        if (!editMailOptions(cx))
            return;
    }
    // Without a server a send could only fail: the account is asked for first.
    if (cx.game.record.mailOptions.mailMethod == MailMethod::Smtp &&
        cx.game.mailSetup.smtpServer.trimmed().isEmpty()) {
        cx.shell.messageBox(QCoreApplication::translate(
                                "Mail", "Enter your mail account and its SMTP server before "
                                        "sending Internet mail."),
                            MsgIcon::Information, MsgButtons::Ok);
        if (!editMailSetup(cx) || cx.game.mailSetup.smtpServer.trimmed().isEmpty())
            return;
    }
    if (!ensureTitle(cx))
        return;

    // The close box keeps the previous note, and a previous Cancel Mail with it. A note of
    // exactly the words "cancel mail" cancels as the button does.
    const NoteAnswer answer = cx.shell.askNote(cx.interaction.unsentNote);
    if (answer.choice == NoteAnswer::Choice::Send) {
        cx.interaction.noteText = answer.note;
        cx.interaction.mailCancelled = answer.note == QLatin1String("cancel mail");
    } else if (answer.choice == NoteAnswer::Choice::CancelMail) {
        cx.interaction.mailCancelled = true;
    }
    if (cx.interaction.mailCancelled)
        return;

    const SendOutcome outcome = deliver(cx, composeMessage(cx));
    // A note that did not go out is not lost: the next send offers it again.
    cx.interaction.unsentNote = outcome == SendOutcome::Sent ? QString() : cx.interaction.noteText;
    if (outcome == SendOutcome::Sent)
        saveSentGame(cx);
    // Only options confirmed in this run start a program, and a cancelled send starts none.
    if (outcome != SendOutcome::Cancelled && cx.game.record.mailOptions.launchAfterSend &&
        !cx.game.mailOptionsFromFile)
        launchApplication(cx);
}

} // namespace zugpost
