#include "delivery/imap_session.h"

#include "delivery/imap_protocol.h"
#include "delivery/server_connection.h"
#include "mail/error_codes.h"
#include "mail/imap_request.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSet>
#include <algorithm>
#include <functional>
#include <limits>

namespace zugpost {

namespace {

// Far beyond any reply we ask for, short of what a hostile server could make us hold.
constexpr qsizetype kMaxResponseBytes = 64 * 1024 * 1024;
// A game is a few kilobytes; a larger part is a document or a picture, never worth fetching.
constexpr qint64 kMaxPartBytes = 2 * 1024 * 1024;
constexpr int kLogoutWaitMs = 3000;

const QByteArray kHeaderFields = "HEADER.FIELDS (FROM REPLY-TO TO CC DATE SUBJECT MESSAGE-ID)";
const QByteArray kMimeFields =
    "HEADER.FIELDS (CONTENT-TYPE CONTENT-TRANSFER-ENCODING CONTENT-DISPOSITION)";

ConnectionLimits limitsOf(const ImapRequest& r)
{
    return {r.host,
            r.port,
            r.connectTimeoutMs,
            r.wholeCheckTimeoutMs,
            r.cancel,
            r.extraCaCertificates,
            r.peerVerifyName,
            QCoreApplication::translate("Delivery", "check"),
            r.security != SmtpSecurity::None};
}

QString responseDetail(const ImapResponse& r)
{
    return QString::fromUtf8(r.summary);
}

bool isGameFile(const ImapBodyPart& part)
{
    return part.fileName.contains(QLatin1String(".zgp"), Qt::CaseInsensitive) ||
           part.type == "application/x-zugpost";
}

// The parts that may hold a game: the text parts of a message the server's search found the
// marker in, the encoded text parts of any other (its search may not have seen into them), and
// attached game files. A reader of received games reads no HTML. When the whole inbox is new (a
// first check, or one numbered anew), the search is trusted with encoded text, which most
// servers decode: most mail is encoded, and fetching the text of every message of a full inbox
// would take longer than a check may, so that no check would ever end.
QList<ImapBodyPart> partsToFetch(const QList<ImapBodyPart>& parts, bool found, bool wholeInbox)
{
    QList<ImapBodyPart> chosen;
    for (const ImapBodyPart& part : parts) {
        const bool text = part.type.startsWith("text/") && part.type != "text/html";
        const bool plain =
            part.encoding == "7bit" || part.encoding == "8bit" || part.encoding == "binary";
        if (part.size <= kMaxPartBytes &&
            (isGameFile(part) || (text && (found || (!plain && !wholeInbox)))))
            chosen << part;
    }
    return chosen;
}

struct NewMessage {
    quint32 uid = 0;
    bool multipart = false;
    QList<ImapBodyPart> parts;
};

class Session {
public:
    explicit Session(const ImapRequest& request)
        : m_request(request), m_connection(limitsOf(request)), m_reader(kMaxResponseBytes)
    {}
    ImapOutcome run();

private:
    using Untagged = std::function<bool(const ImapResponse&)>;

    bool fail(ImapStage stage, SmtpFault fault, const QString& detail);
    bool connectionFailed(ImapStage stage);
    bool readResponse(ImapStage stage, int waitMs, ImapResponse* response);
    bool command(ImapStage stage, const QList<QByteArray>& pieces, const Untagged& untagged,
                 ImapResponse* done = nullptr);
    bool expectOk(ImapStage stage, const QList<QByteArray>& pieces, const Untagged& untagged);
    void noteCapabilities(const ImapResponse& r);
    bool greet(bool* preauthenticated);
    bool startTls();
    bool logIn();
    bool examine(quint32* uidValidity, quint32* exists);
    bool readStructures(quint32 from, QList<NewMessage>* messages);
    bool search(quint32 from, QSet<quint32>* found);
    bool fetchParts(const NewMessage& message, const QList<ImapBodyPart>& parts);
    void logOut();

