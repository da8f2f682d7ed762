#pragma once

#include "core/context.h"

namespace zugpost {

// File > Mail Setup: the account from the settings file, stored again on OK. False when the
// user cancelled.
bool editMailSetup(Context& cx);
// Edit > Mail Options and the Mail Options tool button: the game's options, or the defaults
// when the game has none yet, with `heading` at the dialog's top. OK confirms them, also those
// that came with a game file, once the recipient can be one. False when the user cancelled.
bool editMailOptions(Context& cx, const QString& heading = QString());

// What must be put right before Mail Setup's OK is taken, as the message to show; empty text
// when the values may be stored. An empty own address may be stored; any other must be one
// mailbox.
QString mailSetupProblem(const MailSetupValues& values);
// The same for Mail Options: Internet mail needs a recipient; a recipient, when one is given,
// must be one mailbox, and one that a mail program can be handed when that is the method.
QString mailOptionsProblem(const MailOptionsValues& values);

} // namespace zugpost
