/*
 * Checks how a side's used days, days left and deadline follow from the times at which half-moves
 * were handed over, and how the status bar words the result. The table cases share one path:
 * recordOf builds a GameRecord from a list of times, sideClock works out one side's clock at a
 * given moment, and the test compares the outcome with the row. A last test goes through
 * gameStatus instead, with a single record seen first by the side to move and then by its
 * opponent.
 */
#include "notation/status.h"
#include "notation/time_control.h"
#include "scratch.h"

#include <QTimeZone>
#include <ostream>
#include <vector>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Two cases need a zone that is ahead of UTC and changes to summer time: TheUsersOwnDay and
// DaylightSavingTime.
const QTimeZone kBerlin("Europe/Berlin");

// A time of the user's clock, in Berlin.
QDateTime berlin(const char* text)
{
    // The text must have the fixed layout "2027-01-05 10:00": ten characters of date, one
    // separator that is skipped, then the time from position 11.
    return QDateTime(QDate::fromString(QString::fromLatin1(text).left(10), Qt::ISODate),
                     QTime::fromString(QString::fromLatin1(text).mid(11), QStringLiteral("HH:mm")),
                     kBerlin);
}

// A record of as many half-moves as `handedOver` has times, each handed to the opponent then
// (the time its mail was sent, as the other copy recorded its arrival); "" for a time unknown.
GameRecord recordOf(const std::vector<const char*>& handedOver, const TimeControl& control)
{
    GameRecord record;
    record.timeControl = control;
    int n = 0;
    for (const char* time : handedOver) {
        ++n;
        // Row 0 holds no move, so half-move n needs (n + 1) / 2 + 1 rows: three half-moves give 4
        // / 2 + 1 = 3 rows. The resize comes before the reference below is taken, since growing
        // the list can move its elements.
        record.moves.resize((n + 1) / 2 + 1);
        HalfMove& h = record.halfMove(n);
        // Any value but -1 marks the half-move as made. The same square serves for both sides,
        // because these records are read for their times and not replayed.
        h.fromSquare = 52;
        if (*time)
            h.arrivedAt = recordedTime(berlin(time));
        // After White's half-move the row has no reply yet; -1 says so, and it is then Black's
        // turn. If a reply follows, the next round overwrites this.
        if (n % 2 == 1)
            record.moves.last().half[1].fromSquare = -1;
    }
    return record;
}

// One table row: the game so far, the side whose clock is read, the present moment, and the
// expected clock.
struct ClockCase {
    const char* name;
    TimeControl control;
    std::vector<const char*> handedOver;
    Side side;
    const char* now;
    // Sums the side's finished moves and, if it is to move, the days since the opponent's last
    // move.
    int usedDays;
    int daysLeft; // -99: no deadline
    // An empty text means that neither the deadline nor movesLeft is compared.
    const char* deadline;
    int movesLeft;
    bool timeOver;
};

void PrintTo(const ClockCase& c, std::ostream* os)
{
    *os << c.name;
}

// The first three numbers are moves, days for them, and days of leave: here one move in three days
// without leave.
const TimeControl kThreeDays{TimeControlKind::DaysPerMove, 1, 3, 0, 0, Side::White};
const TimeControl kThreeDaysLeaveFive{TimeControlKind::DaysPerMove, 1, 3, 5, 0, Side::White};
const TimeControl kTwoMovesInTen{TimeControlKind::MovesInDays, 2, 10, 0, 0, Side::White};

class Clock : public ::testing::TestWithParam<ClockCase> {};

// Days are differences of calendar dates, not spans of 24 hours. In MoveUnderWay White's clock
// starts on 6 January, so on the 7th one day is used, two of the three are left, and the deadline
// is the 9th.
TEST_P(Clock, CountsWholeDaysAndFindsTheDeadline)
{
    const ClockCase& c = GetParam();
    const SideClock clock = sideClock(recordOf(c.handedOver, c.control), c.side, berlin(c.now));
    EXPECT_EQ(clock.usedDays, c.usedDays);
    EXPECT_EQ(clock.daysLeft.value_or(-99), c.daysLeft);
    if (*c.deadline) {
        EXPECT_EQ(clock.deadline, QDate::fromString(QString::fromLatin1(c.deadline), Qt::ISODate));
        EXPECT_EQ(clock.movesLeft, c.movesLeft);
    }
    // Not the same as having no days left: LeaveSpentIsTimeOver has two days left for the current
    // move, yet the time is over, because the earlier move took six days against three plus two of
    // leave.
    EXPECT_EQ(clock.timeOver, c.timeOver);
}

