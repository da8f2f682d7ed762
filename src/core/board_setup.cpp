#include "core/board_setup.h"

namespace zugpost {

namespace {

const PieceKind kBackRank[] = {PieceKind::Rook,   PieceKind::Knight, PieceKind::Bishop,
                               PieceKind::Queen,  PieceKind::King,   PieceKind::Bishop,
                               PieceKind::Knight, PieceKind::Rook};

QString rankLabelText(int rank)
{
    return u' ' + QString::number(rank);
}

// Writes the rank labels from the bottom element up, for the given view.
void setRankLabels(Screen& screen, bool blackView)
{
    for (int j = 7; j >= 0; --j)
        screen.label4[j] = rankLabelText(blackView ? j + 1 : 8 - j);
}

} // namespace

void setCell(Context& cx, int k, const Occupant& piece)
{
    cx.game.board[k].piece = piece;
    cx.screen.sq[k].picture = piece;
}

bool isBlackView(const Screen& screen)
{
    return screen.sq[0].top > screen.sq[63].top;
}

void new_board(Context& cx)
{
    cx.screen.busy = true;
    if (isBlackView(cx.screen))
        SwitchSides(cx);

    for (int k = 48; k <= 55; ++k)
        setCell(cx, k, Piece{Side::White, PieceKind::Pawn});
    for (int k = 8; k <= 15; ++k)
        setCell(cx, k, Piece{Side::Black, PieceKind::Pawn});
    for (int f = 0; f < 8; ++f) {
        setCell(cx, 56 + f, Piece{Side::White, kBackRank[f]});
        setCell(cx, f, Piece{Side::Black, kBackRank[f]});
    }
    for (int k = 16; k <= 47; ++k)
        setCell(cx, k, std::nullopt);

    cx.screen.moveList.clear();
    cx.screen.moveListTop = 0;
    cx.screen.xaxis = kXaxisWhite;
    setRankLabels(cx.screen, false);

    for (int k = 0; k < 64; ++k)
        cx.game.board[k].gridCode = gridCodeOf(k);

    cx.game.gameModified = false;
    cx.game.sideToMove = Side::White;
    cx.screen.busy = false;
}

void SwitchSides(Context& cx)
{
    Screen& s = cx.screen;
    for (int k = 0; k < 64; ++k)
        s.sq[k].visible = false;
    s.busy = true;

    for (int i = 0; i < 32; ++i) {
        std::swap(s.sq[i].left, s.sq[63 - i].left);
        std::swap(s.sq[i].top, s.sq[63 - i].top);
    }
    s.xaxis = (s.xaxis == kXaxisWhite) ? kXaxisBlack : kXaxisWhite;
    // The bottom label tells the view we are leaving: 1 means White's view.
    setRankLabels(s, s.label4[7].trimmed().toInt() == 1);

    for (int k = 0; k < 64; ++k)
        s.sq[k].visible = true;
    cx.game.gameModified = true;
    s.busy = false;
}

void turnBoard(Context& cx)
{
    SwitchSides(cx);
    cx.game.record.sidePlayed = isBlackView(cx.screen) ? Side::Black : Side::White;
}

} // namespace zugpost
