/*
 * Carries a connection to a mail server from the name lookup through the TCP connect and the TLS
 * handshake to reading lines and writing data. connectToServer() has to come first: it connects a
 * descriptor of its own and hands it to the Qt socket that encrypt(), readLine() and send() then
 * work on. Their waits are cut into slices of at most kPollMs, and between slices the cancel flag
 * and the session's clock, started in the constructor, are looked at. A failing call stores fault
 * and detail through fail(), which a later failure overwrites.
 */
#include "delivery/server_connection.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTimer>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <functional>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zugpost {

namespace {

constexpr int kMaxAddresses = 3;
// How often a wait looks at the cancel flag and the deadline of the whole session.
constexpr int kPollMs = 50;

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

// The problem a headline names first: the one that makes the others beside the point (a
// self-signed certificate for another name is not trusted, whatever its name).
CertificateProblem certificateProblemOf(const QList<QSslError>& errors)
{
    CertificateProblem found = CertificateProblem::None;
    for (const QSslError& e : errors) {
        CertificateProblem p = CertificateProblem::Other;
        switch (e.error()) {
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
            p = CertificateProblem::SelfSigned;
            break;
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
            p = CertificateProblem::UnknownIssuer;
            break;
        case QSslError::CertificateExpired:
            p = CertificateProblem::Expired;
            break;
        case QSslError::CertificateNotYetValid:
            p = CertificateProblem::NotYetValid;
            break;
        case QSslError::HostNameMismatch:
            p = CertificateProblem::OtherName;
            break;
        default:
            break;
        }
        // The order of CertificateProblem is the ranking: the lowest value besides None wins, in
        // whatever order Qt lists the errors. A value added to that enum gets its weight from its
        // place there.
        if (found == CertificateProblem::None || int(p) < int(found))
            found = p;
    }
    return found;
}

int remaining(const QDeadlineTimer& deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

// With a descriptor of 0 or more the connection stands, the caller owns the descriptor and the
// fault beside it means nothing. With -1, fault and detail hold the reason, unless `stopped` is
// set.
struct ConnectResult {
    int descriptor = -1;
    SmtpFault fault = SmtpFault::OtherSocketError;
    QString detail;
    bool stopped = false; // `stopped` said so before the connection was made
};

// `error` is passed by value, so the caller's errno is read before close() can change it.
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
        // A link-local address needs its interface. A scope of "2" is taken as index 2, one like
        // "eth0" is looked up by name, and an unknown name gives 0.
        if (!address.scopeId().isEmpty()) {
            bool numeric = false;
            const uint scope = address.scopeId().toUInt(&numeric);
            in6->sin6_scope_id =
                numeric ? scope
                        : uint(QNetworkInterface::interfaceIndexFromName(address.scopeId()));
        }
        length = sizeof(sockaddr_in6);
    } else {
        return {-1, SmtpFault::OtherSocketError,
                QCoreApplication::translate("Delivery", "not an IP address")};
    }

    // Non-blocking, so that connect() returns at once and the waiting happens in poll(), where a
    // cancel can end it.
    const int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return failedConnect(-1, errno);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&storage), length) == 0)
        return {fd, SmtpFault::OtherSocketError, {}};
    // After EINTR the kernel goes on connecting, just as after EINPROGRESS, so both lead to the
    // wait below.
    if (errno != EINPROGRESS && errno != EINTR)
        return failedConnect(fd, errno);

    pollfd waiting{fd, POLLOUT, 0};
    int ready = 0;
    for (;;) {
        ready = ::poll(&waiting, 1, qMin(remaining(deadline), kPollMs));
        if (ready > 0 || (ready < 0 && errno != EINTR))
            break;
        // The Cancelled given here is not final: connectToServer() sees `stopped` and lets
        // interrupted() tell a cancel from the end of the session.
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
    // A socket that has become writable only shows that the attempt is over. SO_ERROR tells how it
    // ended; without it a refused connection would pass as an open one.
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) < 0)
        error = errno;
    if (error != 0)
        return failedConnect(fd, error);
    return {fd, SmtpFault::OtherSocketError, {}};
}

} // namespace

ServerConnection::ServerConnection(const ConnectionLimits& limits)
    : m_limits(limits), m_whole(limits.wholeTimeoutMs)
{
    if (limits.encryption) {
        auto tls = std::make_unique<QSslSocket>();
        m_tls = tls.get();
        m_socket = std::move(tls);
    } else {
        m_socket = std::make_unique<QTcpSocket>();
    }
}

bool ServerConnection::fail(SmtpFault fault, const QString& detail)
{
    m_fault = fault;
    m_detail = detail;
    return false;
}

// Records nothing, so that waits can ask it from a lambda; interrupted() then tests the same
// conditions and stores the reason.
bool ServerConnection::stopRequested() const
{
    return (m_limits.cancel && m_limits.cancel->load()) || m_whole.hasExpired();
}

