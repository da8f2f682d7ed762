#include "delivery/direct_delivery.h"

#include "delivery/desktop_keyring.h"
#include "delivery/smtp_session.h"

namespace zugpost {

SmtpOutcome DirectDelivery::sendSmtp(const SmtpRequest& request)
{
    return runSmtpSession(request);
}

std::unique_ptr<Keyring> DirectDelivery::keyring()
{
    return desktopKeyring();
}

} // namespace zugpost
