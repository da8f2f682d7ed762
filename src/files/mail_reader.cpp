#include "files/mail_reader.h"

#include "core/text_codec.h"
#include "files/text_lines.h"

#include <QByteArrayView>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <utility>

namespace zugpost {

namespace {

// Deeper nesting is junk or an attack; real mail stays within a handful of levels.
constexpr int kMaxPartDepth = 20;
// Longer charset names in encoded words are not real; the bound keeps junk scans short.
constexpr qsizetype kMaxCharsetName = 64;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// ---- Charsets

// ISO-8859-15 differs from Latin-1 in eight places.
constexpr char16_t kLatin9[][2] = {{0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
                                   {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178}};

QString decodeLatin9(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text)
        for (const auto& change : kLatin9)
            if (c.unicode() == change[0])
                c = QChar(change[1]);
    return text;
}

// Text in the charset a message names. Mail labelled ASCII or UTF-8 often is neither, so those are
// read as UTF-8 where they are valid and as Windows-1252 elsewhere; Latin-1 is read as
// Windows-1252, which is what senders that say Latin-1 mostly write.
QString decodeCharset(QByteArrayView bytes, QByteArrayView charsetName)
{
    QByteArray name = charsetName.trimmed().toByteArray().toLower();
    const qsizetype language = name.indexOf('*'); // RFC 2231 "utf-8*de"
    if (language >= 0)
        name.truncate(language);
    if (name.isEmpty() || name == "utf-8" || name == "utf8" || name == "us-ascii" ||
        name == "ascii" || name == "ansi_x3.4-1968")
        return decodeEightBitText(bytes.toByteArray());
    if (name == "iso-8859-1" || name == "iso8859-1" || name == "iso_8859-1" || name == "latin1" ||
        name == "latin-1" || name == "l1" || name == "windows-1252" || name == "cp1252" ||
        name == "x-cp1252")
        return decodeWindows1252(bytes);
    if (name == "iso-8859-15" || name == "iso8859-15" || name == "iso_8859-15" ||
        name == "latin9" || name == "latin-9")
        return decodeLatin9(bytes);
    QStringDecoder decoder(name.constData());
    if (decoder.isValid())
        return decoder.decode(bytes);
    return decodeEightBitText(bytes.toByteArray());
}

// ---- Transfer encodings

QByteArray decodeQuotedPrintable(QByteArrayView in)
{
    // Written through a pointer: appending a character at a time costs a call each.
    QByteArray out(in.size(), Qt::Uninitialized);
    char* o = out.data();
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = in[i];
        if (c != '=') {
            *o++ = c;
            continue;
        }
        // A soft line break; some encoders leave blanks between the "=" and the break.
        qsizetype j = i + 1;
        while (j < n && isBlank(in[j]))
            ++j;
        if (j == n || in[j] == '\r' || in[j] == '\n') {
            if (j < n)
                j += (in[j] == '\r' && j + 1 < n && in[j + 1] == '\n') ? 2 : 1;
            i = j - 1;
            continue;
        }
        if (i + 2 < n && hexValue(in[i + 1]) >= 0 && hexValue(in[i + 2]) >= 0) {
            *o++ = char(hexValue(in[i + 1]) * 16 + hexValue(in[i + 2]));
            i += 2;
            continue;
        }
        *o++ = c; // a broken escape stays as it was written
    }
    out.truncate(o - out.constData());
    return out;
}

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Skips whatever is not of the alphabet, such as line breaks; padding may be missing, and
// padding inside the text (chunks encoded one by one and joined) starts a fresh quantum.
QByteArray decodeBase64(QByteArrayView in)
{
    QByteArray out(in.size() / 4 * 3 + 3, Qt::Uninitialized);
    char* o = out.data();
    unsigned bits = 0;
    int count = 0;
    for (char c : in) {
        const int v = base64Value(c);
        if (v >= 0) {
            bits = ((bits << 6) | unsigned(v)) & 0xFFFFu;
            count += 6;
            if (count >= 8) {
                count -= 8;
                *o++ = char((bits >> count) & 0xFFu);
            }
        } else if (c == '=') {
            count = 0;
        }
    }
    out.truncate(o - out.constData());
    return out;
}

QByteArray decodeTransfer(QByteArrayView body, QByteArrayView encoding)
{
    const QByteArray name = encoding.trimmed().toByteArray().toLower();
    if (name == "quoted-printable")
        return decodeQuotedPrintable(body);
    if (name == "base64")
        return decodeBase64(body);
    return body.toByteArray();
}

// ---- Header texts (RFC 2047)

struct EncodedWord {
    QByteArray charset;
    QByteArray bytes;
    qsizetype end = 0;
};

// Reads "=?charset?B|Q?text?=" at `at`. On failure `resume` is where a search may go on: no
// encoded word can start before it and end after it.
bool readEncodedWord(QByteArrayView raw, qsizetype at, EncodedWord& word, qsizetype& resume)
{
    const qsizetype n = raw.size();
    resume = at + 2;
    qsizetype p = at + 2;
    while (p < n && p - at - 2 <= kMaxCharsetName && raw[p] != '?' && !isSpace(raw[p]))
        ++p;
    const qsizetype charsetEnd = p;
    if (charsetEnd == at + 2 || p + 2 >= n || raw[p] != '?' || raw[p + 2] != '?')
        return false;
    const char kind = char(raw[p + 1] | 0x20);
    if (kind != 'b' && kind != 'q')
        return false;
    const qsizetype textBegin = p + 3;
    qsizetype end = textBegin;
    while (end + 1 < n && !(raw[end] == '?' && raw[end + 1] == '=') && !isSpace(raw[end]))
        ++end;
    if (end + 1 >= n || raw[end] != '?') {
        resume = std::max(resume, end);
        return false;
    }
    const QByteArrayView text = raw.sliced(textBegin, end - textBegin);
    word.charset = raw.sliced(at + 2, charsetEnd - at - 2).toByteArray().toLower();
    if (kind == 'b') {
        word.bytes = decodeBase64(text);
    } else {
        word.bytes.clear();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == '_') {
                word.bytes += ' ';
            } else if (text[i] == '=' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                       hexValue(text[i + 2]) >= 0) {
                word.bytes += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
                i += 2;
            } else {
                word.bytes += text[i];
            }
        }
    }
    word.end = end + 2;
    return true;
}

