#include "notation/time_control.h"

#include <QLocale>
#include <QTimeZone>

namespace zugpost {

namespace {

// When a half-move passed from its mover to the opponent: its arrival there, else its making.
QDateTime handedOver(const HalfMove& h)
{
    return h.arrivedAt.isValid() ? h.arrivedAt : h.madeAt;
}

QString days(int n)
{
    return n == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(n);
}

} // namespace

QDateTime localTime(const QDateTime& time, const QDateTime& now)
{
    return now.timeSpec() == Qt::LocalTime ? time.toLocalTime() : time.toTimeZone(now.timeZone());
}

SideClock sideClock(const GameRecord& record, Side side, const QDateTime& now)
{
    SideClock clock;
    const TimeControl& control = record.timeControl;
    const auto localDate = [&now](const QDateTime& t) { return localTime(t, now).date(); };
    // The days the side may have used by the end of its move `j` (1 its first).
    const auto allowedBy = [&control](int j) {
        const int periods = (j + control.moves - 1) / control.moves;
        return periods * control.days + control.leaveDays;
    };
    const int count = record.halfMoveCount();
    int moves = 0;     // the side's moves so far
    int used = 0;      // the days they took
    int leaveUsed = 0; // of them beyond the days per move
    for (int n = side == Side::White ? 1 : 2; n <= count; n += 2) {
        ++moves;
        const QDateTime from = n > 1 ? handedOver(record.halfMove(n - 1)) : QDateTime();
        const QDateTime to = handedOver(record.halfMove(n));
        if (!from.isValid() || !to.isValid())
            continue;
        clock.known = true;
        const int taken = qMax(0, int(localDate(from).daysTo(localDate(to))));
        used += taken;
        if (control.kind == TimeControlKind::DaysPerMove) {
            leaveUsed += qMax(0, taken - control.days);
            clock.timeOver = clock.timeOver || leaveUsed > control.leaveDays;
        } else if (control.kind == TimeControlKind::MovesInDays) {
            clock.timeOver = clock.timeOver || used > allowedBy(moves);
        }
    }

    clock.onMove = (count % 2 == 0) == (side == Side::White);
    const QDateTime from =
        clock.onMove && count > 0 ? handedOver(record.halfMove(count)) : QDateTime();
    if (from.isValid()) {
        clock.known = true;
        const QDate start = localDate(from);
        const QDate today = now.date();
        int allowed = 0; // days from the start of this move to its deadline
        if (control.kind == TimeControlKind::DaysPerMove) {
            allowed = control.days + qMax(0, control.leaveDays - leaveUsed);
            clock.movesLeft = 1;
        } else if (control.kind == TimeControlKind::MovesInDays) {
            const int j = moves + 1;
            allowed = allowedBy(j) - used;
            clock.movesLeft = (j + control.moves - 1) / control.moves * control.moves - j + 1;
        }
        if (control.kind != TimeControlKind::None) {
            clock.deadline = start.addDays(allowed);
            clock.daysLeft = int(today.daysTo(clock.deadline));
            clock.timeOver = clock.timeOver || *clock.daysLeft < 0;
        }
        used += qMax(0, int(start.daysTo(today)));
    }
    clock.usedDays = used;
    return clock;
}

QString timeControlText(const TimeControl& control)
{
    QString text;
    switch (control.kind) {
    case TimeControlKind::None:
        return QStringLiteral("no time control");
    case TimeControlKind::DaysPerMove:
        text = QStringLiteral("%1 per move").arg(days(control.days));
        break;
    case TimeControlKind::MovesInDays:
        text = (control.moves == 1 ? QStringLiteral("1 move")
                                   : QStringLiteral("%1 moves").arg(control.moves)) +
               QStringLiteral(" in ") + days(control.days);
        break;
    }
    if (control.leaveDays > 0)
        text += QStringLiteral(", %1 of leave each").arg(days(control.leaveDays));
    return text;
}

QString shortDate(const QDate& date, const QDate& today)
{
    // Near today the month tells which year is meant, so it is left out.
    constexpr int kNearDays = 300;
    return QLocale::c().toString(date, qAbs(date.daysTo(today)) <= kNearDays
                                           ? QStringLiteral("d MMM")
                                           : QStringLiteral("d MMM yyyy"));
}

} // namespace zugpost
