#include "notation/move_list.h"

namespace zugpost {

void DrawMoveList(Context&)
{
}

void cmdCheck_Click(Context&)
{
}

QChar Title_KeyPress(Context&, QChar key)
{
    return key;
}

QChar move_list_KeyPress(Context&, QChar key)
{
    return key;
}

} // namespace zugpost
