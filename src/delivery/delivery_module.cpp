// The entry of the mail delivery module.
#include "delivery/delivery_module.h"

#include "delivery/direct_delivery.h"

extern "C" __attribute__((visibility("default"))) const zugpost::DeliveryModule*
zugpost_delivery_module()
{
    static zugpost::DirectDelivery delivery;
    static const zugpost::DeliveryModule module{zugpost::kDeliveryModuleVersion, &delivery};
    return &module;
}
