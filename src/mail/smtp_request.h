#pragma once

#include "core/smtp_values.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace zugpost {

quint16 defaultSmtpPort(SmtpSecurity security);

struct ServerAddress {
    QString host;
    quint16 port = 0;
};

// The Mail Setup server field: "host", "host:port", "[v6 address]", "[v6 address]:port" or a
// bare IPv6 address. No value when the port is not a number from 1 to 65535.
std::optional<ServerAddress> parseServerField(const QString& text, quint16 defaultPort);
std::optional<ServerAddress> parseServerField(const QString& text, SmtpSecurity security);

// A host name or address a lookup can take: not empty, no blanks or control characters.
bool isUsableHost(const QString& host);

// "host:port" as a user reads it, an IPv6 address in brackets.
QString hostAndPort(const QString& host, quint16 port);
// A line break or other control character, which could end a command or a header line.
bool hasControl(const QString& text);

// Checks the outside text that goes into commands and headers before anything is sent:
// 0 when the request may be sent, else the error number (211 sender, 212 recipient, 213 domain,
// 214 subject, 530 login or password, 1001 server).
qint16 validateSmtpRequest(const SmtpRequest& request);

} // namespace zugpost