// A header text with its encoded words decoded. Adjacent words in one charset are decoded
// together, since senders split multi-byte characters between them; the blanks between
// encoded words are dropped. Raw 8-bit text is read as UTF-8 where valid, else Windows-1252.
QString decodeHeaderText(QByteArrayView raw)
{
    QString out;
    QByteArray pending;
    QByteArray pendingCharset;
    const auto flush = [&] {
        if (!pending.isEmpty())
            out += decodeCharset(pending, pendingCharset);
        pending.clear();
    };
    qsizetype written = 0;  // raw text before this is in `out` or `pending`
    qsizetype wordEnd = -1; // end of the last encoded word
    qsizetype search = 0;
    for (;;) {
        const qsizetype at = raw.indexOf("=?", search);
        if (at < 0)
            break;
        EncodedWord word;
        qsizetype resume = 0;
        if (!readEncodedWord(raw, at, word, resume)) {
            search = resume;
            continue;
        }
        const QByteArrayView gap = raw.sliced(written, at - written);
        const bool joined = wordEnd == written && onlySpace(gap);
        if (!joined || word.charset != pendingCharset)
            flush();
        if (!joined)
            out += decodeEightBitText(gap.toByteArray());
        pendingCharset = word.charset;
        pending += word.bytes;
        written = wordEnd = search = word.end;
    }
    flush();
    out += decodeEightBitText(raw.sliced(written).toByteArray());
    return out;
}

// ---- Headers

struct Header {
    QByteArray name;  // lower-case
    QByteArray value; // unfolded
};

struct Entity {
    QList<Header> headers;
    QByteArrayView body;

    QByteArray value(QByteArrayView name) const
    {
        for (const Header& h : headers)
            if (h.name == name)
                return h.value.trimmed();
        return QByteArray();
    }
};

// The length of the field name when `line` starts a header field, else -1.
qsizetype fieldNameLength(QByteArrayView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c == ':')
            return i > 0 ? i : -1;
        if (c < 33 || c > 126)
            return -1;
    }
    return -1;
}

