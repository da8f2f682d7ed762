#pragma once

#include "core/imap_values.h"

#include <QByteArray>
#include <QtGlobal>

namespace zugpost {

// 143, or 993 for TLS: what parseServerField takes when the server field names no port.
quint16 defaultImapPort(SmtpSecurity security);

// Checks the outside text that goes into commands before anything is sent: 0 when the request
// may be sent, else the error number (1001 server, 530 login or password, 9 the marker).
qint16 validateImapRequest(const ImapRequest& request);

// One fetched part as a message of its own: the message's headers and the part's MIME headers
// above the part's body, which the reader of received mail decodes like any saved mail.
QByteArray imapPartAsMail(const ImapMessage& message, const ImapPart& part);

} // namespace zugpost
