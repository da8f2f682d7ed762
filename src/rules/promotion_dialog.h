#pragma once

#include <QString>

class QWidget;

namespace zugpost {

// The Promotion dialog: the letter chosen, upper case when `sideToMove` is not 0.
QString runPromotionDialog(QWidget* parent, qint16 sideToMove);

} // namespace zugpost
