#include "settings/settings_file.h"

#include "core/report_error.h"
#include "core/text_codec.h"
#include "core/text_rules.h"
#include "core/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QVector>
#include <cmath>

namespace zugpost {

namespace {

constexpr int kMaxValueLength = 99;

struct IniLine {
    bool isSection = false;
    QString name;  // section name, or key of a key line
    QString value; // value of a key line
};

IniLine parseLine(const QString& raw)
{
    IniLine line;
    const QString text = raw.trimmed();
    if (text.startsWith(u'[') && text.contains(u']')) {
        line.isSection = true;
        line.name = text.mid(1, text.indexOf(u']') - 1).trimmed();
        return line;
    }
    const int eq = text.indexOf(u'=');
    if (eq > 0) {
        line.name = text.left(eq).trimmed();
        line.value = text.mid(eq + 1).trimmed();
    }
    return line;
}

// The first 99 characters, one fewer where the 99th would be the first half of a character
// written with two (an emoji, say): half a character reads as "?" and would be stored so.
QString readLimit(const QString& value)
{
    QString cut = value.left(kMaxValueLength);
    if (cut.size() == kMaxValueLength && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList splitLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QString settingsFilePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/zugpost/zugpost.ini");
}

namespace {

// Settings take a few hundred bytes; anything near this is not a settings file.
constexpr qint64 kMaxSettingsFileSize = 1024 * 1024;
// Another copy holds the lock for the few milliseconds of one write.
constexpr int kLockWaitMs = 5000;

// The lines of the settings file; false, with the failure reported under `procedure`, when
// the file is there but cannot be read. A missing file has no lines.
bool readSettingsLines(Shell& shell, LoggedProcedure procedure, QStringList& lines)
{
    const QString path = settingsFilePath();
    const PlainFileReading reading = readPlainFile(path, kMaxSettingsFileSize);
    if (!reading.failure.isEmpty()) {
        reportError(
            shell,
            QCoreApplication::translate("Settings", "The settings file \"%1\" cannot be read: %2")
                .arg(path, reading.failure),
            procedure);
        return false;
    }
    lines = splitLines(decodeEightBitText(reading.bytes));
    return true;
}

void setKey(QStringList& lines, const QString& section, const QString& key, const QString& value)
{
    const QString keyLine = key + u'=' + oneLine(value);
    int sectionStart = -1; // index of the section's header line
    int keyIndex = -1;
    int sectionEnd = -1; // index after the section's last key line
    for (int i = 0; i < lines.size() && keyIndex < 0; ++i) {
        const IniLine line = parseLine(lines[i]);
        if (line.isSection) {
            if (sectionStart >= 0)
                break;
            if (sameName(line.name, section))
                sectionStart = i, sectionEnd = i + 1;
        } else if (sectionStart >= 0 && !line.name.isEmpty()) {
            sectionEnd = i + 1;
            if (sameName(line.name, key))
                keyIndex = i;
        }
    }
    if (keyIndex >= 0) {
        lines[keyIndex] = keyLine;
    } else if (sectionStart >= 0) {
        lines.insert(sectionEnd, keyLine);
    } else {
        lines << (u'[' + section + u']') << keyLine;
    }
}

} // namespace

QString readSetting(Shell& shell, const QString& section, const QString& key, bool* found)
{
    QVector<bool> there;
    const QString value = readSettings(shell, section, {key}, &there).constFirst();
    if (found)
        *found = there.constFirst();
    return value;
}

QStringList readSettings(Shell& shell, const QString& section, const QStringList& keys,
                         QVector<bool>* there)
{
    QList<SettingName> names;
    for (const QString& key : keys)
        names.append({section, key});
    return readSettings(shell, names, there);
}

QStringList readSettings(Shell& shell, const QList<SettingName>& names, QVector<bool>* there)
{
    QStringList values;
    for (qsizetype i = 0; i < names.size(); ++i)
        values << QString();
    QVector<bool> found(names.size(), false);
    if (there)
        *there = found;
    QStringList lines;
    if (!readSettingsLines(shell, LoggedProcedure::ReadSettings, lines))
        return values;
    QString section;
    for (const QString& raw : lines) {
        const IniLine line = parseLine(raw);
        if (line.isSection) {
            section = line.name;
            continue;
        }
        if (line.name.isEmpty())
            continue;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (!found[i] && sameName(section, names[i].section) &&
                sameName(line.name, names[i].key)) {
                values[i] = readLimit(line.value).trimmed();
                found[i] = true;
            }
        }
    }
    if (there)
        *there = found;
    return values;
}

void writeSetting(Shell& shell, const QString& section, const QString& key, const QString& value)
{
    writeSettings(shell, section, {{key, value}});
}

void writeSettings(Shell& shell, const QString& section,
                   const QList<QPair<QString, QString>>& values)
{
    QList<QPair<SettingName, QString>> named;
    for (const auto& [key, value] : values)
        named.append({{section, key}, value});
    writeSettings(shell, named);
}

void writeSettings(Shell& shell, const QList<QPair<SettingName, QString>>& values)
{
    const QString path = settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Read, change and replace in one go for one copy at a time, or a second running copy
    // writes its keys over a file that lacks ours.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs) && lock.error() == QLockFile::LockFailedError) {
        reportError(shell,
                    QCoreApplication::translate("Settings",
                                                "The settings were not stored: another copy of "
                                                "Zugpost keeps \"%1\" locked")
                        .arg(path),
                    LoggedProcedure::WriteSettings);
        return;
    }
    // A lock that cannot be made at all (a full disk, a closed folder) means that the write
    // fails too; it goes on and fails as a refused write.

    QStringList lines;
    // Without the old lines the new file would hold nothing but these keys.
    if (!readSettingsLines(shell, LoggedProcedure::WriteSettings, lines))
        return;
    for (const auto& [name, value] : values)
        setKey(lines, name.section, name.key, value);
    writeWholeFile(path, (lines.join(u'\n') + u'\n').toUtf8()); // a refusal is not reported
}

QString settingNumberText(int number)
{
    return number < 0 ? QString::number(number) : u' ' + QString::number(number);
}

qint16 settingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const int start = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    while (i < text.size() && text[i].isDigit())
        ++i;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit())
            ++i;
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    if (!ok)
        return 0;
    const double rounded = std::nearbyint(value); // to even on a tie, as the old reader did
    if (rounded < -32768 || rounded > 32767)
        return 0;
    return qint16(rounded);
}

} // namespace zugpost
