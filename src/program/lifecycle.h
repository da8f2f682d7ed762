#pragma once

#include "core/context.h"

namespace zugpost {

// Start-up before the main window shows: empty move record, White to move, mail settings.
void mainStartup(Context& cx);

// The main window's load handling: New, then the title: "Zugpost" and the version.
void Board_Load(Context& cx);

// The main window is about to close; asks to save unsaved changes. False keeps it open.
bool Board_QueryUnload(Context& cx);

} // namespace zugpost
