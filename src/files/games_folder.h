#pragma once

#include "core/context.h"

namespace zugpost {

// The folder where games are saved and looked for: the settings file's "gamesFolder" in
// section "files", else "Zugpost" in the user's documents folder. Made when missing; empty
// text when it cannot be made.
QString gamesFolder(Shell& shell);

// The games of `folder` (its *.zgp files), those where it is the user's move first, then the
// most recently changed. Files that hold no game are left out.
QList<GameSummary> listGames(const QString& folder);

// The game files in `folder` whose title is `title`, each with its record.
struct SavedGame {
    QString path;
    GameRecord record;
};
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
