#pragma once

#include "core/delivery.h"

namespace zugpost {

// Mail delivery as a module beside the program, with what it needs (QtNetwork and its
// Kerberos, proxy and resolver libraries, the keyring library). The program loads it at the
// first send, inbox check or keyring call (see app/module_delivery.h), so that starting maps
// none of those libraries.
struct DeliveryModule {
    int version; // kDeliveryModuleVersion: a module from another build is not used
    Delivery* delivery;
};

// Changes whenever DeliveryModule, Delivery or the types they pass change.
constexpr int kDeliveryModuleVersion = 4;

} // namespace zugpost

// The module's one exported function.
extern "C" const zugpost::DeliveryModule* zugpost_delivery_module();