    const ImapRequest& m_request;
    ServerConnection m_connection;
    ImapResponseReader m_reader;
    ImapOutcome m_outcome;
    QSet<QByteArray> m_capabilities;
    int m_tags = 0;
};

bool Session::fail(ImapStage stage, SmtpFault fault, const QString& detail)
{
    m_outcome.code = imapErrorCode(stage, fault);
    m_outcome.stage = stage;
    m_outcome.detail = detail;
    m_outcome.cancelled = fault == SmtpFault::Cancelled && stage != ImapStage::Logout;
    m_outcome.fault = fault;
    return false;
}

bool Session::connectionFailed(ImapStage stage)
{
    fail(stage, m_connection.fault(), m_connection.detail());
    m_outcome.certificate = m_connection.certificateProblem();
    return false;
}

bool Session::readResponse(ImapStage stage, int waitMs, ImapResponse* response)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (std::optional<ImapResponse> next = m_reader.next()) {
            *response = std::move(*next);
            return true;
        }
        if (!m_reader.error().isEmpty())
            return fail(stage, SmtpFault::Malformed, m_reader.error());
        if (m_connection.bytesAvailable() == 0 && !m_connection.waitForMore(deadline))
            return connectionFailed(stage);
        m_reader.feed(m_connection.readAll());
    }
}

// Sends a command whose pieces but the last each end with a literal's size; each literal goes
// once the server has asked for it. Hands the untagged responses to `untagged`, which may fail
// the stage; ends at the command's tagged answer.
bool Session::command(ImapStage stage, const QList<QByteArray>& pieces, const Untagged& untagged,
                      ImapResponse* done)
{
    const QByteArray tag = 'Z' + QByteArray::number(++m_tags);
    qsizetype next = 0;
    QByteArray bye;
    for (;;) {
        if (next < pieces.size()) {
            const QByteArray piece = (next == 0 ? tag + ' ' : QByteArray()) + pieces[next] + "\r\n";
            if (!m_connection.send(piece, QDeadlineTimer(m_request.replyTimeoutMs)))
                return connectionFailed(stage);
            ++next;
        }
        ImapResponse r;
        const int waitMs = stage == ImapStage::Logout
                               ? qMin(m_request.replyTimeoutMs, kLogoutWaitMs)
                               : m_request.replyTimeoutMs;
        for (;;) {
            if (!readResponse(stage, waitMs, &r)) {
                // A server that says goodbye and hangs up said why.
                if (!bye.isEmpty() && m_outcome.stage == stage)
                    m_outcome.detail = QString::fromUtf8(bye);
                return false;
            }
            if (r.kind == ImapResponse::Kind::Tagged) {
                if (r.tag != tag)
                    return fail(stage, SmtpFault::Malformed, responseDetail(r));
                noteCapabilities(r);
                if (done)
                    *done = r;
                return true;
            }
            if (r.kind == ImapResponse::Kind::Continuation) {
                if (next >= pieces.size())
                    return fail(stage, SmtpFault::Malformed, responseDetail(r));
                break;
            }
            if (r.status == "BYE")
                bye = r.summary;
            noteCapabilities(r);
            if (untagged && !untagged(r))
                return false;
        }
    }
}

bool Session::expectOk(ImapStage stage, const QList<QByteArray>& pieces, const Untagged& untagged)
{
    ImapResponse done;
    if (!command(stage, pieces, untagged, &done))
        return false;
    return done.status == "OK" || fail(stage, SmtpFault::Refused, responseDetail(done));
}

void Session::noteCapabilities(const ImapResponse& r)
{
    QList<QByteArray> words;
    if (r.keyword == "CAPABILITY") {
        for (const ImapValue& v : r.values)
            words << v.upper();
    } else if (r.code.toUpper().startsWith("CAPABILITY ")) {
        words = r.code.toUpper().split(' ').mid(1);
    } else {
        return;
    }
    m_capabilities = QSet<QByteArray>(words.begin(), words.end());
}

