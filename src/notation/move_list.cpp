#include "notation/move_list.h"

namespace zugpost {

void fillMoveList(Context& cx)
{
    QStringList& lines = cx.screen.moveList;
    lines.clear();
    const GameRecord& record = cx.game.record;
    for (int i = 1; i <= record.upperBound(); ++i) {
        const MoveRow& row = record.moves[i];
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
    GameRecord& record = cx.game.record;
    if (cx.screen.moveList.isEmpty() || record.upperBound() < 1)
        return;
    HalfMove& last = record.moves.last().of(opponentOf(cx.game.sideToMove));
    const QString text = last.notation.trimmed();
    last.notation = text.endsWith(u'+') ? text.chopped(1) : last.notation + u'+';
    fillMoveList(cx);
}

QChar titleKeyFilter(Context& cx, QChar key)
{
    if (key.isNull())
        return key;
    cx.game.gameModified = true;
    return key == u'"' ? QChar() : key;
}

QChar moveListKeyFilter(Context&, QChar key)
{
    return key == u'"' ? QChar() : key;
}

} // namespace zugpost
