/*
 * Writes a move as text from the position before it: castling, pawn moves and piece moves take
 * separate branches, and the check or mate mark is added at the end.
 */
#include "rules/san.h"

namespace zugpost {

QString san(const ChessPosition& pos, const ChessMove& move)
{
    const char piece = pos.squares[move.from];
    const QChar letter = QChar(QLatin1Char(piece)).toUpper();
    QString text;
    if (letter == u'K' && qAbs(move.to - move.from) == 2) {
        text = move.to > move.from ? QStringLiteral("O-O") : QStringLiteral("O-O-O");
    } else if (letter == u'P') {
        // A change of file marks a capture, so en passant gets its "x" although the target is
        // empty.
        if (fileLetter(move.from) != fileLetter(move.to))
            text = QString(fileLetter(move.from)) + u'x';
        text += squareName(move.to);
        if (move.promotion)
            text += QString(u'=') + kindLetter(*move.promotion);
    } else {
        bool rival = false, sameFile = false, sameRank = false;
        // Looks for another piece of the same letter with a legal move to the same target. With
        // rooks on a1 and a5 both able to reach a3, the file is shared and the result is "R1a3".
        for (const ChessMove& m : legalMoves(pos)) {
            if (m.to != move.to || m.from == move.from || pos.squares[m.from] != piece)
                continue;
            rival = true;
            sameFile = sameFile || fileLetter(m.from) == fileLetter(move.from);
            sameRank = sameRank || rankDigit(m.from) == rankDigit(move.from);
        }
        text = letter;
        if (rival && !sameFile)
            text += fileLetter(move.from);
        else if (rival && !sameRank)
            text += QString::number(rankDigit(move.from));
        else if (rival)
            text += squareName(move.from);
        if (pos.squares[move.to] != 0)
            text += u'x';
        text += squareName(move.to);
    }
    // The mark describes the position after the move, so the move is played first.
    const ChessStatus after = chessStatus(makeMove(pos, move));
    if (after == ChessStatus::Checkmate)
        text += u'#';
    else if (after == ChessStatus::Check)
        text += u'+';
    return text;
}

} // namespace zugpost
