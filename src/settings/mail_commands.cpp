#include "settings/mail_commands.h"

namespace zugpost {

void menu_fm_Click(Context&)
{
}

void menu_eo_Click(Context&)
{
}

} // namespace zugpost
