#pragma once

#include "core/context.h"

namespace zugpost {

// The file dialogs' filters: Save As writes games, Open also reads saved mail and letters.
QString gameFileFilter();
QString openFileFilter();
extern const QString kGameFileExtension;

enum class SaveOutcome { Saved, Cancelled, Failed };

// File > Open and the Open tool button.
void openGame(Context& cx);
// File > Save: writes to `gamePath` without a dialog (Save As when the game has no file). When
// the file no longer holds what this game last read or wrote there, a question names it and
// offers Save As (the default) or overwriting it.
SaveOutcome save(Context& cx);
// File > Save as: asks for a file, proposing the title in the games folder. A file that is not
// a game file (a saved mail, an mbox, a letter) is never replaced: the user is told what it is
// and asked for another name. A title asked for on the way is kept only when the game was
// saved.
SaveOutcome saveAs(Context& cx);

// A game without a title asks for one, since the title is the mail's subject and the game's
// name in the games folder. False when the user cancelled.
bool ensureTitle(Context& cx);

// File > Games: lists the games folder and opens the one chosen, after the save-first prompt.
void showGames(Context& cx);

// Edit > Paste Game: opens a game from the clipboard's text, as Open reads a saved mail.
void pasteGame(Context& cx);

// The save-first prompt of every command that lets the game go: asks `question` when the game
// has unsaved changes and saves on Yes. False when the user cancels the question or anything
// the save asks, or the save fails, so that the command is abandoned and the game kept as it
// was.
bool askToSaveChanges(Context& cx, const QString& question);

// The save-first prompt of New and Open, naming the game by its title where it has one.
bool askToSaveFirst(Context& cx);

// Whether File > Save is offered: for a game with a file or opened from one, and for any game
// with moves, whose Save then works as Save As.
bool saveOffered(const Game& game, const Screen& screen);

// A file in `folder` for a game that has none yet, named after its title as Save As proposes
// it; "<title> (2).zgp" and so on when that name is taken, since nothing is written over.
QString newGameFilePath(const QString& folder, const QString& title);

// The title as a file name for Save As: no "/" or control characters, and ".zgp" added when
// the dialog would take a dot in the title for the start of an extension.
QString proposedFileName(const QString& title);

} // namespace zugpost
