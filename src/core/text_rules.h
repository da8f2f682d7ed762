#pragma once

#include <QString>

namespace zugpost {

// The text with each carriage return and line feed as a blank, so that it stays one line of a
// log, a settings file or a game file.
QString oneLine(const QString& text);

// A control character (tabs and line breaks among them) or a line or paragraph separator: what
// could end a line, a command or a header, or hide one from its reader.
bool isControlCharacter(QChar c);

// The text with each control character as a blank: outside text made safe for one line that a
// person reads.
QString withoutControls(const QString& text);

} // namespace zugpost
