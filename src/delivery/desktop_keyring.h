#pragma once

#include "core/delivery.h"

#include <memory>

namespace zugpost {

// The desktop's Secret Service keyring when the program was built with one, else a keyring
// that holds nothing.
std::unique_ptr<Keyring> desktopKeyring();

} // namespace zugpost
