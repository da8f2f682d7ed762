#include "files/file_commands.h"

#include "files/game_file.h"
#include "files/game_format.h"
#include "files/new_game.h"

namespace zugpost {

const QString kGameFileFilter = QStringLiteral("Zugpost (*.zgp)|*.zgp|All (*.*)|*.*");
const QString kGameFileExtension = QStringLiteral("zgp");

void openGame(Context& cx)
{
    if (!SaveFirstPrompt(cx))
        return;
    const auto path = cx.shell.openFileDialog({kGameFileFilter, kGameFileExtension, QString()});
    if (path && !path->isEmpty())
        LoadGame(cx, *path);
}

SaveOutcome save(Context& cx)
{
    if (cx.game.gamePath.isEmpty())
        return saveAs(cx);
    return SaveGame(cx, cx.game.gamePath) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

SaveOutcome saveAs(Context& cx)
{
    const auto path = cx.shell.saveFileDialog(
        {kGameFileFilter, kGameFileExtension, proposedFileName(fileSafeText(cx.screen.title))});
    if (!path || path->isEmpty())
        return SaveOutcome::Cancelled;
    return SaveGame(cx, *path) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

SaveOutcome saveBeforeLeaving(Context& cx)
{
    return cx.game.gamePath.isEmpty() ? saveAs(cx) : save(cx);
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
