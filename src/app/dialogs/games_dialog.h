#pragma once

#include "core/shell.h"

class QWidget;

namespace zugpost {

// The Games window: the games of the games folder with their opponent, length, whose move it
// is and when they last changed. The path of the game opened, or none.
std::optional<QString> runGamesDialog(QWidget* parent, const QList<GameSummary>& games);

// The short question for the title of an untitled game; none when cancelled.
std::optional<QString> runTitleDialog(QWidget* parent, const QString& proposed);

// Picks one of `items`; none when cancelled.
std::optional<int> runChoiceDialog(QWidget* parent, const QString& question,
                                   const QStringList& items);

} // namespace zugpost
