#include "files/file_commands.h"

#include "core/whole_file.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "files/games_folder.h"
#include "files/inbox_state.h"
#include "files/received_text.h"

#include <QFile>
#include <QFileInfo>

namespace zugpost {

const QString kGameFileFilter = QStringLiteral("Zugpost (*.zgp)|*.zgp|All (*.*)|*.*");
const QString kOpenFileFilter =
    QStringLiteral("Zugpost games and mail (*.zgp *.eml *.mbox *.txt)|*.zgp;*.eml;*.mbox;*.txt|") +
    kGameFileFilter;
const QString kGameFileExtension = QStringLiteral("zgp");

void openGame(Context& cx)
{
    if (!askToSaveFirst(cx))
        return;
    // No extension is forced on a name typed here: saved mail has its own.
    const auto path =
        cx.shell.openFileDialog({kOpenFileFilter, QString(), QString(), gamesFolder(cx.shell)});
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
    const std::optional<QString> chosen =
        cx.shell.chooseGame(listInbox(gamesFolder(cx.shell), cx.game.mailSetup.userAddress));
    if (!chosen || chosen->isEmpty() || !askToSaveFirst(cx))
        return;
    if (isArrival(*chosen))
        openArrival(cx, *chosen);
    else
        loadGame(cx, *chosen);
}

void pasteGame(Context& cx)
{
    if (!askToSaveFirst(cx))
        return;
    openGameText(cx, cx.shell.clipboardText().toUtf8());
}

SaveOutcome save(Context& cx)
{
    if (cx.game.gamePath.isEmpty())
        return saveAs(cx);
    return saveGame(cx, cx.game.gamePath) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool ensureTitle(Context& cx)
{
    QString& title = cx.game.record.title;
    if (!title.trimmed().isEmpty())
        return true;
    const QString me = cx.game.mailSetup.userName.trimmed();
    const QString opponent = cx.game.record.mailOptions.mailTo.trimmed();
    const std::optional<QString> given =
        cx.shell.askTitle(QStringLiteral("%1 vs %2")
                              .arg(me.isEmpty() ? QStringLiteral("Me") : me,
                                   opponent.isEmpty() ? QStringLiteral("my opponent") : opponent));
    if (!given || fileSafeText(*given).trimmed().isEmpty())
        return false;
    title = fileSafeText(*given).trimmed();
    cx.game.gameModified = true;
    return true;
}

SaveOutcome saveAs(Context& cx)
{
    if (!ensureTitle(cx))
        return SaveOutcome::Cancelled;
    const auto path = cx.shell.saveFileDialog({kGameFileFilter, kGameFileExtension,
                                               proposedFileName(fileSafeText(cx.game.record.title)),
                                               gamesFolder(cx.shell)});
    if (!path || path->isEmpty())
        return SaveOutcome::Cancelled;
    return saveGame(cx, *path) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool askToSaveChanges(Context& cx, const QString& question)
{
    if (!cx.game.gameModified)
        return true;
    switch (cx.shell.messageBox(question, MsgIcon::Question, MsgButtons::YesNoCancel)) {
    case MsgAnswer::Cancel:
        return false;
    case MsgAnswer::Yes:
        // A cancelled Save As goes on; a failed save stops, or the game would be lost.
        return save(cx) != SaveOutcome::Failed;
    default:
        return true;
    }
}

bool askToSaveFirst(Context& cx)
{
    const QString title = cx.game.record.title.trimmed();
    return askToSaveChanges(cx, title.isEmpty() ? QStringLiteral("Do you wish to save first?")
                                                : QStringLiteral("Save \"%1\" first?").arg(title));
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
        name = QStringLiteral("Game");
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
