#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace zugpost {

// The comments dialog: the note, "cancel mail", or no value when closed by its close box.
std::optional<QString> runNoteDialog(QWidget* parent);

} // namespace zugpost