// Headers up to the empty line, then the body. A line that is no header field ends the headers
// too: the body of a careless sender, or a part without headers.
Entity splitEntity(QByteArrayView bytes)
{
    Entity e;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const Line l = lineAt(bytes, pos);
        const QByteArrayView line = lineText(bytes, l);
        if (line.isEmpty()) {
            pos = l.next;
            break;
        }
        if (isBlank(line[0]) && !e.headers.isEmpty()) {
            e.headers.last().value += line;
            pos = l.next;
            continue;
        }
        const qsizetype name = fieldNameLength(line);
        if (name < 0)
            break;
        e.headers.append(
            {line.first(name).toByteArray().toLower(), line.sliced(name + 1).toByteArray()});
        pos = l.next;
    }
    e.body = bytes.sliced(pos);
    return e;
}

// A message begins with header fields, among them one that every mail client writes.
bool hasMessageHeaders(const Entity& e)
{
    static const char* const known[] = {
        "from",       "to",           "cc",           "subject",     "date",
        "message-id", "mime-version", "content-type", "received",    "return-path",
        "reply-to",   "sender",       "delivered-to", "in-reply-to", "references"};
    for (const Header& h : e.headers)
        for (const char* name : known)
            if (h.name == name)
                return true;
    return false;
}

// "type/subtype; name=value; ..." with quoted values and RFC 2231 continuations and charsets.
struct FieldParameters {
    QByteArray value;                  // lower-case, before the first ";"
    QHash<QByteArray, QByteArray> raw; // plain parameters, quotes removed
    QHash<QByteArray, QString> text;   // every parameter, decoded
};

QByteArray unquoted(QByteArrayView value)
{
    value = value.trimmed();
    if (!value.startsWith('"'))
        return value.toByteArray();
    QByteArray out;
    for (qsizetype i = 1; i < value.size() && value[i] != '"'; ++i) {
        if (value[i] == '\\' && i + 1 < value.size())
            ++i;
        out += value[i];
    }
    return out;
}

QByteArray percentDecoded(QByteArrayView value)
{
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size() && hexValue(value[i + 1]) >= 0 &&
            hexValue(value[i + 2]) >= 0) {
            out += char(hexValue(value[i + 1]) * 16 + hexValue(value[i + 2]));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

FieldParameters parseParameters(QByteArrayView field)
{
    QList<QByteArrayView> pieces;
    bool inQuotes = false;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (inQuotes && field[i] == '\\')
            ++i;
        else if (field[i] == '"')
            inQuotes = !inQuotes;
        else if (field[i] == ';' && !inQuotes) {
            pieces << field.sliced(begin, i - begin);
            begin = i + 1;
        }
    }
    pieces << field.sliced(std::min(begin, field.size()));

    FieldParameters p;
    p.value = pieces.constFirst().trimmed().toByteArray().toLower();
    struct Section {
        int number;
        bool extended;
        QByteArray value;
    };
    QHash<QByteArray, QList<Section>> continued;
    for (qsizetype k = 1; k < pieces.size(); ++k) {
        const qsizetype eq = pieces[k].indexOf('=');
        if (eq <= 0)
            continue;
        QByteArray name = pieces[k].first(eq).trimmed().toByteArray().toLower();
        const QByteArray value = unquoted(pieces[k].sliced(eq + 1));
        const bool extended = name.endsWith('*');
        if (extended)
            name.chop(1);
        const qsizetype star = name.indexOf('*');
        bool numbered = false;
        const int number = star >= 0 ? name.mid(star + 1).toInt(&numbered) : 0;
        if (star >= 0 && !numbered)
            continue;
        if (star >= 0)
            name.truncate(star);
        if (name.isEmpty())
            continue;
        if (!extended && star < 0) {
            p.raw.insert(name, value);
            p.text.insert(name, decodeHeaderText(value));
        } else {
            continued[name].append({number, extended, value});
        }
    }
    for (auto it = continued.begin(); it != continued.end(); ++it) {
        QList<Section>& sections = it.value();
        std::stable_sort(sections.begin(), sections.end(),
                         [](const Section& a, const Section& b) { return a.number < b.number; });
        QByteArray charset;
        QByteArray bytes;
        for (qsizetype k = 0; k < sections.size(); ++k) {
            QByteArray value = sections[k].value;
            if (!sections[k].extended) {
                bytes += value;
                continue;
            }
            if (k == 0) { // charset'language'text
                const qsizetype first = value.indexOf('\'');
                const qsizetype second = first >= 0 ? value.indexOf('\'', first + 1) : -1;
                if (second >= 0) {
                    charset = value.left(first);
                    value = value.mid(second + 1);
                }
            }
            bytes += percentDecoded(value);
        }
        p.text.insert(it.key(), decodeCharset(bytes, charset)); // over the plain fallback
    }
    return p;
}

