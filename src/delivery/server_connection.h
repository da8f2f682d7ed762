#pragma once

#include "mail/error_codes.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QList>
#include <QSslSocket>
#include <QString>
#include <atomic>
#include <memory>

namespace zugpost {

// Where to connect and how long each wait may take.
struct ConnectionLimits {
    QString host;
    quint16 port = 0;
    int connectTimeoutMs = 15000;
    int wholeTimeoutMs = 60000; // for everything, however the server drips its replies
    const std::atomic<bool>* cancel = nullptr;
    QList<QByteArray> extraCaCertificates; // PEM, trusted besides the system's CAs
    QString peerVerifyName;                // the name the certificate must carry; empty: host
    QString activity = QStringLiteral("session"); // "send", "check": names it in the detail
    // Whether TLS may be started on the connection. A connection without it never loads the
    // TLS backends and their libraries.
    bool encryption = true;
};

// A connection to a mail server: the lookup, the connect, TLS with the system's CAs and the
// host name checked, and writes and reads that give up at their deadline, at the end of the
// whole session or soon after the cancel flag is raised. A failed call leaves its reason in
// fault() and detail().
class ServerConnection {
public:
    explicit ServerConnection(const ConnectionLimits& limits);

    // Looks the host up (fault HostNotFound when that fails) and connects to it.
    bool connectToServer();
    bool encrypt(int handshakeTimeoutMs);
    bool send(const QByteArray& data, const QDeadlineTimer& deadline);
    // Waits until the server has sent something new.
    bool waitForMore(const QDeadlineTimer& deadline);
    // One line without its CR LF; fails (Malformed) on a line longer than `maxLength`.
    bool readLine(QByteArray* line, qsizetype maxLength, const QDeadlineTimer& deadline);
    QByteArray readAll() { return m_socket->readAll(); }
    qint64 bytesAvailable() const { return m_socket->bytesAvailable(); }
    bool isEncrypted() const { return m_tls && m_tls->isEncrypted(); }
    QHostAddress peerAddress() const { return m_socket->peerAddress(); }
    QHostAddress localAddress() const { return m_socket->localAddress(); }
    // Fails with Cancelled or TimedOut when the caller cancelled or the session is out of time.
    bool interrupted();
    // Sends `goodbye` without waiting for an answer, then closes.
    void close(const QByteArray& goodbye = {});

    SmtpFault fault() const { return m_fault; }
    // Why the certificate was not trusted, after a failed encrypt().
    CertificateProblem certificateProblem() const { return m_certificate; }
    const QString& detail() const { return m_detail; }
    bool lookupFailed() const { return m_lookupFailed; }
    int wholeTimeoutMs() const { return m_limits.wholeTimeoutMs; }

private:
    bool lookUp(QList<QHostAddress>* addresses);
    bool fail(SmtpFault fault, const QString& detail);
    bool stopRequested() const;
    int nextWait(const QDeadlineTimer& deadline) const;
    bool sliceEnded() const;
    SmtpFault socketFault(const QDeadlineTimer& deadline) const;

    const ConnectionLimits m_limits;
    QDeadlineTimer m_whole;
    std::unique_ptr<QTcpSocket> m_socket; // a QSslSocket when encryption may be started
    QSslSocket* m_tls = nullptr;          // that one, or none
    SmtpFault m_fault = SmtpFault::OtherSocketError;
    CertificateProblem m_certificate = CertificateProblem::None;
    QString m_detail;
    bool m_lookupFailed = false;
};

// Whether a login may be sent: over TLS, or to a server on this computer.
bool mayAuthenticate(bool encrypted, const QHostAddress& peer);

} // namespace zugpost
