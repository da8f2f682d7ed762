#pragma once

#include "core/game.h"
#include "core/piece.h"

#include <QString>
#include <QStringList>
#include <array>

namespace zugpost {

// What the main window's controls show, as data. The procedures write it; the window draws it,
// the squares' places and the coordinates from the side the user plays.
struct Screen {
    // The picture of each cell's image: its piece, or none.
    std::array<Occupant, kCellCount> pictures{};
    QStringList moveList; // the lines of the list box, which the mail's move list copies
    int moveListTop = 0;  // first visible line of the move list
    // The first line of the move list that changed since the window drew it: the window draws
    // the lines from there on again and sets this to the number of lines.
    int moveListChangedFrom = 0;
    // View > Move Dates: the list shows a line a half-move with the day it was made instead.
    bool showMoveDates = false;
    QStringList datedMoveList;
    QString caption; // window title
    bool menuSaveEnabled = false;
    bool busy = false;

    // The image being dragged (its picture follows the pointer), -1 when no drag is under way.
    int dragImage = -1;
    Occupant dragPicture;

    // While a piece is held: where it may go. None, the movement rules allow it, or chess
    // allows it too.
    enum class Hint : quint8 { None, Rules, Chess };
    std::array<Hint, kCellCount> hints{};

    // The other marks of the board, as cells, -1 for none.
    struct Marks {
        int lastMoveFrom = -1; // the last recorded half-move's two squares
        int lastMoveTo = -1;
        int heldFrom = -1;    // where the piece in hand was lifted from
        int checkedKing = -1; // the king of the side to move while in check, and once mated

        bool operator==(const Marks& o) const
        {
            return lastMoveFrom == o.lastMoveFrom && lastMoveTo == o.lastMoveTo &&
                   heldFrom == o.heldFrom && checkedKing == o.checkedKing;
        }
        bool operator!=(const Marks& o) const { return !(*this == o); }
    };
    Marks marks;

    // The square the keyboard is on: 0..63 or the spare square.
    int cursor = 52;

    // A passing word in the status bar, such as why a typed move was not made.
    QString statusMessage;
};

// Where cell k (0..63) stands on the board shown from `view`'s side: row 0 is the top row,
// column 0 the left one. White's view has a8 at the top left; Black's view shows cell 63 - k
// where White's shows k. The cells never move, only the view does.
struct ShownSquare {
    int row = 0;
    int column = 0;

    bool operator==(const ShownSquare& o) const { return row == o.row && column == o.column; }
};

constexpr ShownSquare shownSquare(int k, Side view)
{
    const int shown = view == Side::White ? k : 63 - k;
    return {shown / 8, shown % 8};
}

constexpr int cellShownAt(int row, int column, Side view)
{
    const int shown = 8 * row + column;
    return view == Side::White ? shown : 63 - shown;
}

// The main window's title: "<title> - Zugpost" once the game has a title, `caption` until then.
QString windowCaption(const QString& caption, const QString& title);

// The coordinates along the board's edges: the file letter under column `column` and the rank
// digit beside row `row`, in lower case as the notation writes them.
QChar fileLetterShown(int column, Side view);
QChar rankDigitShown(int row, Side view);

} // namespace zugpost
