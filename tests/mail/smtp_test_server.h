#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>

namespace zugpost::test {

// The loopback SMTP peers of tests/scripts/smtp_server.py, one listener per behaviour
// ("plain", "starttls", "refuse-mail", "silent", "drip", "silent-quit", ...). Stopped when
// this goes.
class SmtpTestServer {
public:
    static const QString kLogin;
    static const QString kPassword;
    static const QString kServerName; // the name the server certificate carries

    SmtpTestServer();
    ~SmtpTestServer();

    // Empty when the server is up, else why it is not.
    QString startError() const { return m_error; }
    quint16 port(const QString& mode) const { return m_ports.value(mode); }
    QList<QSslCertificate> caCertificates() const;
    // Every message the listeners took, in arrival order: the envelope and the parsed message.
    QList<QJsonObject> received() const;
    // The same messages as they were sent, as a mail program saves them.
    QList<QByteArray> messages() const;

private:
    // The stored files of one kind ("json", "eml"), in arrival order.
    QList<QByteArray> stored(const QString& extension) const;

    QTemporaryDir m_dir;
    QProcess m_process;
    QHash<QString, quint16> m_ports;
    QString m_error;
};

} // namespace zugpost::test
