// Sends a short test message to each server named on the command line ("host" or
// "host:port") and prints the error number of each, one a line. The network namespace test
// runs it where there is no network.
#include "delivery/direct_delivery.h"
#include "mail/smtp_request.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

using namespace zugpost;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    DirectDelivery delivery;
    for (const QString& server : app.arguments().mid(1)) {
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
    return 0;
}
