#include "delivery/smtp_session.h"

#include "mail/error_codes.h"
#include "mail/smtp_message.h"
#include "mail/smtp_request.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zugpost {

namespace {

constexpr int kMaxLineLength = 4096;
constexpr int kMaxReplyLines = 200;
constexpr int kMaxAddresses = 3;
// How often a wait looks at the cancel flag and the deadline of the whole send.
constexpr int kPollMs = 50;
// The server has the message by the time of QUIT: its answer is not worth a long wait.
constexpr int kQuitWaitMs = 3000;

// Symbolic socket errors only: the numbers behind them differ between systems.
SmtpFault faultOfErrno(int error)
{
    switch (error) {
    case ECONNREFUSED:
        return SmtpFault::ConnectionRefused;
    case ETIMEDOUT:
        return SmtpFault::TimedOut;
    case ENETUNREACH:
        return SmtpFault::NetworkUnreachable;
    case ENETDOWN:
        return SmtpFault::NetworkDown;
    case EHOSTUNREACH:
        return SmtpFault::HostUnreachable;
    case EHOSTDOWN:
        return SmtpFault::HostDown;
    case ECONNRESET:
        return SmtpFault::ConnectionReset;
    case EADDRNOTAVAIL:
        return SmtpFault::AddressNotAvailable;
    case EACCES:
    case EPERM:
        return SmtpFault::AccessDenied;
    default:
        return SmtpFault::OtherSocketError;
    }
}

int remaining(const QDeadlineTimer& deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

struct ConnectResult {
    int descriptor = -1;
    SmtpFault fault = SmtpFault::OtherSocketError;
    QString detail;
    bool stopped = false; // `stopped` said so before the connection was made
};

ConnectResult failedConnect(int descriptor, int error)
{
    if (descriptor >= 0)
        ::close(descriptor);
    return {-1, faultOfErrno(error), QString::fromLocal8Bit(std::strerror(error))};
}

// Our own connect, because Qt reports unreachable networks and hosts and the kernel's time-out
// all as one NetworkError, while the error table tells them apart. Gives up as soon as
// `stopped` says so.
ConnectResult connectTcp(const QHostAddress& address, quint16 port, const QDeadlineTimer& deadline,
                         const std::function<bool()>& stopped)
{
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        in->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(in6->sin6_addr.s6_addr, bytes.c, sizeof bytes.c);
        if (!address.scopeId().isEmpty()) {
            bool numeric = false;
            const uint scope = address.scopeId().toUInt(&numeric);
            in6->sin6_scope_id =
                numeric ? scope
                        : uint(QNetworkInterface::interfaceIndexFromName(address.scopeId()));
        }
        length = sizeof(sockaddr_in6);
    } else {
        return {-1, SmtpFault::OtherSocketError, QStringLiteral("not an IP address")};
    }

    const int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return failedConnect(-1, errno);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&storage), length) == 0)
        return {fd, SmtpFault::OtherSocketError, {}};
    if (errno != EINPROGRESS && errno != EINTR)
        return failedConnect(fd, errno);

    pollfd waiting{fd, POLLOUT, 0};
    int ready = 0;
    for (;;) {
        ready = ::poll(&waiting, 1, qMin(remaining(deadline), kPollMs));
        if (ready > 0 || (ready < 0 && errno != EINTR))
            break;
        if (stopped()) {
            ::close(fd);
            return {-1, SmtpFault::Cancelled, {}, true};
        }
        if (ready == 0 && deadline.hasExpired())
            break;
    }
    if (ready == 0)
        return failedConnect(fd, ETIMEDOUT);
    if (ready < 0)
        return failedConnect(fd, errno);
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) < 0)
        error = errno;
    if (error != 0)
        return failedConnect(fd, error);
    return {fd, SmtpFault::OtherSocketError, {}};
}

QString replyDetail(const SmtpReply& reply)
{
    return QString::number(reply.code) + u' ' +
           QString::fromUtf8(reply.lines.isEmpty() ? QByteArray() : reply.lines.constLast());
}

