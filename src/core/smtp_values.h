#pragma once

#include "core/mail_values.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <atomic>

namespace zugpost {

// Everything one delivery needs; the session reads nothing else.
struct SmtpRequest {
    QString host;
    quint16 port = 25;
    SmtpSecurity security = SmtpSecurity::None;
    QString heloDomain; // empty: the address literal of our end of the connection
    QString senderAddress;
    QString senderName;
    QString recipient;
    QString subject;
    QString body;  // lines ended by CR LF
    QString login; // empty: no AUTH
    QString password;
    QDateTime date;
    QString messageId; // without the angle brackets
    int connectTimeoutMs = 15000;
    int replyTimeoutMs = 20000; // for each reply, and for each write
    // For the whole send, however the server drips its replies.
    int wholeSendTimeoutMs = 60000;
    // Raised by the caller to end the send; polled while it waits. May be null.
    const std::atomic<bool>* cancel = nullptr;
    // Certificates in PEM trusted besides the system's. Kept as text: the logic that makes a
    // request needs no network library, which is loaded only to send.
    QList<QByteArray> extraCaCertificates;
    QString peerVerifyName; // the name the certificate must carry; empty: `host`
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
    Cancelled, // by the caller, before the stage ended
    Unusable,  // the request's own values cannot be used: nothing was sent
};

// Why a server's certificate was not trusted, in the order a headline names them.
enum class CertificateProblem {
    None,
    SelfSigned,
    UnknownIssuer,
    Expired,
    NotYetValid,
    OtherName,
    Other
};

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

struct SmtpOutcome {
    qint16 code = 0; // 0: the server took the message
    SmtpStage stage = SmtpStage::Validate;
    int replyCode = 0; // the server's reply in the failed stage, 0 when there was none
    QString detail;    // the server's reply or the socket's reason, for diagnosis; at QUIT after
                       // a taken message, what was odd about the end of the session
    // The caller cancelled before the server took the message (the code is then that of a
    // time-out).
    bool cancelled = false;
    SmtpFault fault = SmtpFault::Refused; // what went wrong, when the code is not 0
    CertificateProblem certificate = CertificateProblem::None; // when the fault is TlsFailed
};

} // namespace zugpost
