#include "mail/smtp_request.h"

namespace zugpost {

namespace {

// Characters that could end a command or a header line, or hide one from the reader.
bool isControl(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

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
        if (c.isSpace() || isControl(c))
            return false;
    }
    return true;
}

bool hasControl(const QString& text)
{
    for (QChar c : text) {
        if (isControl(c))
            return true;
    }
    return false;
}

// An address goes between angle brackets in MAIL and RCPT: nothing may close the brackets or
// add a parameter, and without SMTPUTF8 it must be ASCII. A longer one than the 254 characters
// SMTP allows would only be refused by the server, and it could not be folded in a header.
bool isUsableAddress(const QString& address)
{
    if (address.isEmpty() || address.size() > 254)
        return false;
    for (QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f || c == u'<' || c == u'>')
            return false;
    }
    return true;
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
    if (!isUsableHost(r.host))
        return 1001;
    if (!isUsableAddress(r.senderAddress) || hasControl(r.senderName))
        return 211;
    if (!isUsableAddress(r.recipient))
        return 212;
    if (!isUsableDomain(r.heloDomain))
        return 213;
    if (hasControl(r.subject))
        return 214;
    if (hasControl(r.login) || r.password.contains(QChar(0)))
        return 530;
    return 0;
}

} // namespace zugpost
