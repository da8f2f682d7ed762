#pragma once

#include "core/shell.h"

class QWidget;

namespace zugpost {

// The comments dialog `frmNote`, its field holding `offered`.
NoteAnswer runNoteDialog(QWidget* parent, const QString& offered = QString());

} // namespace zugpost
