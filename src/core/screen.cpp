#include "core/screen.h"

namespace zugpost {

QString fileLetters(Side view)
{
    return view == Side::White
               ? QStringLiteral("   A      B      C      D      E      F      G      H")
               : QStringLiteral("   H      G      F      E      D      C      B      A");
}

QString rankLabel(int row, Side view)
{
    return u' ' + QString::number(view == Side::White ? 8 - row : row + 1);
}

} // namespace zugpost
