/*
 * Keeps settings as key=value lines under [section] headers in one file of the user's
 * configuration folder. Reading and writing both load the whole file afresh and walk it line by
 * line through parseLine, so no state is held between calls. Writing changes or adds one line and
 * puts the whole text back. The number functions turn values into text and back, with 0 for text
 * that is no usable number.
 */
#include "settings/profile.h"

#include "core/report_error.h"
#include "core/text_codec.h"
#include "core/text_rules.h"
#include "core/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>

namespace zugpost {

namespace {

constexpr int kMaxValueLength = 99;

struct IniLine {
    bool isSection = false;
    QString name;  // section name, or key of a key line
    QString value; // value of a key line
};

// A line that is neither header nor key, such as a blank one or "=x", comes back with an empty
// name, which callers must skip. Only the first "=" divides: "a=b=c" is key "a" with value "b=c".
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

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The empty piece after a final newline is dropped; otherwise each WriteProfile, which ends the
// text with a newline, would add a blank line.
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
    // A relative path counts as unset, or the file would depend on the working directory.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/zugpost/zugpost.ini");
}

QString GetProfile(Shell& shell, const QString& section, const QString& key, bool* found)
{
    if (found)
        *found = false;
    QFile file(settingsFilePath());
    if (!file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly)) {
        ReportError(shell, file.errorString(), QStringLiteral("GetProfile"));
        return QString();
    }
    const QStringList lines = splitLines(decodeEightBitText(file.readAll()));
    bool inSection = false;
    for (const QString& raw : lines) {
        const IniLine line = parseLine(raw);
        if (line.isSection)
            inSection = sameName(line.name, section);
        else if (inSection && !line.name.isEmpty() && sameName(line.name, key)) {
            if (found)
                *found = true;
            // The first match wins. Cutting can leave a blank at the end, hence the second trim.
            return line.value.left(kMaxValueLength).trimmed();
        }
    }
    return QString();
}

void WriteProfile(Shell&, const QString& section, const QString& key, const QString& value)
{
    const QString path = settingsFilePath();
    QStringList lines;
    {
        QFile old(path);
        if (old.open(QIODevice::ReadOnly))
            lines = splitLines(decodeEightBitText(old.readAll()));
    }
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
            // Blank lines do not move the end, so a new key lands right after the section's last
            // key, before any gap ahead of the next header.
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

    QDir().mkpath(QFileInfo(path).absolutePath());
    writeWholeFile(path, (lines.join(u'\n') + u'\n').toUtf8()); // a refusal is not reported
}

QString profileNumberText(int number)
{
    return number < 0 ? QString::number(number) : u' ' + QString::number(number);
}

// Reads the leading number and ignores what follows: "12 px" gives 12, "abc" gives 0.
qint16 profileNumber(const QString& text)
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
    // Tested after rounding, because 32767.5 rounds up to 32768, which a qint16 cannot hold.
    if (rounded < -32768 || rounded > 32767)
        return 0;
    return qint16(rounded);
}

} // namespace zugpost
