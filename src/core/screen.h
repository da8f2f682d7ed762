#pragma once

#include "core/game.h"
#include "core/piece.h"

#include <QString>
#include <QStringList>
#include <array>

namespace zugpost {

// What the main window's controls show, as data. The procedures write it; the window draws it,
// the squares' places, the file letters and the rank labels from the side the user plays.
struct Screen {
    // The picture of each cell's image: its piece, or none.
    std::array<Occupant, kCellCount> pictures{};
    QStringList moveList;
    int moveListTop = 0; // first visible line of the move list
    QString caption;     // window title
    bool menuSaveEnabled = false;
    bool busy = false;

    // The image being dragged (its picture follows the pointer), -1 when no drag is under way.
    int dragImage = -1;
    Occupant dragPicture;

    // While a piece is held: where it may go. None, the movement rules allow it, or chess
    // allows it too.
    enum class Hint : quint8 { None, Rules, Chess };
    std::array<Hint, kCellCount> hints{};

    // A passing word in the status bar, such as why a typed move was not made.
    QString statusMessage;
};

// Geometry of the main window's client area in twips (below the menu bar).
namespace geometry {
constexpr int kTwipsPerInch = 1440;
constexpr int kClientWidth = 8085;
constexpr int kClientHeight = 6135;
constexpr int kToolbarHeight = 615;
constexpr int kToolButton = 600;
constexpr int kToolButtonGap = 240; // before Check Mail, the button after Exit
constexpr int kSquareSize = 495;
constexpr int kSquareStep = 480;
constexpr int kBoardLeft = 1200;
constexpr int kBoardTop = 1620;
constexpr int kHandLeft = 5280, kHandTop = 2400;
constexpr int kSpareLeft = 5280, kSpareTop = 1620;
constexpr int kBoardPictureLeft = 960, kBoardPictureTop = 1440, kBoardPictureWidth = 4320,
              kBoardPictureHeight = 4215;
constexpr int kRankLabelLeft = 600, kRankLabelTop = 1740, kRankLabelSize = 255;
constexpr int kFileLettersLeft = 1200, kFileLettersTop = 5760, kFileLettersWidth = 3975,
              kFileLettersHeight = 255;
constexpr int kTurnButtonLeft = 240, kTurnButtonTop = 3060, kTurnButtonWidth = 375,
              kTurnButtonHeight = 735;
constexpr int kTitleLabelLeft = 960, kTitleLabelTop = 720;
constexpr int kTitleLeft = 960, kTitleTop = 960, kTitleWidth = 4335, kTitleHeight = 285;
constexpr int kMoveListLabelLeft = 5520, kMoveListLabelTop = 720;
constexpr int kMoveListLeft = 5520, kMoveListTop = 960, kMoveListWidth = 2415,
              kMoveListHeight = 4935;
// The move field at the right of the tool bar, above the move list.
constexpr int kMoveLabelLeft = 4560, kMoveLabelWidth = 900;
constexpr int kMoveFieldLeft = 5520, kMoveFieldTop = 165, kMoveFieldWidth = 2415,
              kMoveFieldHeight = 285;
// The status bar below the client area: a fixed height, so the window's layout stays known.
constexpr int kStatusBarHeight = 330;

struct Place {
    int left = 0;
    int top = 0;

    bool operator==(const Place& o) const { return left == o.left && top == o.top; }
};

// The place of the image of cell k with the board shown from `view`'s side: White's view has a8
// at the top left, Black's view shows cell 63 - k where White's shows k. The hand and the spare
// square stay where they are.
constexpr Place imagePlace(int k, Side view)
{
    if (k == kHand)
        return {kHandLeft, kHandTop};
    if (k == kSpare)
        return {kSpareLeft, kSpareTop};
    const int shown = view == Side::White ? k : 63 - k;
    return {kBoardLeft + kSquareStep * (shown % 8), kBoardTop + kSquareStep * (shown / 8)};
}
} // namespace geometry

// The file letters under the board, and the label of rank row `row` (0 the top one), with the
// board shown from `view`'s side.
QString fileLetters(Side view);
QString rankLabel(int row, Side view);

} // namespace zugpost
