/*
 * Makes a move from text the user typed, through the same pick-up and release as a drag with the
 * mouse. The text is parsed, then resolved against the chess position; only when chess finds no
 * move for it are the movement rules searched for a single fitting gesture. Whichever way is taken
 * ends in one gesture, and the change of the side to move tells whether it was made. Apart from a
 * call during a replay, a refusal leaves its reason in the status message.
 */
#include "notation/typed_entry.h"

#include "notation/drop.h"
#include "notation/pickup.h"
#include "rules/judge.h"
#include "rules/typed_move.h"

#include <QCoreApplication>
#include <algorithm>

namespace zugpost {

namespace {

// A promotion typed without its piece ("bxa8"): chess finds one move that lacks only the choice.
bool lacksOnlyThePromotion(const TypedResolution& r)
{
    // The candidates must share both cells and each name a piece: "bxa8" with one pawn on b7 gives
    // the same step for queen, rook, bishop and knight. Candidates with differing cells stay
    // ambiguous. The test for an empty list must come first, as the lambda reads the first
    // candidate.
    return r.outcome == TypedOutcome::Ambiguous && !r.candidates.isEmpty() &&
           std::all_of(r.candidates.begin(), r.candidates.end(), [&r](const ChessMove& m) {
               return m.from == r.candidates.first().from && m.to == r.candidates.first().to &&
                      m.promotion;
           });
}

// The gestures the movement rules allow that the text fits, for a move chess knows nothing of.
QVector<Gesture> gesturesByRules(const Game& g, const TypedMove& typed)
{
    // All fitting gestures are collected, not just the first, because the caller accepts the
    // result only when there is exactly one and otherwise reports the count.
    QVector<Gesture> found;
    const auto mine = [&g](int cell) {
        const Occupant& piece = g.board[cell].piece;
        return piece && piece->side == g.sideToMove;
    };
    // Reads the piece without testing that there is one, so `mine` has to be checked first for the
    // same cell.
    const auto isKind = [&g](int cell, PieceKind kind) {
        return g.board[cell].piece->kind == kind;
    };
    const auto allowed = [&g](int from, int to) { return judge(g, {from, to}).allowed; };
    switch (typed.form) {
    case TypedForm::Coordinate:
        if (mine(typed.from) && allowed(typed.from, typed.to))
            found << Gesture{typed.from, typed.to};
        break;
    case TypedForm::Castling:
        for (int k = 0; k < 64; ++k) {
            const int to = k + (typed.castleLong ? -2 : 2);
            if (mine(k) && isKind(k, PieceKind::King) && k / 8 == to / 8 && allowed(k, to))
                found << Gesture{k, to};
        }
        break;
    case TypedForm::Algebraic:
        // Cells run from a8 to h1, so the rank is counted from the bottom: cell 62 has file 62 % 8
        // = 6 and rank 8 - 7 = 1, which is g1. A negative file or rank means that the text named
        // none.
        for (int k = 0; k < 64; ++k) {
            if (!mine(k) || !isKind(k, typed.piece) ||
                (typed.fromFile >= 0 && k % 8 != typed.fromFile) ||
                (typed.fromRank >= 0 && 8 - k / 8 != typed.fromRank))
                continue;
            if (allowed(k, typed.to))
                found << Gesture{k, typed.to};
        }
        break;
    case TypedForm::Unreadable:
        break;
    }
    return found;
}

} // namespace

bool enterTypedMove(Context& cx, const QString& text)
{
    Game& g = cx.game;
    // A replay drives the same hand and board, so the text is refused before anything is touched,
    // the status message included.
    if (cx.interaction.replay.running)
        return false;
    // The position is read from the board alone below, and pickUp needs a free hand, so a held
    // piece goes back first.
    if (cx.interaction.hand.holding)
        putHeldPieceBack(cx);
    cx.screen.statusMessage.clear();

    const TypedMove typed = parseTypedMove(text);
    if (typed.form == TypedForm::Unreadable) {
        cx.screen.statusMessage =
            QCoreApplication::translate(
                "Notation", "\"%1\" is no move. Type it as Nf3, exd6, O-O, e8=Q or e2e4.")
                .arg(text.trimmed());
        return false;
    }
    const TypedResolution chess = resolveTypedMove(chessPositionOf(g), typed);
    Gesture gesture;
    std::optional<PieceKind> promotion = typed.promotion;
    // The promotion is taken from the move chess found, not from the text.
    if (chess.outcome == TypedOutcome::Legal) {
        gesture = {chess.move.from, chess.move.to};
        promotion = chess.move.promotion;
    } else if (lacksOnlyThePromotion(chess)) {
        // The drop asks for the piece, as it does after a drag.
        gesture = {chess.candidates.first().from, chess.candidates.first().to};
    } else if (chess.outcome == TypedOutcome::Ambiguous) {
        // Several chess moves fit, so the movement rules are not asked: they could not narrow the
        // choice.
        cx.screen.statusMessage = chess.message;
        return false;
    } else {
        const QVector<Gesture> byRules = gesturesByRules(g, typed);
        // With no gesture the message from chess explains the refusal; with two or more the text
        // is ambiguous and nothing is moved.
        if (byRules.size() != 1) {
            cx.screen.statusMessage =
                byRules.isEmpty() ? chess.message
                                  : QCoreApplication::translate(
                                        "Notation", "%1 is ambiguous: %2 pieces can go there.")
                                        .arg(typed.text)
                                        .arg(byRules.size());
            return false;
        }
        gesture = byRules.first();
    }

    // Kept for the comparison after the release: a drop that goes through passes the turn, and if
    // the side is unchanged the move did not happen. replayHalfMove judges its success in the same
    // way.
    const Side side = g.sideToMove;
    pickUp(cx, gesture.from);
    mouseRelease(cx, gesture.from, gesture.to, promotion);
    if (g.sideToMove == side) {
        cx.screen.statusMessage =
            QCoreApplication::translate("Notation", "%1 was not made.").arg(typed.text);
        return false;
    }
    return true;
}

} // namespace zugpost
