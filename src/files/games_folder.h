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

// The game file in `folder` whose title is `title`, with its record; none when there is no
// such file.
struct SavedGame {
    QString path;
    GameRecord record;
};
std::optional<SavedGame> findSavedGame(const QString& folder, const QString& title);

} // namespace zugpost
