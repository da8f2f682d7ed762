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

// What keeps Mail Options from taking `options`, as a sentence saying what to fix; empty text
// when nothing does. Internet mail needs a recipient, and a recipient must be a mail address.
QString mailOptionsProblem(const MailOptionsValues& options);

} // namespace zugpost
