#pragma once

#include "core/context.h"

namespace zugpost {

// The file dialogs' filter and default extension.
extern const QString kGameFileFilter;
extern const QString kGameFileExtension;

enum class SaveOutcome { Saved, Cancelled, Failed };

// File > Open and the Open tool button.
void openGame(Context& cx);
// File > Save: writes to `gamePath` without a dialog (Save As when the game has no file).
SaveOutcome save(Context& cx);
// File > Save as: asks for a file, proposing the title.
SaveOutcome saveAs(Context& cx);

// The Yes of the save questions: Save when the game has a file, otherwise Save As.
SaveOutcome saveBeforeLeaving(Context& cx);

// The title as a file name for Save As: no "/" or control characters, and ".zgp" added when
// the dialog would take a dot in the title for the start of an extension.
QString proposedFileName(const QString& title);

} // namespace zugpost
