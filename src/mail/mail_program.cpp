#include "mail/mail_program.h"

#include "files/file_commands.h"
#include "files/game_format.h"
#include "mail/compose.h"
#include "mail/error_codes.h"
#include "mail/smtp_request.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace zugpost {

namespace {

constexpr int kWaitForMailProgramMs = 5000;
// A mail program may hold a draft for days before it is sent; after this its attachment goes.
constexpr int kKeepAttachmentsDays = 14;

// A new folder for one send's attachment, in the user's cache and private to the user. It
// outlives the program, since the mail program reads the file when the message is sent; the
// folders of earlier sends go once they are old. Empty text when none can be made.
QString newAttachmentFolder()
{
    const QString outgoing =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
        QStringLiteral("/zugpost/outgoing");
    if (!QDir().mkpath(outgoing) ||
        !QFile::setPermissions(outgoing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QString();
    const QDateTime before = QDateTime::currentDateTime().addDays(-kKeepAttachmentsDays);
    for (const QFileInfo& old :
         QDir(outgoing).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (old.lastModified() < before)
            QDir(old.filePath()).removeRecursively();
    }
    // Each send a folder of its own, so that a draft still open keeps its file.
    QTemporaryDir folder(outgoing + QStringLiteral("/XXXXXX"));
    if (!folder.isValid())
        return QString();
    folder.setAutoRemove(false);
    return folder.path();
}

QString attachmentName(const QString& title)
{
    QString name = proposedFileName(fileSafeText(title));
    if (!name.endsWith(QLatin1String(".zgp"), Qt::CaseInsensitive))
        name += QStringLiteral(".zgp");
    // The dialog's rule allows a leading dot or dash; a file name of ours starts plainly.
    while (name.startsWith(u'.') || name.startsWith(u'-'))
        name.remove(0, 1);
    return name.size() > 4 ? name : QStringLiteral("game.zgp");
}

bool fits(const QString& body)
{
    return body.toUtf8().size() <= kMaxMailProgramBody;
}

const QString kClipboardHint =
    QStringLiteral(" To send this move, choose \"Copy Mail To The Clipboard\" in Mail Options and "
                   "paste the message into your mail program.");

QString failureText(const ProgramRun& run)
{
    const QString start = QStringLiteral("Your mail program could not be asked to send the game: ");
    if (!run.started)
        return start +
               QStringLiteral("xdg-email is not installed (it comes with the package xdg-utils).") +
               kClipboardHint;
    QString reason;
    switch (run.exitCode) {
    case 1:
        reason = QStringLiteral("xdg-email did not understand the request");
        break;
    case 2:
        reason = QStringLiteral("the attached game file was not found");
        break;
    case 3:
        reason = QStringLiteral("no mail program is set up on this desktop");
        break;
    case 4:
        reason = QStringLiteral("the mail program could not be started");
        break;
    case 5:
        reason = QStringLiteral("the attached game file could not be read");
        break;
    default:
        reason = QStringLiteral("xdg-email ended with an error");
        break;
    }
    return start + reason + QStringLiteral(" (xdg-email error %1).").arg(run.exitCode) +
           kClipboardHint;
}

} // namespace

QString mailProgramBody(const QString& message, const QString& note, const QString& gameBlock)
{
    if (fits(message))
        return withLineFeeds(message);
    const QString attached =
        QStringLiteral("(The whole game, with its move list, is in the attached file.)\r\n");
    const QString shortened = note + kMailLineEnd + kMailLineEnd + attached;
    if (!gameBlock.isEmpty() && fits(shortened + kMailLineEnd + gameBlock))
        return withLineFeeds(shortened + kMailLineEnd + gameBlock);
    if (fits(shortened))
        return withLineFeeds(shortened);
    // A note that alone is too long keeps its beginning.
    QString cut = note;
    while (!fits(cut + kMailLineEnd + kMailLineEnd + attached))
        cut.chop(qMax<qsizetype>(1, cut.size() / 10));
    return withLineFeeds(cut + kMailLineEnd + kMailLineEnd + attached);
}

QStringList xdgEmailArguments(const QString& recipient, const QString& subject, const QString& body,
                              const QString& attachment)
{
    QStringList args{QStringLiteral("--utf8")};
    // xdg-email refuses an empty value after an option, so an empty part is left out.
    if (!subject.isEmpty())
        args << QStringLiteral("--subject") << subject;
    if (!body.isEmpty())
        args << QStringLiteral("--body") << body;
    if (!attachment.isEmpty())
        args << QStringLiteral("--attach") << attachment;
    if (!recipient.isEmpty())
        args << QStringLiteral("mailto:") +
                    QString::fromLatin1(QUrl::toPercentEncoding(recipient, "@"));
    return args;
}

SendOutcome sendWithMailProgram(Context& cx, const QString& message)
{
    const QString& recipient = cx.game.record.mailOptions.mailTo;
    const QString& subject = cx.game.record.title;
    // The same refusals as for Internet mail: nothing may add a line to the mail's header.
    const qint16 refused = !recipient.isEmpty() && !isUsableAddress(recipient) ? 212
                           : hasControl(subject)                               ? 214
                                                                               : 0;
    if (refused) {
        ServerFailure failure;
        failure.code = refused;
        failure.fault = SmtpFault::Unusable;
        tellFailure(cx, failure);
        return SendOutcome::Failed;
    }

    const QString block = gameBlockForOpponent(cx.game);
    const QString folder = newAttachmentFolder();
    const QString attachment =
        folder.isEmpty() ? QString() : folder + u'/' + attachmentName(subject);
    QFile file(attachment);
    if (attachment.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(block.toUtf8()) != block.toUtf8().size() || !file.flush()) {
        cx.shell.messageBox(QStringLiteral("The game could not be written for your mail "
                                           "program: %1.")
                                .arg(attachment.isEmpty()
                                         ? QStringLiteral("no folder for it could be made in the "
                                                          "cache folder")
                                         : file.errorString()),
                            MsgIcon::Exclamation, MsgButtons::Ok);
        return SendOutcome::Failed;
    }
    file.close();

    const QString body =
        mailProgramBody(message, cx.interaction.noteText,
                        cx.game.record.mailOptions.includeData ? block : QString());
    const ProgramRun run = cx.shell.runProgram(
        QStringLiteral("xdg-email"), xdgEmailArguments(recipient, subject, body, attachment),
        kWaitForMailProgramMs);
    // xdg-email's 0 only says that the mail program was started: one not yet set up shows its
    // set-up instead of a message.
    if (run.started && (!run.finished || run.exitCode == 0)) {
        tellSent(cx, QStringLiteral("The message was handed to your mail program."));
        return SendOutcome::Sent;
    }
    cx.shell.messageBox(failureText(run), MsgIcon::Exclamation, MsgButtons::Ok);
    return SendOutcome::Failed;
}

} // namespace zugpost
