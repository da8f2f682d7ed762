#pragma once

#include <QString>

namespace zugpost {

// The text with each carriage return and line feed as a blank, so that it stays one line of a
// log, a settings file or a game file.
QString oneLine(const QString& text);

} // namespace zugpost
