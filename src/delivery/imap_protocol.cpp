/*
 * Turns the bytes an IMAP server sends into structured responses, and body structures into flat
 * lists of parts. ImapResponseReader::next() cuts one complete response from its buffer, as lines
 * plus the literals between them, and passes both to parseImapResponse(). That function walks them
 * with a Cursor, whose value() reads nested values by recursion. parseBodyStructure() works on a
 * value already parsed, so it needs no cursor. A framing error stops next() for as long as it is
 * set, while a broken value only marks its own response.
 */
#include "delivery/imap_protocol.h"

#include <QCoreApplication>
#include <algorithm>

namespace zugpost {

namespace {

// Deeper lists than any real body structure holds; the parser recurses once a level.
constexpr int kMaxDepth = 40;
// In bytes. Literals never enter the summary, so a fetched message's content adds nothing to it.
constexpr int kMaxSummary = 300;

// The size of the literal a line ends with ("{12}", or "~{12}" for binary); -1 for none (a
// text that happens to end with braces), -2 for a size too large to hold.
qint64 literalSizeAtEnd(QByteArrayView line)
{
    if (!line.endsWith('}'))
        return -1;
    const qsizetype open = line.lastIndexOf('{');
    if (open < 0)
        return -1;
    const QByteArrayView digits = line.sliced(open + 1, line.size() - open - 2);
    if (digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    // Twelve digits, at most 999999999999, fit a qint64 with ample room, so neither the sum below
    // nor the reader's additions can overflow. Leading zeros count as digits too.
    if (digits.size() > 12)
        return -2;
    qint64 size = 0;
    for (char c : digits)
        size = size * 10 + (c - '0');
    return size;
}

// Walks the text of a response, line by line, with each line's literal standing in for the
// "{n}" that ends it.
class Cursor {
public:
    Cursor(const QList<QByteArray>& lines, const QList<QByteArray>& literals)
        : m_lines(lines), m_literals(literals)
    {}

    // The end of an earlier line is not the end of the response: there peek() gives a null
    // character, which no value can start with.
    bool atEnd() const
    {
        return m_line >= m_lines.size() ||
               (m_line == m_lines.size() - 1 && m_pos >= m_lines[m_line].size());
    }
    // m_line must name an existing line, so callers ask atEnd() first.
    char peek() const
    {
        const QByteArray& line = m_lines[m_line];
        return m_pos < line.size() ? line[m_pos] : '\0';
    }
    void skipBlanks()
    {
        while (!atEnd() && peek() == ' ')
            ++m_pos;
    }

    // A word up to the next blank (the rest of the line for `toEnd`).
    QByteArray word(bool toEnd = false)
    {
        const QByteArray& line = m_lines[m_line];
        qsizetype end = toEnd ? line.size() : line.indexOf(' ', m_pos);
        if (end < 0)
            end = line.size();
        const QByteArray w = line.mid(m_pos, end - m_pos);
        // Stops on the blank, not after it: without skipBlanks() in between, the next word would
        // come out empty.
        m_pos = end;
        return w;
    }
    // The rest of the response as one text, literals by their sizes.
    QByteArray rest()
    {
        QByteArray text = m_lines[m_line].mid(m_pos);
        for (qsizetype i = m_line + 1; i < m_lines.size(); ++i)
            text += ' ' + m_lines[i];
        // Past the last line, so that atEnd() holds; peek() and word() must not be called from
        // here on.
        m_line = m_lines.size();
        return text;
    }

    bool value(ImapValue* out, int depth);

private:
    bool list(ImapValue* out, int depth);
    bool quoted(ImapValue* out);
    bool literal(ImapValue* out);
    bool atom(ImapValue* out);

    // References, not copies: both lists must outlive the cursor. The literal at index i belongs
    // to the line at index i.
    const QList<QByteArray>& m_lines;
    const QList<QByteArray>& m_literals;
    qsizetype m_line = 0;
    qsizetype m_pos = 0;
};

// Picks the reader by the first character. The top value has depth 0 and each list adds one, so a
// list at depth 40 may be empty, but an item in it is refused.
bool Cursor::value(ImapValue* out, int depth)
{
    skipBlanks();
    if (atEnd() || depth > kMaxDepth)
        return false;
    switch (peek()) {
    case '(':
        return list(out, depth);
    case '"':
        return quoted(out);
    case '{':
    case '~':
        return literal(out);
    // list() takes its own closing parenthesis before it asks for a value, so one met here has no
    // opening partner.
    case ')':
        return false;
    default:
        return atom(out);
    }
}

bool Cursor::list(ImapValue* out, int depth)
{
    ++m_pos;
    out->kind = ImapValue::Kind::List;
    for (;;) {
        skipBlanks();
        if (atEnd())
            return false;
        if (peek() == ')') {
            ++m_pos;
            return true;
        }
        ImapValue item;
        if (!value(&item, depth + 1))
            return false;
        out->items << std::move(item);
    }
}

// A backslash makes the next character plain text: "a\"b" gives a"b. The closing quote must stand
// on the same line; without it the value fails and m_pos stays where it was.
bool Cursor::quoted(ImapValue* out)
{
    const QByteArray& line = m_lines[m_line];
    out->kind = ImapValue::Kind::String;
    for (qsizetype i = m_pos + 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            out->text += line[++i];
        } else if (line[i] == '"') {
            m_pos = i + 1;
            return true;
        } else {
            out->text += line[i];
        }
    }
    return false;
}

bool Cursor::literal(ImapValue* out)
{
    const QByteArray& line = m_lines[m_line];
    const qsizetype open = peek() == '~' ? m_pos + 1 : m_pos;
    // A literal's size ends its line; the reader made sure its bytes follow.
    if (open >= line.size() || line[open] != '{' || line.indexOf('}', open) != line.size() - 1 ||
        literalSizeAtEnd(line.mid(open)) < 0 || m_line >= m_literals.size())
        return false;
    out->kind = ImapValue::Kind::String;
    // The bytes come from the reader's list, uninterpreted, so parentheses, quotes and line breaks
    // in them cannot disturb the parse. Reading goes on at the start of the next line.
    out->text = m_literals[m_line];
    ++m_line;
    m_pos = 0;
    return true;
}

// Takes at least one character, or value() would succeed without moving and the loops that call it
// would never end.
bool Cursor::atom(ImapValue* out)
{
    const QByteArray& line = m_lines[m_line];
    qsizetype i = m_pos;
    int brackets = 0;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '[')
            ++brackets;
        else if (c == ']' && brackets > 0)
            --brackets;
        else if (brackets == 0 && (c == ' ' || c == '(' || c == ')'))
            break;
        // "BODY[HEADER.FIELDS (FROM)]" keeps its blanks and parentheses inside the brackets.
    }
    if (i == m_pos || brackets > 0)
        return false;
    out->text = line.mid(m_pos, i - m_pos);
    out->kind = out->text.compare("NIL", Qt::CaseInsensitive) == 0 ? ImapValue::Kind::Nil
                                                                   : ImapValue::Kind::Atom;
    // The kind alone tells NIL; the empty text keeps code that reads only the text from taking it
    // for a word.
    if (out->kind == ImapValue::Kind::Nil)
        out->text.clear();
    m_pos = i;
    return true;
}

