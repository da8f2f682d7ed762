// The SMTP dialogue against a server that answers with any bytes: the session must never
// crash, hang or leak, and it reports success only when the server did accept the message.
//
// Input: one byte of choices (bit 0: log in, bit 1: STARTTLS), then the server's replies, one
// after the other, each ended by the byte 0x1E.
#include "check.h"
#include "delivery/direct_delivery.h"
#include "delivery/smtp_session.h"

#include <QCoreApplication>
#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace zugpost;

namespace {

// A listening socket on a free loopback port, for the whole run.
struct Listener {
    int fd = -1;
    quint16 port = 0;
    Listener()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        FUZZ_CHECK(fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                   ::listen(fd, 4) == 0 &&
                   ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0);
        port = ntohs(address.sin_port);
    }
};

// Plays the server: the greeting at once, then the next reply for each line the client
// sends (the message after DATA counts as one). A client that sends nothing for a while gets
// the next reply anyway, so that a reply without its line end cannot stall the dialogue;
// when the replies run out, the server hangs up.
void serve(int listener, const QList<QByteArray>& replies)
{
    const int peer = ::accept(listener, nullptr, nullptr);
    if (peer < 0)
        return;
    const int on = 1; // every reply goes out at once, as the client's turn depends on it
    ::setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    QByteArray received;
    bool inData = false;
    for (const QByteArray& reply : replies) {
        if (::send(peer, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL) !=
            ssize_t(reply.size()))
            break;
        // Wait for the client's next command, or the end of the message after DATA.
        for (;;) {
            const qsizetype end = inData ? received.indexOf("\r\n.\r\n") : received.indexOf('\n');
            if (end >= 0) {
                const QByteArray line = received.left(end).trimmed();
                received.remove(0, end + (inData ? 5 : 1));
                inData = !inData && line == "DATA";
                break;
            }
            pollfd fd{peer, POLLIN, 0};
            if (::poll(&fd, 1, 10) <= 0)
                break;
            char buffer[4096];
            const ssize_t n = ::recv(peer, buffer, sizeof buffer, 0);
            if (n <= 0) {
                ::close(peer);
                return;
            }
            received.append(buffer, n);
        }
    }
    ::close(peer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "smtp_reply_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Listener listener;
    if (size < 1)
        return 0;
    const uint8_t choices = data[0];
    const QByteArray script(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // A whole dialogue takes a dozen replies; more would only add waits of the server.
    const QList<QByteArray> replies = script.split('\x1e').mid(0, 32);

    SmtpRequest r;
    r.host = QStringLiteral("127.0.0.1");
    r.port = listener.port;
    r.security = (choices & 2) ? SmtpSecurity::StartTls : SmtpSecurity::None;
    r.heloDomain = QStringLiteral("client.example.org");
    r.senderAddress = QStringLiteral("anna@example.org");
    r.recipient = QStringLiteral("joerg@example.net");
    r.subject = QStringLiteral("Zugpost: Club game");
    r.body = QStringLiteral("Your move.\r\n");
    if (choices & 1) {
        r.login = QStringLiteral("anna");
        r.password = QStringLiteral("secret");
    }
    r.date = QDateTime(QDate(2026, 12, 23), QTime(14, 5, 9), Qt::OffsetFromUTC, 3600);
    r.messageId = QStringLiteral("1@example.org");
    r.connectTimeoutMs = 2000;
    r.replyTimeoutMs = 1000;

    // The line parser and the EHLO reading on their own first: cheap, and every byte reaches them.
    for (const QByteArray& chunk : replies) {
        SmtpReply reply;
        for (const QByteArray& line : chunk.split('\n')) {
            const std::optional<SmtpReplyLine> parsed =
                parseSmtpReplyLine(line.chopped(line.endsWith('\r')));
            if (!parsed)
                continue;
            FUZZ_CHECK(parsed->code >= 200 && parsed->code <= 559);
            reply.code = parsed->code;
            reply.lines << parsed->text;
        }
        const EhloOffer offer = parseEhloReply(reply);
        for (const QString& mechanism : offer.authMechanisms)
            FUZZ_CHECK(!mechanism.isEmpty() && mechanism == mechanism.toUpper());
    }

    std::thread server(serve, listener.fd, std::cref(replies));
    const SmtpOutcome outcome = DirectDelivery().sendSmtp(r);
    server.join();
    static const bool verbose = qEnvironmentVariableIsSet("ZUGPOST_FUZZ_VERBOSE");
    if (verbose)
        std::fprintf(stderr, "outcome %d at stage %d, reply %d: %s\n", outcome.code,
                     int(outcome.stage), outcome.replyCode, qPrintable(outcome.detail));

    if (outcome.code == 0) {
        FUZZ_CHECK(script.contains("220") && script.contains("354"));
        FUZZ_CHECK(!(choices & 1) || script.contains("235"));
    }
    return 0;
}