class Session {
public:
    explicit Session(const SmtpRequest& request) : m_request(request) {}
    SmtpOutcome run();

private:
    bool lookUp(QList<QHostAddress>* addresses);
    bool connectToServer();
    bool encrypt(SmtpStage stage);
    bool hello(EhloOffer* offer);
    bool authenticate(const EhloOffer& offer);
    bool readLine(SmtpStage stage, const QDeadlineTimer& deadline, QByteArray* line);
    bool readReply(SmtpStage stage, SmtpReply* reply);
    bool send(SmtpStage stage, const QByteArray& data);
    bool command(SmtpStage stage, const QByteArray& line, SmtpReply* reply);
    bool expect(SmtpStage stage, const QByteArray& line, int code);
    bool fail(SmtpStage stage, SmtpFault fault, int replyCode, const QString& detail);
    bool interrupted(SmtpStage stage);
    bool stopRequested() const;
    int nextWait(const QDeadlineTimer& deadline) const;
    bool sliceEnded() const;
    int replyWaitMs(SmtpStage stage) const;
    SmtpFault socketFault(const QDeadlineTimer& deadline) const;
    QByteArray heloDomain() const;
    void finish();

    const SmtpRequest& m_request;
    QDeadlineTimer m_wholeSend;
    QSslSocket m_socket;
    SmtpOutcome m_outcome;
};

bool Session::fail(SmtpStage stage, SmtpFault fault, int replyCode, const QString& detail)
{
    m_outcome = {smtpErrorCode(stage, fault, replyCode), stage, replyCode, detail, false};
    m_outcome.cancelled = fault == SmtpFault::Cancelled && stage != SmtpStage::Quit;
    return false;
}

bool Session::stopRequested() const
{
    return (m_request.cancel && m_request.cancel->load()) || m_wholeSend.hasExpired();
}

// Fails the stage when the caller cancelled or the whole send is out of time; true then.
bool Session::interrupted(SmtpStage stage)
{
    if (m_request.cancel && m_request.cancel->load())
        return !fail(stage, SmtpFault::Cancelled, 0, QStringLiteral("cancelled"));
    if (m_wholeSend.hasExpired())
        return !fail(stage, SmtpFault::TimedOut, 0,
                     QStringLiteral("the whole send took longer than %1 s")
                         .arg(m_request.wholeSendTimeoutMs / 1000.0));
    return false;
}

// The next slice of a wait for `deadline`: short, so that a cancel or the end of the whole
// send is seen at once.
int Session::nextWait(const QDeadlineTimer& deadline) const
{
    return qMax(1, qMin(qMin(remaining(deadline), remaining(m_wholeSend)), kPollMs));
}

// After a wait that returned false: true when only the slice ran out and the connection is fine.
bool Session::sliceEnded() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState &&
           (m_socket.error() == QAbstractSocket::SocketTimeoutError ||
            m_socket.error() == QAbstractSocket::UnknownSocketError);
}

int Session::replyWaitMs(SmtpStage stage) const
{
    return stage == SmtpStage::Quit ? qMin(m_request.replyTimeoutMs, kQuitWaitMs)
                                    : m_request.replyTimeoutMs;
}

SmtpFault Session::socketFault(const QDeadlineTimer& deadline) const
{
    if (m_socket.state() == QAbstractSocket::ConnectedState && deadline.hasExpired())
        return SmtpFault::TimedOut;
    switch (m_socket.error()) {
    case QAbstractSocket::SocketTimeoutError:
        return SmtpFault::TimedOut;
    case QAbstractSocket::RemoteHostClosedError:
        return SmtpFault::ConnectionClosed;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return SmtpFault::TlsFailed;
    default:
        return m_socket.state() == QAbstractSocket::ConnectedState ? SmtpFault::OtherSocketError
                                                                   : SmtpFault::ConnectionClosed;
    }
}

// The lookup runs while this thread waits in an event loop of its own, so that a cancel or the
// end of the whole send can abandon it.
bool Session::lookUp(QList<QHostAddress>* addresses)
{
    std::optional<QHostInfo> found;
    if (!QCoreApplication::instance()) {
        found = QHostInfo::fromName(m_request.host);
    } else {
        QEventLoop loop;
        QObject receiver;
        const int id = QHostInfo::lookupHost(m_request.host, &receiver,
                                             [&found, &loop](const QHostInfo& info) {
                                                 found = info;
                                                 loop.quit();
                                             });
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &loop, [this, &loop] {
            if (stopRequested())
                loop.quit();
        });
        watch.start(kPollMs);
        if (!found)
            loop.exec();
        if (!found) {
            QHostInfo::abortHostLookup(id);
            return !interrupted(SmtpStage::Lookup);
        }
    }
    if (found->error() != QHostInfo::NoError || found->addresses().isEmpty())
        return fail(SmtpStage::Lookup, SmtpFault::HostNotFound, 0, found->errorString());
    *addresses = found->addresses();
    return true;
}

