#include "app/widgets/window_layout.h"

#include "app/widgets/centring.h"

#include <QtGlobal>
#include <cmath>

namespace zugpost {

namespace {

// At the default size, in twips.
constexpr int kToolbarHeight = 615;
constexpr int kToolButton = 600;
constexpr int kToolButtonGap = 240;
constexpr int kMoveLabelLeft = 4560, kMoveLabelWidth = 900;
constexpr int kMoveFieldTop = 165, kFieldHeight = 285;
constexpr int kLabelTop = 720, kFieldTop = 960;
constexpr int kTitleLeft = 960, kTitleWidth = 4335;
constexpr int kMoveListLeft = 5520, kMoveListRightMargin = 150, kMoveListBottomMargin = 240;
// The board view: from the left edge to the move list, from the board picture's top down.
constexpr int kBoardTop = 1440;
constexpr int kBoardWidth = kMoveListLeft, kBoardHeight = kClientHeightTwips - kBoardTop;
constexpr int kTurnButtonLeft = 240, kTurnButtonTop = 3060, kTurnButtonWidth = 375,
              kTurnButtonHeight = 735;

int rounded(double pixels)
{
    return int(std::lround(pixels));
}

} // namespace

QSize defaultClientSize(int dpi)
{
    return {twipsToPixels(kClientWidthTwips, dpi), twipsToPixels(kClientHeightTwips, dpi)};
}

ClientLayout layoutClient(QSize client, int dpi)
{
    const auto px = [dpi](int twips) { return twipsToPixels(twips, dpi); };
    const double perTwip = dpi / 1440.0;
    // The board grows by as much as the narrower of the two directions allows, the move list
    // keeping at least its width beside it.
    const double wide =
        (client.width() - (kClientWidthTwips - kBoardWidth) * perTwip) / (kBoardWidth * perTwip);
    const double high = (client.height() - kBoardTop * perTwip) / (kBoardHeight * perTwip);
    const double board = perTwip * qMax(1.0, qMin(wide, high)); // pixels a twip on the board

    ClientLayout l;
    l.toolBar = QRect(0, 0, client.width(), px(kToolbarHeight));
    l.toolButton = QSize(px(kToolButton), px(kToolButton));
    l.toolButtonGap = px(kToolButtonGap);
    l.board = QRect(0, px(kBoardTop), rounded(kBoardWidth * board), rounded(kBoardHeight * board));
    const int right = l.board.right() + 1;
    l.moveListLabel = QRect(right, px(kLabelTop), 0, 0);
    l.moveList = QRect(right, px(kFieldTop), client.width() - right - px(kMoveListRightMargin),
                       client.height() - px(kFieldTop) - px(kMoveListBottomMargin));
    l.moveField = QRect(right, px(kMoveFieldTop), l.moveList.width(), px(kFieldHeight));
    l.moveLabel = QRect(right - px(kMoveListLeft - kMoveLabelLeft), px(kMoveFieldTop),
                        px(kMoveLabelWidth), px(kFieldHeight));
    const int titleLeft = rounded(kTitleLeft * board);
    l.titleLabel = QRect(titleLeft, px(kLabelTop), 0, 0);
    l.title = QRect(titleLeft, px(kFieldTop),
                    rounded((kTitleLeft + kTitleWidth) * board) - titleLeft, px(kFieldHeight));
    // The button keeps its place beside the board, but stops growing at twice its size.
    const double button = qMin(board, 2 * perTwip);
    const double shrunk = (board - button) / 2;
    l.turnButton = QRect(
        rounded(kTurnButtonLeft * board + kTurnButtonWidth * shrunk),
        l.board.top() + rounded((kTurnButtonTop - kBoardTop) * board + kTurnButtonHeight * shrunk),
        rounded(kTurnButtonWidth * button), rounded(kTurnButtonHeight * button));
    return l;
}

} // namespace zugpost
