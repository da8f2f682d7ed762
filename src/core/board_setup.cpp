#include "core/board_setup.h"

namespace zugpost {

namespace {

const char* const kBackRankWhite[] = {"R", "N", "B", "Q", "K", "B", "N", "R"};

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

void setCell(Context& cx, int k, const QString& letter)
{
    cx.game.board[k].piece = letter;
    cx.screen.sq[k].picture = letter;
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
        setCell(cx, k, QStringLiteral("P"));
    for (int k = 8; k <= 15; ++k)
        setCell(cx, k, QStringLiteral("p"));
    for (int f = 0; f < 8; ++f) {
        const QString white = QString::fromLatin1(kBackRankWhite[f]);
        setCell(cx, 56 + f, white);
        setCell(cx, f, white.toLower());
    }
    for (int k = 16; k <= 47; ++k)
        setCell(cx, k, QString());

    cx.screen.moveList.clear();
    cx.screen.moveListTop = 0;
    cx.screen.xaxis = kXaxisWhite;
    setRankLabels(cx.screen, false);

    for (int k = 0; k < 64; ++k)
        cx.game.board[k].gridCode = gridCodeOf(k);

    cx.game.gameModified = false;
    cx.game.sideToMove = 0;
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
    cx.game.boardFlipped = isBlackView(cx.screen) ? 1 : 0;
}

} // namespace zugpost
