#pragma once

#include "core/mail_values.h"

namespace zugpost {

// The colours the board is drawn in.
enum class BoardTheme { Wood, GreenAndCream, BlueGrey, HighContrast };

int storedNumber(BoardTheme theme);

// How the main window looks, as the settings file keeps it.
struct WindowValues {
    int width = 0; // the window's size in pixels; 0: its default size
    int height = 0;
    BoardTheme boardTheme = BoardTheme::Wood;
    bool coordinates = true; // the letters and digits along the board's edges

    bool operator==(const WindowValues& o) const
    {
        return width == o.width && height == o.height && boardTheme == o.boardTheme &&
               coordinates == o.coordinates;
    }
};

} // namespace zugpost
