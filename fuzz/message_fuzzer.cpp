// Building the outgoing message from any texts: it must never crash, hang or leak, and for a
// request the session would send, the message is 7-bit, line-structured, folded within 78
// characters a header line (76 where a line holds encoded words), free of injected headers
// and of body lines that mbox stores would change, and decodes back to exactly the texts it
// was built from, less what no reader gives back: a name or subject of nothing else gives an
// empty field.
//
// Input: sender name, sender address, recipient and subject on the first four lines; the rest
// is the body.
#include "check.h"
#include "mail/smtp_message.h"
#include "mail/smtp_request.h"

#include <QList>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

using namespace zugpost;

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QByteArray decodeQuotedPrintable(const QByteArray& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            out += text[i];
        } else if (text.mid(i + 1, 2) == "\r\n") {
            i += 2; // soft line break
        } else {
            FUZZ_CHECK(i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                       hexValue(text[i + 2]) >= 0);
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        }
    }
    return out;
}

// A header value as a reader sees it: encoded words decoded, else the text as it stands.
QString decodeHeaderText(const QByteArray& value)
{
    if (!value.startsWith("=?utf-8?B?"))
        return QString::fromLatin1(value);
    QByteArray bytes;
    for (const QByteArray& word : value.split(' ')) {
        FUZZ_CHECK(word.startsWith("=?utf-8?B?") && word.endsWith("?=") && word.size() <= 75);
        bytes += QByteArray::fromBase64(word.mid(10, word.size() - 12));
    }
    return QString::fromUtf8(bytes);
}

QString decodeDisplayName(const QByteArray& from, const QString& address)
{
    const QByteArray tail = " <" + address.toLatin1() + '>';
    FUZZ_CHECK(from.endsWith(tail));
    const QByteArray phrase = from.left(from.size() - tail.size());
    if (!phrase.startsWith('"'))
        return decodeHeaderText(phrase);
    FUZZ_CHECK(phrase.endsWith('"') && phrase.size() >= 2);
    QByteArray name;
    for (qsizetype i = 1; i < phrase.size() - 1; ++i) {
        if (phrase[i] == '\\')
            ++i;
        name += phrase[i];
    }
    return QString::fromLatin1(name);
}

// What a header carries of a text: the encoder leaves out U+FEFF, which readers drop as a
// byte-order mark (texts from UTF-8 input hold no half surrogate pairs).
QString carried(const QString& text)
{
    return QString(text).remove(QChar(0xfeff));
}

QByteArray normalisedBody(const QString& body)
{
    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.toUtf8().replace('\n', "\r\n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList fields = input.split(u'\n');
    while (fields.size() < 5)
        fields << QString();

    SmtpRequest r;
    r.host = QStringLiteral("mail.example.org");
    r.senderName = fields[0];
    r.senderAddress = fields[1];
    r.recipient = fields[2];
    r.subject = fields[3];
    r.body = QStringList(fields.mid(4)).join(u'\n');
    r.date = QDateTime(QDate(2026, 12, 23), QTime(14, 5, 9), Qt::OffsetFromUTC, 3600);
    r.messageId = QStringLiteral("20261223140509.1@example.org");

    const QByteArray message = buildSmtpMessage(r);
    const QByteArray stuffed = dotStuffed(message);
    FUZZ_CHECK(stuffed.endsWith("\r\n.\r\n"));
    if (validateSmtpRequest(r) != 0)
        return 0;

    for (char c : message)
        FUZZ_CHECK(c > 0 && c < 0x7f);
    const QList<QByteArray> lines = message.split('\n');
    bool inHeader = true;
    QList<QByteArray> headers; // unfolded
    QByteArray body;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i + 1 < lines.size()) {
            FUZZ_CHECK(line.endsWith('\r'));
            line.chop(1);
        }
        FUZZ_CHECK(!line.contains('\r'));
        FUZZ_CHECK(!line.startsWith('.'));
        if (inHeader) {
            FUZZ_CHECK(line.size() <= 998);
            if (line.isEmpty()) {
                inHeader = false;
                continue;
            }
            const bool continued = line.startsWith(' ') || line.startsWith('\t');
            FUZZ_CHECK(!continued || !line.trimmed().isEmpty());
            if (continued)
                headers.last() += line;
            else
                headers << line;
            // Beyond 78 characters only what cannot be folded: an address alone on its line
            // (a quoted local part may hold blanks), or a single word.
            if (line.size() > 78) {
                const QByteArray word = continued ? line.mid(1) : line.mid(line.indexOf(' ') + 1);
                const bool address = word == r.recipient.toLatin1() ||
                                     word == r.senderAddress.toLatin1() ||
                                     word == '<' + r.senderAddress.toLatin1() + '>';
                FUZZ_CHECK(!word.isEmpty() &&
                           (address || (!word.contains(' ') && !word.contains('\t'))));
            }
            // The name of From and the subject: lines with encoded words stay within 76.
            const qsizetype field = headers.size() - 1;
            const qsizetype angle = line.indexOf(" <");
            if ((field == 0 || field == 2) &&
                (angle < 0 ? line : line.left(angle)).contains("=?utf-8?B?"))
                FUZZ_CHECK(line.size() <= 76);
        } else {
            FUZZ_CHECK(line.size() <= 76);
            FUZZ_CHECK(!line.startsWith("From "));
            body += lines[i] + (i + 1 < lines.size() ? "\n" : "");
        }
    }
    FUZZ_CHECK(!inHeader);

    // Exactly these headers, in this order: nothing a text could add.
    static const char* const names[] = {
        "From: ",         "To: ",           "Subject:",
        "Date: ",         "Message-ID: ",   "X-Mailer: ",
        "MIME-Version: ", "Content-Type: ", "Content-Transfer-Encoding: "};
    FUZZ_CHECK(headers.size() == 9);
    for (int i = 0; i < 9; ++i)
        FUZZ_CHECK(headers[i].startsWith(names[i]));

    const QByteArray from = headers[0].mid(6);
    if (carried(r.senderName).isEmpty())
        FUZZ_CHECK(from == r.senderAddress.toLatin1());
    else
        FUZZ_CHECK(decodeDisplayName(from, r.senderAddress) == carried(r.senderName));
    FUZZ_CHECK(headers[1].mid(4) == r.recipient.toLatin1());
    if (carried(r.subject).isEmpty())
        FUZZ_CHECK(headers[2] == "Subject:");
    else
        FUZZ_CHECK(decodeHeaderText(headers[2].mid(9)) == carried(r.subject));
    FUZZ_CHECK(decodeQuotedPrintable(body) == normalisedBody(r.body));

    // What goes after DATA gives the message back once the dots are taken out again.
    QByteArray unstuffed;
    for (const QByteArray& line : stuffed.chopped(3).split('\n'))
        unstuffed += (line.startsWith('.') ? line.mid(1) : line) + '\n';
    unstuffed.chop(1);
    FUZZ_CHECK(unstuffed == message + (message.endsWith("\r\n") ? "" : "\r\n"));
    return 0;
}
