#pragma once

#include "app/dialogs/password_store.h"
#include "mail/smtp_session.h"

#include <memory>

namespace zugpost {

// Mail delivery as a module beside the program: the SMTP session and the desktop keyring, with
// what they need (QtNetwork and its Kerberos, proxy and resolver libraries, the keyring
// library). The program loads it at the first send or keyring call, so that starting maps none
// of those libraries; the tests link the same code directly.
struct DeliveryModule {
    int version; // kDeliveryModuleVersion: a module from another build is not used
    SmtpOutcome (*sendSmtpMessage)(const SmtpRequest& request);
    std::unique_ptr<Keyring> (*desktopKeyring)();
};

// Changes whenever DeliveryModule or the types it passes change.
constexpr int kDeliveryModuleVersion = 1;

} // namespace zugpost

// The module's one exported function.
extern "C" const zugpost::DeliveryModule* zugpost_delivery_module();
