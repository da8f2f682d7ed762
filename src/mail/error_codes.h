#pragma once

#include <QString>
#include <QtGlobal>

namespace zugpost {

// The sentence shown after an error number: the host lookup's numbers (1001 host not found,
// ...) and those of the SMTP component; "Unknown error code." for any other number.
QString ErrorCodeText(qint16 code);

// "<code> - <text>", as a failed send is shown to the user.
QString errorCodeMessage(qint16 code);

} // namespace zugpost
