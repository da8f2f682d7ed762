#pragma once

#include "core/smtp_values.h"

#include <QByteArray>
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

// The whole SMTP dialogue of one request, as Delivery::sendSmtp promises it.
SmtpOutcome runSmtpSession(const SmtpRequest& request);

} // namespace zugpost
