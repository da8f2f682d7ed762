#include "notation/move_list.h"

namespace zugpost {

void DrawMoveList(Context& cx)
{
    QStringList& lines = cx.screen.moveList;
    lines.clear();
    for (int i = 1; i <= cx.game.upperBound(); ++i) {
        const MoveRow& row = cx.game.moves[i];
        // The list is rebuilt after every move, so one long text would be copied and drawn
        // again each time.
        lines << QStringLiteral("%1. ").arg(i, 2, 10, QLatin1Char('0')) +
                     row.half[0].notation.left(kMaxNotationLength) + QStringLiteral(", \t") +
                     row.half[1].notation.left(kMaxNotationLength);
    }
    cx.screen.moveListTop = lines.isEmpty() ? 0 : int(lines.size()) - 1;
}

void toggleCheckMark(Context& cx)
{
    if (cx.screen.moveList.isEmpty() || cx.game.upperBound() < 1)
        return;
    HalfMove& last = cx.game.moves.last().of(opponentOf(cx.game.sideToMove));
    const QString text = last.notation.trimmed();
    last.notation = text.endsWith(u'+') ? text.chopped(1) : last.notation + u'+';
    DrawMoveList(cx);
}

QChar Title_KeyPress(Context& cx, QChar key)
{
    if (key.isNull())
        return key;
    cx.game.gameModified = true;
    return key == u'"' ? QChar() : key;
}

QChar move_list_KeyPress(Context&, QChar key)
{
    return key == u'"' ? QChar() : key;
}

} // namespace zugpost
