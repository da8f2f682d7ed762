#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <optional>

namespace zugpost {

// The numbers are those stored as optSecurity.
enum class SmtpSecurity : qint16 { None = 0, StartTls = 1, Tls = 2 };

// Everything one delivery needs; the session reads nothing else.
struct SmtpRequest {
    QString host;
    quint16 port = 25;
    SmtpSecurity security = SmtpSecurity::None;
    QString heloDomain; // empty: the address literal of our end of the connection
    QString senderAddress;
    QString senderName;
    QString recipient;
    QString subject;
    QString body;  // lines ended by CR LF
    QString login; // empty: no AUTH
    QString password;
    QDateTime date;
    QString messageId; // without the angle brackets
    int connectTimeoutMs = 15000;
    int replyTimeoutMs = 20000; // for each reply, and for each write
    // For the whole send, however the server drips its replies.
    int wholeSendTimeoutMs = 60000;
    // Raised by the caller to end the send; polled while it waits. May be null.
    const std::atomic<bool>* cancel = nullptr;
    // Certificates in PEM trusted besides the system's. Kept as text: the logic that makes a
    // request needs no network library, which is loaded only to send.
    QList<QByteArray> extraCaCertificates;
    QString peerVerifyName; // the name the certificate must carry; empty: `host`
};

quint16 defaultSmtpPort(SmtpSecurity security);

struct ServerAddress {
    QString host;
    quint16 port = 0;
};

// The Mail Setup server field: "host", "host:port", "[v6 address]", "[v6 address]:port" or a
// bare IPv6 address. No value when the port is not a number from 1 to 65535.
std::optional<ServerAddress> parseServerField(const QString& text, SmtpSecurity security);

// A line break or other control character, which could end a command or a header line.
bool hasControl(const QString& text);
// An address that can stand between angle brackets: ASCII, no blanks, at most 254 characters.
bool isUsableAddress(const QString& address);

// Checks the outside text that goes into commands and headers before anything is sent:
// 0 when the request may be sent, else the error number (211 sender, 212 recipient, 213 domain,
// 214 subject, 530 login or password, 1001 server).
qint16 validateSmtpRequest(const SmtpRequest& request);

} // namespace zugpost
