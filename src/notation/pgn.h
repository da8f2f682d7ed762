#pragma once

// Portable Game Notation: writing a game in export format, reading the games of a file, and
// turning a recorded or read game into moves.

#include "core/game.h"
#include "core/shell.h"
#include "rules/chess.h"

#include <QStringList>
#include <QVector>

namespace zugpost {

struct PgnTag {
    QString name;
    QString value;

    bool operator==(const PgnTag& o) const { return name == o.name && value == o.value; }
};

struct PgnGame {
    QVector<PgnTag> tags;     // the reader keeps the file's order
    QStringList moves;        // SAN of the main line, without move numbers and annotations
    QStringList moveComments; // beside `moves`: the comment after each, or empty text
    QString result = QStringLiteral("*");
    QString finalComment; // written after the last move; the reader leaves it empty
    int line = 0;         // the reader: the line on which the game starts

    // The value of a tag, empty when the game has none.
    QString tag(const QString& name) const;
};

// Export format: the seven-tag roster first in its order (missing ones as "?", the Result tag
// always equal to `result`), then the other tags; a blank line; numbered movetext in lines of
// at most 79 characters, the final comment, the result and a newline. The moves start at move
// 1 with White unless a FEN tag says otherwise.
QString writePgn(const PgnGame& game);

// The comment after a move that carries its dates, "[%made 2027-01-05T10:15:00Z] [%arrived
// 2027-01-06T08:00:00Z]"; empty text for a half-move without dates.
QString datesComment(const HalfMove& h);
// The dates a comment carries into `h`; none there clears them.
void readDatesComment(const QString& comment, HalfMove& h);

// A half-move of the program's record.
struct RecordedMove {
    ChessMove move;
    QString notation; // the text the record shows for it
};

// The half-moves of a game's record in order, skipping halves without a move; a promotion is
// upper case, whatever the case the record uses.
QVector<RecordedMove> recordedMoves(const GameRecord& record);

struct RecordExport {
    QStringList san;     // the moves chess allows, up to the first it refuses
    int stopIndex = -1;  // that move's index in the input, -1 when every move was allowed
    QString stopText;    // that move as the record shows it
    QString stopReason;  // why chess refuses it, a clause as judgeMove gives it
    QString comment;     // the final comment that tells of the stop, or empty
    ChessPosition final; // the position after the last exported move
    ChessStatus finalStatus = ChessStatus::Normal;
    QString result = QStringLiteral("*"); // decided by mate or stalemate only; "*" after a stop
};

RecordExport exportRecord(const ChessPosition& start, const QVector<RecordedMove>& moves);

// A game of a file that cannot be read, and why.
struct PgnFault {
    PgnGame game; // what was read of it: its tags, the line it starts on
    int line = 0; // where the fault stands
    QString what; // e.g. "a comment is not closed"
};

struct PgnReadResult {
    QVector<PgnGame> games;   // the games read whole, in the file's order
    QVector<PgnFault> faults; // the games that cannot be read, in the file's order
    bool cancelled = false;   // `cancel` was raised: what was read so far
};

// Reads every game of a file; CRLF line ends and a byte order mark are accepted. Comments,
// variations (whatever they hold), NAGs, annotation marks, the en passant mark "e.p." and
// escape lines are read and dropped; a result may be written with an en dash. A game that
// cannot be read is named with the reason, and reading goes on with the next game. Raising
// `cancel` ends the reading soon.
PgnReadResult readPgn(const QString& text, const CancelFlag* cancel = nullptr);

struct PgnImport {
    ChessPosition start; // the start position, or the FEN tag's position
    QVector<ChessMove> moves;
    ChessPosition final;
    bool ok = true;
    int failedIndex = -1; // the index of the first move that could not be played
    QString error;        // e.g. "Move 14... Nxe4 is not a legal move: no knight can move to e4"
    bool cancelled = false;
};

// Plays the game's moves from its start position as chess allows them, up to the first it
// does not. Raising `cancel` ends it soon, not ok.
PgnImport importPgnGame(const PgnGame& game, const CancelFlag* cancel = nullptr);

// A game that chess allows, from the start position, as the program records it: the rows of
// its half-moves (row 0 unused), each as the movement rules make it (the piece, what it
// takes, the piece a pawn becomes), its notation in `style`, with a check mark where its
// `san` has "+" or "#". The rows stop before a move that the movement rules refuse.
struct ImportedRecord {
    QVector<MoveRow> moves = QVector<MoveRow>(1);
    int refusedIndex = -1; // the move the movement rules refuse, -1 when none
    bool cancelled = false;
};
ImportedRecord recordOfGame(const QVector<ChessMove>& moves, const QStringList& san, Notation style,
                            const CancelFlag* cancel = nullptr);

} // namespace zugpost
