#pragma once

#include "core/mail_values.h"

#include <functional>
#include <optional>

class QWidget;

namespace zugpost {

// Mail Setup: the confirmed values, or none when cancelled.
std::optional<MailSetupValues> runMailSetupDialog(QWidget* parent, const MailSetupValues& initial);

// Mail Options For The Current Game: the confirmed values, or none when cancelled.
std::optional<MailOptionsValues>
runMailOptionsDialog(QWidget* parent, const MailOptionsValues& initial,
                     const std::function<void(const MailOptionsValues&)>& makeDefault);

} // namespace zugpost
