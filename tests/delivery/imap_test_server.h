#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zugpost::test {

// Dovecot on loopback ports with its own configuration and users in a scratch folder, and the
// misbehaving peers beside it (tests/scripts/imap_server.py): "imap" (plain, STARTTLS
// offered), "imaps", "spy", "cut", "nostarttls", "silent". Stopped when this goes.
class ImapTestServer {
public:
    static const QString kPassword;
    static const QString kServerName; // the name the server certificate carries

    ImapTestServer();
    ~ImapTestServer();

    // Empty when the server is up, else why it is not.
    QString startError() const { return m_error; }
    quint16 port(const QString& name) const { return quint16(m_values.value(name).toUInt()); }
    QList<QByteArray> caCertificates() const;

    // A new user with an empty inbox; every user's password is kPassword.
    void addUser(const QString& user);
    // A new user named after the running test case, so that each case has an inbox of its own.
    QString addUserForThisCase();
    // Puts a message into the user's inbox as a mail server delivers it: written into tmp/,
    // then moved into new/, or into cur/ with its flags ("S" seen, "F" flagged, "R" answered).
    void deliver(const QString& user, const QByteArray& message, const QByteArray& flags = {});
    // Makes the inbox number its messages anew, as after a restore: another UIDVALIDITY.
    void renumber(const QString& user);
    // Each message's UID and flags as the server keeps them, read by doveadm.
    QString flags(const QString& user) const;
    // The lines a client sent through the "spy" or "nostarttls" peer.
    QByteArray clientLines(const QString& peer) const;

private:
    QString maildir(const QString& user) const;

    QTemporaryDir m_dir;
    QProcess m_process;
    QHash<QString, QString> m_values;
    QString m_error;
    int m_delivered = 0;
};

// The one dovecot of a test program that links this file, started before its first case and
// stopped after its last: starting it takes longer than most cases.
extern ImapTestServer* server;

} // namespace zugpost::test
