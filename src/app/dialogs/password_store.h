#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace zugpost {

// The SMTP password for `login` at `server`: from the desktop keyring, else asked once a run.
// A password typed in is kept in the keyring where one runs, otherwise in memory until the
// program ends; it is never written to a file. No value when the user cancels.
std::optional<QString> smtpPasswordFor(QWidget* parent, const QString& login,
                                       const QString& server);

// Drops the password for `login` at `server` from memory and from the keyring.
void forgetSmtpPasswordFor(const QString& login, const QString& server);

} // namespace zugpost