bool isStatus(const QByteArray& word)
{
    return word == "OK" || word == "NO" || word == "BAD" || word == "BYE" || word == "PREAUTH";
}

// Ten digits can still exceed 32 bits: 9999999999 passes here, but toUInt() then reports failure
// and leaves the response's `numbered` false.
bool isNumber(QByteArrayView word)
{
    return !word.isEmpty() && word.size() <= 10 &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Null for a missing item or a value that is no list, so optional trailing fields can be asked for
// without a size check.
const ImapValue* item(const ImapValue& list, int index)
{
    return list.isList() && index < list.items.size() ? &list.items[index] : nullptr;
}

QByteArray lowerText(const ImapValue* v)
{
    return v && v->kind == ImapValue::Kind::String ? v->text.toLower() : QByteArray();
}

// A file name from a parameter list ("filename" "x.zgp" ...); RFC 2231's "filename*" in its
// charset'language'percent-encoded form too.
QString nameIn(const ImapValue* parameters, QByteArrayView key)
{
    if (!parameters || !parameters->isList())
        return QString();
    const QList<ImapValue>& p = parameters->items;
    for (qsizetype i = 0; i + 1 < p.size(); i += 2) {
        const QByteArray name = p[i].upper();
        if (name == key.toByteArray().toUpper())
            return QString::fromUtf8(p[i + 1].text);
        if (name == key.toByteArray().toUpper() + '*') {
            const QByteArray value = p[i + 1].text;
            // The second quote ends the language: for utf-8'en'a%20b.zgp the text after it decodes
            // to "a b.zgp". With fewer than two quotes this is -1, and the whole value is decoded.
            const qsizetype quote = value.indexOf('\'', value.indexOf('\'') + 1);
            return QString::fromUtf8(QByteArray::fromPercentEncoding(value.mid(quote + 1)));
        }
    }
    return QString();
}

// Flattens the tree depth first. Children count from 1 under their parent's section, so the first
// child of part 2 is "2.1"; a message with a single part is "1". An attached message stays one
// part. One malformed child fails the whole structure.
bool collectParts(const ImapValue& body, const QByteArray& section, int depth,
                  QList<ImapBodyPart>* parts)
{
    if (!body.isList() || body.items.isEmpty() || depth > kMaxDepth)
        return false;
    if (body.items.first().isList()) {
        int number = 0;
        for (const ImapValue& child : body.items) {
            // The multipart's subtype follows its children; it and what comes after are not parts.
            if (!child.isList())
                break;
            const QByteArray childSection =
                (section.isEmpty() ? QByteArray() : section + '.') + QByteArray::number(++number);
            if (!collectParts(child, childSection, depth + 1, parts))
                return false;
        }
        return true;
    }
    // Type, subtype, parameters, id, description, encoding and size are required. This check is
    // also what lets item(body, 6) be used below without a null test.
    if (body.items.size() < 7)
        return false;
    ImapBodyPart part;
    part.section = section.isEmpty() ? QByteArray("1") : section;
    part.type = lowerText(item(body, 0)) + '/' + lowerText(item(body, 1));
    part.encoding = lowerText(item(body, 5));
    bool sized = false;
    part.size = item(body, 6)->text.toLongLong(&sized);
    if (!sized)
        return false;
    // Where the disposition stands depends on the type: text has its line count before it, an
    // attached message its envelope, structure and line count.
    const int dispositionAt = part.type.startsWith("text/")   ? 9
                              : part.type == "message/rfc822" ? 11
                                                              : 8;
    // A disposition looks like ("attachment" ("filename" "x.zgp")), so its parameters are item 1.
    // When it is NIL or absent, the name falls back to the content type's own parameters.
    const ImapValue* disposition = item(body, dispositionAt);
    part.fileName = nameIn(disposition ? item(*disposition, 1) : nullptr, "filename");
    if (part.fileName.isEmpty())
        part.fileName = nameIn(item(body, 2), "name");
    *parts << std::move(part);
    return true;
}

} // namespace

