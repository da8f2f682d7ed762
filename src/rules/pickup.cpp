/*
 * Defines the press, release and timer entry points with empty bodies.
 */
#include "rules/pickup.h"

namespace zugpost {

void glbMouseDown(Context&, qint16)
{
}

void glbMouseUp(Context&, qint16)
{
}

void DragTimeout(Context&)
{
}

void mouseRelease(Context&, qint16, qint16)
{
}

} // namespace zugpost