// ---- Addresses

struct Mailbox {
    QString name;
    QString address;
};

// An address list as mail clients write it: "Name <a@b>", "a@b (comment)", quoted names that
// hold commas, groups. Junk gives fewer addresses, never a failure.
QList<Mailbox> parseAddressList(QByteArrayView v)
{
    QList<Mailbox> list;
    QByteArray phrase;
    QByteArray angle;
    QByteArray comment;
    bool inAngle = false;
    bool sawAngle = false;
    const auto finish = [&] {
        QByteArray address;
        QString name;
        if (sawAngle) {
            address = angle.mid(angle.lastIndexOf(':') + 1).trimmed(); // drops a source route
            name = decodeHeaderText(phrase).simplified();
        } else {
            for (char c : phrase)
                if (!isSpace(c))
                    address += c;
            name = decodeHeaderText(comment).simplified();
        }
        if (!address.isEmpty())
            list.append({name, decodeEightBitText(address)});
        phrase.clear();
        angle.clear();
        comment.clear();
        inAngle = sawAngle = false;
    };
    const qsizetype n = v.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = v[i];
        if (c == '"') {
            QByteArray quotedText;
            qsizetype j = i + 1;
            for (; j < n && v[j] != '"'; ++j) {
                if (v[j] == '\\' && j + 1 < n)
                    ++j;
                quotedText += v[j];
            }
            i = j;
            if (inAngle)
                angle += '"' + quotedText + '"';
            else
                phrase += quotedText;
        } else if (c == '(') {
            int depth = 1;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (v[j] == '\\' && j + 1 < n)
                    ++j;
                else if (v[j] == '(')
                    ++depth;
                else if (v[j] == ')' && --depth == 0)
                    break;
                comment += v[j];
            }
            comment += ' ';
            i = j;
        } else if (c == '<' && !inAngle) {
            inAngle = sawAngle = true;
            angle.clear();
        } else if (c == '>' && inAngle) {
            inAngle = false;
        } else if ((c == ',' || c == ';') && !inAngle) {
            finish();
        } else if (c == ':' && !inAngle) {
            phrase.clear(); // the name of a group
            comment.clear();
        } else {
            (inAngle ? angle : phrase) += c;
        }
    }
    finish();
    return list;
}

// ---- format=flowed (RFC 3676)

// Joins the lines a sender broke at a trailing space, quote depth by quote depth, and writes
// quoted lines again as "> " and ">> ", the way a text quoted by a reply looks.
QString unflowed(const QString& text, bool delSp)
{
    QString out;
    out.reserve(text.size());
    QString paragraph;
    int depth = 0;
    bool open = false;
    const auto endParagraph = [&] {
        if (depth > 0)
            out += QString(depth, u'>') + u' ';
        out += paragraph;
        out += QStringLiteral("\r\n");
        paragraph.clear();
        open = false;
    };
    const qsizetype size = text.size();
    qsizetype pos = 0;
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        QStringView line = QStringView(text).sliced(pos, end - pos);
        pos = end;
        if (pos < size)
            pos += (text[pos] == u'\r' && pos + 1 < size && text[pos + 1] == u'\n') ? 2 : 1;

        int lineDepth = 0;
        while (lineDepth < line.size() && line[lineDepth] == u'>')
            ++lineDepth;
        line = line.sliced(lineDepth);
        if (line.startsWith(u' '))
            line = line.sliced(1); // space-stuffing
        const bool soft = line.endsWith(u' ') && line != QLatin1String("-- ");
        if (open && lineDepth != depth)
            endParagraph();
        depth = lineDepth;
        paragraph += (soft && delSp) ? line.chopped(1) : line;
        open = soft;
        if (!soft)
            endParagraph();
    }
    if (open)
        endParagraph();
    return out;
}

// ---- Messages

