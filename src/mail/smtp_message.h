#pragma once

#include "mail/smtp_request.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace zugpost {

// The version text our SMTP component reports, and the mailer identification built from it.
QString smtpComponentVersion();
QString smtpMailerText();

// The whole Internet message for the request: headers, an empty line, the body as UTF-8
// quoted-printable. Lines end with CR LF and none starts with "." or "From "; body lines hold
// at most 76 characters. Header lines are folded within 78 characters, those holding encoded
// words within 76; only a single word that cannot be folded (a long address) goes beyond, and
// no line beyond 998.
QByteArray buildSmtpMessage(const SmtpRequest& request);

// "Wed, 23 Dec 2026 14:05:09 +0100": English names and the time's own offset, never the locale.
QByteArray rfc5322Date(const QDateTime& time);

// An unstructured header field, "Subject: text": plain text as it is, folded at its blanks;
// text that is not plain ASCII, or holds a word too long for a line, as RFC 2047 encoded words.
// What no reader would give back (a U+FEFF, half a surrogate pair) is left out, here and in the
// sender's name: a text of nothing else gives an empty field, and a From without a name.
QByteArray unstructuredField(const QByteArray& name, const QString& text);

// UTF-8 text with CR LF, CR or LF line breaks as quoted-printable lines ended by CR LF.
QByteArray encodeQuotedPrintable(const QString& text);

// The message as it goes after DATA: lines starting with "." doubled, the final line ended,
// and the lone "." that ends the data.
QByteArray dotStuffed(const QByteArray& message);

} // namespace zugpost
