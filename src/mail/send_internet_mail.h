#pragma once

#include "core/context.h"
#include "mail/smtp_request.h"

#include <QString>

namespace zugpost {

// The delivery of one message as the game and the mail setup describe it; the date and the
// Message-ID are made now.
SmtpRequest smtpRequestFor(const Game& game, const QString& subject, const QString& message);

// Delivers `message` (lines ended by CR LF) to `mailTo` through `smtpServer`, the window title
// as subject, and tells the user the outcome: "Mail Sent Successfully", or the error number and
// its text. The network part runs off the window thread.
void SendInternetMail(Context& cx, const QString& message);

} // namespace zugpost
