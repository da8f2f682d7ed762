#include "notation/time_control.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>
#include <ctime>

namespace zugpost {

QString daysText(int n)
{
    return n == 1 ? QCoreApplication::translate("Notation", "1 day")
                  : QCoreApplication::translate("Notation", "%1 days").arg(n);
}

QDateTime localTime(const QDateTime& time, const QDateTime& now)
{
    return now.timeSpec() == Qt::LocalTime ? time.toLocalTime() : time.toTimeZone(now.timeZone());
}

QVector<QDateTime> handOverTimes(const GameRecord& record)
{
    QVector<QDateTime> times;
    const int count = record.halfMoveCount();
    times.reserve(count);
    for (int n = 1; n <= count; ++n) {
        const HalfMove& h = record.halfMove(n);
        times << (h.arrivedAt.isValid() ? h.arrivedAt : h.madeAt);
    }
    return times;
}

SideClock sideClock(const GameRecord& record, Side side, const QDateTime& now)
{
    return sideClock(record.timeControl, handOverTimes(record), side, now);
}

SideClock sideClock(const TimeControl& control, const QVector<QDateTime>& handedOver, Side side,
                    const QDateTime& now)
{
    SideClock clock;
    // A game converts two times a half-move. Qt's local time looks at the system's zone file at
    // each conversion; the C library's reads the zone that was last looked at, which Qt looks at
    // again at its next conversion of its own.
    const bool local = now.timeSpec() == Qt::LocalTime;
    const QTimeZone zone = local ? QTimeZone() : now.timeZone();
    const auto localDate = [local, &zone](const QDateTime& t) {
        if (!local)
            return t.toTimeZone(zone).date();
        const std::time_t seconds = std::time_t(t.toSecsSinceEpoch());
        std::tm parts{};
        if (!localtime_r(&seconds, &parts))
            return t.toLocalTime().date();
        return QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    };
    // The days the side may have used by the end of its move `j` (1 its first).
    const auto allowedBy = [&control](int j) {
        const int periods = (j + control.moves - 1) / control.moves;
        return periods * control.days + control.leaveDays;
    };
    const int count = int(handedOver.size());
    int moves = 0;     // the side's moves so far
    int used = 0;      // the days they took
    int leaveUsed = 0; // of them beyond the days per move
    for (int n = side == Side::White ? 1 : 2; n <= count; n += 2) {
        ++moves;
        const QDateTime from = n > 1 ? handedOver[n - 2] : QDateTime();
        const QDateTime& to = handedOver[n - 1];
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
    const QDateTime from = clock.onMove && count > 0 ? handedOver[count - 1] : QDateTime();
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
        return QCoreApplication::translate("Notation", "no time control");
    case TimeControlKind::DaysPerMove:
        text = QCoreApplication::translate("Notation", "%1 per move").arg(daysText(control.days));
        break;
    case TimeControlKind::MovesInDays:
        text = control.moves == 1
                   ? QCoreApplication::translate("Notation", "1 move in %1")
                         .arg(daysText(control.days))
                   : QCoreApplication::translate("Notation", "%1 moves in %2")
                         .arg(QString::number(control.moves), daysText(control.days));
        break;
    }
    if (control.leaveDays > 0)
        text += QCoreApplication::translate("Notation", ", %1 of leave each")
                    .arg(daysText(control.leaveDays));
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
