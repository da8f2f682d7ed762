#include "mail/smtp_message.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>
#include <optional>

namespace zugpost {

namespace {

constexpr int kQuotedPrintableWidth = 76;
// RFC 5322 wants header lines within 78 characters; RFC 2047 wants a line holding encoded
// words within 76, and each word within 75.
constexpr int kHeaderWidth = 78;
constexpr int kEncodedLineWidth = 76;
constexpr int kEncodedWordWidth = 75;
// "=?utf-8?B?" and "?=" around the base64 text.
constexpr int kEncodedWordFrame = 12;

QStringList splitLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

bool isPlainHeaderText(const QString& text)
{
    if (text.contains(QStringLiteral("=?")))
        return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// Plain text folded before its blanks, each line within 78 characters, the first after `used`
// characters of the field; no value when a word does not fit a line. Blanks at the end stay
// on the last line, since a folded line must hold more than blanks.
std::optional<QList<QByteArray>> foldedPlain(const QByteArray& text, int used)
{
    QList<QByteArray> lines{QByteArray()};
    int width = used;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && text[end] == ' ')
            ++end;
        const bool onlyBlanks = end == text.size();
        while (end < text.size() && text[end] != ' ')
            ++end;
        const QByteArray piece = text.mid(i, end - i);
        if (!lines.last().isEmpty() && !onlyBlanks && width + piece.size() > kHeaderWidth) {
            lines << QByteArray();
            width = 0;
        }
        lines.last() += piece;
        width += int(piece.size());
        if (width > kHeaderWidth)
            return std::nullopt;
        i = end;
    }
    return lines;
}

// What a header field carries of a text: readers (Qt's decoders among them) drop a U+FEFF as a
// byte-order mark, and half of a surrogate pair is no character at all. It may be empty.
QString carriedText(const QString& text)
{
    QString carried;
    carried.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            carried += c;
            carried += text[++i];
        } else if (!c.isSurrogate() && c != QChar(0xfeff)) {
            carried += c;
        }
    }
    return carried;
}

// Encoded words of whole characters: the first within `firstRoom` characters, the others
// within 75. At least one word for a text that is not empty.
QList<QByteArray> encodedWords(const QString& text, int firstRoom)
{
    const auto bytesFor = [](int room) { return (room - kEncodedWordFrame) / 4 * 3; };
    QList<QByteArray> words;
    QByteArray chunk;
    int limit = bytesFor(firstRoom);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
        const QByteArray bytes = QStringView(text).mid(i, length).toUtf8();
        i += length;
        if (!chunk.isEmpty() && chunk.size() + bytes.size() > limit) {
            words << "=?utf-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
            limit = bytesFor(kEncodedWordWidth);
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words << "=?utf-8?B?" + chunk.toBase64() + "?=";
    return words;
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

// "From:" with the name, quoted when it is plain and fits the first line, else as encoded
// words; the address follows on the last line where it fits and on a line of its own
// otherwise.
QByteArray fromField(const QString& text, const QString& address)
{
    const QByteArray start = "From: ";
    const QString name = carriedText(text);
    if (name.isEmpty())
        return start + address.toLatin1();
    QList<QByteArray> lines;
    int width = kHeaderWidth;
    const QByteArray quoted = quotedString(name);
    if (isPlainHeaderText(name) && start.size() + quoted.size() <= kHeaderWidth) {
        lines << start + quoted;
    } else {
        const QList<QByteArray> words = encodedWords(name, kEncodedLineWidth - int(start.size()));
        for (qsizetype i = 0; i < words.size(); ++i)
            lines << (i == 0 ? start : QByteArray(" ")) + words[i];
        width = kEncodedLineWidth;
    }
    const QByteArray angle = '<' + address.toLatin1() + '>';
    if (lines.last().size() + 1 + angle.size() <= width)
        lines.last() += ' ' + angle;
    else
        lines << ' ' + angle;
    return lines.join("\r\n");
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
        // A "." opening a line would be taken for the end of the data by careless servers, and
        // mbox stores turn a line opening with "From " into ">From ".
        if (width == 0 && (byte == '.' || line.mid(i).startsWith("From ")))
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

// The X-Mailer header's value: data, the same in every language.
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

QByteArray unstructuredField(const QByteArray& name, const QString& value)
{
    const QByteArray start = name + ':';
    const QString text = carriedText(value);
    if (text.isEmpty())
        return start;
    const int used = int(start.size()) + 1;
    if (isPlainHeaderText(text))
        if (const auto lines = foldedPlain(text.toLatin1(), used))
            return start + ' ' + lines->join("\r\n");
    return start + ' ' + encodedWords(text, kEncodedLineWidth - used).join("\r\n ");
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
    m += fromField(r.senderName, r.senderAddress) + "\r\n";
    m += "To: " + r.recipient.toLatin1() + "\r\n";
    m += unstructuredField("Subject", r.subject) + "\r\n";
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
