#pragma once

#include "core/delivery.h"

namespace zugpost {

// Mail delivery run in this program's own code: what the module holds, and what tests,
// benchmarks and fuzz targets link directly.
class DirectDelivery : public Delivery {
public:
    SmtpOutcome sendSmtp(const SmtpRequest& request) override;
    ImapOutcome fetchImap(const ImapRequest& request) override;
    std::unique_ptr<Keyring> keyring() override;
};

} // namespace zugpost
