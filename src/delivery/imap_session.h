#pragma once

#include "core/imap_values.h"

namespace zugpost {

// The whole check of one request, as Delivery::fetchImap promises it.
ImapOutcome runImapSession(const ImapRequest& request);

} // namespace zugpost
