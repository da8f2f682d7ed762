#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace zugpost {

// The SMTP password for `login` at `server`: from the desktop keyring, else asked once a run.
std::optional<QString> smtpPasswordFor(QWidget* parent, const QString& login,
                                       const QString& server);

} // namespace zugpost