bool ServerConnection::interrupted()
{
    if (m_limits.cancel && m_limits.cancel->load())
        return !fail(SmtpFault::Cancelled, QCoreApplication::translate("Delivery", "cancelled"));
    if (m_whole.hasExpired())
        return !fail(SmtpFault::TimedOut,
                     QCoreApplication::translate("Delivery", "the whole %1 took longer than %2 s")
                         .arg(m_limits.activity)
                         .arg(m_limits.wholeTimeoutMs / 1000.0));
    return false;
}

// The next slice of a wait for `deadline`: short, so that a cancel or the end of the whole
// session is seen at once.
int ServerConnection::nextWait(const QDeadlineTimer& deadline) const
{
    // With 3000 ms left to the deadline and 20 ms to the session's end the slice is 20 ms; with
    // both far off it is 50. The minimum of 1 allows a last short look when a limit is reached.
    return qMax(1, qMin(qMin(remaining(deadline), remaining(m_whole)), kPollMs));
}

// After a wait that returned false: true when only the slice ran out and the connection is fine.
bool ServerConnection::sliceEnded() const
{
    // UnknownSocketError is what a Qt socket reports while no error has occurred, so it counts as
    // a mere time-out here.
    return m_socket->state() == QAbstractSocket::ConnectedState &&
           (m_socket->error() == QAbstractSocket::SocketTimeoutError ||
            m_socket->error() == QAbstractSocket::UnknownSocketError);
}

SmtpFault ServerConnection::socketFault(const QDeadlineTimer& deadline) const
{
    if (m_socket->state() == QAbstractSocket::ConnectedState && deadline.hasExpired())
        return SmtpFault::TimedOut;
    switch (m_socket->error()) {
    case QAbstractSocket::SocketTimeoutError:
        return SmtpFault::TimedOut;
    case QAbstractSocket::RemoteHostClosedError:
        return SmtpFault::ConnectionClosed;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return SmtpFault::TlsFailed;
    default:
        return m_socket->state() == QAbstractSocket::ConnectedState ? SmtpFault::OtherSocketError
                                                                    : SmtpFault::ConnectionClosed;
    }
}

// The lookup runs while this thread waits in an event loop of its own, so that a cancel or the
// end of the whole session can abandon it.
bool ServerConnection::lookUp(QList<QHostAddress>* addresses)
{
    // True from the start, so that a failed or abandoned lookup leaves it set and the session can
    // name the lookup as the stage that failed.
    m_lookupFailed = true;
    std::optional<QHostInfo> found;
    if (!QCoreApplication::instance()) {
        found = QHostInfo::fromName(m_limits.host);
    } else {
        QEventLoop loop;
        // Once `receiver` is destroyed, a late answer can no longer reach `found` and `loop`,
        // which live in this call.
        QObject receiver;
        const int id =
            QHostInfo::lookupHost(m_limits.host, &receiver, [&found, &loop](const QHostInfo& info) {
                found = info;
                loop.quit();
            });
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &loop, [this, &loop] {
            if (stopRequested())
                loop.quit();
        });
        watch.start(kPollMs);
        // An answer already taken called quit() before exec(), where it has no effect; the loop
        // would then run until the session is stopped.
        if (!found)
            loop.exec();
        if (!found) {
            QHostInfo::abortHostLookup(id);
            return !interrupted();
        }
    }
    if (found->error() != QHostInfo::NoError || found->addresses().isEmpty())
        return fail(SmtpFault::HostNotFound, found->errorString());
    *addresses = found->addresses();
    m_lookupFailed = false;
    return true;
}

bool ServerConnection::connectToServer()
{
    QList<QHostAddress> addresses;
    QHostAddress literal;
    if (literal.setAddress(m_limits.host))
        addresses << literal;
    else if (!lookUp(&addresses))
        return false;

    ConnectResult result;
    for (int i = 0; i < addresses.size() && i < kMaxAddresses; ++i) {
        // Each address gets a fresh connect time-out: at the default 15000 ms three of them take
        // up to 45 s of the session's 60 s. The last one tried supplies the reason for a failure.
        result = connectTcp(addresses[i], m_limits.port, QDeadlineTimer(m_limits.connectTimeoutMs),
                            [this] { return stopRequested(); });
        if (result.stopped)
            return !interrupted();
        if (result.descriptor < 0)
            continue;
        // On success the socket owns the descriptor and closes it; on failure it is still ours to
        // close.
        if (m_socket->setSocketDescriptor(result.descriptor))
            return true;
        ::close(result.descriptor);
        return fail(SmtpFault::OtherSocketError, m_socket->errorString());
    }
    return fail(result.fault, result.detail);
}