QByteArray ImapValue::upper() const
{
    return text.toUpper();
}

// Gives nothing both when more bytes are needed and when an error is set. m_start moves only after
// a whole response, so an incomplete one is scanned again from its beginning on the next call. For
// a first line ending in {5}, the five bytes after it become a literal and the line behind them
// continues the same response.
std::optional<ImapResponse> ImapResponseReader::next()
{
    if (!m_error.isEmpty())
        return std::nullopt;
    QList<QByteArray> lines;
    QList<QByteArray> literals;
    qsizetype pos = m_start;
    for (;;) {
        const qsizetype newline = m_buffer.indexOf('\n', pos);
        if (newline < 0) {
            // Without this check, a server that never ends its line could make the buffer grow
            // without limit.
            if (m_buffer.size() - m_start > m_max)
                m_error = QCoreApplication::translate("Delivery", "a response longer than %1 bytes")
                              .arg(m_max);
            return std::nullopt;
        }
        if (newline + 1 - m_start > m_max) {
            m_error = QCoreApplication::translate("Delivery", "a response longer than %1 bytes")
                          .arg(m_max);
            return std::nullopt;
        }
        QByteArray line = m_buffer.mid(pos, newline - pos);
        if (line.endsWith('\r'))
            line.chop(1);
        const qint64 size = literalSizeAtEnd(line);
        if (size == -2) {
            m_error = QCoreApplication::translate("Delivery", "a literal too large to hold: ") +
                      QString::fromLatin1(line.right(40));
            return std::nullopt;
        }
        lines << line;
        if (size < 0) {
            pos = newline + 1;
            break;
        }
        // Judged by the announced size, before the bytes arrive, so an oversized literal is
        // refused without being collected first.
        if (newline + 1 - m_start + size > m_max) {
            m_error = QCoreApplication::translate("Delivery", "a response longer than %1 bytes")
                          .arg(m_max);
            return std::nullopt;
        }
        if (m_buffer.size() < newline + 1 + size)
            return std::nullopt;
        literals << m_buffer.mid(newline + 1, size);
        pos = newline + 1 + size;
    }
    m_start = pos;
    // Drop what was read once it outweighs what is still to come.
    if (m_start > 65536 && m_start * 2 > m_buffer.size()) {
        // Removal moves the unread bytes to the front. Here they are fewer than the bytes dropped:
        // with 100000 read out of 150000, only 50000 move.
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    return parseImapResponse(lines, literals);
}

ImapResponse parseImapResponse(const QList<QByteArray>& lines, const QList<QByteArray>& literals)
{
    ImapResponse r;
    for (const QByteArray& line : lines) {
        if (r.summary.size() < kMaxSummary)
            r.summary += (r.summary.isEmpty() ? "" : " ") + line.left(kMaxSummary);
    }
    r.summary.truncate(kMaxSummary);
    if (lines.isEmpty())
        return r;
    Cursor cursor(lines, literals);
    const QByteArray first = cursor.word();
    // Tested before the tag, since a continuation has neither tag nor status; its text is kept
    // raw, not parsed into values.
    if (first.startsWith('+')) {
        r.kind = ImapResponse::Kind::Continuation;
        cursor.skipBlanks();
        r.text = cursor.rest();
        return r;
    }
    if (first == "*") {
        r.kind = ImapResponse::Kind::Untagged;
    } else {
        r.kind = ImapResponse::Kind::Tagged;
        r.tag = first;
    }
    cursor.skipBlanks();
    QByteArray word = cursor.atEnd() ? QByteArray() : cursor.word().toUpper();
    // In "* 12 EXISTS" the number comes before the keyword, so the next word is fetched to take
    // its place. A tagged response is not read this way.
    if (r.kind == ImapResponse::Kind::Untagged && isNumber(word)) {
        r.number = word.toUInt(&r.numbered);
        cursor.skipBlanks();
        word = cursor.atEnd() ? QByteArray() : cursor.word().toUpper();
    }
    if (isStatus(word)) {
        r.status = word;
        cursor.skipBlanks();
        if (!cursor.atEnd() && cursor.peek() == '[') {
            QByteArray text = cursor.rest();
            const qsizetype close = text.indexOf(']');
            // For "[UIDVALIDITY 5] done" the bracket closes at 14, so 13 bytes from 1 give
            // "UIDVALIDITY 5" and the text is "done". Without a closing bracket everything after
            // the opening one is the code.
            r.code = text.mid(1, close < 0 ? -1 : close - 1);
            r.text = close < 0 ? QByteArray() : text.mid(close + 1).trimmed();
        } else {
            r.text = cursor.atEnd() ? QByteArray() : cursor.rest();
        }
        // What follows a status is free text, so it is not parsed and `values` stays empty.
        return r;
    }
    r.keyword = word;
    while (true) {
        cursor.skipBlanks();
        if (cursor.atEnd())
            break;
        ImapValue v;
        if (!cursor.value(&v, 0)) {
            // Values read before the bad one stay in the list, so a non-empty list does not prove
            // a complete response; this flag tells. "* 3 FETCH (UID 7" sets it and leaves no
            // values, as the unclosed list is dropped.
            r.valuesMalformed = true;
            break;
        }
        r.values << std::move(v);
    }
    return r;
}

std::optional<QList<ImapBodyPart>> parseBodyStructure(const ImapValue& structure)
{
    QList<ImapBodyPart> parts;
    // Parts collected before a failure are dropped with the list, so a caller gets the complete
    // structure or nothing.
    if (!collectParts(structure, QByteArray(), 0, &parts))
        return std::nullopt;
    return parts;
}

// The counterpart of Cursor::quoted(): a"b\c becomes "a\"b\\c", and empty text becomes a pair of
// quotes, which still counts as an argument.
QByteArray imapQuoted(QByteArrayView text)
{
    QByteArray quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace zugpost
