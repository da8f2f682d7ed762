#include "core/window_values.h"

namespace zugpost {

// Without a default: a new theme does not compile until it has its number.
int storedNumber(BoardTheme theme)
{
    switch (theme) {
    case BoardTheme::Wood:
        return 0;
    case BoardTheme::GreenAndCream:
        return 1;
    case BoardTheme::BlueGrey:
        return 2;
    case BoardTheme::HighContrast:
        return 3;
    }
    return -1;
}

} // namespace zugpost
