#pragma once

#include "core/mail_values.h"

#include <functional>
#include <optional>

class QWidget;

namespace zugpost {

// Mail Setup: the confirmed values, or none when cancelled.
std::optional<MailSetupValues> runMailSetupDialog(QWidget* parent, const MailSetupValues& initial);

// Mail Options For The Current Game, with `recipientNote` beside the recipient when it is not
// empty: the confirmed values, or none when cancelled.
std::optional<MailOptionsValues>
runMailOptionsDialog(QWidget* parent, const MailOptionsValues& initial,
                     const QString& recipientNote,
                     const std::function<void(const MailOptionsValues&)>& makeDefault);

} // namespace zugpost
