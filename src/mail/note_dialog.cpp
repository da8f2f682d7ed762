/*
 * Returns an empty but present note at once, never nullopt.
 */
#include "mail/note_dialog.h"

namespace zugpost {

std::optional<QString> runNoteDialog(QWidget*)
{
    return QString();
}

} // namespace zugpost
