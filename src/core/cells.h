#pragma once

#include <QChar>
#include <QString>

namespace zugpost {

// Cells 0..63 are the squares (0 = a8, 63 = h1); 64 is the piece in hand, 65 the spare square.
constexpr int kHand = 64;
constexpr int kSpare = 65;
constexpr int kCellCount = 66;

// True for the cells that have a square image taking part in moves: 0..63 and 65.
constexpr bool isSquareImage(int k)
{
    return (k >= 0 && k < 64) || k == kSpare;
}

// Grid code of cell k: 10 x (file + 1) + (row + 1), a8 = 11, h1 = 88.
constexpr int gridCodeOf(int cell)
{
    return 10 * (cell % 8 + 1) + cell / 8 + 1;
}
// The cell of a grid code; meaningful for the codes of cells 0..63.
constexpr int cellOfGridCode(int code)
{
    return 8 * (code % 10) + code / 10 - 9;
}

// Square names as the notation writes them; cell 65 reads b0.
QChar fileLetter(int cell);
int rankDigit(int cell);
QString squareName(int cell);

} // namespace zugpost
