#pragma once

#include "core/context.h"

namespace zugpost {

// File > Mail Send and the Mail Send tool button.
void mailSend(Context& cx);

} // namespace zugpost
