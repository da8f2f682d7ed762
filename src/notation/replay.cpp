#include "notation/replay.h"

namespace zugpost {

void ReplayGame(Context&)
{
}

void menu_et_Click(Context&)
{
}

} // namespace zugpost
