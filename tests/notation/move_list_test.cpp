/*
 * Fills game records by hand and checks the lines made from them: the plain move list, the list
 * with dates, and the lines after the check mark is toggled. The record is the source and the
 * screen's list is derived from it, so a test that edits the record calls fillMoveList or a
 * command before reading the screen. The last test covers the key filters, which decide what may
 * be typed and whether typing marks the game as modified.
 */
#include "board_fixture.h"
#include "notation/move_list.h"
#include "program/commands.h"

#include <QTimeZone>

using namespace zugpost;
using namespace zugpost::test;

namespace {

class MoveList : public LogicTest {
protected:
    // Fills `moves` with `rows` rows whose notation is "w<i>" and "b<i>"; Black's half of the
    // last row is left unplayed when `blackReplied` is false.
    void fill(int rows, bool blackReplied)
    {
        // One more than asked for, because row 0 is not listed and the moves start at row 1.
        game.record.moves.resize(rows + 1);
        for (int i = 1; i <= rows; ++i) {
            // The cells are the same in each row and no piece is moved on the board; only the
            // notation differs, as the list is built from that text.
            game.record.moves[i].half[0] =
                halfMove(52, 36, "P", "", "False", QStringLiteral("w%1").arg(i));
            game.record.moves[i].half[1] =
                halfMove(12, 28, "p", "", "False", QStringLiteral("b%1").arg(i));
        }
        if (!blackReplied)
            game.record.moves[rows].half[1] = halfMove(-1, 0, "", "", "False", "");
        // Keeps the turn in step with the record: an open Black half means that Black is to move.
        game.sideToMove = blackReplied ? Side::White : Side::Black;
    }
};

TEST_F(MoveList, NumbersTabsAndScrollsToTheEnd)
{
    // A hundred rows reach both changes of width: row 9 is padded to "09", and row 100 takes three
    // digits.
    fill(100, false);
    screen.moveList = QStringList{"stale"};
    fillMoveList(cx);
    ASSERT_EQ(screen.moveList.size(), 100);
    EXPECT_EQ(screen.moveList[0], "01. w1, \tb1");
    EXPECT_EQ(screen.moveList[8], "09. w9, \tb9");
    EXPECT_EQ(screen.moveList[9], "10. w10, \tb10");
    EXPECT_EQ(screen.moveList[98], "99. w99, \tb99");
    EXPECT_EQ(screen.moveList[99], "100. w100, \t");
    // Index of the last of 100 lines, so the newest move is in view.
    EXPECT_EQ(screen.moveListTop, 99);
}

TEST_F(MoveList, DrawsNoMoreOfANotationThanANotationCanHold)
{
    fill(2, true);
    game.record.moves[1].half[1].notation = QString(1000000, u'x');
    // Nine characters that must come through uncut, so the limit cannot be set below that.
    game.record.moves[2].half[0].notation = QStringLiteral("exd8=Q#!?");
    fillMoveList(cx);
    EXPECT_EQ(screen.moveList[0], "01. w1, \t" + QString(kMaxNotationLength, u'x'));
    EXPECT_EQ(screen.moveList[1], "02. exd8=Q#!?, \tb2");
}

// View > Move Dates lists each half-move with the day it was made in the user's time zone
// (half past midnight in Berlin is the day before in UTC); the list the mail copies stays as it
// was.
TEST_F(MoveList, MoveDatesShowWhenEachMoveWasMade)
{
    fill(2, false);
    // The clock also supplies the user's time zone. In Berlin 23:30 UTC on 31 December is 00:30 on
    // 1 January, hence "1 Jan" for b1.
    shell.clock = QDateTime(QDate(2027, 1, 9), QTime(8, 0), QTimeZone("Europe/Berlin"));
    game.record.halfMove(1).madeAt = QDateTime(QDate(2027, 1, 5), QTime(9, 15), QTimeZone::utc());
    game.record.halfMove(2).madeAt =
        QDateTime(QDate(2026, 12, 31), QTime(23, 30), QTimeZone::utc());
    runCommand(cx, Command::MoveDates);
    EXPECT_TRUE(screen.showMoveDates);
    // Each half-move has its own line here, and w2, which was given no time, shows a question
    // mark.
    EXPECT_EQ(screen.datedMoveList, QStringList({"01. w1\t5 Jan", "01... b1\t1 Jan", "02. w2\t?"}));
    EXPECT_EQ(screen.moveListTop, 2);
    EXPECT_EQ(screen.moveList, QStringList({"01. w1, \tb1", "02. w2, \t"}));

    runCommand(cx, Command::MoveDates);
    EXPECT_FALSE(screen.showMoveDates);
    EXPECT_TRUE(screen.datedMoveList.isEmpty());
}

TEST_F(MoveList, EmptyGameGivesAnEmptyListAndNoCheckMark)
{
    screen.moveList = QStringList{"stale"};
    fillMoveList(cx);
    EXPECT_TRUE(screen.moveList.isEmpty());
    EXPECT_EQ(screen.moveListTop, 0);

    // Kept for comparison, since a toggle with no move played must leave the record as it is.
    const Game before = game;
    toggleCheckMark(cx);
    EXPECT_EQ(game.record.moves, before.record.moves);
    EXPECT_TRUE(screen.moveList.isEmpty());
}

TEST_F(MoveList, CheckMarkTogglesTheLastHalfMoveOnly)
{
    struct Toggle {
        bool blackReplied;
        const char* marked;   // the last line after one press
        const char* unmarked; // and after the second
    };
    for (const Toggle& t : {Toggle{false, "02. w2+, \t", "02. w2, \t"},
                            Toggle{true, "02. w2, \tb2+", "02. w2, \tb2"}}) {
        // The last half-move is White's w2 when Black has not replied and Black's b2 otherwise,
        // and only that one may change.
        fill(2, t.blackReplied);
        game.record.moves[1].half[1].notation = "b1+"; // an earlier mark stays
        game.gameModified = false;
        fillMoveList(cx);

        toggleCheckMark(cx);
        EXPECT_EQ(screen.moveList.last(), t.marked);
        EXPECT_EQ(screen.moveList.first(), "01. w1, \tb1+");
        toggleCheckMark(cx);
        EXPECT_EQ(screen.moveList.last(), t.unmarked);
        EXPECT_FALSE(game.gameModified);
    }
}

TEST_F(MoveList, KeyFiltersDropTheDoubleQuote)
{
    struct Key {
        QChar typed;
        QChar titlePasses;
    };
    // A null QChar as the result means that the key is swallowed. The control codes 8 and 22 must
    // pass like ordinary letters.
    for (const Key& k : {Key{u'"', QChar()}, Key{u'a', u'a'}, Key{u' ', u' '},
                         Key{QChar(8), QChar(8)}, Key{QChar(22), QChar(22)}}) {
        game.gameModified = false;
        EXPECT_EQ(titleKeyFilter(cx, k.typed), k.titlePasses) << k.typed.unicode();
        // The title filter marks the game as modified even for the quote it drops, while the move
        // list filter leaves the flag alone for the same keys.
        EXPECT_TRUE(game.gameModified) << k.typed.unicode();

        game.gameModified = false;
        EXPECT_EQ(moveListKeyFilter(cx, k.typed), k.titlePasses) << k.typed.unicode();
        EXPECT_FALSE(game.gameModified);
    }
}

} // namespace
