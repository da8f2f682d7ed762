/*
 * Runs the Python SMTP script as a child process for the lifetime of one object and reads back
 * what it stored. The constructor blocks until the child's first output line, which either gives
 * the port of each mode or becomes the error text. The script gets the temporary directory through
 * --dir; certificates and messages are read from there afresh on each call, so a later call sees
 * later mail.
 */
#include "smtp_test_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace zugpost::test {

const QString SmtpTestServer::kLogin = QStringLiteral("player");
const QString SmtpTestServer::kPassword = QStringLiteral("s\u00e9cret 1");
const QString SmtpTestServer::kServerName = QStringLiteral("mail.zugpost.test");

SmtpTestServer::SmtpTestServer()
{
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments({QStringLiteral(ZUGPOST_TEST_SCRIPTS "/smtp_server.py"),
                            QStringLiteral("--dir"), m_dir.path(), QStringLiteral("--lifetime"),
                            QStringLiteral("60")});
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    const QDeadlineTimer deadline(15000);
    // The line may arrive in pieces, so it is checked again after each read; the 15 s deadline
    // bounds all the waits together.
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() ||
            !m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            m_error =
                QStringLiteral("the test SMTP server did not start: ") + m_process.errorString();
            return;
        }
    }
    const QList<QByteArray> words = m_process.readLine().trimmed().split(' ');
    if (words.value(0) != "READY") {
        m_error =
            QStringLiteral("the test SMTP server said: ") + QString::fromUtf8(words.join(' '));
        return;
    }
    // "plain=2525" stores port 2525 under "plain"; a word without a number after '=' stores 0.
    for (const QByteArray& word : words.mid(1)) {
        const QList<QByteArray> pair = word.split('=');
        m_ports.insert(QString::fromUtf8(pair.value(0)), quint16(pair.value(1).toUInt()));
    }
}

SmtpTestServer::~SmtpTestServer()
{
    // Ends the script's standard input; if it still runs after 3 s it is killed, and the second
    // wait collects it.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

QList<QSslCertificate> SmtpTestServer::caCertificates() const
{
    return QSslCertificate::fromPath(m_dir.filePath(QStringLiteral("ca.pem")));
}

QList<QByteArray> SmtpTestServer::stored(const QString& extension) const
{
    QDir dir(m_dir.path());
    QStringList names = dir.entryList({QStringLiteral("*.") + extension}, QDir::Files);
    // Named <mode>-<n>.<extension>: order by the arrival number.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Counted from the end, so "silent-quit-10.eml" gives 10 despite the hyphen in its mode,
        // and sorts after 9.
        return a.section(u'-', -1).section(u'.', 0, 0).toInt() <
               b.section(u'-', -1).section(u'.', 0, 0).toInt();
    });
    QList<QByteArray> files;
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files << file.readAll();
    }
    return files;
}

QList<QJsonObject> SmtpTestServer::received() const
{
    QList<QJsonObject> messages;
    for (const QByteArray& json : stored(QStringLiteral("json")))
        messages << QJsonDocument::fromJson(json).object();
    return messages;
}

QList<QByteArray> SmtpTestServer::messages() const
{
    return stored(QStringLiteral("eml"));
}

} // namespace zugpost::test