bool Session::connectToServer()
{
    QList<QHostAddress> addresses;
    QHostAddress literal;
    if (literal.setAddress(m_request.host))
        addresses << literal;
    else if (!lookUp(&addresses))
        return false;

    ConnectResult result;
    for (int i = 0; i < addresses.size() && i < kMaxAddresses; ++i) {
        result =
            connectTcp(addresses[i], m_request.port, QDeadlineTimer(m_request.connectTimeoutMs),
                       [this] { return stopRequested(); });
        if (result.stopped)
            return !interrupted(SmtpStage::Connect);
        if (result.descriptor < 0)
            continue;
        if (m_socket.setSocketDescriptor(result.descriptor))
            return true;
        ::close(result.descriptor);
        return fail(SmtpStage::Connect, SmtpFault::OtherSocketError, 0, m_socket.errorString());
    }
    return fail(SmtpStage::Connect, result.fault, 0, result.detail);
}

bool Session::encrypt(SmtpStage stage)
{
    if (!QSslSocket::supportsSsl())
        return fail(stage, SmtpFault::TlsFailed, 0, QStringLiteral("TLS is not available"));
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_request.extraCaCertificates.isEmpty()) {
        QList<QSslCertificate> trusted = QSslConfiguration::systemCaCertificates();
        for (const QByteArray& pem : m_request.extraCaCertificates)
            trusted += QSslCertificate::fromData(pem);
        config.setCaCertificates(trusted);
    }
    m_socket.setSslConfiguration(config);
    m_socket.setPeerVerifyName(m_request.peerVerifyName.isEmpty() ? m_request.host
                                                                  : m_request.peerVerifyName);
    const QDeadlineTimer deadline(m_request.replyTimeoutMs);
    m_socket.startClientEncryption();
    for (;;) {
        if (m_socket.waitForEncrypted(nextWait(deadline)) || m_socket.isEncrypted())
            return true;
        if (!sliceEnded() || !m_socket.sslHandshakeErrors().isEmpty() || deadline.hasExpired())
            break;
        if (interrupted(stage))
            return false;
    }
    QStringList reasons;
    for (const QSslError& error : m_socket.sslHandshakeErrors())
        reasons << error.errorString();
    if (reasons.isEmpty())
        reasons << m_socket.errorString();
    const SmtpFault fault = socketFault(deadline);
    return fail(stage, fault == SmtpFault::TimedOut ? fault : SmtpFault::TlsFailed, 0,
                reasons.join(QStringLiteral("; ")));
}

bool Session::readLine(SmtpStage stage, const QDeadlineTimer& deadline, QByteArray* line)
{
    while (!m_socket.canReadLine()) {
        if (m_socket.bytesAvailable() > kMaxLineLength)
            return fail(stage, SmtpFault::Malformed, 0, QStringLiteral("reply line too long"));
        if (interrupted(stage))
            return false;
        if (!m_socket.waitForReadyRead(nextWait(deadline))) {
            if (m_socket.canReadLine())
                break;
            if (!sliceEnded() || deadline.hasExpired())
                return fail(stage, socketFault(deadline), 0, m_socket.errorString());
        }
    }
    *line = m_socket.readLine(kMaxLineLength + 1);
    if (line->endsWith('\n'))
        line->chop(1);
    if (line->endsWith('\r'))
        line->chop(1);
    return true;
}

