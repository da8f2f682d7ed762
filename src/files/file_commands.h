#pragma once

#include "core/context.h"

namespace zugpost {

// The file dialogs' filter and default extension.
extern const QString kGameFileFilter;
extern const QString kGameFileExtension;

// File > Open and the Open tool button.
void menu_fo_Click(Context& cx);
// File > Save: writes to `gamePath` without a dialog.
void menu_fs_Click(Context& cx);
// File > Save as: asks for a file, proposing the title.
void menu_fa_Click(Context& cx);

} // namespace zugpost