// The leave and the saved days can be followed by hand. LeaveTakesTheDaysOver: 5 - 3 = 2 days of
// leave remain, so 3 + 2 - 1 = 4 days are left. SavedTimeCarriesOver: 10 - 3 = 7 are saved, so 10
// + 7 - 1 = 16 are left. Overstepping carries over too: in MovesInDaysOverstepped 12 of 20 days
// are used, which leaves 8.
INSTANTIATE_TEST_SUITE_P(
    Games, Clock,
    ::testing::Values(
        // White's first move is not timed; Black answered on the day it came.
        ClockCase{"AnsweredOnTheDayItArrived",
                  kThreeDays,
                  {"2027-01-05 10:00", "2027-01-05 21:00"},
                  Side::Black,
                  "2027-01-06 09:00",
                  0,
                  -99,
                  "",
                  0,
                  false},
        ClockCase{"MoveUnderWay",
                  kThreeDays,
                  {"2027-01-05 10:00", "2027-01-06 21:00"},
                  Side::White,
                  "2027-01-07 08:00",
                  1,
                  2,
                  "2027-01-09",
                  1,
                  false},
        ClockCase{"DeadlineOverAMonthEnd",
                  kThreeDays,
                  {"2027-01-27 10:00", "2027-01-30 23:00"},
                  Side::White,
                  "2027-01-31 08:00",
                  1,
                  2,
                  "2027-02-02",
                  1,
                  false},
        ClockCase{"DeadlinePassed",
                  kThreeDays,
                  {"2027-01-05 10:00", "2027-01-06 21:00"},
                  Side::White,
                  "2027-01-10 08:00",
                  4,
                  -1,
                  "2027-01-09",
                  1,
                  true},
        // Six days for one move: three come out of the leave, two are left of it.
        ClockCase{"LeaveTakesTheDaysOver",
                  kThreeDaysLeaveFive,
                  {"2027-01-01 10:00", "2027-01-01 12:00", "2027-01-07 10:00", "2027-01-07 20:00"},
                  Side::White,
                  "2027-01-08 08:00",
                  7,
                  4,
                  "2027-01-12",
                  1,
                  false},
        ClockCase{"LeaveSpentIsTimeOver",
                  {TimeControlKind::DaysPerMove, 1, 3, 2, 0, Side::White},
                  {"2027-01-01 10:00", "2027-01-01 12:00", "2027-01-07 10:00", "2027-01-07 20:00"},
                  Side::White,
                  "2027-01-08 08:00",
                  7,
                  2,
                  "2027-01-10",
                  1,
                  true},
        // Two moves in ten days: Black's first two took three days, so its third and fourth
        // have ten more and the seven saved.
        ClockCase{"SavedTimeCarriesOver",
                  kTwoMovesInTen,
                  {"2027-01-01 10:00", "2027-01-02 10:00", "2027-01-02 12:00", "2027-01-04 10:00",
                   "2027-01-04 11:00"},
                  Side::Black,
                  "2027-01-05 09:00",
                  4,
                  16,
                  "2027-01-21",
                  2,
                  false},
        ClockCase{"MovesInDaysOverstepped",
                  kTwoMovesInTen,
                  {"2027-01-01 10:00", "2027-01-06 10:00", "2027-01-06 12:00", "2027-01-13 10:00",
                   "2027-01-13 11:00"},
                  Side::Black,
                  "2027-01-13 12:00",
                  12,
                  8,
                  "2027-01-21",
                  2,
                  true},
        // From Saturday 22:00 to Sunday 22:00 across the change to summer time: 23 hours, one
        // day.
        ClockCase{"DaylightSavingTime",
                  kThreeDays,
                  {"2027-03-27 22:00", "2027-03-28 22:00"},
                  Side::Black,
                  "2027-03-29 08:00",
                  1,
                  -99,
                  "",
                  0,
                  false},
        // Half past midnight in Berlin is still the day before in UTC: the user's day counts.
        ClockCase{"TheUsersOwnDay",
                  kThreeDays,
                  {"2027-01-06 00:30", "2027-01-06 23:30"},
                  Side::Black,
                  "2027-01-07 08:00",
                  0,
                  -99,
                  "",
                  0,
                  false},
        ClockCase{"DatesUnknown",
                  kThreeDays,
                  {"", ""},
                  Side::White,
                  "2027-01-07 08:00",
                  0,
                  -99,
                  "",
                  0,
                  false},
        ClockCase{"NoTimeControl",
                  TimeControl(),
                  {"2027-01-05 10:00", "2027-01-06 21:00"},
                  Side::White,
                  "2027-01-20 08:00",
                  14,
                  -99,
                  "",
                  0,
                  false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The status bar words the user's time and the opponent's.
TEST(ClockStatus, SaysTheTimeLeftAndWhenItIsOver)
{
    Game game;
    // Black's 50 days start on 2 January: 29 days reach the 31st, and 21 more give 21 February. On
    // 22 February the deadline has passed.
    game.record =
        recordOf({"2027-01-02 10:00"}, {TimeControlKind::MovesInDays, 10, 50, 0, 0, Side::White});
    game.record.sidePlayed = Side::Black;
    game.sideToMove = Side::Black;
    EXPECT_EQ(gameStatus(game, Hand(), berlin("2027-01-02 18:00")).notice,
              "Your time: 50 days left for 10 moves (until 21 Feb).");
    EXPECT_EQ(gameStatus(game, Hand(), berlin("2027-02-22 18:00")).notice,
              "Your time is over (deadline 21 Feb).");

    // The record and the side to move stay as they are; only the user's side changes, so the same
    // overdue clock is now the opponent's. The deadline is worded with its year here, as the
    // present moment lies in 2028.
    game.record.sidePlayed = Side::White;
    EXPECT_EQ(gameStatus(game, Hand(), berlin("2028-02-22 18:00")).notice,
              "Your opponent's time is over (deadline 21 Feb 2027): you may claim the win "
              "(Game > Claim Win on Time).");
}

} // namespace