// The body parts between the boundary lines; a boundary never closed ends with the text.
QList<QByteArrayView> bodyParts(QByteArrayView body, const QByteArray& boundary)
{
    const QByteArray dashes = "--" + boundary;
    QList<QByteArrayView> list;
    qsizetype partBegin = -1;
    qsizetype previousBreak = 0; // the line break before the current line
    for (qsizetype pos = 0; pos < body.size();) {
        const Line l = lineAt(body, pos);
        const QByteArrayView line = lineText(body, l);
        if (line.startsWith(dashes)) {
            const QByteArrayView rest = line.sliced(dashes.size());
            const bool close = rest.startsWith("--");
            if (close || std::all_of(rest.begin(), rest.end(), isBlank)) {
                if (partBegin >= 0)
                    list << body.sliced(partBegin, std::max(previousBreak, partBegin) - partBegin);
                if (close)
                    return list;
                partBegin = l.next;
            }
        }
        previousBreak = l.end;
        pos = l.next;
    }
    if (partBegin >= 0 && partBegin < body.size())
        list << body.sliced(partBegin);
    return list;
}

void collectParts(const Entity& e, int depth, bool forwarded, QList<MailPart>& parts)
{
    if (depth > kMaxPartDepth)
        return;
    const QByteArray typeField = e.value("content-type");
    FieldParameters type = parseParameters(typeField);
    if (typeField.isEmpty() || !type.value.contains('/'))
        type.value = "text/plain";
    if (type.value.startsWith("multipart/")) {
        const QByteArray boundary = type.raw.value("boundary");
        if (!boundary.isEmpty()) {
            for (QByteArrayView part : bodyParts(e.body, boundary))
                collectParts(splitEntity(part), depth + 1, forwarded, parts);
            return;
        }
        type.value = "text/plain"; // a careless sender's; its text may still be worth reading
    }
    if (type.value == "message/rfc822" || type.value == "message/global") {
        collectParts(splitEntity(e.body), depth + 1, true, parts);
        return;
    }
    const FieldParameters disposition = parseParameters(e.value("content-disposition"));
    MailPart part;
    part.type = type.value;
    part.fileName = disposition.text.value("filename", type.text.value("name"));
    part.charset = type.raw.value("charset");
    part.flowed = type.raw.value("format").toLower() == "flowed";
    part.delSp = type.raw.value("delsp").toLower() == "yes";
    part.forwarded = forwarded;
    part.body = e.body.toByteArray();
    part.transferEncoding = e.value("content-transfer-encoding").toLower();
    parts.append(std::move(part));
}

// A Date field (RFC 5322), with its comments and the zone names of older mail too.
QDateTime mailDate(const QByteArray& field)
{
    QString text = QString::fromLatin1(field);
    static const QRegularExpression comment(QStringLiteral("\\([^()]*\\)"));
    text.remove(comment);
    text = text.simplified();
    static const std::pair<const char*, const char*> zones[] = {
        {"UT", "+0000"},  {"GMT", "+0000"}, {"UTC", "+0000"}, {"Z", "+0000"},
        {"EST", "-0500"}, {"EDT", "-0400"}, {"CST", "-0600"}, {"CDT", "-0500"},
        {"MST", "-0700"}, {"MDT", "-0600"}, {"PST", "-0800"}, {"PDT", "-0700"}};
    for (const auto& [name, offset] : zones)
        if (text.endsWith(u' ' + QLatin1String(name), Qt::CaseInsensitive)) {
            text = text.left(text.size() - qsizetype(qstrlen(name))) + QLatin1String(offset);
            break;
        }
    return QDateTime::fromString(text, Qt::RFC2822Date);
}

MailHeaders headersOf(const Entity& e)
{
    MailHeaders headers;
    const QList<Mailbox> from = parseAddressList(e.value("from"));
    if (!from.isEmpty()) {
        headers.from = from.constFirst().address;
        headers.fromName = from.constFirst().name;
    }
    for (const char* field : {"to", "cc"})
        for (const Header& h : e.headers)
            if (h.name == field)
                for (const Mailbox& m : parseAddressList(h.value))
                    headers.recipients << m.address;
    for (const Mailbox& m : parseAddressList(e.value("reply-to")))
        headers.replyTo << m.address;
    headers.subject = decodeHeaderText(e.value("subject")).trimmed();
    headers.date = mailDate(e.value("date"));
    return headers;
}

