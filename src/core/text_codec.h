#pragma once

#include <QByteArray>
#include <QString>

namespace zugpost {

// Game and settings files are 8-bit text: UTF-8 when valid, otherwise Windows-1252, the code
// page that older copies wrote.
QString decodeEightBitText(const QByteArray& bytes);

} // namespace zugpost
