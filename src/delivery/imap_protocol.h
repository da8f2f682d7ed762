#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace zugpost {

// A parsed item of a server's data: an atom (a number, a flag, a keyword, "BODY[1.MIME]"), a
// string (quoted or literal), NIL, or a parenthesised list.
struct ImapValue {
    enum class Kind { Atom, String, Nil, List };
    Kind kind = Kind::Nil;
    QByteArray text; // the atom or the string
    QList<ImapValue> items;

    bool isList() const { return kind == Kind::List; }
    // The atom or string in upper case; empty for NIL and lists.
    QByteArray upper() const;
};

struct ImapResponse {
    enum class Kind { Tagged, Untagged, Continuation };
    Kind kind = Kind::Untagged;
    QByteArray tag;     // of a tagged response
    QByteArray status;  // OK, NO, BAD, BYE or PREAUTH in upper case; empty for data
    QByteArray code;    // the response code between [ ], as sent ("UIDVALIDITY 1234")
    QByteArray text;    // the human-readable rest of a status response or continuation
    quint32 number = 0; // "* 23 EXISTS": 23
    bool numbered = false;
    QByteArray keyword;           // of data: CAPABILITY, SEARCH, FETCH, EXISTS, ... in upper case
    QList<ImapValue> values;      // of data: what follows the keyword
    bool valuesMalformed = false; // the data did not parse; what did is in `values`

    // The whole response as a line, literals shown by their size, for a failure's detail.
    QByteArray summary;
};

// Cuts what the server sends into whole responses: a line, and where it ends with a literal's
// size "{n}", those n bytes and the line that goes on after them. Nothing of a response is
// parsed before all of it has arrived.
class ImapResponseReader {
public:
    explicit ImapResponseReader(qsizetype maxResponseBytes) : m_max(maxResponseBytes) {}

    void feed(QByteArrayView bytes) { m_buffer.append(bytes); }
    // The next whole response; none until it has arrived, or after an error.
    std::optional<ImapResponse> next();
    // Why the stream cannot be read on: a response over the limit or a broken literal size.
    const QString& error() const { return m_error; }
    // Bytes received but not yet part of a whole response.
    qsizetype pending() const { return m_buffer.size() - m_start; }

private:
    QByteArray m_buffer;
    qsizetype m_start = 0; // where the next response begins in m_buffer
    qsizetype m_max;
    QString m_error;
};

// Parses one response; the lines are the response's text with each literal's bytes in
// `literals`, in order, announced by the "{n}" ending the line before it.
ImapResponse parseImapResponse(const QList<QByteArray>& lines, const QList<QByteArray>& literals);

// A part of a message that is no multipart, as BODYSTRUCTURE describes it.
struct ImapBodyPart {
    QByteArray section;  // "1", "2.1"
    QByteArray type;     // lower case: "text/plain"
    QByteArray encoding; // lower case: "7bit", "base64", ...
    qint64 size = 0;     // in bytes, as sent (encoded)
    QString fileName;    // the name of an attached file, from its disposition or type
};

// The parts of a message from its BODYSTRUCTURE, each with its section number, leaves only (the
// insides of attached messages are not descended into). None when it is no body structure.
std::optional<QList<ImapBodyPart>> parseBodyStructure(const ImapValue& structure);

// `text` as an IMAP quoted string: between double quotes, with backslashes and quotes escaped.
QByteArray imapQuoted(QByteArrayView text);

} // namespace zugpost
