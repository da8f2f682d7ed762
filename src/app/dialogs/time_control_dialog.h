#pragma once

#include "core/game_record.h"

#include <optional>

class QWidget;

namespace zugpost {

// Game > Time Control: none, days per move, or moves in days, each with leave days for each
// player. The control chosen, or none when cancelled.
std::optional<TimeControl> runTimeControlDialog(QWidget* parent, const TimeControl& initial);

} // namespace zugpost
