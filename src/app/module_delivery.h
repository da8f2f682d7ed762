#pragma once

#include "core/delivery.h"

namespace zugpost {

// Mail delivery through its module (delivery/delivery_module.h), loaded at the first send,
// inbox check or keyring call, beside the program in the build folder or where the install puts
// it. Without the module a send or check fails saying so, and the keyring holds nothing, so that
// the password is asked for and kept in memory, as on a desktop without a keyring.
class ModuleDelivery : public Delivery {
public:
    SmtpOutcome sendSmtp(const SmtpRequest& request) override;
    ImapOutcome fetchImap(const ImapRequest& request) override;
    std::unique_ptr<Keyring> keyring() override;
};

} // namespace zugpost
