#pragma once

#include "core/context.h"

namespace zugpost {

// Help > Contents: the help file, opened at its contents page.
void showHelp(Context& cx);

} // namespace zugpost
