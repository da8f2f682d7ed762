#pragma once

#include <QString>

namespace zugpost {

class Shell;

// The settings file: $XDG_CONFIG_HOME/zugpost/zugpost.ini, or ~/.config/zugpost/zugpost.ini.
QString settingsFilePath();

// One value of the settings file, blanks trimmed, at most 99 characters; empty text when the
// file, the section or the key is missing. Section and key names match in any letter case.
// A file that exists but cannot be read is reported under "GetProfile" and reads as empty.
// `found`, when given, tells a stored value from a missing key.
QString GetProfile(Shell& shell, const QString& section, const QString& key, bool* found = nullptr);

// Stores `value` under `key` in `section`, replacing the key or adding it, its section and the
// file as needed. The file is replaced whole, so a failed write leaves the old one intact; a
// write that the system refuses is not reported. Line breaks in `value` become blanks, since
// they would otherwise start new lines of the file.
void WriteProfile(Shell& shell, const QString& section, const QString& key, const QString& value);

// A number as the settings file stores it: one blank before a non-negative number (" 2").
QString profileNumberText(int number);
// The value of the leading numeric part of a stored text, rounded; blanks skipped first, text
// without digits gives 0, values beyond 16 bits give 0.
qint16 profileNumber(const QString& text);

} // namespace zugpost
