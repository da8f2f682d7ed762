/*
 * Splits the server field of the mail setup into host and port, and checks the texts of a request
 * before they go into SMTP commands and headers. parseServerField looks only at the brackets and
 * the port; the host it returns may be empty or unusable, and validateSmtpRequest judges it later.
 */
#include "mail/smtp_request.h"

#include "core/mail_address.h"
#include "core/text_rules.h"

namespace zugpost {

namespace {

// Allows the characters 0x21 to 0x7e. Unlike a host, an empty domain passes.
bool isUsableDomain(const QString& domain)
{
    for (QChar c : domain) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return true;
}

} // namespace

// Host names may be international: the lookup turns them into their ASCII form.
bool isUsableHost(const QString& host)
{
    if (host.isEmpty())
        return false;
    for (QChar c : host) {
        if (c.isSpace() || isControlCharacter(c))
            return false;
    }
    return true;
}

bool hasControl(const QString& text)
{
    for (QChar c : text) {
        if (isControlCharacter(c))
            return true;
    }
    return false;
}

QString hostAndPort(const QString& host, quint16 port)
{
    return (host.contains(u':') ? u'[' + host + u']' : host) + u':' + QString::number(port);
}

quint16 defaultSmtpPort(SmtpSecurity security)
{
    switch (security) {
    case SmtpSecurity::StartTls:
        return 587;
    case SmtpSecurity::Tls:
        return 465;
    case SmtpSecurity::None:
        break;
    }
    return 25;
}

std::optional<ServerAddress> parseServerField(const QString& text, SmtpSecurity security)
{
    return parseServerField(text, defaultSmtpPort(security));
}

std::optional<ServerAddress> parseServerField(const QString& text, quint16 defaultPort)
{
    const QString field = text.trimmed();
    // These values stand for a field with no colon, and for one with two or more outside brackets,
    // which is taken whole as a bare IPv6 address.
    ServerAddress address{field, defaultPort};
    QString portText;
    if (field.startsWith(u'[')) {
        const int close = field.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        address.host = field.mid(1, close - 1);
        const QString rest = field.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':'))
                return std::nullopt;
            portText = rest.mid(1);
        }
    } else if (field.count(u':') == 1) {
        const int colon = field.indexOf(u':');
        address.host = field.left(colon);
        portText = field.mid(colon + 1);
    }
    // Null means that no port was split off. "mail:" leaves an empty text instead, which is no
    // number and is refused, as are "mail:0" and "mail:65536".
    if (!portText.isNull()) {
        bool ok = false;
        const uint port = portText.toUInt(&ok);
        if (!ok || port == 0 || port > 65535)
            return std::nullopt;
        address.port = quint16(port);
    }
    return address;
}

qint16 validateSmtpRequest(const SmtpRequest& r)
{
    // The first check that fails decides the number, so a bad host hides a bad recipient.
    if (!isUsableHost(r.host))
        return 1001;
    // One mailbox each, between the angle brackets of MAIL and RCPT: nothing may close them, add
    // a parameter or a second recipient.
    if (!isMailbox(r.senderAddress) || hasControl(r.senderName))
        return 211;
    if (!isMailbox(r.recipient))
        return 212;
    if (!isUsableDomain(r.heloDomain))
        return 213;
    if (hasControl(r.subject))
        return 214;
    // The password may hold other control characters; only a NUL is refused in it.
    if (hasControl(r.login) || r.password.contains(QChar(0)))
        return 530;
    return 0;
}

} // namespace zugpost
