#pragma once

#include "core/delivery.h"

#include <QString>
#include <optional>

class QWidget;

namespace zugpost {

// How long a keyring call is waited for before the password store goes on without it.
constexpr int kKeyringWaitMs = 10000;

// Whose password: the login at an SMTP or an IMAP server, as Mail Setup names them.
struct PasswordOwner {
    ServerKind kind = ServerKind::Smtp;
    QString login;
    QString server;
};

// The password of `owner`: from memory, from the keyring, else asked. A password typed in is
// kept in memory until the program ends and in the keyring where one answers; it is never
// written to a file. A keyring that would show a window of its own (to create a default keyring
// or to unlock one) is not read, and stores only after the player agreed to that window, which
// is waited for as long as it is up. Every other keyring call is waited for at most
// `keyringWaitMs`, behind a progress window whose Cancel stops the wait: a read that gives
// nothing leads to the question, a write that does not end leaves the password in memory only.
// No value when the user cancels the question.
std::optional<QString> passwordFor(QWidget* parent, Keyring& keyring, const PasswordOwner& owner,
                                   int keyringWaitMs = kKeyringWaitMs);

// The prompt for the password of `login` at `server`, hidden as it is typed; no value when
// cancelled.
std::optional<QString> askPassword(QWidget* parent, const QString& login, const QString& server);

// Drops the password of `owner` from memory at once and from the keyring without waiting for it.
void forgetPasswordFor(Keyring& keyring, const PasswordOwner& owner);

} // namespace zugpost
