#pragma once

#include "core/imap_values.h"
#include "core/smtp_values.h"

#include <QString>
#include <QtGlobal>

namespace zugpost {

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

// A failed exchange with a mail server as its message tells it: the number, what went wrong and
// with which server. The SMTP send and the inbox check both fill it from their outcomes.
struct ServerFailure {
    qint16 code = 0;
    SmtpFault fault = SmtpFault::Refused;
    CertificateProblem certificate = CertificateProblem::None;
    bool loginRefused = false; // the server refused the login name or password
    QString host;
    quint16 port = 0;
};

// The cause in words, the first line of the failure's box ("No server answers at
// 127.0.0.1:25."); the number and the table's text follow it.
QString failureHeadline(const ServerFailure& failure);

// The box's text: the headline, and "<code> - <text>" on the next line.
QString failureMessage(const ServerFailure& failure);

// Whether a change in Mail Setup can put the failure right: the server, its security, the login,
// the user's own address or domain.
bool mailSetupCanFix(const ServerFailure& failure);

} // namespace zugpost
