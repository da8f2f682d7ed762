#pragma once

#include "core/context.h"
#include "core/window_values.h"

namespace zugpost {

// Start-up before the main window shows: empty move record, White to move, mail settings; the
// window's look (its size, the board's colours and coordinates) for the window.
WindowValues startUp(Context& cx);

// The main window's load handling: New, then the title: "Zugpost" and the version.
void windowLoaded(Context& cx);

// Once the window shows: the games whose move is due within three days are named in the status
// bar ("2 games need a move within 3 days: Club game, Final").
void remindOfDeadlines(Context& cx);

// The main window is about to close; asks to save unsaved changes. False keeps it open.
bool mayCloseWindow(Context& cx);

} // namespace zugpost
