#include "mail/compose.h"

#include "core/report_error.h"

namespace zugpost {

namespace {

const QString kPieceLetters = QStringLiteral("KQRBNPkqrbnp");

bool isPieceLetter(const QString& piece)
{
    return piece.size() == 1 && kPieceLetters.contains(piece[0]);
}

QString squareText(Context& cx, int cell)
{
    const QString& piece = cx.game.board[cell].piece;
    if (isPieceLetter(piece))
        return piece + u' ';
    if (!piece.isEmpty())
        ReportError(cx.shell,
                    QStringLiteral("The square %1 holds the unknown piece \"%2\".")
                        .arg(squareName(cell), piece),
                    QStringLiteral("OutputBoard"));
    const int row = cell / 8;
    const int column = cell % 8;
    return (row + column) % 2 == 0 ? QStringLiteral("- ") : QStringLiteral("= ");
}

} // namespace

QString OutputMoveList(Context& cx)
{
    QString text = kMailLineEnd;
    for (const QString& line : cx.screen.moveList)
        text += line + kMailLineEnd;
    return text + kMailLineEnd;
}

QString OutputBoard(Context& cx)
{
    const bool blackSide = cx.game.boardFlipped != 0;
    const QString files =
        blackSide ? QStringLiteral("     h g f e d c b a") : QStringLiteral("     a b c d e f g h");
    const QString edge = QStringLiteral("   +-----------------+");

    QString text = files + kMailLineEnd + edge + kMailLineEnd;
    for (int line = 0; line < 8; ++line) {
        // From Black's side the cells run from 63 down to 0, so the top line is rank 1.
        const int rank = blackSide ? line + 1 : 8 - line;
        const QString digit = QString::number(rank);
        text += u' ' + digit + QStringLiteral(" | ");
        for (int i = 0; i < 8; ++i) {
            const int cell = blackSide ? 63 - (8 * line + i) : 8 * line + i;
            text += squareText(cx, cell);
        }
        text += QStringLiteral("| ") + digit + kMailLineEnd;
    }
    text += edge + kMailLineEnd + files + kMailLineEnd;
    if (blackSide)
        text += kMailLineEnd;
    return text;
}

QString composeMessage(Context& cx)
{
    QString message = cx.game.noteText + kMailLineEnd;
    if (cx.game.mailOptions.includeMoveList != 0)
        message += OutputMoveList(cx);
    if (cx.game.mailOptions.includeBoard != 0)
        message += OutputBoard(cx);
    return message;
}

} // namespace zugpost
