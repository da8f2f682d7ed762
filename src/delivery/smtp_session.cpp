/*
 * Delivers one message over SMTP and reports how far it got. Session::run() goes through connect,
 * greeting, EHLO, login, envelope, data and QUIT, with TLS started either before the greeting or
 * after STARTTLS. A step answers false as soon as it fails, having written stage, fault and reply
 * code into m_outcome through fail(), and the stages after it are skipped. finish() closes the
 * connection after success and failure alike. The two parsers keep no state and work on the reply
 * they are given.
 */
#include "delivery/smtp_session.h"

#include "delivery/server_connection.h"
#include "mail/error_codes.h"
#include "mail/smtp_message.h"
#include "mail/smtp_request.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace zugpost {

namespace {

constexpr int kMaxLineLength = 4096;
constexpr int kMaxReplyLines = 200;
// The server has the message by the time of QUIT: its answer is not worth a long wait.
constexpr int kQuitWaitMs = 3000;

// Gives the code and the last line: a 550 whose lines end in "no such user" reads "550 no such
// user".
QString replyDetail(const SmtpReply& reply)
{
    return QString::number(reply.code) + u' ' +
           QString::fromUtf8(reply.lines.isEmpty() ? QByteArray() : reply.lines.constLast());
}

// Filled by position, so the values have to stand in the order in which ConnectionLimits declares
// its members.
ConnectionLimits limitsOf(const SmtpRequest& r)
{
    return {r.host,
            r.port,
            r.connectTimeoutMs,
            r.wholeSendTimeoutMs,
            r.cancel,
            r.extraCaCertificates,
            r.peerVerifyName,
            QCoreApplication::translate("Delivery", "send"),
            r.security != SmtpSecurity::None};
}

class Session {
public:
    explicit Session(const SmtpRequest& request)
        : m_request(request), m_connection(limitsOf(request))
    {}
    SmtpOutcome run();

private:
    bool connectToServer();
    bool encrypt(SmtpStage stage);
    bool hello(EhloOffer* offer);
    bool authenticate(const EhloOffer& offer);
    bool readReply(SmtpStage stage, SmtpReply* reply);
    bool send(SmtpStage stage, const QByteArray& data);
    bool command(SmtpStage stage, const QByteArray& line, SmtpReply* reply);
    bool expect(SmtpStage stage, const QByteArray& line, int code);
    bool fail(SmtpStage stage, SmtpFault fault, int replyCode, const QString& detail);
    bool connectionFailed(SmtpStage stage);
    int replyWaitMs(SmtpStage stage) const;
    QByteArray heloDomain() const;
    void finish();

