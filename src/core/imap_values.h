#pragma once

#include "core/mail_values.h"
#include "core/smtp_values.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <atomic>

namespace zugpost {

// The steps of one check of an inbox, in order.
enum class ImapStage {
    Validate,
    Lookup,
    Connect,
    Tls, // the handshake of implicit TLS
    Greeting,
    Capability,
    StartTls,
    Login,
    Examine,
    Search,
    Structure, // reading the new messages' structure
    Fetch,     // fetching the parts that may hold a game
    Logout,
};

// Where the last check of a mailbox stopped. A mailbox whose UIDVALIDITY changed numbers its
// messages anew, so its old UIDs say nothing: everything in it counts as new again.
struct ImapMailboxState {
    quint32 uidValidity = 0; // 0: never checked
    quint32 lastUid = 0;     // the highest UID seen so far

    bool operator==(const ImapMailboxState& o) const
    {
        return uidValidity == o.uidValidity && lastUid == o.lastUid;
    }
};

// One check of an inbox for received games; the session reads nothing else.
struct ImapRequest {
    QString host;
    quint16 port = 143;
    SmtpSecurity security = SmtpSecurity::None;
    QString login;
    QString password;
    ImapMailboxState since;
    // The text a game starts with. The server's search looks for it, so it must be plain ASCII.
    QByteArray marker;
    int connectTimeoutMs = 15000;
    int replyTimeoutMs = 20000; // for each reply, and for each write
    int wholeCheckTimeoutMs = 60000;
    // Raised by the caller to end the check; polled while it waits. May be null.
    const std::atomic<bool>* cancel = nullptr;
    // Certificates in PEM trusted besides the system's, and the name the server's certificate
    // must carry (empty: `host`), as for SMTP.
    QList<QByteArray> extraCaCertificates;
    QString peerVerifyName;
};

// One body part of a message, as the server holds it.
struct ImapPart {
    QByteArray section;     // the part's number in the message ("1", "2.1")
    QByteArray mimeHeaders; // its Content-Type, Content-Transfer-Encoding, ... lines, CR LF ended
    QByteArray body;        // still in its transfer encoding
};

// A message that may hold a game: the header fields a reader of received games uses and the
// parts that may hold it (text parts and attached game files); nothing else of it is fetched.
struct ImapMessage {
    quint32 uid = 0;
    QByteArray headers; // From, Reply-To, To, Cc, Date, Subject, Message-ID, as the server has them
    QList<ImapPart> parts;
};

struct ImapOutcome {
    qint16 code = 0; // 0: the check went through
    ImapStage stage = ImapStage::Validate;
    QString detail; // the server's answer or the socket's reason, for diagnosis; after a
                    // complete check, what was odd about the goodbye
    bool cancelled = false;
    bool loginRefused = false; // the server refused the login or password: forget the password
    SmtpFault fault = SmtpFault::Refused; // what went wrong, when the code is not 0
    CertificateProblem certificate = CertificateProblem::None; // when the fault is TlsFailed
    // Only when the check went through: where the next check goes on, and the messages that
    // may hold a game, in the order of their UIDs. A failed check returns neither, so nothing
    // is half-read and the next check looks at the same messages again.
    ImapMailboxState state;
    QList<ImapMessage> messages;
    int structuresRead = 0; // new messages whose structure was read
};

} // namespace zugpost
