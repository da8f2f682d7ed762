/*
 * Gives std::nullopt for either mail dialog without showing a window or using its arguments, so no
 * values come back.
 */
#include "settings/mail_dialogs.h"

namespace zugpost {

std::optional<MailSetupValues> runMailSetupDialog(QWidget*, const MailSetupValues&)
{
    return std::nullopt;
}

std::optional<MailOptionsValues>
runMailOptionsDialog(QWidget*, const MailOptionsValues&,
                     const std::function<void(const MailOptionsValues&)>&)
{
    return std::nullopt;
}

} // namespace zugpost
