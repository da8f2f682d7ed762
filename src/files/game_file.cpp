#include "files/game_file.h"

#include "core/report_error.h"
#include "core/whole_file.h"
#include "files/game_format.h"
#include "notation/replay.h"

#include <QFile>
#include <QFileInfo>

namespace zugpost {

namespace {

const QString kSaveGame = QStringLiteral("SaveGame");
const QString kLoadGame = QStringLiteral("LoadGame");

// No game file comes near this; a larger file is refused before it is read into memory.
constexpr qint64 kMaxGameFileSize = 64 * 1024 * 1024;

QString captionFor(const QString& path)
{
    return QStringLiteral("Zugpost (") + QFileInfo(path).fileName() + u')';
}

// The bytes of the file at `path`; empty text, or the reason it could not be read.
QString readGameFileBytes(const QString& path, QByteArray& bytes)
{
    const QFileInfo info(path);
    // A pipe or device could block the open or never end; only plain files are read.
    if (info.isDir())
        return QStringLiteral("it is a folder");
    if (info.exists() && !info.isFile())
        return QStringLiteral("it is not a plain file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (file.size() > kMaxGameFileSize)
        return QStringLiteral("at %1 MB it is far too large for a game file")
            .arg(file.size() / (1024 * 1024));
    bytes = file.read(file.size() + 1); // read(n) sets aside n bytes: never the limit itself
    if (file.error() != QFile::NoError)
        return file.errorString();
    if (bytes.size() > kMaxGameFileSize)
        return QStringLiteral("it is far too large for a game file");
    return QString();
}

// Makes what was read from `path` the current game: the replay, the tie to the file, and the
// report of any damage.
void applyGameFile(Context& cx, const QString& path, const QString& title,
                   const GameFileReading& reading)
{
    cx.game.gamePath = path;
    cx.screen.caption = captionFor(path);
    cx.screen.menuSaveEnabled = true;
    cx.screen.title = title;
    const QVector<MoveRow> recordRead = cx.game.moves;
    ReplayGame(cx);
    cx.game.gameModified = false;
    cx.screen.busy = false;
    // Options that could not be read are asked for before the next mail goes out.
    cx.game.mailOptionsSet = reading.mailOptionsRead;

    // What is left of a damaged file is kept apart from it: Save would otherwise write the
    // shortened game over the only copy of the rest, so only Save As can store it.
    if (!reading.problems.isEmpty() || cx.game.moves != recordRead) {
        cx.game.gamePath.clear();
        cx.screen.caption = QStringLiteral("Zugpost");
        cx.screen.menuSaveEnabled = false;
    }
    if (!reading.problems.isEmpty()) {
        QString description = QStringLiteral("\"%1\" is damaged. %2")
                                  .arg(QFileInfo(path).fileName(), reading.problems.constFirst());
        if (reading.problems.size() > 1)
            description +=
                QStringLiteral(" (and %1 more problems)").arg(reading.problems.size() - 1);
        ReportError(cx.shell, description, kLoadGame);
    }
}

// A program named in a file from elsewhere is never started without the user's consent, and
// never from a damaged options line, whose items may have slipped out of place.
void askLaunchConsent(Context& cx, const GameFileReading& reading)
{
    MailOptionsValues& options = cx.game.mailOptions;
    if (reading.launchAfterSendRead && !reading.mailOptionsRead)
        options.launchAfterSend = 0;
    if (reading.launchAfterSendRead && options.launchAfterSend != 0) {
        const MsgAnswer answer = cx.shell.messageBox(
            QStringLiteral("This game asks to start the following program after mail is "
                           "sent:\n\n%1\n\nMay that program be started after mail is sent?")
                .arg(options.launchApp),
            MsgIcon::Question, MsgButtons::YesNo);
        if (answer != MsgAnswer::Yes)
            options.launchAfterSend = 0;
    }
}

} // namespace

bool SaveGame(Context& cx, const QString& path)
{
    cx.screen.busy = true;
    cx.screen.title = fileSafeText(cx.screen.title);
    const QByteArray bytes = gameFileText(cx.game, cx.screen.title);

    const QString failure = writeWholeFile(path, bytes);
    if (!failure.isEmpty()) {
        cx.screen.busy = false;
        ReportError(cx.shell, QStringLiteral("Cannot write \"%1\": %2").arg(path, failure),
                    kSaveGame);
        return false;
    }

    cx.game.gamePath = path;
    cx.screen.caption = captionFor(path);
    cx.screen.menuSaveEnabled = true;
    cx.game.gameModified = false;
    cx.screen.busy = false;
    return true;
}

void LoadGame(Context& cx, const QString& path)
{
    cx.screen.busy = true;
    QByteArray bytes;
    const QString failure = readGameFileBytes(path, bytes);
    if (!failure.isEmpty()) {
        cx.screen.busy = false;
        ReportError(cx.shell, QStringLiteral("Cannot read \"%1\": %2").arg(path, failure),
                    kLoadGame);
        return;
    }

    QString title = cx.screen.title;
    const GameFileReading reading = readGameFile(bytes, cx.game, title);
    if (!reading.valid) {
        cx.screen.busy = false;
        cx.shell.messageBox(QStringLiteral("Data file is not valid."), MsgIcon::Exclamation,
                            MsgButtons::Ok);
        return;
    }
    applyGameFile(cx, path, title, reading);
    askLaunchConsent(cx, reading);
}

} // namespace zugpost