// ---- Looking for a word without reading the message

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool startsWithNoCase(QByteArrayView text, QByteArrayView lowerPrefix)
{
    if (text.size() < lowerPrefix.size())
        return false;
    for (qsizetype i = 0; i < lowerPrefix.size(); ++i)
        if (asciiLower(text[i]) != lowerPrefix[i])
            return false;
    return true;
}

// Whether a text in `charset` writes `word` (ASCII letters) as it stands, as those that mail
// uses nearly always do.
bool writesAsciiAsAscii(QByteArrayView charset, QByteArrayView word)
{
    const QByteArray name = charset.trimmed().toByteArray().toLower();
    if (name.isEmpty() || name == "utf-8" || name == "us-ascii" || name.startsWith("iso-8859-") ||
        name.startsWith("windows-125"))
        return true;
    return decodeCharset(word, name) == QLatin1String(word);
}

// The charset a Content-Type field names, as written; `unclear` when it names it in a way
// this quick look does not read (RFC 2231).
QByteArrayView charsetOf(QByteArrayView field, bool& unclear)
{
    for (qsizetype at = 0; (at = field.indexOf("harset", at)) > 0; at += 6) {
        if (asciiLower(field[at - 1]) != 'c')
            continue;
        QByteArrayView rest = field.sliced(at + 6).trimmed();
        if (rest.startsWith('*')) {
            unclear = true;
            return {};
        }
        if (!rest.startsWith('='))
            continue;
        rest = rest.sliced(1).trimmed();
        if (rest.startsWith('"'))
            rest = rest.sliced(1);
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '"' && rest[end] != ';' && !isSpace(rest[end]))
            ++end;
        return rest.first(end);
    }
    return {};
}

} // namespace

QByteArray MailPart::content() const
{
    return decodeTransfer(body, transferEncoding);
}

QString MailPart::decoded() const
{
    return decodeCharset(content(), charset);
}

QString MailPart::text() const
{
    return flowed ? unflowed(decoded(), delSp) : decoded();
}

bool looksLikeMessage(QByteArrayView bytes)
{
    return hasMessageHeaders(splitEntity(bytes));
}

bool looksLikeMbox(QByteArrayView bytes)
{
    if (!bytes.startsWith("From "))
        return false;
    const Line first = lineAt(bytes, 0);
    return fieldNameLength(lineText(bytes, lineAt(bytes, first.next))) > 0;
}

bool MboxSplitter::add(QByteArrayView piece, bool last, const Visit& visit)
{
    if (m_kept.isEmpty())
        return split(piece, last, visit);
    m_kept.reserve(m_kept.size() + piece.size()); // no more: the pieces may be large
    m_kept += piece;
    const QByteArray text = std::exchange(m_kept, QByteArray());
    return split(text, last, visit);
}

bool MboxSplitter::split(QByteArrayView text, bool last, const Visit& visit)
{
    // The text starts at the mbox's start or at the "From " line of the message kept.
    qsizetype messageBegin = -1; // after the "From " line of the message being collected
    if (m_started)
        messageBegin = lineAt(text, 0).next;
    qsizetype keepFrom = 0;
    // Where the next piece's search starts, as far as this one's goes: before a "From" that it
    // may cut off, or at a "From " line whose end it does not hold.
    qsizetype resume = std::max<qsizetype>(text.size() - 4, 0);
    qsizetype at = std::max(m_resume, messageBegin);
    for (; (at = findBytes(text, "From ", at)) >= 0; at += 5) {
        if (at > 0) {
            // A "From " line after an empty line, whichever line breaks the text uses.
            const char before = text[at - 1];
            if (before != '\n' && before != '\r')
                continue;
            const qsizetype lineBreak =
                before == '\n' && at >= 2 && text[at - 2] == '\r' ? at - 2 : at - 1;
            if (lineBreak > 0 && text[lineBreak - 1] != '\n' && text[lineBreak - 1] != '\r')
                continue;
        }
        const Line line = lineAt(text, at);
        // Its line break may be cut off, or be a CR before the LF of the next piece.
        if (!last && line.next >= text.size()) {
            resume = at;
            break;
        }
        if (messageBegin >= 0 && !visit(text.sliced(messageBegin, at - messageBegin), false))
            return false;
        messageBegin = line.next;
        keepFrom = at;
        m_started = true;
    }
    if (last) {
        m_kept.clear();
        return messageBegin < 0 || visit(text.sliced(std::min(messageBegin, text.size())), true);
    }
    m_kept = text.sliced(keepFrom).toByteArray();
    m_resume = std::max<qsizetype>(resume - keepFrom, 0);
    return true;
}

