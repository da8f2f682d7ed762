#pragma once

#include "core/shell.h"

class QWidget;

namespace zugpost {

// The comments dialog `frmNote`.
NoteAnswer runNoteDialog(QWidget* parent);

} // namespace zugpost
