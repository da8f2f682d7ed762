/*
 * Passes the help file's name to the shell for display.
 */
#include "program/help.h"

namespace zugpost {

void showHelp(Context& cx)
{
    cx.shell.showHelpContents(QStringLiteral("zugpost.hlp"));
}

} // namespace zugpost
