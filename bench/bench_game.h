#pragma once

#include "core/context.h"
#include "core/smtp_values.h"
#include "quiet_shell.h"

#include <QByteArray>
#include <QString>

namespace zugpost::bench {

// A program's worth of state around one game, on a shell that answers every question.
struct Session {
    Game game;
    Screen screen;
    fuzz::QuietShell shell;
    Interaction interaction;
    Context cx{game, interaction, screen, shell};
    Session();
};

// Writes `bytes` into the file `path`; aborts when that fails.
void writeFile(const QString& path, const QByteArray& bytes);

// The cell of a square named like "e2".
int cellOf(const char* square);

// The half-move number `index` (from 0) of the benchmarks' game: eight rows with an en passant
// capture, a promotion with capture and both castlings, then knights going out and back for
// ever. Every one is a move chess allows.
struct HalfMoveCells {
    int from;
    int to;
};
HalfMoveCells benchHalfMove(int index);

// Plays the half-move of that game that comes next, through the pick-up and drop a player's
// mouse uses. Aborts when the move is refused.
void playNext(Context& cx);
// Plays that game on up to `rows` whole rows.
void playGame(Context& cx, int rows);

// Saves such a game at `path`, as the program writes it; aborts when that fails.
void saveBenchGame(int rows, const QString& path);

// The first `halfMoves` half-moves of that game as a PGN file, in SAN as the chess layer writes
// it, so that any PGN reader takes it. Made without replaying, so a game of any length is quick.
QString pgnOfBenchGame(int halfMoves);

// A games folder as a player keeps one: `count` files "Game 0.zgp" ... of 20 to 300 rows in
// turn, titled as they are named.
void writeGamesFolder(const QString& folder, int count);
// The rows of the game "Game <index>" of such a folder.
int rowsOfFolderGame(int index);

// What Mail Send hands the delivery for the session's game, with the game in it, sent by Anna to
// Jörg (set in the game) at a fixed time.
SmtpRequest mailRequest(Context& cx);

// An mbox of `count` messages as a mail program keeps them: ordinary mails of a few hundred
// words (plain, quoted-printable, base64, text beside HTML), and `gameMail` in the middle.
QByteArray mboxWith(int count, const QByteArray& gameMail);

} // namespace zugpost::bench
