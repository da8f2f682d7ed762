/*
 * Derives square names from cell numbers: cell 52 is column 4, row 6, hence e2.
 */
#include "core/cells.h"

namespace zugpost {

QChar fileLetter(int cell)
{
    return QLatin1Char("abcdefgh"[cell % 8]);
}

int rankDigit(int cell)
{
    return 8 - cell / 8;
}

QString squareName(int cell)
{
    return QString(fileLetter(cell)) + QString::number(rankDigit(cell));
}

} // namespace zugpost
