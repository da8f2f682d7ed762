#pragma once

// Moves typed into a move field, in the forms people write: "Nf3", "exd6", "O-O", "0-0-0",
// "e8=Q", "e8Q", "e2e4", "e2-e4", "Nbd7", "R1e2", "Qh4xe1", with "+", "#", "!" and "?" after
// them. Letters keep their SAN case: "b" is the b-file, "B" the bishop.

#include "rules/chess.h"

#include <QVector>
#include <optional>

namespace zugpost {

enum class TypedForm { Unreadable, Castling, Algebraic, Coordinate };

struct TypedMove {
    TypedForm form = TypedForm::Unreadable;
    QString text; // the input without surrounding blanks
    bool castleLong = false;
    PieceKind piece = PieceKind::Pawn; // Algebraic: the kind that moves
    int fromFile = -1;                 // 0..7 for a..h when the origin's file is written
    int fromRank = -1;                 // 1..8 when the origin's rank is written
    qint16 from = -1;                  // the origin's cell when both are written
    qint16 to = -1;
    bool capture = false; // an "x" was written; resolving does not insist on it
    std::optional<PieceKind> promotion;

    // The plain gesture of a coordinate form, so that a move chess refuses can still be put to
    // the program's own rules.
    std::optional<ChessMove> gesture() const;
};

TypedMove parseTypedMove(const QString& text);

enum class TypedOutcome { Legal, Ambiguous, NoSuchMove };

struct TypedResolution {
    TypedOutcome outcome = TypedOutcome::NoSuchMove;
    ChessMove move;                // when Legal
    QVector<ChessMove> candidates; // when Ambiguous: the legal moves the text fits
    // When not Legal: a sentence for the status bar ("Nf3 is ambiguous: the knights on d2 and
    // g1 can both go there", "No knight can move to f3"), and what it says after the move's
    // text as a clause, for sentences that name the move themselves.
    QString message;
    QString reason;
};

// The one legal move of the side to move that the text stands for, or why there is none.
TypedResolution resolveTypedMove(const ChessPosition& pos, const TypedMove& typed);

} // namespace zugpost
