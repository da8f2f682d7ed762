#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zugpost {

// Game and settings files are 8-bit text: UTF-8 when valid, otherwise Windows-1252, the code
// page that older copies wrote.
QString decodeEightBitText(const QByteArray& bytes);

// Windows-1252, byte for byte; the five bytes it leaves unassigned are the C1 controls, as
// Windows itself reads them.
QString decodeWindows1252(QByteArrayView bytes);

} // namespace zugpost