bool Session::greet(bool* preauthenticated)
{
    ImapResponse greeting;
    if (!readResponse(ImapStage::Greeting, m_request.replyTimeoutMs, &greeting))
        return false;
    if (greeting.kind != ImapResponse::Kind::Untagged ||
        (greeting.status != "OK" && greeting.status != "PREAUTH"))
        return fail(ImapStage::Greeting, SmtpFault::Refused, responseDetail(greeting));
    *preauthenticated = greeting.status == "PREAUTH";
    noteCapabilities(greeting);
    return !m_capabilities.isEmpty() || expectOk(ImapStage::Capability, {"CAPABILITY"}, nullptr);
}

bool Session::startTls()
{
    if (!m_capabilities.contains("STARTTLS"))
        return fail(ImapStage::StartTls, SmtpFault::TlsUnavailable,
                    QCoreApplication::translate("Delivery", "the server does not offer STARTTLS"));
    if (!expectOk(ImapStage::StartTls, {"STARTTLS"}, nullptr))
        return false;
    // Anything sent before the handshake could be an attacker's: refuse it.
    if (m_reader.pending() > 0 || m_connection.bytesAvailable() > 0)
        return fail(ImapStage::StartTls, SmtpFault::TlsFailed,
                    QCoreApplication::translate("Delivery", "data before the TLS handshake"));
    if (!m_connection.encrypt(m_request.replyTimeoutMs))
        return connectionFailed(ImapStage::StartTls);
    // What the server offered in the clear may have been forged.
    m_capabilities.clear();
    return expectOk(ImapStage::Capability, {"CAPABILITY"}, nullptr);
}

// An astring for LOGIN: quoted when it is plain ASCII, else a literal of its UTF-8 bytes.
void appendString(QList<QByteArray>* pieces, const QByteArray& text)
{
    const bool plain =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
    if (plain) {
        pieces->last() += ' ' + imapQuoted(text);
    } else {
        pieces->last() += " {" + QByteArray::number(text.size()) + '}';
        *pieces << text;
    }
}

bool Session::logIn()
{
    if (!mayAuthenticate(m_connection.isEncrypted(), m_connection.peerAddress()))
        return fail(
            ImapStage::Login, SmtpFault::TlsUnavailable,
            QCoreApplication::translate("Delivery", "no login over an unencrypted connection"));
    const QByteArray login = m_request.login.toUtf8();
    const QByteArray password = m_request.password.toUtf8();
    QList<QByteArray> pieces;
    if (m_capabilities.contains("AUTH=PLAIN")) {
        const QByteArray token = ('\0' + login + '\0' + password).toBase64();
        pieces = m_capabilities.contains("SASL-IR")
                     ? QList<QByteArray>{"AUTHENTICATE PLAIN " + token}
                     : QList<QByteArray>{"AUTHENTICATE PLAIN", token};
    } else if (!m_capabilities.contains("LOGINDISABLED")) {
        pieces = {"LOGIN"};
        appendString(&pieces, login);
        appendString(&pieces, password);
    } else {
        return fail(ImapStage::Login, SmtpFault::Refused,
                    QCoreApplication::translate(
                        "Delivery", "the server offers neither AUTHENTICATE PLAIN nor LOGIN"));
    }
    ImapResponse done;
    if (!command(ImapStage::Login, pieces, nullptr, &done))
        return false;
    if (done.status == "OK")
        return true;
    // A server that is only out of order for now has not refused the password.
    m_outcome.loginRefused = done.status == "NO" && !done.code.toUpper().startsWith("UNAVAILABLE");
    return fail(ImapStage::Login, SmtpFault::Refused, responseDetail(done));
}

