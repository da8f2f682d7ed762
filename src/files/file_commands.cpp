#include "files/file_commands.h"

#include "core/report_error.h"
#include "core/whole_file.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "files/games_folder.h"
#include "files/inbox_state.h"
#include "files/mail_reader.h"
#include "files/received_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace zugpost {

QString allFilesFilter()
{
    return QCoreApplication::translate("Files", "All") + QStringLiteral(" (*.*)|*.*");
}

QString gameFileFilter()
{
    return QStringLiteral("Zugpost (*.zgp)|*.zgp|") + allFilesFilter();
}

QString openFileFilter()
{
    return QCoreApplication::translate("Files", "Zugpost games and mail") +
           QStringLiteral(" (*.zgp *.eml *.mbox *.txt)|*.zgp;*.eml;*.mbox;*.txt|") +
           gameFileFilter();
}
const QString kGameFileExtension = QStringLiteral("zgp");

void openGame(Context& cx)
{
    if (!askToSaveFirst(cx))
        return;
    // No extension is forced on a name typed here: saved mail has its own.
    const auto path =
        cx.shell.openFileDialog({openFileFilter(), QString(), QString(), gamesFolder(cx.shell)});
    if (path && !path->isEmpty())
        loadGame(cx, *path);
}

namespace {

// Opens a game that arrived by mail as Open opens a saved mail. One that goes on from a saved
// game is written into it; a new one is saved into the games folder under its title; one that
// is older, differs or is damaged is only opened, as the user wished. Then it is no arrival any
// more, unless it could not be stored.
void openArrival(Context& cx, const QString& path)
{
    const QString folder = gamesFolder(cx.shell);
    const std::optional<ReceivedGameReading> arrived = readArrival(path);
    const bool newGame = arrived && arrived->reading.problems.isEmpty() &&
                         findSavedGames(folder, fileSafeText(arrived->record.title)).isEmpty();
    const OpenOutcome outcome = loadGame(cx, path);
    if (outcome == OpenOutcome::Failed)
        return;
    bool stored = true;
    if (outcome == OpenOutcome::Opened && !cx.game.gamePath.isEmpty() && cx.game.gameModified)
        stored = saveGame(cx, cx.game.gamePath);
    else if (outcome == OpenOutcome::Opened && cx.game.gamePath.isEmpty() && newGame)
        stored = ensureTitle(cx) && saveGame(cx, newGameFilePath(folder, cx.game.record.title));
    if (stored)
        QFile::remove(path);
}

} // namespace

void showGames(Context& cx)
{
    const std::optional<QString> chosen = cx.shell.chooseGame(
        listInbox(gamesFolder(cx.shell), cx.game.mailSetup.userAddress, cx.shell.now()));
    if (!chosen || chosen->isEmpty() || !askToSaveFirst(cx))
        return;
    if (isArrival(*chosen))
        openArrival(cx, *chosen);
    else
        loadGame(cx, *chosen);
}

void pasteGame(Context& cx)
{
    // The same limit as for a file, before the text is converted: more would only take long.
    const QString text = cx.shell.clipboardText();
    const QByteArray bytes = text.size() > kMaxGameFileSize ? QByteArray() : text.toUtf8();
    if (text.size() > kMaxGameFileSize || bytes.size() > kMaxGameFileSize) {
        reportError(cx.shell,
                    QCoreApplication::translate(
                        "Files", "The text on the clipboard was not opened: at more than %1 it "
                                 "is far too large for a game")
                        .arg(sizeText(kMaxGameFileSize)),
                    LoggedProcedure::Load);
        return;
    }
    if (!askToSaveFirst(cx))
        return;
    openGameText(cx, bytes);
}

