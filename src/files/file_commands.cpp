#include "files/file_commands.h"

#include "files/game_file.h"
#include "files/game_format.h"
#include "files/games_folder.h"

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

void showGames(Context& cx)
{
    const std::optional<QString> chosen = cx.shell.chooseGame(listGames(gamesFolder(cx.shell)));
    if (!chosen || chosen->isEmpty() || !askToSaveFirst(cx))
        return;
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