bool ServerConnection::encrypt(int handshakeTimeoutMs)
{
    if (!m_tls)
        return fail(SmtpFault::TlsFailed,
                    QCoreApplication::translate("Delivery", "TLS was not asked for"));
    if (!QSslSocket::supportsSsl())
        return fail(SmtpFault::TlsFailed,
                    QCoreApplication::translate("Delivery", "TLS is not available"));
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_limits.extraCaCertificates.isEmpty()) {
        // setCaCertificates() replaces the whole list, so the system's CAs have to go in along
        // with the extra ones.
        QList<QSslCertificate> trusted = QSslConfiguration::systemCaCertificates();
        for (const QByteArray& pem : m_limits.extraCaCertificates)
            trusted += QSslCertificate::fromData(pem);
        config.setCaCertificates(trusted);
    }
    m_tls->setSslConfiguration(config);
    // The socket was given a descriptor and no host name, so it has to be told the name to check
    // before the handshake starts.
    m_tls->setPeerVerifyName(m_limits.peerVerifyName.isEmpty() ? m_limits.host
                                                               : m_limits.peerVerifyName);
    const QDeadlineTimer deadline(handshakeTimeoutMs);
    m_tls->startClientEncryption();
    for (;;) {
        if (m_tls->waitForEncrypted(nextWait(deadline)) || m_tls->isEncrypted())
            return true;
        // A certificate error ends the wait at once, and before interrupted() is asked, so it is
        // the reason that gets reported.
        if (!sliceEnded() || !m_tls->sslHandshakeErrors().isEmpty() || deadline.hasExpired())
            break;
        if (interrupted())
            return false;
    }
    QStringList reasons;
    for (const QSslError& error : m_tls->sslHandshakeErrors())
        reasons << error.errorString();
    m_certificate = certificateProblemOf(m_tls->sslHandshakeErrors());
    if (reasons.isEmpty())
        reasons << m_tls->errorString();
    const SmtpFault fault = socketFault(deadline);
    // Only a time-out keeps its own fault; a connection the server closed during the handshake
    // counts as TlsFailed.
    return fail(fault == SmtpFault::TimedOut ? fault : SmtpFault::TlsFailed,
                reasons.join(QStringLiteral("; ")));
}

bool ServerConnection::waitForMore(const QDeadlineTimer& deadline)
{
    // Unread bytes may be left from before, so only growth beyond this count is something new.
    const qint64 before = m_socket->bytesAvailable();
    while (m_socket->bytesAvailable() == before) {
        if (interrupted())
            return false;
        if (!m_socket->waitForReadyRead(nextWait(deadline))) {
            // The server may send its last bytes and close at once: they still count.
            if (m_socket->bytesAvailable() > before)
                break;
            if (!sliceEnded() || deadline.hasExpired())
                return fail(socketFault(deadline), m_socket->errorString());
        }
    }
    return true;
}

bool ServerConnection::readLine(QByteArray* line, qsizetype maxLength,
                                const QDeadlineTimer& deadline)
{
    while (!m_socket->canReadLine()) {
        // With a limit of 4096, 4097 bytes without a line end fail, while 4096 wait for more.
        if (m_socket->bytesAvailable() > maxLength)
            return fail(SmtpFault::Malformed,
                        QCoreApplication::translate("Delivery", "reply line too long"));
        if (!waitForMore(deadline))
            return false;
    }
    *line = m_socket->readLine(maxLength + 1);
    if (line->endsWith('\n'))
        line->chop(1);
    if (line->endsWith('\r'))
        line->chop(1);
    return true;
}

bool ServerConnection::send(const QByteArray& data, const QDeadlineTimer& deadline)
{
    if (m_socket->write(data) != data.size())
        return fail(socketFault(deadline), m_socket->errorString());
    // write() only fills the buffer. Under TLS, data taken from it may still wait in encrypted
    // form, so both counts have to reach 0.
    while (m_socket->bytesToWrite() > 0 || (m_tls && m_tls->encryptedBytesToWrite() > 0)) {
        if (interrupted())
            return false;
        if (!m_socket->waitForBytesWritten(nextWait(deadline))) {
            if (!sliceEnded() || deadline.hasExpired())
                return fail(socketFault(deadline), m_socket->errorString());
        }
    }
    return true;
}

void ServerConnection::close(const QByteArray& goodbye)
{
    if (!goodbye.isEmpty() && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->write(goodbye);
        // Half a second at most, and the result does not matter: abort() drops the connection
        // either way, and whatever fault is stored stays.
        m_socket->waitForBytesWritten(500);
    }
    m_socket->abort();
}

// Goes by the address really connected to, so a host name that only sounds local does not allow a
// login in the clear.
bool mayAuthenticate(bool encrypted, const QHostAddress& peer)
{
    // A password never crosses the network in the clear.
    return encrypted || peer.isLoopback();
}

} // namespace zugpost
