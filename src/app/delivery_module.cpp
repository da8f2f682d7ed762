// The entry of the mail delivery module.
#include "app/delivery_module.h"

extern "C" __attribute__((visibility("default"))) const zugpost::DeliveryModule*
zugpost_delivery_module()
{
    static const zugpost::DeliveryModule module{
        zugpost::kDeliveryModuleVersion, &zugpost::sendSmtpMessage, &zugpost::desktopKeyring};
    return &module;
}
