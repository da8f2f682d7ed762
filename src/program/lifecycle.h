#pragma once

#include "core/context.h"

namespace zugpost {

// Start-up before the main window shows: empty move record, White to move, mail settings.
void startUp(Context& cx);

// The main window's load handling: New, then the title: "Zugpost" and the version.
void windowLoaded(Context& cx);

// The main window is about to close; asks to save unsaved changes. False keeps it open.
bool mayCloseWindow(Context& cx);

} // namespace zugpost
