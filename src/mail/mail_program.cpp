#include "mail/mail_program.h"

#include "core/mail_address.h"
#include "files/file_commands.h"
#include "files/game_format.h"
#include "mail/compose.h"
#include "mail/error_codes.h"
#include "mail/smtp_request.h"

#include <QCoreApplication>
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

// Whether a character may stay in the attachment's name. xdg-email hands the name's bytes to
// the shell's echo, which reads backslashes, and puts it between single quotes in a list of
// files split at commas: of ASCII only letters, digits, blanks and ".-_()" mean nothing to any
// step. Other characters are kept where they are letters, digits, signs or blanks.
bool keptInAttachmentName(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               QStringView(u" .-_()").contains(c);
    const QChar::Category category = c.category();
    return category != QChar::Other_Control && category != QChar::Other_Format &&
           category != QChar::Other_PrivateUse && category != QChar::Other_NotAssigned &&
           category != QChar::Separator_Line && category != QChar::Separator_Paragraph;
}

QString attachmentName(const QString& title)
{
    QString name = proposedFileName(fileSafeText(title));
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            ++i;
        else if (name[i].isSurrogate() || !keptInAttachmentName(name[i]))
            name[i] = u'-';
    }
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

QString clipboardHint()
{
    return u' ' + QCoreApplication::translate(
                      "Mail", "To send this move, choose \"Copy Mail To The Clipboard\" in Mail "
                              "Options and paste the message into your mail program.");
}

QString failureText(const ProgramRun& run)
{
    const QString start = QCoreApplication::translate(
        "Mail", "Your mail program could not be asked to send the game: ");
    if (!run.started)
        return start +
               QCoreApplication::translate(
                   "Mail", "xdg-email is not installed (it comes with the package xdg-utils).") +
               clipboardHint();
    QString reason;
    switch (run.exitCode) {
    case 1:
        reason = QCoreApplication::translate("Mail", "xdg-email did not understand the request");
        break;
    case 2:
        reason = QCoreApplication::translate("Mail", "the attached game file was not found");
        break;
    case 3:
        reason = QCoreApplication::translate("Mail", "no mail program is set up on this desktop");
        break;
    case 4:
        reason = QCoreApplication::translate("Mail", "the mail program could not be started");
        break;
    case 5:
        reason = QCoreApplication::translate("Mail", "the attached game file could not be read");
        break;
    default:
        reason = QCoreApplication::translate("Mail", "xdg-email ended with an error");
        break;
    }
    return start + reason +
           QCoreApplication::translate("Mail", " (xdg-email error %1).").arg(run.exitCode) +
           clipboardHint();
}

} // namespace

QString mailProgramBody(const QString& message, const QString& note, const QString& gameBlock)
{
    if (fits(message))
        return message;
    const QString attached = QCoreApplication::translate(
                                 "Mail", "(The whole game, with its move list, is in the attached "
                                         "file.)") +
                             kMailLineEnd;
    const QString shortened = note + kMailLineEnd + kMailLineEnd + attached;
    if (!gameBlock.isEmpty() && fits(shortened + kMailLineEnd + gameBlock))
        return shortened + kMailLineEnd + gameBlock;
    if (fits(shortened))
        return shortened;
    // A note that alone is too long keeps its beginning.
    QString cut = note;
    while (!fits(cut + kMailLineEnd + kMailLineEnd + attached))
        cut.chop(qMax<qsizetype>(1, cut.size() / 10));
    return cut + kMailLineEnd + kMailLineEnd + attached;
}

namespace {

QString mailtoUri(const QString& recipient, const QString& subject, const QString& body)
{
    // Every character but letters, digits and "-._~" percent-encoded: xdg-email leaves encoded
    // parts alone, where it would feed "--subject" and "--body" texts to the shell's echo, and
    // a mail program finds no "?", "&", "=", "," or quote of ours to split at.
    const auto encoded = [](const QString& text, const QByteArray& kept = QByteArray()) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text, kept));
    };
    QStringList fields;
    if (!subject.isEmpty())
        fields << QStringLiteral("subject=") + encoded(subject);
    if (!body.isEmpty())
        fields << QStringLiteral("body=") + encoded(body);
    QString uri = QStringLiteral("mailto:") + encoded(recipient, "@");
    if (!fields.isEmpty())
        uri += u'?' + fields.join(u'&');
    return uri;
}

} // namespace

QStringList xdgEmailArguments(const QString& recipient, const QString& subject, const QString& body,
                              const QString& attachment)
{
    QStringList args{QStringLiteral("--utf8")};
    if (!attachment.isEmpty())
        args << QStringLiteral("--attach") << attachment;
    return args << mailtoUri(recipient, subject, body);
}

SendOutcome sendWithMailProgram(Context& cx, const QString& message)
{
    const QString& recipient = cx.game.record.mailOptions.mailTo;
    const QString& subject = cx.game.record.title;
    // An empty recipient is left for the user to type in the mail program.
    QString refused =
        addressRefusal(QCoreApplication::translate("Mail", "The recipient"), recipient);
    if (refused.isEmpty())
        refused = mailProgramRefusal(recipient);
    if (!recipient.isEmpty() && !refused.isEmpty()) {
        // Why, in words, then the number as for Internet mail.
        cx.shell.messageBox(refused + u'\n' + errorCodeMessage(212), MsgIcon::Exclamation,
                            MsgButtons::Ok);
        return SendOutcome::Failed;
    }
    // As for Internet mail: nothing may add a line to the mail's header.
    if (hasControl(subject)) {
        ServerFailure failure;
        failure.code = 214;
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
        cx.shell.messageBox(
            QCoreApplication::translate("Mail", "The game could not be written for your mail "
                                                "program: %1.")
                .arg(attachment.isEmpty() ? QCoreApplication::translate(
                                                "Mail", "no folder for it could be made in the "
                                                        "cache folder")
                                          : file.errorString()),
            MsgIcon::Exclamation, MsgButtons::Ok);
        return SendOutcome::Failed;
    }
    file.close();

    const QString body = mailProgramBody(
        message, messageOpening(cx), cx.game.record.mailOptions.includeData ? block : QString());
    const ProgramRun run = cx.shell.runProgram(
        QStringLiteral("xdg-email"), xdgEmailArguments(recipient, subject, body, attachment),
        kWaitForMailProgramMs);
    // xdg-email's 0 only says that the mail program was started: one not yet set up shows its
    // set-up instead of a message.
    if (run.started && (!run.finished || run.exitCode == 0)) {
        tellSent(cx, QCoreApplication::translate("Mail",
                                                 "The message was handed to your mail program."));
        return SendOutcome::Sent;
    }
    cx.shell.messageBox(failureText(run), MsgIcon::Exclamation, MsgButtons::Ok);
    return SendOutcome::Failed;
}

} // namespace zugpost