bool Session::examine(quint32* uidValidity, quint32* exists)
{
    return expectOk(ImapStage::Examine, {"EXAMINE INBOX"}, [&](const ImapResponse& r) {
        if (r.code.toUpper().startsWith("UIDVALIDITY "))
            *uidValidity = r.code.mid(12).trimmed().toUInt();
        else if (r.keyword == "EXISTS" && r.numbered)
            *exists = r.number;
        return true;
    });
}

// The UIDs at or after `from` whose body holds the marker, as far as the server's search sees.
bool Session::search(quint32 from, QSet<quint32>* found)
{
    const QByteArray query =
        "UID SEARCH UID " + QByteArray::number(from) + ":* BODY " + imapQuoted(m_request.marker);
    return expectOk(ImapStage::Search, {query}, [&](const ImapResponse& r) {
        if (r.keyword != "SEARCH")
            return true;
        for (const ImapValue& v : r.values) {
            bool number = false;
            const quint32 uid = v.text.toUInt(&number);
            if (!number)
                return fail(ImapStage::Search, SmtpFault::Malformed, responseDetail(r));
            // "n:*" takes in the last message even when its UID is below n.
            if (uid >= from)
                found->insert(uid);
        }
        return true;
    });
}

// The value of `name` in the items of a FETCH response ("UID" 12 "BODYSTRUCTURE" (...)).
const ImapValue* fetchItem(const ImapResponse& r, QByteArrayView name)
{
    if (r.values.isEmpty() || !r.values.first().isList())
        return nullptr;
    const QList<ImapValue>& items = r.values.first().items;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        if (items[i].upper() == name)
            return &items[i + 1];
    }
    return nullptr;
}

quint32 fetchUid(const ImapResponse& r)
{
    const ImapValue* uid = fetchItem(r, "UID");
    return uid ? uid->text.toUInt() : 0;
}

bool Session::readStructures(quint32 from, QList<NewMessage>* messages)
{
    const QByteArray query = "UID FETCH " + QByteArray::number(from) + ":* (UID BODYSTRUCTURE)";
    return expectOk(ImapStage::Structure, {query}, [&](const ImapResponse& r) {
        if (r.keyword != "FETCH")
            return true;
        const quint32 uid = fetchUid(r);
        const ImapValue* structure = fetchItem(r, "BODYSTRUCTURE");
        // Answers about other messages, or about flags only, are the server's news.
        if (uid < from || !structure)
            return true;
        const std::optional<QList<ImapBodyPart>> parts = parseBodyStructure(*structure);
        if (!parts)
            return fail(ImapStage::Structure, SmtpFault::Malformed, responseDetail(r));
        messages->append(
            {uid, !structure->items.isEmpty() && structure->items.first().isList(), *parts});
        return true;
    });
}

bool Session::fetchParts(const NewMessage& message, const QList<ImapBodyPart>& parts)
{
    QByteArray items = "UID BODY.PEEK[" + kHeaderFields + ']';
    for (const ImapBodyPart& part : parts) {
        // A message of one part has its MIME fields in its own header.
        items += message.multipart ? " BODY.PEEK[" + part.section + ".MIME]"
                                   : " BODY.PEEK[" + kMimeFields + ']';
        items += " BODY.PEEK[" + part.section + ']';
    }
    ImapMessage fetched;
    const QByteArray query = "UID FETCH " + QByteArray::number(message.uid) + " (" + items + ')';
    const bool ok = expectOk(ImapStage::Fetch, {query}, [&](const ImapResponse& r) {
        if (r.keyword != "FETCH" || fetchUid(r) != message.uid)
            return true;
        if (const ImapValue* headers = fetchItem(r, "BODY[" + kHeaderFields + ']'))
            fetched.headers = headers->text;
        for (const ImapBodyPart& part : parts) {
            const ImapValue* mime =
                fetchItem(r, message.multipart ? "BODY[" + part.section + ".MIME]"
                                               : "BODY[" + kMimeFields + ']');
            const ImapValue* body = fetchItem(r, "BODY[" + part.section + ']');
            if (body)
                fetched.parts << ImapPart{part.section, mime ? mime->text : QByteArray(),
                                          body->text};
        }
        fetched.uid = message.uid;
        return true;
    });
    // A message expunged meanwhile has no answer, and nothing to read.
    if (ok && fetched.uid != 0)
        m_outcome.messages << std::move(fetched);
    return ok;
}

