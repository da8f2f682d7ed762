#include "core/screen.h"

namespace zugpost {

Screen::Screen()
{
    for (int k = 0; k < 64; ++k) {
        sq[k].left = geometry::squareLeft(k);
        sq[k].top = geometry::squareTop(k);
    }
    sq[kHand] = {geometry::kHandLeft, geometry::kHandTop, std::nullopt, false};
    sq[kSpare] = {geometry::kSpareLeft, geometry::kSpareTop, std::nullopt, true};
}

} // namespace zugpost
