#pragma once

#include "core/game_record.h"

#include <QDate>
#include <QDateTime>
#include <optional>

namespace zugpost {

// Reflection time is counted in whole days, as correspondence federations count it: a move
// takes the number of midnights between the day its predecessor reached the player and the
// day the player sent it, in the player's own time zone. A move answered on the day it arrived
// takes none, and a day of sending is never counted twice. A move reached the player when the
// game holding it arrived (its mail's date, or when it was opened); it was sent when the game
// holding it reached the opponent, as the opponent's copy recorded it, or else when it was
// made. White's first move is not timed.

// How one side stands with its time.
struct SideClock {
    bool known = false;  // the dates of the side's moves are known, at least some of them
    int usedDays = 0;    // over the game, the move under way included
    bool onMove = false; // the side's move is under way
    // With a time control and a move under way whose start is known: the days left until the
    // deadline (below 0 when it has passed), the deadline itself and the moves it is for.
    std::optional<int> daysLeft;
    QDate deadline;
    int movesLeft = 0;
    // The side ran over its time (and its leave) at some move, or the move under way has.
    bool timeOver = false;
};

// `now` is the current time in the user's time zone, in which the days are counted.
SideClock sideClock(const GameRecord& record, Side side, const QDateTime& now);
// The same from what the clocks read of a record: its control, and when each half-move passed
// from its mover to the opponent (handOverTimes).
SideClock sideClock(const TimeControl& control, const QVector<QDateTime>& handedOver, Side side,
                    const QDateTime& now);
// When each half-move passed from its mover to the opponent: its arrival there, else its
// making; invalid where neither is known.
QVector<QDateTime> handOverTimes(const GameRecord& record);

// "10 moves in 50 days, 15 days' leave each", "3 days per move", "no time control".
QString timeControlText(const TimeControl& control);

// "1 day", "12 days".
QString daysText(int n);

// "14 Jan", with the year when it lies more than 300 days from `today`.
QString shortDate(const QDate& date, const QDate& today);

// A recorded time as the user's clock shows it.
QDateTime localTime(const QDateTime& time, const QDateTime& now);

} // namespace zugpost
