#pragma once

#include "core/context.h"
#include "files/games_index.h"

namespace zugpost {

// The folder where games are saved and looked for: the settings file's "gamesFolder" in
// section "files", else "Zugpost" in the user's documents folder. Made when missing; empty
// text when it cannot be made.
QString gamesFolder(Shell& shell);

// The games of `folder` (its *.zgp files, as its index has them), with the time each side has
// used and the user's deadline as of `now` (in the user's time zone). Games to play come before
// finished ones, those where it is the user's move first, the nearest deadline first, then the
// most recently changed. Files that hold no game are left out.
QList<GameSummary> listGames(const QString& folder, const QDateTime& now);

// The titles of the unfinished games of `folder` whose move is the user's and whose time control
// leaves at most `days` days for it (or none), the nearest deadline first. `now`: the current
// time in the user's time zone.
QStringList gamesDueWithin(const QString& folder, const QDateTime& now, int days);

// The Games window's list, the inbox: the games of `folder` and what arrived by mail. First
// the games with a move not opened yet and the arrivals, newest first; then the others as
// listGames orders them. An arrival that goes on from a saved game stands in that game's place;
// an arrival's opponent is its sender, as when it is opened by a user of `ownAddress`.
QList<GameSummary> listInbox(const QString& folder, const QString& ownAddress,
                             const QDateTime& now);

// What the Games window says of a game: "New move from Bob: 23... Qxd4, 2 h ago", "New game
// from Bob: 1. e4, 5 min ago", "From Bob, yesterday: <why it changed no file>", "Game over:
// 1-0", "Your move" or "Their move"; news of a finished game ends in ". Game over: 1-0".
// `now` is now.
QString inboxText(const GameSummary& game, const QDateTime& now);

// The game files in `folder` whose title is `title`, each with its record, found through the
// folder's index.
QList<SavedGame> findSavedGames(const QString& folder, const QString& title);

// How a game from elsewhere stands to the saved games of its title.
struct SavedCopyMatch {
    // The saved copy it goes on from, or equals; of several, the one with the most half-moves.
    std::optional<SavedGame> copy;
    // Why it goes on from none of them, said of the one it agrees with longest; empty when it
    // goes on from one, or when no game of its title is saved.
    QString conflict;
};
SavedCopyMatch matchSavedCopy(const QString& folder, const GameRecord& game);

// Whether `later` has the half-moves of `earlier` first, and how many half-moves it has.
struct HalfMoveComparison {
    int agreed = 0;      // the half-moves both have alike, from the first on
    bool goesOn = false; // `later` has all of `earlier`'s, and perhaps more
    QString conflict;    // why not, when it does not
};
HalfMoveComparison compareHalfMoves(const QVector<MoveRow>& later, const QVector<MoveRow>& earlier);

} // namespace zugpost