SaveOutcome save(Context& cx)
{
    const QString& path = cx.game.gamePath;
    if (path.isEmpty())
        return saveAs(cx);
    // Another copy of Zugpost, or another program, may have written the file since: its
    // version is not lost without a question. A file that can no longer be read as a game file
    // (grown too large, say) has changed as well.
    const PlainFileReading onDisk = readPlainFile(path, kMaxGameFileSize);
    if (!onDisk.missing) {
        const FileStamp now = stampOf(onDisk.bytes, path);
        if (!onDisk.failure.isEmpty() || !now.sameBytes(cx.game.fileStamp)) {
            const MsgAnswer answer = cx.shell.messageBox(
                QCoreApplication::translate(
                    "Files", "The file \"%1\" has been changed by someone else since Zugpost "
                             "opened or saved this game (it is now dated %2). Saving would "
                             "overwrite that version.\n\nSave the game under another name "
                             "instead, or overwrite the file?")
                    .arg(path, now.modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
                MsgIcon::Question, MsgButtons::SaveAsOverwriteCancel);
            if (answer == MsgAnswer::SaveAs)
                return saveAs(cx);
            if (answer != MsgAnswer::Overwrite)
                return SaveOutcome::Cancelled;
        }
    }
    return saveGame(cx, path) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool ensureTitle(Context& cx)
{
    QString& title = cx.game.record.title;
    if (!title.trimmed().isEmpty())
        return true;
    const QString me = cx.game.mailSetup.userName.trimmed();
    const QString opponent = cx.game.record.mailOptions.mailTo.trimmed();
    const std::optional<QString> given = cx.shell.askTitle(
        QCoreApplication::translate("Files", "%1 vs %2")
            .arg(me.isEmpty() ? QCoreApplication::translate("Files", "Me") : me,
                 opponent.isEmpty() ? QCoreApplication::translate("Files", "my opponent")
                                    : opponent));
    if (!given || fileSafeText(*given).trimmed().isEmpty())
        return false;
    title = fileSafeText(*given).trimmed();
    cx.game.gameModified = true;
    return true;
}

namespace {

// What keeps Save As from replacing the file at `path`, as the end of a sentence that starts
// with the file's name; empty when nothing does. Only a game file, or an empty one, may be
// replaced: anything else (a saved mail, an mbox, a letter) would be lost for a copy of the
// game, and the game would be tied to a file outside the games folder.
QString whyNotReplaced(const QString& path)
{
    const PlainFileReading file = readPlainFile(path, kMaxGameFileSize);
    if (file.missing)
        return QString();
    if (!file.failure.isEmpty())
        return QCoreApplication::translate(
                   "Files", "cannot be looked at to see whether it is a game file (%1)")
            .arg(file.failure);
    if (file.bytes.isEmpty() || startsAsGameFile(file.bytes))
        return QString();
    if (looksLikeMbox(file.bytes))
        return QCoreApplication::translate("Files", "is a mail folder (mbox), not a game file");
    if (looksLikeMessage(file.bytes))
        return QCoreApplication::translate("Files", "is a saved mail, not a game file");
    if (readReceivedText(file.bytes).game)
        return QCoreApplication::translate(
            "Files", "is a letter or other text that holds a game, not a game file");
    return QCoreApplication::translate("Files", "is not a game file");
}

} // namespace

SaveOutcome saveAs(Context& cx)
{
    // A title given for this save belongs to it: a save that does not happen leaves the game
    // as it was.
    const QString title = cx.game.record.title;
    const bool modified = cx.game.gameModified;
    const SaveOutcome outcome = [&cx] {
        if (!ensureTitle(cx))
            return SaveOutcome::Cancelled;
        for (;;) {
            const auto path = cx.shell.saveFileDialog(
                {gameFileFilter(), kGameFileExtension,
                 proposedFileName(fileSafeText(cx.game.record.title)), gamesFolder(cx.shell)});
            if (!path || path->isEmpty())
                return SaveOutcome::Cancelled;
            const QString refusal = whyNotReplaced(*path);
            if (refusal.isEmpty())
                return saveGame(cx, *path) ? SaveOutcome::Saved : SaveOutcome::Failed;
            cx.shell.messageBox(QCoreApplication::translate(
                                    "Files", "The file \"%1\" %2. Save As replaces only game "
                                             "files: choose another name for the game.")
                                    .arg(*path, refusal),
                                MsgIcon::Exclamation, MsgButtons::Ok);
        }
    }();
    if (outcome != SaveOutcome::Saved) {
        cx.game.record.title = title;
        cx.game.gameModified = modified;
    }
    return outcome;
}

bool askToSaveChanges(Context& cx, const QString& question)
{
    if (!cx.game.gameModified)
        return true;
    switch (cx.shell.messageBox(question, MsgIcon::Question, MsgButtons::YesNoCancel)) {
    case MsgAnswer::Cancel:
        return false;
    case MsgAnswer::Yes:
        // Only a game that is now in its file may be let go: a save cancelled on the way (the
        // title, the file dialog) or failed stops the command.
        return save(cx) == SaveOutcome::Saved;
    default:
        return true;
    }
}

bool askToSaveFirst(Context& cx)
{
    const QString title = cx.game.record.title.trimmed();
    return askToSaveChanges(
        cx, title.isEmpty()
                ? QCoreApplication::translate("Files", "Do you wish to save first?")
                : QCoreApplication::translate("Files", "Save \"%1\" first?").arg(title));
}

bool saveOffered(const Game& game, const Screen& screen)
{
    return screen.menuSaveEnabled || game.record.halfMoveCount() > 0;
}

QString newGameFilePath(const QString& folder, const QString& title)
{
    QString name = proposedFileName(title);
    const QString extension = u'.' + kGameFileExtension;
    if (name.endsWith(extension, Qt::CaseInsensitive))
        name.chop(extension.size());
    if (name.isEmpty())
        name = QCoreApplication::translate("Files", "Game");
    QString path = folder + u'/' + name + extension;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1/%2 (%3)%4").arg(folder, name).arg(n).arg(extension);
    return path;
}

QString proposedFileName(const QString& title)
{
    QString name = title;
    for (QChar& c : name) {
        if (c == u'/')
            c = u'-';
        else if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    name = name.trimmed();
    while (name.endsWith(u'.'))
        name.chop(1);
    const QString extension = u'.' + kGameFileExtension;
    if (name.contains(u'.') && !name.endsWith(extension, Qt::CaseInsensitive))
        name += extension;
    return name;
}

} // namespace zugpost
