/*
 * Supplies the port and text checks an IMAP request needs beforehand, and afterwards rebuilds a
 * fetched part as a standalone mail.
 */
#include "mail/imap_request.h"

#include "mail/smtp_request.h"

namespace zugpost {

quint16 defaultImapPort(SmtpSecurity security)
{
    return security == SmtpSecurity::Tls ? 993 : 143;
}

qint16 validateImapRequest(const ImapRequest& r)
{
    if (!isUsableHost(r.host))
        return 1001;
    if (r.login.isEmpty() || hasControl(r.login) || r.password.contains(QChar(0)))
        return 530;
    // It goes into SEARCH as a quoted string.
    if (r.marker.isEmpty())
        return 9;
    // Bytes above 0x7e fail whether char is signed or not: as negative values they are below 0x20.
    for (char c : r.marker) {
        if (c < 0x20 || c > 0x7e)
            return 9;
    }
    return 0;
}

QByteArray imapPartAsMail(const ImapMessage& message, const ImapPart& part)
{
    QByteArray mail = message.headers;
    // Leaves one line break at the end; a blank line here would push the MIME headers below into
    // the body.
    while (mail.endsWith("\r\n\r\n") || mail.endsWith("\n\n"))
        mail.chop(mail.endsWith("\r\n") ? 2 : 1);
    if (!mail.isEmpty() && !mail.endsWith('\n'))
        mail += "\r\n";
    mail += "MIME-Version: 1.0\r\n";
    QByteArray mime = part.mimeHeaders;
    while (mime.endsWith('\n') || mime.endsWith('\r'))
        mime.chop(1);
    if (!mime.isEmpty())
        mail += mime + "\r\n";
    // This CRLF makes the blank line that ends the headers.
    return mail + "\r\n" + part.body;
}

} // namespace zugpost