    // Held by reference: the request has to outlive the session.
    const SmtpRequest& m_request;
    ServerConnection m_connection;
    SmtpOutcome m_outcome;
};

bool Session::fail(SmtpStage stage, SmtpFault fault, int replyCode, const QString& detail)
{
    // Starts from a blank outcome, so nothing of an earlier failure shows through.
    m_outcome = SmtpOutcome();
    m_outcome.code = smtpErrorCode(stage, fault, replyCode);
    m_outcome.stage = stage;
    m_outcome.replyCode = replyCode;
    m_outcome.detail = detail;
    // By QUIT the server has accepted the message, so a cancel there is not reported as a
    // cancelled send.
    m_outcome.cancelled = fault == SmtpFault::Cancelled && stage != SmtpStage::Quit;
    m_outcome.fault = fault;
    return false;
}

// A failure of the connection in `stage`: the reason it left.
bool Session::connectionFailed(SmtpStage stage)
{
    fail(stage, m_connection.fault(), 0, m_connection.detail());
    // Set after fail(), which would wipe it.
    m_outcome.certificate = m_connection.certificateProblem();
    return false;
}

int Session::replyWaitMs(SmtpStage stage) const
{
    // A reply time-out of 60000 ms shrinks to 3000 for QUIT; one of 2000 stays 2000.
    return stage == SmtpStage::Quit ? qMin(m_request.replyTimeoutMs, kQuitWaitMs)
                                    : m_request.replyTimeoutMs;
}

bool Session::connectToServer()
{
    return m_connection.connectToServer() ||
           connectionFailed(m_connection.lookupFailed() ? SmtpStage::Lookup : SmtpStage::Connect);
}

bool Session::encrypt(SmtpStage stage)
{
    return m_connection.encrypt(m_request.replyTimeoutMs) || connectionFailed(stage);
}

bool Session::readReply(SmtpStage stage, SmtpReply* reply)
{
    // One deadline for the whole reply, so a server that sends line by line cannot stretch it.
    const QDeadlineTimer deadline(replyWaitMs(stage));
    *reply = {};
    for (int count = 0;; ++count) {
        QByteArray line;
        if (!m_connection.readLine(&line, kMaxLineLength, deadline))
            return connectionFailed(stage);
        const std::optional<SmtpReplyLine> parsed = parseSmtpReplyLine(line);
        // The lines of one reply have to share one code. `count` starts at 0, so 200 lines pass
        // and the 201st is refused.
        if (!parsed || (count > 0 && parsed->code != reply->code) || count >= kMaxReplyLines)
            return fail(stage, SmtpFault::Malformed, 0, QString::fromUtf8(line));
        reply->code = parsed->code;
        reply->lines << parsed->text;
        if (!parsed->more)
            return true;
    }
}

bool Session::send(SmtpStage stage, const QByteArray& data)
{
    return m_connection.send(data, QDeadlineTimer(replyWaitMs(stage))) || connectionFailed(stage);
}

bool Session::command(SmtpStage stage, const QByteArray& line, SmtpReply* reply)
{
    return send(stage, line + "\r\n") && readReply(stage, reply);
}

bool Session::expect(SmtpStage stage, const QByteArray& line, int code)
{
    SmtpReply reply;
    if (!command(stage, line, &reply))
        return false;
    // 250 stands for the whole class: RCPT may answer 251.
    const bool positive = code == 250 ? reply.code / 100 == 2 : reply.code == code;
    return positive || fail(stage, SmtpFault::Refused, reply.code, replyDetail(reply));
}

QByteArray Session::heloDomain() const
{
    if (!m_request.heloDomain.isEmpty())
        return m_request.heloDomain.toLatin1();
    // Without a configured name the local address is sent in brackets. It is known only once the
    // connection stands, so hello() cannot run earlier.
    const QHostAddress local = m_connection.localAddress();
    if (local.protocol() == QAbstractSocket::IPv6Protocol)
        return "[IPv6:" + local.toString().toLatin1() + ']';
    return '[' + local.toString().toLatin1() + ']';
}

bool Session::hello(EhloOffer* offer)
{
    const QByteArray domain = heloDomain();
    SmtpReply reply;
    if (!command(SmtpStage::Ehlo, "EHLO " + domain, &reply))
        return false;
    if (reply.code == 250) {
        *offer = parseEhloReply(reply);
        return true;
    }
    // Only a 5xx leads to HELO: after 502 the older greeting is tried, while 421 ends the session
    // here.
    if (reply.code < 500)
        return fail(SmtpStage::Ehlo, SmtpFault::Refused, reply.code, replyDetail(reply));
    *offer = {};
    // The offer is empty now, so a request that needs STARTTLS or a login fails later in run().
    return expect(SmtpStage::Ehlo, "HELO " + domain, 250);
}

bool Session::authenticate(const EhloOffer& offer)
{
    if (!mayAuthenticate(m_connection.isEncrypted(), m_connection.peerAddress()))
        return fail(
            SmtpStage::Auth, SmtpFault::TlsUnavailable, 0,
            QCoreApplication::translate("Delivery", "no login over an unencrypted connection"));
    const QByteArray login = m_request.login.toUtf8();
    const QByteArray password = m_request.password.toUtf8();
    SmtpReply reply;
    if (offer.authMechanisms.contains(QStringLiteral("PLAIN"))) {
        QByteArray token;
        // The token is an empty authorization identity, the login and the password, parted by
        // NULs. The NUL is added as a char because a C string would end at it.
        token += '\0';
        token += login;
        token += '\0';
        token += password;
        if (!command(SmtpStage::Auth, "AUTH PLAIN " + token.toBase64(), &reply))
            return false;
    } else if (offer.authMechanisms.contains(QStringLiteral("LOGIN"))) {
        if (!command(SmtpStage::Auth, "AUTH LOGIN", &reply))
            return false;
        // Any code but 334 skips the remaining steps and is judged at the end: a 535 to the login
        // name means the password is never sent.
        if (reply.code == 334 && !command(SmtpStage::Auth, login.toBase64(), &reply))
            return false;
        if (reply.code == 334 && !command(SmtpStage::Auth, password.toBase64(), &reply))
            return false;
    } else {
        return fail(SmtpStage::Auth, SmtpFault::Refused, 0,
                    QCoreApplication::translate(
                        "Delivery", "the server offers neither AUTH PLAIN nor AUTH LOGIN"));
    }
    return reply.code == 235 ||
           fail(SmtpStage::Auth, SmtpFault::Refused, reply.code, replyDetail(reply));
}

void Session::finish()
{
    // A cancelled send ends at once; any other failure takes its leave of the server first.
    const bool leave =
        m_outcome.code != 0 && m_outcome.stage != SmtpStage::Quit && !m_outcome.cancelled;
    m_connection.close(leave ? QByteArray("QUIT\r\n") : QByteArray());
}

SmtpOutcome Session::run()
{
    // Returns without finish(): no connection has been made yet.
    if (const qint16 code = validateSmtpRequest(m_request)) {
        SmtpOutcome refused;
        refused.code = code;
        refused.detail = QCoreApplication::translate("Delivery", "refused before connecting");
        refused.fault = SmtpFault::Unusable;
        return refused;
    }
    // A lambda, so that an early return leaves only the dialogue and finish() still runs.
    const bool ok = [this] {
        if (!connectToServer())
            return false;
        if (m_request.security == SmtpSecurity::Tls && !encrypt(SmtpStage::Tls))
            return false;
        SmtpReply reply;
        if (!readReply(SmtpStage::Greeting, &reply))
            return false;
        if (reply.code != 220)
            return fail(SmtpStage::Greeting, SmtpFault::Refused, reply.code, replyDetail(reply));
        EhloOffer offer;
        if (!hello(&offer))
            return false;
        if (m_request.security == SmtpSecurity::StartTls) {
            // There is no going on without TLS: the request asked for it, so a missing offer ends
            // the session before login and message are sent.
            if (!offer.startTls)
                return fail(
                    SmtpStage::StartTls, SmtpFault::TlsUnavailable, 0,
                    QCoreApplication::translate("Delivery", "the server does not offer STARTTLS"));
            if (!expect(SmtpStage::StartTls, "STARTTLS", 220))
                return false;
            // Anything sent before the handshake could be an attacker's: refuse it.
            if (m_connection.bytesAvailable() > 0)
                return fail(
                    SmtpStage::StartTls, SmtpFault::TlsFailed, 0,
                    QCoreApplication::translate("Delivery", "data before the TLS handshake"));
            // What the server offered in the clear no longer counts; the second EHLO fills `offer`
            // anew, and the login relies on that.
            if (!encrypt(SmtpStage::StartTls) || !hello(&offer))
                return false;
        }
        if (!m_request.login.isEmpty() && !authenticate(offer))
            return false;
        if (!expect(SmtpStage::Mail, "MAIL FROM:<" + m_request.senderAddress.toLatin1() + '>',
                    250) ||
            !expect(SmtpStage::Rcpt, "RCPT TO:<" + m_request.recipient.toLatin1() + '>', 250) ||
            !expect(SmtpStage::Data, "DATA", 354))
            return false;
        // Not command(), which would add another CR LF after the message.
        if (!send(SmtpStage::EndOfData, dotStuffed(buildSmtpMessage(m_request))) ||
            !readReply(SmtpStage::EndOfData, &reply))
            return false;
        if (reply.code / 100 != 2)
            return fail(SmtpStage::EndOfData, SmtpFault::Refused, reply.code, replyDetail(reply));
        // The message is accepted by now; a failure here carries the stage Quit, and finish() then
        // sends no second QUIT.
        return expect(SmtpStage::Quit, "QUIT", 221);
    }();
    if (ok) {
        m_outcome = SmtpOutcome();
        m_outcome.stage = SmtpStage::Quit;
        m_outcome.replyCode = 221;
    }
    finish();
    return m_outcome;
}

} // namespace

