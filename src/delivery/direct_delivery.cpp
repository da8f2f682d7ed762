/*
 * Hands each call straight to the SMTP session, the IMAP session or the desktop keyring, and keeps
 * no state between calls.
 */
#include "delivery/direct_delivery.h"

#include "delivery/desktop_keyring.h"
#include "delivery/imap_session.h"
#include "delivery/smtp_session.h"

namespace zugpost {

SmtpOutcome DirectDelivery::sendSmtp(const SmtpRequest& request)
{
    return runSmtpSession(request);
}

ImapOutcome DirectDelivery::fetchImap(const ImapRequest& request)
{
    return runImapSession(request);
}

std::unique_ptr<Keyring> DirectDelivery::keyring()
{
    return desktopKeyring();
}

} // namespace zugpost
