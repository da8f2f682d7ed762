/*
 * Decides how a game ends by working on the GameRecord. Positions are derived again from the
 * recorded moves, and a result, a draw offer or a time control is stamped with the half-move count
 * at which it was made. The Game menu commands first test whether they are open, then ask the
 * user, and only then write to the record and set gameModified. settleAfterMove expects the turn
 * to have passed to the other side already, and forgetLaterEndings relies on the stamps to tell
 * what a shortened record still covers. announcement turns the state left in the record into the
 * sentences of the next mail.
 */
#include "notation/endings.h"

#include "notation/pgn.h"
#include "notation/time_control.h"
#include "rules/chess.h"

#include <QCoreApplication>

namespace zugpost {

namespace {

Side mySide(const GameRecord& record)
{
    return record.sidePlayed;
}

// The opponent's draw offer that waits for an answer.
bool offerWaits(const GameRecord& record, Side answering)
{
    // Only the side that did not make the offer can answer it, so one test serves both ways: with
    // the user as `answering` it finds the opponent's offer, with the opponent it finds the user's
    // own.
    return record.drawOffer && !record.drawOffer->declined && record.drawOffer->by != answering;
}

bool ask(Context& cx, const QString& question)
{
    // Only a plain Yes counts. No is the preselected button, and whatever else the box returns is
    // taken as a refusal.
    return cx.shell.messageBox(question, MsgIcon::Question, MsgButtons::YesNoDefaultNo) ==
           MsgAnswer::Yes;
}

// Ends the game by the user's own act.
void endGame(Context& cx, Ending ending)
{
    GameRecord& record = cx.game.record;
    // The half-move count is the stamp forgetLaterEndings compares with, and the user's side is
    // what lets announcement tell the user's own act from the opponent's.
    record.result = GameResult{ending, mySide(record), record.halfMoveCount()};
    cx.game.gameModified = true;
}

// The score the game would get if the user ended it this way, worked out on a throwaway result so
// that a question can quote it before the record is touched.
QString scoreFor(const GameRecord& record, Ending ending)
{
    return scoreText(scoreOf({ending, mySide(record), 0}));
}

QString moves(int n)
{
    return n == 1 ? QCoreApplication::translate("Notation", "1 move")
                  : QCoreApplication::translate("Notation", "%1 moves").arg(n);
}

QString times(int n)
{
    switch (n) {
    case 1:
        return QCoreApplication::translate("Notation", "once");
    case 2:
        return QCoreApplication::translate("Notation", "twice");
    default:
        return QCoreApplication::translate("Notation", "%1 times").arg(n);
    }
}

} // namespace

// Plays the record through from the start and compares each position with the last one. Only the
// position now on the board counts: one that stood three times earlier but has since been left
// gives no claim.
DrawClaim drawClaim(const GameRecord& record)
{
    // Every position of the game, from the start.
    QVector<ChessPosition> positions{ChessPosition::start()};
    for (const RecordedMove& m : recordedMoves(record))
        positions << makeMove(positions.constLast(), m.move);
    const ChessPosition& now = positions.constLast();
    // The current position is in the list too and matches itself, so `seen` is at least 1. After
    // Nf3 Nf6 Ng1 Ng8 played twice, the start position stands at entries 0, 4 and 8, which makes
    // 3.
    int seen = 0;
    for (const ChessPosition& p : positions)
        seen += samePosition(p, now) ? 1 : 0;
    DrawClaim claim;
    // Repetition is tested first, so it is the reason given when both claims hold.
    if (seen >= 3) {
        claim.ending = Ending::Repetition;
        claim.why = QCoreApplication::translate("Notation", "This position has stood three times.");
    } else if (now.halfmoveClock >= 100) {
        claim.ending = Ending::FiftyMoves;
        claim.why = QCoreApplication::translate(
            "Notation", "Fifty moves of each side were made without a capture or a "
                        "pawn move.");
    } else {
        // The clock counts half-moves, the text full moves, rounded down: a clock of 37 reads "18
        // moves ago". The fifty-move test above needs 100 for the same reason.
        claim.why = QCoreApplication::translate(
                        "Notation", "No draw can be claimed: this position has stood %1 (a claim "
                                    "needs three times), and the last capture or pawn move was "
                                    "%2 ago (a claim needs fifty).")
                        .arg(times(seen), moves(now.halfmoveClock / 2));
    }
    return claim;
}

void settleByPosition(GameRecord& record, const ChessPosition& position)
{
    const int n = record.halfMoveCount();
    // A result already there stands, so playing on after a resignation cannot replace it with a
    // mate. Without a half-move there is no mover to enter.
    if (record.result || n == 0)
        return;
    // Half-moves count from 1 and the odd ones are White's: with 7 recorded, White moved last and
    // is entered as the one who gave mate or stalemate.
    const Side mover = n % 2 == 1 ? Side::White : Side::Black;
    switch (chessStatus(position)) {
    case ChessStatus::Checkmate:
        record.result = GameResult{Ending::Checkmate, mover, n};
        return;
    case ChessStatus::Stalemate:
        record.result = GameResult{Ending::Stalemate, mover, n};
        return;
    case ChessStatus::Check:
    case ChessStatus::Normal:
        break;
    }
    if (insufficientMaterial(position))
        record.result = GameResult{Ending::InsufficientMaterial, mover, n};
}

void settleRecordedGame(GameRecord& record)
{
    // A stop index below 0 means that no move was refused. After a refused move the replay ends
    // early, its final position is not that of the record, and the result is left alone.
    const RecordExport replayed = exportRecord(ChessPosition::start(), recordedMoves(record));
    if (replayed.stopIndex < 0)
        settleByPosition(record, replayed.final);
}

void settleAfterMove(Context& cx)
{
    GameRecord& record = cx.game.record;
    // The turn has been handed over by now, so the mover is the side that is not to move. Called
    // before that, this would take each side's offer for the other's.
    const Side mover = opponentOf(cx.game.sideToMove);
    std::optional<DrawOffer>& offer = record.drawOffer;
    // Suppose White offers: Black's move turns the offer into a declined one, and White's next
    // move removes it. In between it stays in the record as declined, which is what announcement
    // needs to tell White. An open offer of the mover's own is left standing.
    if (offer && !offer->declined && offer->by != mover)
        offer->declined = true;
    else if (offer && offer->declined && offer->by == mover)
        offer.reset();
    settleByPosition(record, chessPositionOf(cx.game));
}

void forgetLaterEndings(GameRecord& record)
{
    // Something stamped at exactly n still belongs to the shortened game: a result at half-move 40
    // survives while 40 remain and goes when 39 do.
    const int n = record.halfMoveCount();
    if (record.result && record.result->halfMoves > n)
        record.result.reset();
    if (record.drawOffer && record.drawOffer->halfMoves > n)
        record.drawOffer.reset();
    // The time control itself is kept, only its stamp is pulled back. A stamp ahead of the game
    // would make announcement overlook replies played again below the old number.
    if (record.timeControl.setAtHalfMove > n)
        record.timeControl.setAtHalfMove = n;
}

bool mayMoveInFinishedGame(Context& cx)
{
    const std::optional<GameResult>& result = cx.game.record.result;
    return !result || ask(cx, QCoreApplication::translate(
                                  "Notation", "This game is over (%1). Make a move anyway?")
                                  .arg(scoreText(scoreOf(*result))));
}

// The state of the Game menu, so that a command given while it is off does nothing.
GameMenuState menuNow(Context& cx)
{
    return gameMenuState(cx.game, cx.shell.now());
}

bool resign(Context& cx)
{
    if (!menuNow(cx).resign.enabled ||
        !ask(cx, QCoreApplication::translate(
                     "Notation", "Resign this game? It ends %1, and your resignation is sent to "
                                 "your opponent at once.")
                     .arg(scoreFor(cx.game.record, Ending::Resignation))))
        return false;
    // Nothing above has changed the record, so a refusal at the question leaves the game as it
    // was.
    endGame(cx, Ending::Resignation);
    return true;
}

bool offerDraw(Context& cx)
{
    if (!menuNow(cx).offerDraw.enabled ||
        !ask(cx, QCoreApplication::translate(
                     "Notation", "Offer your opponent a draw? The offer goes with your next "
                                 "mail, with your next move or without one.")))
        return false;
    GameRecord& record = cx.game.record;
    // The new offer replaces whatever offer the record held, such as a declined one. It is stamped
    // with the current count, so taking back a move made before it removes it too.
    record.drawOffer = DrawOffer{mySide(record), record.halfMoveCount(), false};
    cx.game.gameModified = true;
    return true;
}

bool acceptDraw(Context& cx)
{
    if (!menuNow(cx).acceptDraw.enabled ||
        !ask(cx, QCoreApplication::translate(
                     "Notation", "Accept the draw? The game ends 1/2-1/2, and your answer is "
                                 "sent to your opponent at once.")))
        return false;
    endGame(cx, Ending::AgreedDraw);
    return true;
}

bool declineDraw(Context& cx)
{
    if (!menuNow(cx).declineDraw.enabled ||
        !ask(cx, QCoreApplication::translate(
                     "Notation", "Decline the draw offer? Your answer goes with your next mail.")))
        return false;
    // The command was enabled only because offerWaits found an offer, so the optional holds one
    // here.
    cx.game.record.drawOffer->declined = true;
    cx.game.gameModified = true;
    return true;
}

bool claimDraw(Context& cx)
{
    // Asks drawClaim directly because the ending itself is needed, not just whether the command is
    // open. The menu's test for a finished game is therefore repeated below.
    const DrawClaim claim = drawClaim(cx.game.record);
    // Without a claim this picks the fifty-move wording, which is then never shown, since the
    // condition below returns before it asks.
    const QString how = claim.ending == Ending::Repetition
                            ? QCoreApplication::translate("Notation", "by threefold repetition")
                            : QCoreApplication::translate("Notation", "by the fifty-move rule");
    if (!claim.ending || cx.game.record.result ||
        !ask(cx, QCoreApplication::translate(
                     "Notation", "Claim a draw %1? The game ends 1/2-1/2; your claim goes with "
                                 "your next mail.")
                     .arg(how)))
        return false;
    endGame(cx, *claim.ending);
    return true;
}

bool claimWinOnTime(Context& cx)
{
    if (!menuNow(cx).claimWinOnTime.enabled ||
        !ask(cx, QCoreApplication::translate(
                     "Notation", "Your opponent's time is over. Claim the win on time? The game "
                                 "ends %1; your claim goes with your next mail.")
                     .arg(scoreFor(cx.game.record, Ending::TimeForfeit))))
        return false;
    endGame(cx, Ending::TimeForfeit);
    return true;
}

bool editTimeControl(Context& cx)
{
    GameRecord& record = cx.game.record;
    if (!menuNow(cx).timeControl.enabled)
        return false;
    std::optional<TimeControl> chosen = cx.shell.timeControlDialog(record.timeControl);
    if (!chosen)
        return false;
    // The stamp and the setter are taken over from the old control so that the comparison below
    // sees only changed terms. Confirming the dialog without a change then neither marks the game
    // as modified nor announces anything.
    chosen->setAtHalfMove = record.timeControl.setAtHalfMove;
    chosen->setBy = record.timeControl.setBy;
    if (*chosen == record.timeControl)
        return false;
    const int n = record.halfMoveCount();
    // Before the first half-move the terms can be set without a further question.
    if (n > 0 && !ask(cx, QCoreApplication::translate(
                              "Notation", "The game has begun: change the time control to %1 only "
                                          "as agreed with your opponent, whose copy will show "
                                          "the change. Change it?")
                              .arg(timeControlText(*chosen))))
        return false;
    // Now that the change is accepted it gets its own stamp and setter, from which announcement
    // works out whether the opponent has moved under it.
    chosen->setAtHalfMove = n;
    chosen->setBy = mySide(record);
    record.timeControl = *chosen;
    cx.game.gameModified = true;
    return true;
}

// Derives the whole menu from the record and `now` and changes nothing, so the commands can call
// it again through menuNow just before they act.
GameMenuState gameMenuState(const Game& game, const QDateTime& now)
{
    const GameRecord& record = game.record;
    const Side me = mySide(record);
    GameMenuState menu;
    if (record.result) {
        const GameCommandState over{false,
                                    QCoreApplication::translate("Notation", "The game is over.")};
        // One state for each member of GameMenuState; a member added there needs an entry here, or
        // it keeps its empty reason once the game is over.
        menu = {over, over, over, over, over, over, over};
        return menu;
    }
    menu.resign = {
        true, QCoreApplication::translate("Notation", "Give up the game; your opponent wins.")};
    menu.timeControl = {
        true, record.halfMoveCount() > 0
                  ? QCoreApplication::translate("Notation",
                                                "Change the time control, as agreed with your "
                                                "opponent.")
                  : QCoreApplication::translate("Notation", "Agree on days for the moves.")};

    // At most one of the two sides can have an offer waiting, as the record holds a single one.
    // The opponent's opens Accept and Decline and shuts Offer; the user's own only shuts Offer.
    const bool answering = offerWaits(record, me);
    const GameCommandState answer =
        answering
            ? GameCommandState{true, QCoreApplication::translate("Notation",
                                                                 "Your opponent offers a draw.")}
            : GameCommandState{
                  false, QCoreApplication::translate("Notation", "Your opponent offers no draw.")};
    menu.acceptDraw = menu.declineDraw = answer;
    if (answering)
        menu.offerDraw = {false, QCoreApplication::translate(
                                     "Notation", "Your opponent offers a draw: accept or decline "
                                                 "it.")};
    else if (offerWaits(record, opponentOf(me)))
        menu.offerDraw = {false,
                          QCoreApplication::translate("Notation", "Your draw offer stands.")};
    else
        menu.offerDraw = {
            true, QCoreApplication::translate("Notation", "Offer a draw with your next mail.")};

    const DrawClaim claim = drawClaim(record);
    menu.claimDraw = {claim.ending.has_value(), claim.why};

    if (record.timeControl.kind == TimeControlKind::None)
        menu.claimWinOnTime = {
            false, QCoreApplication::translate("Notation", "The game has no time control.")};
    else if (sideClock(record, opponentOf(me), now).timeOver)
        menu.claimWinOnTime = {
            true, QCoreApplication::translate("Notation", "Your opponent's time is over.")};
    else
        menu.claimWinOnTime = {
            false, QCoreApplication::translate("Notation", "Your opponent's time is not over.")};
    return menu;
}

QStringList announcement(const GameRecord& record)
{
    const Side me = mySide(record);
    QStringList said;
    // A result entered for the opponent is not announced, and neither is any draw offer once there
    // is a result.
    if (const std::optional<GameResult>& r = record.result; r && r->by == me) {
        switch (r->ending) {
        case Ending::Resignation:
            said << QCoreApplication::translate("Notation", "I resign.");
            break;
        case Ending::AgreedDraw:
            said << QCoreApplication::translate("Notation", "I accept your draw offer.");
            break;
        case Ending::Repetition:
            said << QCoreApplication::translate("Notation",
                                                "I claim a draw by threefold repetition.");
            break;
        case Ending::FiftyMoves:
            said << QCoreApplication::translate("Notation",
                                                "I claim a draw by the fifty-move rule.");
            break;
        case Ending::TimeForfeit:
            said << QCoreApplication::translate("Notation",
                                                "I claim the win on time: your time is over.");
            break;
        case Ending::Checkmate:
        case Ending::Stalemate:
        case Ending::InsufficientMaterial:
            break; // the move says it
        }
    } else if (!r && offerWaits(record, opponentOf(me))) {
        // The opponent is the one to answer here, so this is the user's own open offer.
        said << QCoreApplication::translate("Notation", "I offer a draw.");
    } else if (!r && record.drawOffer && record.drawOffer->declined && record.drawOffer->by != me) {
        said << QCoreApplication::translate("Notation", "I decline your draw offer.");
    }
    // A time control of ours that the opponent has not played under yet.
    const TimeControl& control = record.timeControl;
    // Looks for a half-move of the opponent after the stamp. With White as the user and a stamp of
    // 4, half-move 5 is White's own and 6 is the first answer; until then each mail repeats the
    // time control.
    bool answered = false;
    for (int n = control.setAtHalfMove + 1; n <= record.halfMoveCount(); ++n)
        answered = answered || (n % 2 == 1) != (me == Side::White);
    if (control != TimeControl() && control.setBy == me && !answered)
        said << QCoreApplication::translate("Notation", "Time control: %1.")
                    .arg(timeControlText(control));
    return said;
}

} // namespace zugpost
