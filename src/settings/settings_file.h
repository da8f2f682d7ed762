#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace zugpost {

class Shell;

// The settings file: $XDG_CONFIG_HOME/zugpost/zugpost.ini, or ~/.config/zugpost/zugpost.ini.
QString settingsFilePath();

// One value of the settings file, blanks trimmed, at most 99 characters and never half of one
// written with two UTF-16 units; empty text when the file, the section or the key is missing.
// Section and key names match in any letter case.
// Only a plain file of at most 1 MiB is read: a folder, pipe, device, larger or unreadable file
// is reported under "GetProfile", naming the file, and reads as empty. `found`, when given,
// tells a stored value from a missing key.
QString readSetting(Shell& shell, const QString& section, const QString& key,
                    bool* found = nullptr);
// The values of several keys of one section from one reading of the file, in the order of
// `keys`, and in `found` whether each was there; a file that cannot be read is reported once.
QStringList readSettings(Shell& shell, const QString& section, const QStringList& keys,
                         QVector<bool>* found = nullptr);
// A key of a section.
struct SettingName {
    QString section;
    QString key;
};
// The same for keys of several sections.
QStringList readSettings(Shell& shell, const QList<SettingName>& names,
                         QVector<bool>* found = nullptr);

// Stores `value` under `key` in `section`, replacing the key or adding it, its section and the
// file as needed. The file is read, changed and replaced whole under a lock beside it
// (zugpost.ini.lock), so that two running copies lose no keys, and a failed write leaves the
// old file intact; a write that the system refuses is not reported. A file that is there but
// cannot be read is never replaced: that is reported under "WriteProfile". Line breaks in
// `value` become blanks, since they would otherwise start new lines of the file.
void writeSetting(Shell& shell, const QString& section, const QString& key, const QString& value);
// Stores several keys of one section in one replacement of the file.
void writeSettings(Shell& shell, const QString& section,
                   const QList<QPair<QString, QString>>& values);
// The same for keys of several sections.
void writeSettings(Shell& shell, const QList<QPair<SettingName, QString>>& values);

// A number as the settings file stores it: one blank before a non-negative number (" 2").
QString settingNumberText(int number);
// The value of the leading numeric part of a stored text, rounded; blanks skipped first, text
// without digits gives 0, values beyond 16 bits give 0.
qint16 settingNumber(const QString& text);

} // namespace zugpost
