/*
 * Returns no value for every login and server it is given.
 */
#include "mail/password_store.h"

namespace zugpost {

std::optional<QString> smtpPasswordFor(QWidget*, const QString&, const QString&)
{
    return std::nullopt;
}

} // namespace zugpost
