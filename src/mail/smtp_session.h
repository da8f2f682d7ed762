#pragma once

#include "mail/error_codes.h"
#include "mail/smtp_request.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zugpost {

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
    QString detail;    // the server's reply or the socket's reason, for diagnosis; at QUIT after
                       // a taken message, what was odd about the end of the session
    // The caller cancelled before the server took the message (the code is then that of a
    // time-out).
    bool cancelled = false;
};

// Validates the request, looks the server up and walks the dialogue; blocks until it ends,
// which is within the request's time-outs for every stage and for the whole send, or soon after
// the request's cancel flag is raised. Safe to run off the window thread.
SmtpOutcome sendSmtpMessage(const SmtpRequest& request);

} // namespace zugpost
