#pragma once

#include "settings/mail_values.h"

namespace zugpost {

class Shell;
struct Game;

// Section "mail": the account, in the order txtUserName, txtUserAddress, txtServer, txtDomain,
// then our optSecurity and txtLogin (missing keys: plain SMTP, no login).
MailSetupValues readMailSetup(Shell& shell);
void writeMailSetup(Shell& shell, const MailSetupValues& values);
void applyMailSetup(Game& game, const MailSetupValues& values);

// Section "default": the mail options a new game starts with. The recipient is never stored.
MailOptionsValues readDefaultMailOptions(Shell& shell);
void writeDefaultMailOptions(Shell& shell, const MailOptionsValues& values);

} // namespace zugpost
