/*
 * Builds an SMTP request from the game and its mail setup, gets a password when a login is set,
 * runs the delivery in the background and tells the user how it ended. A request that fails
 * validation skips both the password and the network but leaves through the same failure box as a
 * failed delivery. The background task writes its results into locals of sendInternetMail, so the
 * code relies on runInBackground returning only after that task has ended.
 */
#include "mail/send_internet_mail.h"

#include "core/report_error.h"
#include "mail/error_codes.h"
#include "settings/mail_commands.h"

#include <QCoreApplication>
#include <QUuid>
#include <exception>

namespace zugpost {

namespace {

// Takes what follows the last "@" of the sender's address. For "anna@" the "@" is at 4 and the
// size is 5, so 5 < 5 fails and the mail domain is used, or "localhost" when that is empty: the
// Message-ID never ends in a bare "@".
QString messageIdDomain(const Game& game)
{
    const int at = game.mailSetup.userAddress.lastIndexOf(u'@');
    if (at >= 0 && at + 1 < game.mailSetup.userAddress.size())
        return game.mailSetup.userAddress.mid(at + 1);
    return game.mailSetup.mailDomain.isEmpty() ? QStringLiteral("localhost")
                                               : game.mailSetup.mailDomain;
}

// What the server said, and at which step, for a user or a helper who wants to know why.
QString outcomeDetail(const SmtpOutcome& outcome)
{
    // Tested before the code, since a session that got as far as QUIT has its message delivered.
    // 221 is SMTP's normal answer to QUIT, so its text is dropped.
    if (outcome.stage == SmtpStage::Quit) {
        // Delivered all the same; an odd goodbye is worth knowing, not worth an alarm.
        if (outcome.replyCode == 221 || outcome.detail.isEmpty())
            return QString();
        return (outcome.replyCode != 0
                    ? QCoreApplication::translate(
                          "Mail", "The server took the message, then answered QUIT with: ")
                    : QCoreApplication::translate(
                          "Mail", "The server took the message, then gave no answer to "
                                  "QUIT: ")) +
               outcome.detail;
    }
    // The empty text also steers sendInternetMail, which then uses the status bar instead of a
    // box.
    if (outcome.code == 0)
        return QString();
    QString detail = QCoreApplication::translate("Mail", "The send failed at: %1")
                         .arg(smtpStageName(outcome.stage));
    if (!outcome.detail.isEmpty())
        detail +=
            QStringLiteral("\n") +
            (outcome.replyCode != 0 ? QCoreApplication::translate("Mail", "The server replied: ")
                                    : QCoreApplication::translate("Mail", "Reason: ")) +
            outcome.detail;
    return detail;
}

} // namespace

void tellSent(Context& cx, const QString& text)
{
    cx.screen.statusMessage = text;
}

void tellFailure(Context& cx, const ServerFailure& failure, const QString& detail,
                 const QString& consequence)
{
    // Decides the label of the extra button: it stays empty when a change in Mail Setup would not
    // help.
    const bool fixable = mailSetupCanFix(failure);
    const QString text = failureMessage(failure) +
                         (consequence.isEmpty() ? QString() : QStringLiteral("\n\n") + consequence);
    if (cx.shell.messageBox(text, MsgIcon::Exclamation, MsgButtons::Ok, detail,
                            fixable ? QCoreApplication::translate("Mail", "Mail Setup...")
                                    : QString()) == MsgAnswer::Extra)
        editMailSetup(cx);
}

// Fills in all but the password and the cancel flag, which sendInternetMail adds later. It reports
// no error itself; bad fields are left for validateSmtpRequest.
SmtpRequest smtpRequestFor(const Game& game, const QString& message, const QDateTime& date)
{
    SmtpRequest r;
    // Set before the server field is parsed, because it picks the port when the field names none:
    // StartTls gives 587, Tls 465.
    r.security = game.mailSetup.mailSecurity;
    // A malformed server field leaves the host empty, which the validator refuses.
    if (const std::optional<ServerAddress> server =
            parseServerField(game.mailSetup.smtpServer, r.security)) {
        r.host = server->host;
        r.port = server->port;
    }
    r.heloDomain = game.mailSetup.mailDomain;
    r.senderAddress = game.mailSetup.userAddress;
    r.senderName = game.mailSetup.userName;
    r.recipient = game.record.mailOptions.mailTo;
    r.subject = game.record.title;
    r.body = message;
    r.login = game.mailSetup.mailLogin;
    r.date = date;
    // A new UUID for each request, so sending the same message again gives it another Message-ID.
    r.messageId = QUuid::createUuid().toString(QUuid::WithoutBraces) + u'@' + messageIdDomain(game);
    return r;
}

SendOutcome sendInternetMail(Context& cx, const QString& message)
{
    // Dated by the clock the moves are dated by: the opponent's copy takes it as their arrival.
    SmtpRequest request = smtpRequestFor(cx.game, message, cx.shell.now());
    // Checked first, so that a request that cannot be sent asks for no password and starts no
    // background task.
    const qint16 code = validateSmtpRequest(request);
    if (code == 0 && !request.login.isEmpty()) {
        // The server goes in as the user wrote it, not as the parsed host. forgetPassword below
        // must be given the same login and text to mean the same password.
        const std::optional<QString> password =
            cx.shell.password(ServerKind::Smtp, request.login, cx.game.mailSetup.smtpServer);
        if (!password) {
            cx.shell.messageBox(
                QCoreApplication::translate("Mail", "The mail was not sent: no password was given "
                                                    "for the login \"%1\".")
                    .arg(request.login),
                MsgIcon::Exclamation, MsgButtons::Ok);
            return SendOutcome::Cancelled;
        }
        request.password = *password;
    }

    // Set only after the return for a missing password, which would otherwise leave the screen
    // busy.
    cx.screen.busy = true;
    QString failure;
    QString detail;
    SmtpOutcome outcome;
    // When validation failed, these values go unchanged to tellFailure, with an empty detail.
    outcome.code = code;
    outcome.fault = SmtpFault::Unusable; // until the session says otherwise
    // The request holds only a pointer to this flag, so it must outlive the background task. The
    // progress window is given the same flag, which is how its Cancel button reaches the session.
    CancelFlag cancel{false};
    request.cancel = &cancel;
    if (code == 0) {
        Delivery& delivery = cx.shell.delivery(); // asked here: the shell is the window thread's
        cx.shell.runInBackground(
            [&] {
                // The exception is caught inside the task and only its text is carried out, to be
                // reported after runInBackground returns.
                try {
                    outcome = delivery.sendSmtp(request);
                    detail = outcomeDetail(outcome);
                } catch (const std::exception& e) {
                    failure = QString::fromLocal8Bit(e.what());
                }
            },
            QCoreApplication::translate("Mail", "Sending to %1 ...")
                .arg(hostAndPort(request.host, request.port)),
            cancel);
    }
    cx.screen.busy = false;

    // Looked at before the outcome: after an exception from sendSmtp the outcome still holds its
    // preset code 0, which would read as a delivered mail.
    if (!failure.isEmpty()) {
        reportError(cx.shell, failure, LoggedProcedure::InternetMail);
        return SendOutcome::Failed;
    }
    // A refused password is not offered again: the next send asks for it.
    const bool passwordRefused = outcome.stage == SmtpStage::Auth &&
                                 outcome.fault == SmtpFault::Refused &&
                                 outcome.replyCode / 100 == 5;
    // Only a permanent refusal counts: 535 / 100 is 5 and drops the password, while a temporary
    // 454 gives 4 and keeps it. A login that failed validation with 530 never reached the Auth
    // stage, so its password is kept too.
    if (passwordRefused)
        cx.shell.forgetPassword(ServerKind::Smtp, request.login, cx.game.mailSetup.smtpServer);
    // Must come before the failure box, since a cancelled session carries the code of a time-out
    // and would be told as one.
    if (outcome.cancelled) {
        cx.shell.messageBox(
            QCoreApplication::translate("Mail", "The mail was not sent: sending was cancelled."),
            MsgIcon::Information, MsgButtons::Ok);
        return SendOutcome::Cancelled;
    }
    if (outcome.code == 0) {
        // Said in the status bar, so that a move cycle needs no click more; an odd goodbye
        // from the server is worth its box and the details.
        if (detail.isEmpty())
            tellSent(cx, QCoreApplication::translate("Mail", "Mail Sent Successfully"));
        else
            cx.shell.messageBox(QCoreApplication::translate("Mail", "Mail Sent Successfully"),
                                MsgIcon::Information, MsgButtons::Ok, detail);
        return SendOutcome::Sent;
    }
    tellFailure(cx,
                {outcome.code, outcome.fault, outcome.certificate, passwordRefused, request.host,
                 request.port},
                detail);
    return SendOutcome::Failed;
}

} // namespace zugpost
