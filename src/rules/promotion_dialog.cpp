/*
 * Answers at once with the queen's letter, upper case for non-zero arguments.
 */
#include "rules/promotion_dialog.h"

namespace zugpost {

QString runPromotionDialog(QWidget*, qint16 sideToMove)
{
    return sideToMove != 0 ? QStringLiteral("Q") : QStringLiteral("q");
}

} // namespace zugpost
