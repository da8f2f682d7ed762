#pragma once

#include "mail/smtp_request.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zugpost {

// The steps of one delivery, in order.
enum class SmtpStage {
    Validate,
    Lookup,
    Connect,
    Tls, // the handshake of implicit TLS
    Greeting,
    Ehlo, // EHLO, HELO when EHLO is refused, and the EHLO after STARTTLS
    StartTls,
    Auth,
    Mail,
    Rcpt,
    Data,
    EndOfData,
    Quit,
};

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
};

// The error number of the table for a fault in a stage; `replyCode` is the server's reply code
// where there was one. A connection closed after QUIT is no fault: 0.
qint16 smtpErrorCode(SmtpStage stage, SmtpFault fault, int replyCode = 0);

// One line of a server reply, without its CR LF.
struct SmtpReplyLine {
    int code = 0;
    bool more = false; // "250-": further lines follow
    QByteArray text;
};
std::optional<SmtpReplyLine> parseSmtpReplyLine(const QByteArray& line);

struct SmtpReply {
    int code = 0;
    QList<QByteArray> lines; // the texts after the codes
};

// What the server offers in its reply to EHLO.
struct EhloOffer {
    bool startTls = false;
    QStringList authMechanisms; // upper case
};
EhloOffer parseEhloReply(const SmtpReply& reply);

// Whether a login may be sent: over TLS, or to a server on this computer (a local relay).
bool mayAuthenticate(bool encrypted, const QHostAddress& peer);

struct SmtpOutcome {
    qint16 code = 0; // 0: the server took the message
    SmtpStage stage = SmtpStage::Validate;
    int replyCode = 0; // the server's reply in the failed stage, 0 when there was none
    QString detail;    // the server's reply or the socket's reason, for diagnosis
};

// Validates the request, looks the server up and walks the dialogue; blocks until it ends,
// which is within the request's time-outs for every stage. Safe to run off the window thread.
SmtpOutcome sendSmtpMessage(const SmtpRequest& request);

} // namespace zugpost
