#pragma once

#include "core/imap_values.h"
#include "core/smtp_values.h"

#include <QString>
#include <QtGlobal>

namespace zugpost {

// What went wrong in a stage.
enum class SmtpFault {
    Refused,   // a negative or unexpected reply
    Malformed, // a line that is no reply
    HostNotFound,
    ConnectionRefused,
    TimedOut,
    NetworkUnreachable,
    NetworkDown,
    HostUnreachable,
    HostDown,
    ConnectionReset,
    AddressNotAvailable,
    AccessDenied,
    ConnectionClosed,
    TlsUnavailable, // STARTTLS asked for but not offered, or AUTH over an unencrypted line
    TlsFailed,
    OtherSocketError,
    Cancelled, // by the caller, before the stage ended
};

// The error number of the table for a fault in a stage; `replyCode` is the server's reply code
// where there was one. Nothing that goes wrong at QUIT is a fault, since the server has the
// message by then: 0.
qint16 smtpErrorCode(SmtpStage stage, SmtpFault fault, int replyCode = 0);

// The command or step a stage stands for, as a user reading a failure's detail knows it.
QString smtpStageName(SmtpStage stage);

// The error number for a fault in a step of a check. Nothing that goes wrong at LOGOUT is a
// fault, since everything was read by then: 0.
qint16 imapErrorCode(ImapStage stage, SmtpFault fault);

// The command or step, as a user reading a failure's detail knows it.
QString imapStageName(ImapStage stage);

// The sentence shown after an error number: the host lookup's numbers (1001 host not found,
// ...) and those of the SMTP component; "Unknown error code." for any other number.
QString errorCodeText(qint16 code);

// "<code> - <text>", as a failed send is shown to the user.
QString errorCodeMessage(qint16 code);

} // namespace zugpost
