/*
 * Runs one IMAP server process for the whole test program and lets the tests act on its mailboxes
 * from outside. The constructor starts a Python script and waits for its READY line, whose
 * name=value words supply the paths and ids that the other methods use. Mail is delivered by
 * writing files into a user's Maildir, so the user must be added first. Flags are read back with
 * doveadm, and what a client sent is read from a log file for each peer.
 */
#include "imap_test_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zugpost::test {

// Set from before the first test until after the last, and null outside that time.
ImapTestServer* server = nullptr;

const QString ImapTestServer::kPassword = QStringLiteral("s\u00e9cret 1");
const QString ImapTestServer::kServerName = QStringLiteral("mail.zugpost.test");

namespace {

// Registered before main runs, but the server starts in SetUp, when GoogleTest begins the tests.
// GoogleTest owns the registered object and deletes it.
class SharedServer : public ::testing::Environment {
public:
    void SetUp() override { server = new ImapTestServer; }
    void TearDown() override
    {
        delete server;
        server = nullptr;
    }
};
::testing::Environment* const sharedServer = ::testing::AddGlobalTestEnvironment(new SharedServer);

bool writeWhole(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode)
{
    QFile file(path);
    // The flush brings out a write error, such as a full disk, while it can still be returned.
    // Otherwise it would come up unseen when the file is closed.
    return file.open(mode) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

// Does not throw: on failure it leaves the reason in m_error and m_values empty, and the fixture
// turns that into a failed test.
ImapTestServer::ImapTestServer()
{
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments({QStringLiteral(ZUGPOST_TEST_SCRIPTS "/imap_server.py"),
                            QStringLiteral("--dir"), m_dir.path(), QStringLiteral("--lifetime"),
                            QStringLiteral("300")});
    // The script's error output goes straight to the test's own, so that standard output carries
    // nothing but the answer read below.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    // One limit of 20 seconds for the whole wait. The loop is needed because output can arrive
    // before its line is complete.
    const QDeadlineTimer deadline(20000);
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() ||
            !m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            // Tells a script that ended, where the exit code helps, from one that is still running
            // but silent.
            m_error = m_process.state() == QProcess::NotRunning
                          ? QStringLiteral("the test IMAP server ended at once (exit code %1)")
                                .arg(m_process.exitCode())
                          : QStringLiteral("the test IMAP server did not start: ") +
                                m_process.errorString();
            return;
        }
    }
    const QString line = QString::fromUtf8(m_process.readLine().trimmed());
    QStringList words = line.split(u' ');
    if (words.value(0) != QLatin1String("READY")) {
        m_error = QStringLiteral("the test IMAP server said: ") + line;
        return;
    }
    // Splits at the first "=" only, so a value may contain more of them: "a=b=c" gives "b=c" for
    // "a". A value cannot contain a blank, as the line was split at blanks.
    for (const QString& word : words.mid(1))
        m_values.insert(word.section(u'=', 0, 0), word.section(u'=', 1));
}

ImapTestServer::~ImapTestServer()
{
    // Closes the script's standard input and gives it five seconds to end by itself before it is
    // killed, so that no server process is left behind.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

QList<QByteArray> ImapTestServer::caCertificates() const
{
    // Read from the file on each call; without the file the list is empty and the server's
    // certificate will not be accepted.
    QList<QByteArray> pems;
    for (const QSslCertificate& ca :
         QSslCertificate::fromPath(m_dir.filePath(QStringLiteral("ca.pem"))))
        pems << ca.toPem();
    return pems;
}

QString ImapTestServer::maildir(const QString& user) const
{
    return m_values.value(QStringLiteral("home")) + u'/' + user + QStringLiteral("/Maildir");
}

void ImapTestServer::addUser(const QString& user)
{
    const uid_t uid = m_values.value(QStringLiteral("uid")).toUInt();
    const gid_t gid = m_values.value(QStringLiteral("gid")).toUInt();
    QString path = m_values.value(QStringLiteral("home")) + u'/' + user;
    // The empty string stands for the home folder itself. The parents come first, and each folder
    // is listed because mkpath leaves them owned by the test's user, so each needs its own chown.
    for (const QString& folder :
         {QString(), QStringLiteral("/Maildir"), QStringLiteral("/Maildir/tmp"),
          QStringLiteral("/Maildir/new"), QStringLiteral("/Maildir/cur")}) {
        QDir().mkpath(path + folder);
        // The mail processes run as the mail's owner and write their index here.
        if (::chown(QFile::encodeName(path + folder).constData(), uid, gid) != 0)
            m_error = QStringLiteral("cannot hand %1 to the mail user").arg(path + folder);
    }
}

QString ImapTestServer::addUserForThisCase()
{
    // The case's name in lower case, as in "checkchangesnoflag". It needs a running test, and two
    // cases with the same name in different suites would share a mailbox.
    const QString user =
        QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
            .toLower();
    addUser(user);
    return user;
}

void ImapTestServer::deliver(const QString& user, const QByteArray& message,
                             const QByteArray& flags)
{
    // The counter makes the name unique within the run and the process id across runs. The leading
    // time grows by one with each message, so names sort in the order of delivery.
    const QString name = QStringLiteral("%1.M%2P%3.zugpost.test")
                             .arg(1766000000 + m_delivered)
                             .arg(m_delivered)
                             .arg(::getpid());
    ++m_delivered;
    const QString dir = maildir(user);
    // Written to tmp and then renamed, as Maildir requires, so the server never sees half a
    // message.
    writeWhole(dir + QStringLiteral("/tmp/") + name, message, QIODevice::WriteOnly);
    // Null flags put the message into "new". Any other value, even an empty one, puts it into
    // "cur" with the flags in its name: "S" gives a name ending in ":2,S".
    const QString target = flags.isNull() ? dir + QStringLiteral("/new/") + name
                                          : dir + QStringLiteral("/cur/") + name +
                                                QStringLiteral(":2,") + QString::fromLatin1(flags);
    QFile::rename(dir + QStringLiteral("/tmp/") + name, target);
}

void ImapTestServer::renumber(const QString& user)
{
    // The UIDs and the index go; the mail root's counter stays, so the next UIDVALIDITY is new.
    QDir dir(maildir(user));
    // Only the server's own files are removed. The messages stay, and are numbered afresh the next
    // time the inbox is opened.
    for (const QString& name :
         dir.entryList({QStringLiteral("dovecot-uidlist"), QStringLiteral("dovecot.index*"),
                        QStringLiteral("dovecot.list.index*")},
                       QDir::Files))
        dir.remove(name);
}

QString ImapTestServer::flags(const QString& user) const
{
    QProcess doveadm;
    doveadm.start(QStringLiteral("/usr/bin/doveadm"),
                  {QStringLiteral("-c"), m_values.value(QStringLiteral("config")),
                   QStringLiteral("fetch"), QStringLiteral("-u"), user, QStringLiteral("uid flags"),
                   QStringLiteral("mailbox"), QStringLiteral("INBOX"), QStringLiteral("all")});
    doveadm.waitForFinished(10000);
    // Error output is included, so that a failed query shows its reason in the text a test prints.
    return QString::fromUtf8(doveadm.readAllStandardOutput() + doveadm.readAllStandardError());
}

QByteArray ImapTestServer::clientLines(const QString& peer) const
{
    // The log covers the whole run of the program, not one case. A caller that needs only its own
    // lines notes the size first and cuts there. A missing log gives an empty result.
    QFile log(m_dir.filePath(peer + QStringLiteral(".log")));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

} // namespace zugpost::test
