#pragma once

#include "core/mail_values.h"
#include "core/window_values.h"

namespace zugpost {

class Shell;

// Section "mail": the account (missing keys: empty texts, plain SMTP, no login), and section
// "incoming": where received games come from (a missing section: nowhere).
MailSetupValues readMailSetup(Shell& shell);
void writeMailSetup(Shell& shell, const MailSetupValues& values);

// Section "default": the mail options a new game starts with. The recipient is never stored.
MailOptionsValues readDefaultMailOptions(Shell& shell);
void writeDefaultMailOptions(Shell& shell, const MailOptionsValues& values);

// Section "files": where the games folder lies, when the user chose another than the usual.
QString readGamesFolderSetting(Shell& shell);

// Section "window": the main window's size, the board's colours and its coordinates (missing
// keys: the default size, wood, coordinates shown).
void writeWindowSettings(Shell& shell, const WindowValues& values);

// What start-up reads, the account and the window's look, in one reading of the file.
struct StartSettings {
    MailSetupValues mail;
    WindowValues window;
};
StartSettings readStartSettings(Shell& shell);

} // namespace zugpost
