#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace zugpost {

// Saved mail as a mail client writes it (a message, or an mbox of them), read as leniently as
// mail clients read it: junk gives less, never a failure.

// A part of a message that holds content, as opposed to one that holds other parts.
struct MailPart {
    QByteArray type;        // lower-case "type/subtype"; text/plain where none usable is named
    QString fileName;       // an attachment's name (Content-Disposition's, else Content-Type's),
                            // decoded; empty when none is named
    QByteArray charset;     // as the part names it; empty when it names none
    bool flowed = false;    // format=flowed
    bool delSp = false;     // and DelSp=yes
    bool forwarded = false; // it belongs to a message attached to the one read
    QByteArray body;        // as it stands in the message
    QByteArray transferEncoding; // lower-case; empty when none is named

    // The body with its transfer encoding (quoted-printable, base64) undone.
    QByteArray content() const;
    // The content as text in the part's charset. Mail labelled ASCII or UTF-8 often is neither,
    // so those are read as UTF-8 where valid, else Windows-1252; Latin-1 is read as Windows-1252.
    QString decoded() const;
    // The decoded text as its reader sees it: format=flowed lines joined, quoted lines written
    // again as "> " and ">> ".
    QString text() const;
};

struct MailHeaders {
    QString from;           // the bare address of the first From
    QString fromName;       // its display name, decoded (RFC 2047)
    QStringList recipients; // the bare addresses of To, then Cc
    QStringList replyTo;    // the bare addresses of Reply-To
    QString subject;        // decoded
    QDateTime date;         // invalid when the message has no readable Date
};

struct MailMessage {
    MailHeaders headers;
    QList<MailPart> parts; // in the order they stand, those of attached messages among them
};

// Whether `bytes` start with header fields, among them one that every mail client writes.
bool looksLikeMessage(QByteArrayView bytes);

// Whether `bytes` are an mbox: a "From " line, then a header field.
bool looksLikeMbox(QByteArrayView bytes);

// The messages of an mbox, read piece by piece: each as it is stored, without its "From " line,
// in order. A message starts at a "From " line at the start or after an empty line.
class MboxSplitter {
public:
    // Gets a message and whether it is the mbox's last; false stops the splitting.
    using Visit = std::function<bool(QByteArrayView message, bool last)>;

    // Takes the next piece and calls `visit` with each message it completes; `last`: no piece
    // follows. False when `visit` stopped it.
    bool add(QByteArrayView piece, bool last, const Visit& visit);

private:
    bool split(QByteArrayView text, bool last, const Visit& visit);

    QByteArray m_kept;      // from the "From " line of the message not yet complete
    qsizetype m_resume = 0; // where in it the search for the next "From " line goes on
    bool m_started = false; // a "From " line was found
};

// The same for an mbox that is in memory whole.
void forEachMboxMessage(QByteArrayView bytes, const MboxSplitter::Visit& visit);
// A message as stored in an mbox, its ">From " lines unescaped (mboxrd).
QByteArray mboxMessageText(QByteArrayView stored);

// Whether `word` (ASCII letters, no blank) may stand in the message once its transfer
// encodings are undone, told without reading it: false only when no part can hold it, as
// readMailMessage would read it. A text in a charset that does not write ASCII as such (UTF-16,
// say) may.
bool mayContainWord(QByteArrayView message, QByteArrayView word);

// One message: its headers up to the empty line (a line that is no header field ends them too),
// and its parts, however deep multipart and attached messages nest them, up to a sane depth.
MailMessage readMailMessage(QByteArrayView bytes);

} // namespace zugpost