std::optional<SmtpReplyLine> parseSmtpReplyLine(const QByteArray& line)
{
    if (line.size() < 3)
        return std::nullopt;
    const char a = line[0], b = line[1], c = line[2];
    // These are the ranges SMTP allows for the digits: 250 passes, while 150 and 269 do not.
    if (a < '2' || a > '5' || b < '0' || b > '5' || c < '0' || c > '9')
        return std::nullopt;
    SmtpReplyLine reply;
    reply.code = (a - '0') * 100 + (b - '0') * 10 + (c - '0');
    // "250-SIZE" gives code 250, `more` and the text "SIZE"; a bare "250" is a whole last line;
    // "2500" is refused.
    if (line.size() > 3) {
        if (line[3] != ' ' && line[3] != '-')
            return std::nullopt;
        reply.more = line[3] == '-';
        reply.text = line.mid(4);
    }
    return reply;
}

EhloOffer parseEhloReply(const SmtpReply& reply)
{
    EhloOffer offer;
    // The first line names the server; each further line is one extension.
    for (int i = 1; i < reply.lines.size(); ++i) {
        QStringList words =
            QString::fromLatin1(reply.lines[i]).toUpper().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const QString keyword = words.takeFirst();
        if (keyword == QLatin1String("STARTTLS")) {
            offer.startTls = true;
        } else if (keyword == QLatin1String("AUTH") || keyword.startsWith(QLatin1String("AUTH="))) {
            // The older form joins the first mechanism to the keyword: "AUTH=LOGIN PLAIN" has
            // LOGIN cut off and put before PLAIN.
            if (keyword.size() > 5)
                words.prepend(keyword.mid(5));
            for (const QString& mechanism : words) {
                // A server may list both forms, with the same mechanisms in each.
                if (!offer.authMechanisms.contains(mechanism))
                    offer.authMechanisms << mechanism;
            }
        }
    }
    return offer;
}

SmtpOutcome runSmtpSession(const SmtpRequest& request)
{
    // The temporary Session lives until run() has returned, within the lifetime of `request`, and
    // takes the connection down with it.
    return Session(request).run();
}

} // namespace zugpost