void Session::logOut()
{
    ImapResponse done;
    if (!command(ImapStage::Logout, {"LOGOUT"}, nullptr, &done)) {
        // Everything was read: an odd goodbye is worth knowing, nothing more.
        m_outcome.code = 0;
        return;
    }
    if (done.status != "OK")
        m_outcome.detail = responseDetail(done);
}

ImapOutcome Session::run()
{
    if (const qint16 code = validateImapRequest(m_request)) {
        m_outcome.code = code;
        m_outcome.detail = QCoreApplication::translate("Delivery", "refused before connecting");
        m_outcome.fault = SmtpFault::Unusable;
        return m_outcome;
    }
    const bool ok = [this] {
        if (!m_connection.connectToServer())
            return connectionFailed(m_connection.lookupFailed() ? ImapStage::Lookup
                                                                : ImapStage::Connect);
        if (m_request.security == SmtpSecurity::Tls &&
            !m_connection.encrypt(m_request.replyTimeoutMs))
            return connectionFailed(ImapStage::Tls);
        bool preauthenticated = false;
        if (!greet(&preauthenticated))
            return false;
        // A server that greets as logged in can no longer start TLS.
        if (m_request.security == SmtpSecurity::StartTls && preauthenticated)
            return fail(ImapStage::StartTls, SmtpFault::TlsUnavailable,
                        QCoreApplication::translate(
                            "Delivery", "the server greets as logged in, before STARTTLS"));
        if (m_request.security == SmtpSecurity::StartTls && !startTls())
            return false;
        if (!preauthenticated && !logIn())
            return false;
        quint32 uidValidity = 0;
        quint32 exists = 0;
        if (!examine(&uidValidity, &exists))
            return false;
        const bool sameMailbox = uidValidity != 0 && uidValidity == m_request.since.uidValidity;
        const quint32 lastUid = sameMailbox ? m_request.since.lastUid : 0;
        m_outcome.state = {uidValidity, lastUid};
        if (exists == 0 || lastUid == std::numeric_limits<quint32>::max())
            return true;
        const quint32 from = lastUid + 1;
        QSet<quint32> found;
        QList<NewMessage> messages;
        if (!search(from, &found) || !readStructures(from, &messages))
            return false;
        std::sort(messages.begin(), messages.end(),
                  [](const NewMessage& a, const NewMessage& b) { return a.uid < b.uid; });
        for (const NewMessage& message : messages) {
            m_outcome.state.lastUid = qMax(m_outcome.state.lastUid, message.uid);
            const QList<ImapBodyPart> parts =
                partsToFetch(message.parts, found.contains(message.uid), !sameMailbox);
            if (!parts.isEmpty() && !fetchParts(message, parts))
                return false;
        }
        m_outcome.structuresRead = int(messages.size());
        return true;
    }();
    if (ok) {
        m_outcome.code = 0;
        m_outcome.stage = ImapStage::Logout;
        logOut();
        m_connection.close();
    } else {
        // A cancelled check ends at once; any other failure takes its leave of the server.
        const bool leave = !m_outcome.cancelled && m_outcome.stage > ImapStage::Greeting;
        m_connection.close(leave ? 'Z' + QByteArray::number(++m_tags) + " LOGOUT\r\n"
                                 : QByteArray());
        m_outcome.messages.clear();
        m_outcome.state = {};
    }
    return m_outcome;
}

} // namespace

ImapOutcome runImapSession(const ImapRequest& request)
{
    return Session(request).run();
}

} // namespace zugpost
