#include "notation/move_list.h"

#include "notation/time_control.h"
#include "rules/chess.h"

namespace zugpost {

namespace {

// The line of row `row` ("01. e4, <tab>e5"), each notation cut to kMaxNotationLength.
QString moveListLine(const GameRecord& record, int row)
{
    const MoveRow& r = record.moves[row];
    // A notation from a file may be of any length: one long text would be drawn for every
    // line it stands in.
    const QStringView white = QStringView(r.half[0].notation).left(kMaxNotationLength);
    const QStringView black = QStringView(r.half[1].notation).left(kMaxNotationLength);
    const QString number = QString::number(row);
    QString line;
    line.reserve(number.size() + white.size() + black.size() + 6);
    if (row < 10)
        line += u'0';
    line += number;
    line += QLatin1String(". ");
    line += white;
    line += QLatin1String(", \t");
    line += black;
    return line;
}

// With the move dates shown, the list of half-moves with the time each was made, drawn whole.
void fillDatedList(Context& cx)
{
    const GameRecord& record = cx.game.record;
    QStringList& dated = cx.screen.datedMoveList;
    dated.clear();
    if (!cx.screen.showMoveDates)
        return;
    const QDateTime now = cx.shell.now();
    for (int n = 1; n <= record.halfMoveCount(); ++n) {
        const HalfMove& h = record.halfMove(n);
        const QDateTime made = localTime(h.madeAt, now);
        dated << QStringLiteral("%1%2 ")
                         .arg((n + 1) / 2, 2, 10, QLatin1Char('0'))
                         .arg(n % 2 == 1 ? QStringLiteral(".") : QStringLiteral("...")) +
                     h.notation.left(kMaxNotationLength) + u'\t' +
                     (made.isValid() ? shortDate(made.date(), now.date()) : QStringLiteral("?"));
    }
    cx.screen.moveListChangedFrom = 0;
    cx.screen.moveListTop = dated.isEmpty() ? 0 : int(dated.size()) - 1;
}

// Writes the lines of the rows from `firstRow` on again, as many as the record has.
void showRowsFrom(Context& cx, int firstRow)
{
    Screen& screen = cx.screen;
    QStringList& lines = screen.moveList;
    const GameRecord& record = cx.game.record;
    const int rows = qMax(record.upperBound(), 0);
    const int first = qBound(0, firstRow - 1, int(lines.size()));
    lines.resize(qMin(int(lines.size()), rows));
    for (int i = first; i < rows; ++i) {
        if (i < lines.size())
            lines[i] = moveListLine(record, i + 1);
        else
            lines << moveListLine(record, i + 1);
    }
    screen.moveListChangedFrom = qMin(screen.moveListChangedFrom, first);
    screen.moveListTop = lines.isEmpty() ? 0 : int(lines.size()) - 1;
    fillDatedList(cx);
}

} // namespace

void fillMoveList(Context& cx)
{
    cx.screen.moveList.clear();
    showRowsFrom(cx, 1);
}

void showLastMoveRow(Context& cx)
{
    showRowsFrom(cx, qMax(cx.game.record.upperBound(), 1));
}

void toggleCheckMark(Context& cx)
{
    GameRecord& record = cx.game.record;
    if (cx.screen.moveList.isEmpty() || record.upperBound() < 1)
        return;
    HalfMove& last = record.moves.last().of(opponentOf(cx.game.sideToMove));
    const QString text = last.notation.trimmed();
    if (text.endsWith(u'+') || text.endsWith(u'#')) {
        last.notation = text.chopped(1);
    } else {
        // Standard notation marks a mate as such, so a second press gives back its "#".
        const bool mate = record.mailOptions.notationStyle == Notation::Standard &&
                          chessStatus(chessPositionOf(cx.game)) == ChessStatus::Checkmate;
        last.notation += mate ? u'#' : u'+';
    }
    showLastMoveRow(cx);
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
