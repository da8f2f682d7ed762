#pragma once

#include "core/context.h"

namespace zugpost {

// File > Mail Send and the Mail Send tool button. A game without confirmed options, or with
// options from its file that write a file or start a program, opens Mail Options first; its
// Cancel cancels the send. The note of a send that did not go out is offered at the next. The file
// method asks before it replaces a file that is not a mail of ours and never writes over a game or
// the settings. A game sent is saved into its file (a new one in the games folder, named after its
// title, when it has none). The program named in the options starts after the delivery, whatever
// its outcome, unless the send was cancelled.
void mailSend(Context& cx);

} // namespace zugpost
