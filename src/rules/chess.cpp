/*
 * Applies standard chess to positions held as 64 letters: reads and writes FEN, generates and
 * plays moves, and explains why a move is illegal. Generation has two stages: pieceMoves lists
 * moves by geometry and occupancy, then legalMoves drops those that expose the king and adds
 * castling. Check, castling and king safety all rest on attacked. judgeMove uses the same helpers
 * but asks its questions in a fixed order, so that the first broken rule gives the reason.
 * chessPositionOf builds a position from the program's board and move record. The shared tables
 * are constant, and a move yields a new position instead of changing the old one.
 */
#include "rules/chess.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdlib>

namespace zugpost {

namespace {

// Directions as (row, column) steps; rows grow towards rank 1. The first four are the rook's.
constexpr int kDirRow[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
// The order matters: attacked and pieceMoves take indices 0 to 3 as straight lines and 4 to 7 as
// diagonals. The king uses all eight as single steps.
constexpr int kDirCol[8] = {0, 0, -1, 1, -1, 1, -1, 1};
constexpr int kKnightRow[8] = {-2, -2, -1, -1, 1, 1, 2, 2};
constexpr int kKnightCol[8] = {-1, 1, -2, 2, -2, 2, -1, 1};

// Board geometry worked out once per cell, so that move generation needs no edge tests for
// knights, kings and sliding pieces. A ray lists its cells from near to far. Unused entries stay
// 0, which is also the cell a8, so loops must stop at the matching count or length.
struct Tables {
    qint8 ray[64][8][7];
    qint8 rayLength[64][8];
    qint8 knight[64][8];
    qint8 knightCount[64];
    qint8 king[64][8];
    qint8 kingCount[64];
    // 1 + the direction from the first cell to the second when they share a line, else 0.
    qint8 line[64][64];
    // The castling rights that survive a move from or to the cell.
    quint8 rightsKept[64];

    // Zeroing the members first lets the counts serve as running indices below and leaves line at
    // 0 for cells that share no line.
    constexpr Tables()
        : ray{}, rayLength{}, knight{}, knightCount{}, king{}, kingCount{}, line{}, rightsKept{}
    {
        for (int c = 0; c < 64; ++c) {
            const int r = c / 8, f = c % 8;
            for (int d = 0; d < 8; ++d) {
                int n = 0;
                // Walks one direction until the edge. From a1 (56), direction 0 gives 48, 40 and
                // so on to 0, seven cells, and sets line[56][48] to 1; direction 1 leaves the
                // board at once and gives length 0.
                for (int rr = r + kDirRow[d], ff = f + kDirCol[d];
                     rr >= 0 && rr < 8 && ff >= 0 && ff < 8; rr += kDirRow[d], ff += kDirCol[d]) {
                    ray[c][d][n++] = qint8(rr * 8 + ff);
                    line[c][rr * 8 + ff] = qint8(d + 1);
                }
                rayLength[c][d] = qint8(n);
                // Kings and knights both have eight offsets, so one loop index serves both;
                // targets off the board are skipped and the rest packed to the front.
                const int kr = r + kDirRow[d], kf = f + kDirCol[d];
                if (kr >= 0 && kr < 8 && kf >= 0 && kf < 8)
                    king[c][kingCount[c]++] = qint8(kr * 8 + kf);
                const int nr = r + kKnightRow[d], nf = f + kKnightCol[d];
                if (nr >= 0 && nr < 8 && nf >= 0 && nf < 8)
                    knight[c][knightCount[c]++] = qint8(nr * 8 + nf);
            }
            rightsKept[c] = 15;
        }
        // Cells 56, 60 and 63 are a1, e1 and h1; 0, 4 and 7 are a8, e8 and h8. Masks apply to both
        // ends of a move, so capturing a rook on h8 ends Black's short castling just as moving
        // that rook does.
        rightsKept[56] = quint8(15 & ~kWhiteLong);
        rightsKept[63] = quint8(15 & ~kWhiteShort);
        rightsKept[60] = quint8(15 & ~(kWhiteLong | kWhiteShort));
        rightsKept[0] = quint8(15 & ~kBlackLong);
        rightsKept[7] = quint8(15 & ~kBlackShort);
        rightsKept[4] = quint8(15 & ~(kBlackLong | kBlackShort));
    }
};

constexpr Tables kT{};

constexpr int rowOf(int c)
{
    return c / 8;
}
constexpr int colOf(int c)
{
    return c % 8;
}

// An empty cell gives -1, which differs from both sides. Callers rely on this to test "enemy or
// empty" and "occupied" with one comparison.
inline int colourOf(char p)
{
    if (p >= 'A' && p <= 'Z')
        return 0;
    if (p >= 'a' && p <= 'z')
        return 1;
    return -1;
}

inline char upper(char p)
{
    return (p >= 'a' && p <= 'z') ? char(p - 'a' + 'A') : p;
}

// The chess layer counts sides as 0 (White) and 1 (Black), so that the other is 1 - side.
constexpr int indexOf(Side side)
{
    return side == Side::White ? 0 : 1;
}

// Expects an upper-case letter: 'N' stays 'N' for side 0 and becomes 'n' for side 1.
inline char ofSide(char upperLetter, int side)
{
    return side == 0 ? upperLetter : char(upperLetter - 'A' + 'a');
}

// Looks outward from the cell and asks whether a matching piece stands where its move would reach
// back. The cell's own occupant is not looked at, so empty cells can be tested too, as castling
// needs. `by` is 0 for White, 1 for Black.
bool attacked(const char* sq, int cell, int by)
{
    const int r = rowOf(cell), f = colOf(cell);
    // A White pawn attacks from the row below (towards rank 1), a Black one from above.
    if (by == 0) {
        // The row and file tests keep the index on the board and stop a wrap to the other edge.
        // For e4 (36) the White pawns looked for stand on d3 (43) and f3 (45).
        if (r < 7) {
            if (f > 0 && sq[cell + 7] == 'P')
                return true;
            if (f < 7 && sq[cell + 9] == 'P')
                return true;
        }
    } else if (r > 0) {
        if (f > 0 && sq[cell - 9] == 'p')
            return true;
        if (f < 7 && sq[cell - 7] == 'p')
            return true;
    }
    const char knight = ofSide('N', by), king = ofSide('K', by);
    for (int i = 0; i < kT.knightCount[cell]; ++i)
        if (sq[kT.knight[cell][i]] == knight)
            return true;
    for (int i = 0; i < kT.kingCount[cell]; ++i)
        if (sq[kT.king[cell][i]] == king)
            return true;
    const char queen = ofSide('Q', by), rook = ofSide('R', by), bishop = ofSide('B', by);
    // The first piece met on each ray decides: a matching rook, bishop or queen attacks the cell,
    // and anything else shields it from whatever stands behind.
    for (int d = 0; d < 8; ++d) {
        const char liner = d < 4 ? rook : bishop;
        const qint8* ray = kT.ray[cell][d];
        for (int i = 0; i < kT.rayLength[cell][d]; ++i) {
            const char p = sq[ray[i]];
            if (p == 0)
                continue;
            if (p == liner || p == queen)
                return true;
            break;
        }
    }
    return false;
}

int findKing(const char* sq, int side)
{
    const char king = ofSide('K', side);
    for (int c = 0; c < 64; ++c)
        if (sq[c] == king)
            return c;
    return -1;
}

void pushPawnMove(ChessMoveList& out, int from, int to, bool promotes)
{
    if (!promotes) {
        out.push({qint16(from), qint16(to), std::nullopt});
        return;
    }
    for (PieceKind p : {PieceKind::Queen, PieceKind::Rook, PieceKind::Bishop, PieceKind::Knight})
        out.push({qint16(from), qint16(to), p});
}

// The moves of the piece on `from` by its geometry and the occupancy of the squares, without
// castling and without regard to the king's safety. Captures of a king are included.
void pieceMoves(const ChessPosition& pos, int from, ChessMoveList& out)
{
    const char* sq = pos.squares.data();
    const char p = sq[from];
    const int side = colourOf(p);
    // Own pieces are the one thing that stops a knight or king here, so quiet moves and captures
    // pass the same test.
    const auto enemyOrEmpty = [&](int c) { return colourOf(sq[c]) != side; };
    switch (upper(p)) {
    case 'P': {
        const int step = side == 0 ? -8 : 8;
        const int r = rowOf(from), f = colOf(from);
        const int lastRow = side == 0 ? 0 : 7;
        // The FEN reader accepts a pawn on its last row. Without this return, a White pawn on cell
        // 3 would step to cell -5, outside the array.
        if (r == lastRow)
            return;
        const int one = from + step;
        const bool promotes = rowOf(one) == lastRow;
        if (sq[one] == 0) {
            pushPawnMove(out, from, one, promotes);
            // Nested in the test of the first cell, because both cells must be empty: e2 (52)
            // needs 44 and 36 free. From the start row the second step stays on the board.
            if (r == (side == 0 ? 6 : 1) && sq[one + step] == 0)
                out.push({qint16(from), qint16(one + step), std::nullopt});
        }
        for (int df : {-1, 1}) {
            if (f + df < 0 || f + df > 7)
                continue;
            const int to = one + df;
            // For en passant the target is empty, so the enemy pawn is looked for one step behind
            // it. A White pawn on e5 (28) taking on d6 (19) needs a Black pawn on d5 (27); an en
            // passant cell without that pawn gives no move.
            const int target = colourOf(sq[to]);
            if (target == 1 - side) {
                pushPawnMove(out, from, to, promotes);
            } else if (to == pos.enPassant && target < 0 &&
                       sq[to - step] == ofSide('P', 1 - side)) {
                out.push({qint16(from), qint16(to), std::nullopt});
            }
        }
        return;
    }
    case 'N':
        for (int i = 0; i < kT.knightCount[from]; ++i)
            if (enemyOrEmpty(kT.knight[from][i]))
                out.push({qint16(from), qint16(kT.knight[from][i]), std::nullopt});
        return;
    case 'K':
        for (int i = 0; i < kT.kingCount[from]; ++i)
            if (enemyOrEmpty(kT.king[from][i]))
                out.push({qint16(from), qint16(kT.king[from][i]), std::nullopt});
        return;
    case 'B':
    case 'R':
    case 'Q': {
        // Picks the range of directions: bishops 4 to 7, rooks 0 to 3, queens 0 to 7.
        const int first = upper(p) == 'B' ? 4 : 0;
        const int last = upper(p) == 'R' ? 4 : 8;
        for (int d = first; d < last; ++d) {
            const qint8* ray = kT.ray[from][d];
            for (int i = 0; i < kT.rayLength[from][d]; ++i) {
                const int to = ray[i];
                const int target = colourOf(sq[to]);
                // An own piece ends the ray before its cell is added; an enemy piece ends it just
                // after, as its cell can be captured.
                if (target == side)
                    break;
                out.push({qint16(from), qint16(to), std::nullopt});
                if (target >= 0)
                    break;
            }
        }
        return;
    }
    default:
        return;
    }
}

// One castling described by its cells. Cells that must be empty and cells that must not be
// attacked differ: White's long castling needs 59, 58 and 57 empty, but an attack on 57 (b1) does
// not prevent it.
struct CastlingSide {
    quint8 right;
    int king, kingTo, rook;
    int passed;     // the square the king crosses
    int between[3]; // squares that must be empty, -1 for none
};

// King cell 60 marks White's two entries and 4 marks Black's; the code below tells the owner by
// comparing with 60.
constexpr CastlingSide kCastlings[4] = {
    {kWhiteShort, 60, 62, 63, 61, {61, 62, -1}},
    {kWhiteLong, 60, 58, 56, 59, {59, 58, 57}},
    {kBlackShort, 4, 6, 7, 5, {5, 6, -1}},
    {kBlackLong, 4, 2, 0, 3, {3, 2, 1}},
};

bool pathClear(const char* sq, const CastlingSide& c)
{
    // The -1 filler has to be skipped, or it would be read as an index in front of the board.
    for (int b : c.between)
        if (b >= 0 && sq[b] != 0)
            return false;
    return true;
}

// Would the mover's king stand attacked after the move? Played on a copy of the squares only.
bool exposesKing(const ChessPosition& pos, const ChessMove& m, int king)
{
    std::array<char, 64> sq = pos.squares;
    const char p = sq[m.from];
    // En passant empties a second cell, which can open a rank through the king that neither pawn
    // was blocking alone. The change of file tells the capture from a straight push.
    if (upper(p) == 'P' && m.to == pos.enPassant && sq[m.to] == 0 && colOf(m.from) != colOf(m.to))
        sq[m.to + (pos.side == Side::White ? 8 : -8)] = 0;
    sq[m.to] = p;
    sq[m.from] = 0;
    // A moving king is tested on its new cell, with its old one already empty, so stepping back
    // along a rook's line still counts as attacked. Without a king (-1) nothing can be exposed. A
    // promoting pawn keeps its letter here, since any own piece blocks a line equally well.
    const int kingNow = upper(p) == 'K' ? m.to : king;
    return kingNow >= 0 && attacked(sq.data(), kingNow, 1 - indexOf(pos.side));
}

} // namespace

ChessPosition ChessPosition::start()
{
    // The text passes every check of fromFen, so the optional holds a value and may be
    // dereferenced.
    return *fromFen(QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
}

// Checks the fields from left to right and reports the first fault. It checks the form of the
// text, not whether chess could reach the position: missing kings or pawns on the last rank are
// let through, and the functions below have to cope with them.
std::optional<ChessPosition> ChessPosition::fromFen(const QString& fen, QString* error)
{
    const auto fail = [&](const QString& why) -> std::optional<ChessPosition> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QStringList fields = fen.simplified().split(u' ');
    if (fields.size() < 4 || fields.size() > 6)
        return fail(QCoreApplication::translate("Rules", "a FEN has four to six fields"));
    ChessPosition pos;
    int row = 0, col = 0;
    for (const QChar ch : fields[0]) {
        // A character outside Latin-1 becomes 0 and ends up refused as no piece letter.
        const char c = char(ch.toLatin1());
        if (c == '/') {
            if (col != 8)
                return fail(
                    QCoreApplication::translate("Rules", "rank %1 does not have eight squares")
                        .arg(8 - row));
            ++row;
            col = 0;
        } else if (c >= '1' && c <= '8') {
            // A digit just moves the column on, as the squares start out empty: "4P3" counts 4 + 1
            // + 3 = 8.
            col += c - '0';
        } else if (QByteArray("KQRBNPkqrbnp").contains(c) && c != 0) {
            // Tested before the write, since a ninth square or a ninth rank could fall outside the
            // array.
            if (col >= 8 || row >= 8)
                return fail(
                    QCoreApplication::translate("Rules", "rank %1 has more than eight squares")
                        .arg(8 - row));
            pos.squares[row * 8 + col++] = c;
        } else {
            return fail(QCoreApplication::translate("Rules", "'%1' is no piece letter").arg(ch));
        }
        if (col > 8)
            return fail(QCoreApplication::translate("Rules", "rank %1 has more than eight squares")
                            .arg(8 - row));
    }
    if (row != 7 || col != 8)
        return fail(QCoreApplication::translate(
            "Rules", "the placement does not have eight ranks of eight squares"));

    if (fields[1] == QLatin1String("w"))
        pos.side = Side::White;
    else if (fields[1] == QLatin1String("b"))
        pos.side = Side::Black;
    else
        return fail(QCoreApplication::translate("Rules", "the side to move is neither w nor b"));

    if (fields[2] != QLatin1String("-")) {
        for (const QChar ch : fields[2]) {
            // The letter's place in "KQkq" is its bit number, so K, Q, k and q give 1, 2, 4 and 8,
            // matching CastlingRight. Whether king and rook really stand at home is left to the
            // castling tests.
            const int bit = QStringLiteral("KQkq").indexOf(ch);
            if (bit < 0)
                return fail(
                    QCoreApplication::translate("Rules", "'%1' is no castling right").arg(ch));
            pos.castling |= quint8(1 << bit);
        }
    }

    if (fields[3] != QLatin1String("-")) {
        const QString& ep = fields[3];
        if (ep.size() != 2 || ep[0] < u'a' || ep[0] > u'h' || (ep[1] != u'3' && ep[1] != u'6'))
            return fail(
                QCoreApplication::translate("Rules", "'%1' is no en passant square").arg(ep));
        // Rank and file become a cell: "e3" gives (8 - 3) * 8 + 4 = 44.
        pos.enPassant = qint8((8 - (ep[1].unicode() - '0')) * 8 + (ep[0].unicode() - 'a'));
    }

    bool ok = true;
    // Clocks that are left out keep the struct's defaults, 0 and 1.
    if (fields.size() > 4) {
        pos.halfmoveClock = qint16(fields[4].toInt(&ok));
        if (!ok || pos.halfmoveClock < 0)
            return fail(QCoreApplication::translate("Rules", "the half-move clock is no number"));
    }
    if (fields.size() > 5) {
        pos.fullmoveNumber = qint16(fields[5].toInt(&ok));
        if (!ok || pos.fullmoveNumber < 1)
            return fail(
                QCoreApplication::translate("Rules", "the move number is no number from 1 on"));
    }
    return pos;
}

QString ChessPosition::fen() const
{
    QString out;
    for (int row = 0; row < 8; ++row) {
        // Counts a run of empty squares, written before the next piece and again at the end of the
        // row. A lone king on e1 gives "4K3", an empty row "8".
        int empty = 0;
        for (int col = 0; col < 8; ++col) {
            const char p = squares[row * 8 + col];
            if (p == 0) {
                ++empty;
                continue;
            }
            if (empty)
                out += QChar(u'0' + empty);
            empty = 0;
            out += QLatin1Char(p);
        }
        if (empty)
            out += QChar(u'0' + empty);
        if (row < 7)
            out += u'/';
    }
    out += side == Side::White ? QStringLiteral(" w ") : QStringLiteral(" b ");
    QString rights;
    for (int bit = 0; bit < 4; ++bit)
        if (castling & (1 << bit))
            rights += QLatin1Char("KQkq"[bit]);
    out += rights.isEmpty() ? QStringLiteral("-") : rights;
    out += u' ';
    // Written whenever the cell is set, even if no pawn could capture there; samePosition is
    // stricter about that.
    out += enPassant < 0 ? QStringLiteral("-") : squareName(enPassant);
    out += QStringLiteral(" %1 %2").arg(halfmoveClock).arg(fullmoveNumber);
    return out;
}

// Compares the clocks as well, so a repeated position is normally unequal here. Use samePosition
// for repetition.
bool ChessPosition::operator==(const ChessPosition& o) const
{
    return squares == o.squares && side == o.side && castling == o.castling &&
           enPassant == o.enPassant && halfmoveClock == o.halfmoveClock &&
           fullmoveNumber == o.fullmoveNumber;
}

bool ChessMoveList::contains(const ChessMove& m) const
{
    for (const ChessMove& x : *this)
        if (x == m)
            return true;
    return false;
}

int kingCell(const ChessPosition& pos, Side side)
{
    return findKing(pos.squares.data(), indexOf(side));
}

bool isAttacked(const ChessPosition& pos, int cell, Side bySide)
{
    return attacked(pos.squares.data(), cell, indexOf(bySide));
}

bool inCheck(const ChessPosition& pos, Side side)
{
    const int king = kingCell(pos, side);
    // A side without a king is not in check.
    return king >= 0 && attacked(pos.squares.data(), king, 1 - indexOf(side));
}

void legalMoves(const ChessPosition& pos, ChessMoveList& out)
{
    out.clear();
    const char* sq = pos.squares.data();
    const int side = indexOf(pos.side);
    for (int c = 0; c < 64; ++c)
        if (colourOf(sq[c]) == side)
            pieceMoves(pos, c, out);

    // The king's cell and the check are found once for the whole list, as they are the same for
    // every candidate move.
    const int king = findKing(sq, side);
    const bool checked = king >= 0 && attacked(sq, king, 1 - side);
    int kept = 0;
    // Filters the list in place. `kept` does not run ahead of `i`, so a surviving move overwrites
    // a slot that has already been read.
    for (int i = 0; i < out.size_; ++i) {
        const ChessMove m = out.items_[i];
        // pieceMoves includes captures of a king, which occur when the side not to move stands in
        // check; they are no legal moves.
        if (upper(sq[m.to]) == 'K')
            continue;
        // A piece off every line through its king, with the king not in check, cannot
        // expose it; only the en passant capture also empties a second square.
        const bool safe = king < 0 || (!checked && m.from != king && kT.line[king][m.from] == 0 &&
                                       !(upper(sq[m.from]) == 'P' && m.to == pos.enPassant));
        if (safe || !exposesKing(pos, m, king))
            out.items_[kept++] = m;
    }
    // The list is shortened before castlings are added, so that they follow directly after the
    // kept moves.
    out.size_ = kept;

    if (checked)
        return;
    // A right by itself is not enough: king and rook must stand at home. The comparison with 60
    // keeps a Black king that stands on e1 from using White's entries. Castlings skip the filter
    // above, so the crossed cell and the king's destination are tested for attack here.
    for (const CastlingSide& c : kCastlings) {
        if (!(pos.castling & c.right) || king != c.king || sq[c.rook] != ofSide('R', side) ||
            (c.king == 60) != (side == 0) || !pathClear(sq, c))
            continue;
        if (!attacked(sq, c.passed, 1 - side) && !attacked(sq, c.kingTo, 1 - side))
            out.push({qint16(c.king), qint16(c.kingTo), std::nullopt});
    }
}

ChessMoveList legalMoves(const ChessPosition& pos)
{
    ChessMoveList list;
    legalMoves(pos, list);
    return list;
}

ChessPosition makeMove(const ChessPosition& pos, const ChessMove& m)
{
    ChessPosition n = pos;
    // A move off the board returns the position unchanged, with the same side still to move.
    if (m.from < 0 || m.from > 63 || m.to < 0 || m.to > 63)
        return n;
    const char p = n.squares[m.from];
    const bool capture = n.squares[m.to] != 0;
    const bool pawn = upper(p) == 'P';
    // With no piece on the from cell, the side to move stands in, so that the side stays 0 or 1.
    const int side = colourOf(p) < 0 ? indexOf(pos.side) : colourOf(p);
    // The right to capture en passant lasts one move. The test below therefore reads the old cell
    // from `pos`, not from the copy.
    n.enPassant = -1;
    bool enPassantCapture = false;
    if (pawn && m.to == pos.enPassant && !capture && colOf(m.from) != colOf(m.to)) {
        // Removes the pawn that was passed: Black's capture from e4 (36) to d3 (43) clears d4
        // (35).
        n.squares[m.to + (side == 0 ? 8 : -8)] = 0;
        enPassantCapture = true;
    }
    n.squares[m.to] = p;
    n.squares[m.from] = 0;
    if (pawn && (rowOf(m.to) == 0 || rowOf(m.to) == 7)) {
        // A missing choice, or one outside queen, rook, bishop and knight, becomes a queen.
        const char letter = m.promotion ? char(kindLetter(*m.promotion).toLatin1()) : 'Q';
        n.squares[m.to] = ofSide(QByteArray("QRBN").contains(letter) ? letter : 'Q', side);
    }
    // The cell passed over is the middle of the two: e2 to e4 gives (52 + 36) / 2 = 44, e3. It is
    // set whether or not an enemy pawn can use it.
    if (pawn && std::abs(m.to - m.from) == 16)
        n.enPassant = qint8((m.from + m.to) / 2);
    if (upper(p) == 'K' && (m.from == 60 || m.from == 4) && std::abs(m.to - m.from) == 2) {
        const bool shortSide = m.to > m.from;
        // Brings the rook along. For White, 60 to 62 moves the rook from 63 to 61, and 60 to 58
        // moves it from 56 to 59.
        const int rookFrom = shortSide ? m.from + 3 : m.from - 4;
        const int rookTo = shortSide ? m.from + 1 : m.from - 1;
        n.squares[rookTo] = n.squares[rookFrom];
        n.squares[rookFrom] = 0;
    }
    n.castling &= kT.rightsKept[m.from] & kT.rightsKept[m.to];
    n.halfmoveClock = (pawn || capture || enPassantCapture) ? 0 : qint16(pos.halfmoveClock + 1);
    // Number and turn follow the side to move, not the colour of the piece, so the turn also
    // passes after a move of the wrong side's piece.
    if (pos.side == Side::Black)
        ++n.fullmoveNumber;
    n.side = opponentOf(pos.side);
    return n;
}

// Having no legal move decides between mate and stalemate by whether the king is attacked. Draws
// by repetition, move count or material are not reported here.
ChessStatus chessStatus(const ChessPosition& pos)
{
    ChessMoveList moves;
    legalMoves(pos, moves);
    const bool checked = inCheck(pos, pos.side);
    if (moves.isEmpty())
        return checked ? ChessStatus::Checkmate : ChessStatus::Stalemate;
    return checked ? ChessStatus::Check : ChessStatus::Normal;
}

bool insufficientMaterial(const ChessPosition& pos)
{
    int minors = 0;
    int bishopColours = 0; // bit 0: a bishop on a light square, bit 1: on a dark one
    bool knight = false;
    for (int c = 0; c < 64; ++c) {
        switch (upper(pos.squares[c])) {
        case 0:
        case 'K':
            break;
        case 'B':
            ++minors;
            bishopColours |= (rowOf(c) + colOf(c)) % 2 == 0 ? 1 : 2;
            break;
        case 'N':
            ++minors;
            knight = true;
            break;
        // A pawn, rook or queen of either side settles the question at once.
        default:
            return false;
        }
    }
    // The first part covers bare kings and a single minor piece, the second any number of bishops
    // on one colour. Bishops on c1 and f8 both set bit 1, giving 2, a dead position; another on f1
    // sets bit 0, giving 3, and mate is possible.
    return minors <= 1 || (!knight && bishopColours != 3);
}

namespace {

// The en passant cell of a position where a capture there can be made, else -1.
int usableEnPassant(const ChessPosition& pos)
{
    if (pos.enPassant < 0)
        return -1;
    // Going through the legal moves leaves out a pawn that could reach the cell but is pinned to
    // its king.
    for (const ChessMove& m : legalMoves(pos))
        if (m.to == pos.enPassant && upper(pos.squares[m.from]) == 'P')
            return pos.enPassant;
    return -1;
}

} // namespace

bool samePosition(const ChessPosition& a, const ChessPosition& b)
{
    // The clocks are left out, as they differ between repetitions. After 1. e4 from the start
    // position the en passant cell is e3, but no Black pawn can capture there, so it counts as
    // none.
    return a.squares == b.squares && a.side == b.side && a.castling == b.castling &&
           usableEnPassant(a) == usableEnPassant(b);
}

// Counts the move sequences of the given length, for comparing the generator with known totals:
// the start position gives 20 at depth 1 and 400 at depth 2.
quint64 perft(const ChessPosition& pos, int depth)
{
    if (depth <= 0)
        return 1;
    ChessMoveList moves;
    legalMoves(pos, moves);
    // The size of the list is already the answer here, which saves playing each last move.
    if (depth == 1)
        return quint64(moves.size());
    quint64 total = 0;
    for (const ChessMove& m : moves)
        total += perft(makeMove(pos, m), depth - 1);
    return total;
}

// The order of the questions matters. Range comes before any board access, and broad faults come
// before fine ones, so that the reason names the most basic rule broken. The position is left
// untouched.
ChessJudgement judgeMove(const ChessPosition& pos, const ChessMove& m)
{
    // Takes a string literal marked for translation and keeps it untranslated as the English
    // reason. The struct stores just the pointer, so callers must pass text that outlives the
    // judgement, as literals do.
    const auto refuse = [](const char* why) {
        return ChessJudgement{false, QCoreApplication::translate("Rules", why), why};
    };
    if (m.from == kSpare || m.to == kSpare)
        return refuse(QT_TRANSLATE_NOOP("Rules", "it uses the spare square"));
    if (m.from < 0 || m.from > 63 || m.to < 0 || m.to > 63)
        return refuse(QT_TRANSLATE_NOOP("Rules", "it leaves the board"));
    const char* sq = pos.squares.data();
    const char p = sq[m.from];
    const int side = indexOf(pos.side);
    if (p == 0)
        return refuse(QT_TRANSLATE_NOOP("Rules", "there is no piece to move"));
    if (colourOf(p) != side)
        return refuse(QT_TRANSLATE_NOOP("Rules", "it moves your opponent's piece"));

    const bool checked = inCheck(pos, pos.side);
    // A king's step of two files counts as an attempt to castle, so that the reason can say what
    // prevents it. A step that fits no castling of this side, such as d4 to f4, leaves the loop
    // and is refused as impossible.
    if (upper(p) == 'K' && std::abs(m.to - m.from) == 2 && rowOf(m.to) == rowOf(m.from)) {
        for (const CastlingSide& c : kCastlings) {
            if (c.king != m.from || c.kingTo != m.to)
                continue;
            if ((c.king == 60) != (side == 0))
                break;
            if (!(pos.castling & c.right) || sq[c.rook] != ofSide('R', side))
                return refuse(QT_TRANSLATE_NOOP("Rules", "the king or the rook has already moved"));
            if (!pathClear(sq, c))
                return refuse(
                    QT_TRANSLATE_NOOP("Rules", "there are pieces between the king and the rook"));
            if (checked)
                return refuse(QT_TRANSLATE_NOOP("Rules", "the king may not castle out of check"));
            if (attacked(sq, c.passed, 1 - side))
                return refuse(QT_TRANSLATE_NOOP(
                    "Rules", "the king may not castle through an attacked square"));
            // Asked here because a castling returns before the general test of king safety at the
            // end.
            if (attacked(sq, c.kingTo, 1 - side))
                return refuse(QT_TRANSLATE_NOOP("Rules", "it puts your king in check"));
            if (m.promotion)
                return refuse(QT_TRANSLATE_NOOP(
                    "Rules", "only a pawn reaching the last rank can be promoted"));
            return {true, QString()};
        }
        return refuse(QT_TRANSLATE_NOOP("Rules", "the piece cannot move that way"));
    }

    // Comes before the reach test, because pieceMoves leaves out cells held by own pieces and the
    // reason would be less exact.
    if (colourOf(sq[m.to]) == side)
        return refuse(QT_TRANSLATE_NOOP("Rules", "it captures a piece of your own"));
    ChessMoveList reach;
    pieceMoves(pos, m.from, reach);
    bool reaches = false;
    // Compares destinations alone; a promotion appears four times in the list, and its piece is
    // judged separately below.
    for (const ChessMove& r : reach)
        reaches = reaches || r.to == m.to;
    if (!reaches)
        return refuse(QT_TRANSLATE_NOOP("Rules", "the piece cannot move that way"));
    if (upper(sq[m.to]) == 'K')
        return refuse(QT_TRANSLATE_NOOP("Rules", "it captures the king"));

    // Either end row will do, as a pawn that got past the reach test can only have moved forward.
    const bool promotes = upper(p) == 'P' && (rowOf(m.to) == 0 || rowOf(m.to) == 7);
    if (promotes && !m.promotion)
        return refuse(QT_TRANSLATE_NOOP("Rules", "a pawn reaching the last rank must be promoted"));
    if (promotes && (*m.promotion == PieceKind::King || *m.promotion == PieceKind::Pawn))
        return refuse(
            QT_TRANSLATE_NOOP("Rules", "a pawn can only become a queen, rook, bishop or knight"));
    if (!promotes && m.promotion)
        return refuse(
            QT_TRANSLATE_NOOP("Rules", "only a pawn reaching the last rank can be promoted"));

    // The wording depends on the position before the move: a king already in check is left there,
    // otherwise the move itself exposes it.
    if (exposesKing(pos, m, kingCell(pos, pos.side)))
        return refuse(checked ? QT_TRANSLATE_NOOP("Rules", "it leaves your king in check")
                              : QT_TRANSLATE_NOOP("Rules", "it puts your king in check"));
    return {true, QString()};
}

ChessPosition chessPositionOf(const Game& game, const Hand& hand)
{
    ChessPosition pos;
    for (int c = 0; c < 64; ++c) {
        // A piece held in the hand still stands where it was lifted: the move is not made yet.
        const bool held = hand.holding && c == hand.from && !game.board[c].piece;
        // The hand is consulted just for an empty from cell; a piece standing there takes
        // precedence.
        const Occupant& piece = held ? game.board[kHand].piece : game.board[c].piece;
        pos.squares[c] = piece ? char(pieceLetter(*piece).toLatin1()) : 0;
    }
    pos.side = game.sideToMove;

    // Starts with all four rights and takes them away while walking through the record, with the
    // same masks that makeMove uses.
    quint8 rights = 15;
    int clock = 0;
    const HalfMove* last = nullptr;
    const GameRecord& record = game.record;
    for (int r = 1; r <= record.upperBound(); ++r) {
        for (const HalfMove& h : record.moves[r].half) {
            // A half-move without a from square is an empty slot and must not become `last` or
            // count towards the clock.
            if (h.fromSquare < 0)
                continue;
            last = &h;
            // Cells outside the 64 squares have no entry in the mask table and are passed over.
            for (int cell : {int(h.fromSquare), int(h.toSquare)})
                if (cell >= 0 && cell < 64)
                    rights &= kT.rightsKept[cell];
            const bool pawn = h.piece && h.piece->kind == PieceKind::Pawn;
            clock = (pawn || h.captured) ? 0 : clock + 1;
        }
    }
    // The record alone does not show whether king and rook stand at home now, so rights without
    // both pieces in place are dropped.
    for (const CastlingSide& c : kCastlings) {
        const int owner = c.king == 60 ? 0 : 1;
        if (pos.squares[c.king] != ofSide('K', owner) || pos.squares[c.rook] != ofSide('R', owner))
            rights &= quint8(~c.right);
    }
    pos.castling = rights;

    if (last && last->fromSquare < 64 && last->toSquare < 64 &&
        std::abs(last->toSquare - last->fromSquare) == 16 &&
        colOf(last->fromSquare) == colOf(last->toSquare)) {
        const char pawn = last->piece ? char(pieceLetter(*last->piece).toLatin1()) : 0;
        const int mover = colourOf(pawn);
        // The pawn must have left its own start row and still stand where it arrived. For e7 (12)
        // to e5 (28) the en passant cell becomes 20, e6, provided White is to move.
        const bool doubleStep = upper(pawn) == 'P' &&
                                rowOf(last->fromSquare) == (mover == 0 ? 6 : 1) &&
                                pos.squares[last->toSquare] == pawn;
        if (doubleStep && mover == 1 - indexOf(pos.side))
            pos.enPassant = qint8((last->fromSquare + last->toSquare) / 2);
    }

    pos.halfmoveClock = qint16(clock);
    const int rows = record.upperBound();
    // With Black to move, White's half-move already fills the last row, so its number counts;
    // otherwise the next row begins. After 1. e4 this gives 1, after Black's reply 2. qMax keeps
    // the number at 1 when the record is empty and Black is to move.
    pos.fullmoveNumber = qint16(pos.side == Side::Black ? qMax(rows, 1) : rows + 1);
    return pos;
}

} // namespace zugpost
