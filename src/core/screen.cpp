/*
 * Builds the window title and the board's edge coordinates for either side's view.
 */
#include "core/screen.h"

namespace zugpost {

QString windowCaption(const QString& caption, const QString& title)
{
    const QString shown = title.trimmed();
    return shown.isEmpty() ? caption : shown + QStringLiteral(" - Zugpost");
}

QChar fileLetterShown(int column, Side view)
{
    // Column 0 shows "a" to White, but index 7, "h", to Black; `column` must be 0 to 7.
    return QLatin1Char("abcdefgh"[view == Side::White ? column : 7 - column]);
}

QChar rankDigitShown(int row, Side view)
{
    return QLatin1Char("87654321"[view == Side::White ? row : 7 - row]);
}

} // namespace zugpost