void forEachMboxMessage(QByteArrayView bytes, const MboxSplitter::Visit& visit)
{
    MboxSplitter().add(bytes, true, visit);
}

QByteArray mboxMessageText(QByteArrayView stored)
{
    if (findBytes(stored, ">From ") < 0)
        return stored.toByteArray();
    QByteArray message;
    message.reserve(stored.size());
    for (qsizetype pos = 0; pos < stored.size();) {
        const Line l = lineAt(stored, pos);
        const QByteArrayView line = lineText(stored, l);
        pos = l.next;
        qsizetype marks = 0;
        while (marks < line.size() && line[marks] == '>')
            ++marks;
        const bool escaped = marks > 0 && line.sliced(marks).startsWith("From ");
        message += escaped ? line.sliced(1) : line;
        message += lineBreak(stored, l);
    }
    return message;
}

bool mayContainWord(QByteArrayView message, QByteArrayView word)
{
    if (findBytes(message, word) >= 0)
        return true;
    // The fields that tell how a body is written are looked for on every line: a nested message
    // brings its own after its part's fields. Quoted-printable keeps what is no escape and no
    // soft line break as it stands, so the rest of the message after such a field is decoded as
    // one; a base64 body ends at the next line that starts like a boundary, since "-" is no
    // base64 letter.
    enum class Field { Other, Encoding, Type };
    Field field = Field::Other;
    bool inField = false;
    QByteArray value; // of an Encoding or Type field, unfolded
    qsizetype fieldBegin = 0;
    bool quotedPrintableDone = false;
    bool base64Pending = false; // its body starts after the fields
    const auto fieldEnds = [&] {
        if (!inField)
            return false;
        inField = false;
        if (field == Field::Encoding) {
            const QByteArray encoding = value.trimmed().toLower();
            base64Pending = base64Pending || encoding == "base64";
            if (encoding == "quoted-printable" && !quotedPrintableDone) {
                quotedPrintableDone = true;
                return findBytes(decodeQuotedPrintable(message.sliced(fieldBegin)), word) >= 0;
            }
        } else if (field == Field::Type) {
            bool unclear = false;
            const QByteArrayView charset = charsetOf(value, unclear);
            return unclear || !writesAsciiAsAscii(charset, word);
        }
        return false;
    };
    for (qsizetype pos = 0; pos < message.size();) {
        const Line l = lineAt(message, pos);
        const QByteArrayView line = lineText(message, l);
        pos = l.next;
        if (inField && !line.isEmpty() && isBlank(line[0])) {
            if (field != Field::Other)
                value += line;
            continue;
        }
        if (fieldEnds())
            return true;
        const qsizetype name = fieldNameLength(line);
        if (name > 0) {
            inField = true;
            fieldBegin = l.begin;
            field = startsWithNoCase(line, "content-transfer-encoding:") ? Field::Encoding
                    : startsWithNoCase(line, "content-type:")            ? Field::Type
                                                                         : Field::Other;
            if (field != Field::Other)
                value = line.sliced(name + 1).toByteArray();
            continue;
        }
        if (!base64Pending)
            continue;
        // The fields end at an empty line, or at a line that is none; the body runs to a line
        // that starts with "--".
        base64Pending = false;
        const qsizetype bodyBegin = line.isEmpty() ? l.next : l.begin;
        qsizetype bodyEnd = bodyBegin;
        while ((bodyEnd = findBytes(message, "--", bodyEnd)) > 0 && message[bodyEnd - 1] != '\n' &&
               message[bodyEnd - 1] != '\r')
            bodyEnd += 2;
        if (bodyEnd < 0)
            bodyEnd = message.size();
        if (findBytes(decodeBase64(message.sliced(bodyBegin, bodyEnd - bodyBegin)), word) >= 0)
            return true;
        pos = bodyEnd;
    }
    return fieldEnds();
}

MailMessage readMailMessage(QByteArrayView bytes)
{
    const Entity e = splitEntity(bytes);
    MailMessage message;
    message.headers = headersOf(e);
    collectParts(e, 0, false, message.parts);
    return message;
}

} // namespace zugpost
