// Sends a short test message to each server named on the command line ("host" or
// "host:port") and prints the error number of each, one a line. The network namespace test
// runs it where there is no network. With --libraries first it then prints the shared
// libraries it has loaded, one a line.
#include "delivery/direct_delivery.h"
#include "mail/smtp_request.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <cstdio>

using namespace zugpost;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    DirectDelivery delivery;
    QStringList servers = app.arguments().mid(1);
    const bool libraries = servers.value(0) == QLatin1String("--libraries");
    if (libraries)
        servers.removeFirst();
    for (const QString& server : servers) {
        SmtpRequest r;
        if (const auto address = parseServerField(server, SmtpSecurity::None)) {
            r.host = address->host;
            r.port = address->port;
        }
        r.senderAddress = QStringLiteral("ann@example.org");
        r.recipient = QStringLiteral("bob@example.net");
        r.body = QStringLiteral("x\r\n");
        r.date = QDateTime::currentDateTime();
        r.messageId = QStringLiteral("probe@example.org");
        r.connectTimeoutMs = 2000;
        r.replyTimeoutMs = 2000;
        std::printf("%d\n", int(delivery.sendSmtp(r).code));
    }
    if (libraries) {
        QFile maps(QStringLiteral("/proc/self/maps"));
        QSet<QByteArray> seen;
        if (maps.open(QIODevice::ReadOnly))
            for (const QByteArray& line : maps.readAll().split('\n')) {
                const QByteArray path = line.mid(line.indexOf('/'));
                if (path.startsWith('/') && path.contains(".so") && !seen.contains(path)) {
                    seen.insert(path);
                    std::printf("%s\n", path.constData());
                }
            }
    }
    return 0;
}
