#pragma once

#include "core/context.h"

namespace zugpost {

// File > Mail Setup.
void menu_fm_Click(Context& cx);
// Edit > Mail Options and the Mail Options tool button.
void menu_eo_Click(Context& cx);

} // namespace zugpost
