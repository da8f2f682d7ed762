#include "mail/smtp_message.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

namespace zugpost {

namespace {

constexpr int kQuotedPrintableWidth = 76;
// "=?utf-8?B?" and "?=" leave 63 of an encoded word's 75 characters: 45 bytes of text.
constexpr int kEncodedWordBytes = 45;
// A header line may hold 998 characters; "From: " and a mailbox of this size stay below.
constexpr int kMaxPlainMailbox = 900;

QStringList splitLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

bool isPlainHeaderText(const QString& text)
{
    if (text.size() > 900 || text.contains(QStringLiteral("=?")))
        return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

QByteArray encodedWords(const QString& text)
{
    QList<QByteArray> words;
    QByteArray chunk;
    const QList<uint> codePoints = text.toUcs4();
    for (uint codePoint : codePoints) {
        const QByteArray bytes =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1).toUtf8();
        if (chunk.size() + bytes.size() > kEncodedWordBytes) {
            words << chunk;
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words << chunk;
    QByteArray out;
    for (const QByteArray& word : words) {
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?utf-8?B?" + word.toBase64() + "?=";
    }
    return out;
}

QByteArray quotedString(const QString& text)
{
    QByteArray out = "\"";
    for (char c : text.toLatin1()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

QByteArray mailbox(const QString& name, const QString& address)
{
    if (name.isEmpty())
        return address.toLatin1();
    const QByteArray angle = " <" + address.toLatin1() + '>';
    // Quoting can double a name; where the line would grow past what a server must take, the
    // name goes as encoded words, which fold.
    const QByteArray quoted = quotedString(name);
    const bool plain = isPlainHeaderText(name) && quoted.size() + angle.size() <= kMaxPlainMailbox;
    return (plain ? quoted : encodedWords(name)) + angle;
}

QByteArray hexEscape(uchar byte)
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray out = "=";
    out += digits[byte >> 4];
    out += digits[byte & 15];
    return out;
}

QByteArray quotedPrintableLine(const QByteArray& line)
{
    QByteArray out;
    int width = 0; // of the current output line
    for (int i = 0; i < line.size(); ++i) {
        const uchar byte = uchar(line[i]);
        const bool last = i == line.size() - 1;
        QByteArray token;
        if (byte == '=' || byte < 0x20 || byte > 0x7e)
            token = hexEscape(byte);
        else
            token = QByteArray(1, char(byte));
        if ((byte == ' ' || byte == '\t') && last)
            token = hexEscape(byte);
        // A soft break needs one character of the line; the last token may use it itself.
        const int room = last ? kQuotedPrintableWidth : kQuotedPrintableWidth - 1;
        if (width + token.size() > room) {
            out += "=\r\n";
            width = 0;
        }
        // A "." opening a line would be taken for the end of the data by careless servers.
        if (width == 0 && byte == '.')
            token = hexEscape(byte);
        out += token;
        width += token.size();
    }
    return out;
}

const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

QString smtpComponentVersion()
{
    return QStringLiteral("1.0");
}

QString smtpMailerText()
{
    return QStringLiteral("Mabry Software Mail OCX Sample v") + smtpComponentVersion();
}

QByteArray rfc5322Date(const QDateTime& time)
{
    const QDate date = time.date();
    const int offsetMinutes = time.offsetFromUtc() / 60;
    const int magnitude = qAbs(offsetMinutes);
    return QStringLiteral("%1, %2 %3 %4 %5 %6%7%8")
        .arg(QLatin1String(kDays[date.dayOfWeek() - 1]))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(kMonths[date.month() - 1]))
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(time.time().toString(QStringLiteral("HH:mm:ss")))
        .arg(offsetMinutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

QByteArray encodeHeaderText(const QString& text)
{
    return isPlainHeaderText(text) ? text.toLatin1() : encodedWords(text);
}

QByteArray encodeQuotedPrintable(const QString& text)
{
    QList<QByteArray> lines;
    for (const QString& line : splitLines(text))
        lines << quotedPrintableLine(line.toUtf8());
    return lines.join("\r\n");
}

QByteArray buildSmtpMessage(const SmtpRequest& r)
{
    QByteArray m;
    m += "From: " + mailbox(r.senderName, r.senderAddress) + "\r\n";
    m += "To: " + r.recipient.toLatin1() + "\r\n";
    m += "Subject:";
    if (!r.subject.isEmpty())
        m += ' ' + encodeHeaderText(r.subject);
    m += "\r\n";
    m += "Date: " + rfc5322Date(r.date) + "\r\n";
    m += "Message-ID: <" + r.messageId.toLatin1() + ">\r\n";
    m += "X-Mailer: " + smtpMailerText().toLatin1() + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=utf-8\r\n";
    m += "Content-Transfer-Encoding: quoted-printable\r\n";
    m += "\r\n";
    m += encodeQuotedPrintable(r.body);
    return m;
}

QByteArray dotStuffed(const QByteArray& message)
{
    QByteArray out;
    out.reserve(message.size() + 8);
    bool lineStart = true;
    for (char c : message) {
        if (lineStart && c == '.')
            out += '.';
        out += c;
        lineStart = c == '\n';
    }
    if (!out.isEmpty() && !out.endsWith("\r\n"))
        out += "\r\n";
    return out + ".\r\n";
}

} // namespace zugpost
