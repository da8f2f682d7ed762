#pragma once

#include "core/context.h"

namespace zugpost {

// File > Mail Send and the Mail Send tool button.
void menu_fe_Click(Context& cx);

} // namespace zugpost
