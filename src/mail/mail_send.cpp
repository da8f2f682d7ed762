#include "mail/mail_send.h"

namespace zugpost {

void menu_fe_Click(Context&)
{
}

} // namespace zugpost