bool Session::readReply(SmtpStage stage, SmtpReply* reply)
{
    const QDeadlineTimer deadline(replyWaitMs(stage));
    *reply = {};
    for (int count = 0;; ++count) {
        QByteArray line;
        if (!readLine(stage, deadline, &line))
            return false;
        const std::optional<SmtpReplyLine> parsed = parseSmtpReplyLine(line);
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
    const QDeadlineTimer deadline(replyWaitMs(stage));
    if (m_socket.write(data) != data.size())
        return fail(stage, socketFault(deadline), 0, m_socket.errorString());
    while (m_socket.bytesToWrite() > 0 || m_socket.encryptedBytesToWrite() > 0) {
        if (interrupted(stage))
            return false;
        if (!m_socket.waitForBytesWritten(nextWait(deadline))) {
            if (!sliceEnded() || deadline.hasExpired())
                return fail(stage, socketFault(deadline), 0, m_socket.errorString());
        }
    }
    return true;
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
    const QHostAddress local = m_socket.localAddress();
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
    if (reply.code < 500)
        return fail(SmtpStage::Ehlo, SmtpFault::Refused, reply.code, replyDetail(reply));
    *offer = {};
    return expect(SmtpStage::Ehlo, "HELO " + domain, 250);
}

bool Session::authenticate(const EhloOffer& offer)
{
    if (!mayAuthenticate(m_socket.isEncrypted(), m_socket.peerAddress()))
        return fail(SmtpStage::Auth, SmtpFault::TlsUnavailable, 0,
                    QStringLiteral("no login over an unencrypted connection"));
    const QByteArray login = m_request.login.toUtf8();
    const QByteArray password = m_request.password.toUtf8();
    SmtpReply reply;
    if (offer.authMechanisms.contains(QStringLiteral("PLAIN"))) {
        QByteArray token;
        token += '\0';
        token += login;
        token += '\0';
        token += password;
        if (!command(SmtpStage::Auth, "AUTH PLAIN " + token.toBase64(), &reply))
            return false;
    } else if (offer.authMechanisms.contains(QStringLiteral("LOGIN"))) {
        if (!command(SmtpStage::Auth, "AUTH LOGIN", &reply))
            return false;
        if (reply.code == 334 && !command(SmtpStage::Auth, login.toBase64(), &reply))
            return false;
        if (reply.code == 334 && !command(SmtpStage::Auth, password.toBase64(), &reply))
            return false;
    } else {
        return fail(SmtpStage::Auth, SmtpFault::Refused, 0,
                    QStringLiteral("the server offers neither AUTH PLAIN nor AUTH LOGIN"));
    }
    return reply.code == 235 ||
           fail(SmtpStage::Auth, SmtpFault::Refused, reply.code, replyDetail(reply));
}

void Session::finish()
{
    // A cancelled send ends at once; any other failure takes its leave of the server first.
    if (m_socket.state() == QAbstractSocket::ConnectedState && m_outcome.code != 0 &&
        m_outcome.stage != SmtpStage::Quit && !m_outcome.cancelled) {
        m_socket.write("QUIT\r\n");
        m_socket.waitForBytesWritten(500);
    }
    m_socket.abort();
}

SmtpOutcome Session::run()
{
    if (const qint16 code = validateSmtpRequest(m_request))
        return {code, SmtpStage::Validate, 0, QStringLiteral("refused before connecting"), false};
    m_wholeSend = QDeadlineTimer(m_request.wholeSendTimeoutMs);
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
            if (!offer.startTls)
                return fail(SmtpStage::StartTls, SmtpFault::TlsUnavailable, 0,
                            QStringLiteral("the server does not offer STARTTLS"));
            if (!expect(SmtpStage::StartTls, "STARTTLS", 220))
                return false;
            // Anything sent before the handshake could be an attacker's: refuse it.
            if (m_socket.bytesAvailable() > 0)
                return fail(SmtpStage::StartTls, SmtpFault::TlsFailed, 0,
                            QStringLiteral("data before the TLS handshake"));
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
        if (!send(SmtpStage::EndOfData, dotStuffed(buildSmtpMessage(m_request))) ||
            !readReply(SmtpStage::EndOfData, &reply))
            return false;
        if (reply.code / 100 != 2)
            return fail(SmtpStage::EndOfData, SmtpFault::Refused, reply.code, replyDetail(reply));
        return expect(SmtpStage::Quit, "QUIT", 221);
    }();
    if (ok)
        m_outcome = {0, SmtpStage::Quit, 221, {}, false};
    finish();
    return m_outcome;
}

} // namespace

std::optional<SmtpReplyLine> parseSmtpReplyLine(const QByteArray& line)
{
    if (line.size() < 3)
        return std::nullopt;
    const char a = line[0], b = line[1], c = line[2];
    if (a < '2' || a > '5' || b < '0' || b > '5' || c < '0' || c > '9')
        return std::nullopt;
    SmtpReplyLine reply;
    reply.code = (a - '0') * 100 + (b - '0') * 10 + (c - '0');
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
            if (keyword.size() > 5)
                words.prepend(keyword.mid(5));
            for (const QString& mechanism : words) {
                if (!offer.authMechanisms.contains(mechanism))
                    offer.authMechanisms << mechanism;
            }
        }
    }
    return offer;
}

bool mayAuthenticate(bool encrypted, const QHostAddress& peer)
{
    // A password never crosses the network in the clear.
    return encrypted || peer.isLoopback();
}

SmtpOutcome runSmtpSession(const SmtpRequest& request)
{
    return Session(request).run();
}

} // namespace zugpost
