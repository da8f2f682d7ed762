#pragma once

#include "core/context.h"
#include "mail/error_codes.h"
#include "mail/smtp_request.h"

#include <QDateTime>
#include <QString>

namespace zugpost {

// The delivery of one message as the game and the mail setup describe it, with the title as the
// subject, dated `date`; the Message-ID is made now.
SmtpRequest smtpRequestFor(const Game& game, const QString& message, const QDateTime& date);

enum class SendOutcome { Sent, Failed, Cancelled };

// How a send that went out says so: in the status bar, with no box to dismiss between moves.
void tellSent(Context& cx, const QString& text);

// How a send that failed says so: a box with the cause in words, the number and its text below,
// then `consequence` (what the failure led to, when it is worth saying), `detail` behind a
// button, and a "Mail Setup..." button that opens Mail Setup where a change there can put the
// failure right. The inbox check tells its failures the same way.
void tellFailure(Context& cx, const ServerFailure& failure, const QString& detail = QString(),
                 const QString& consequence = QString());

// Delivers `message` (lines ended by CR LF) to `mailTo` through `smtpServer`, the game's title
// as subject, and tells the user the outcome: "Mail Sent Successfully" in the status bar (in a
// box when the server's goodbye was odd), the error number and its text, or that the send was
// cancelled (at the password prompt or in the progress window).
// The network part runs off the window thread behind a progress window with a Cancel button.
SendOutcome sendInternetMail(Context& cx, const QString& message);

} // namespace zugpost
