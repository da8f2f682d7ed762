#pragma once

#include "core/shell.h"

#include <optional>

class QWidget;

namespace zugpost {

// Mail Setup: the confirmed values, or none when cancelled.
std::optional<MailSetupValues> runMailSetupDialog(QWidget* parent, const MailSetupValues& initial);

// Mail Options For The Current Game: the confirmed values, or none when cancelled. OK with a
// problem shows it at the dialog's top and keeps the dialog open; the request's recipient note
// stands under the recipient.
std::optional<MailOptionsValues> runMailOptionsDialog(QWidget* parent,
                                                      const MailOptionsRequest& request);

} // namespace zugpost
