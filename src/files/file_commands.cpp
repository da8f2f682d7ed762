#include "files/file_commands.h"

#include "files/game_file.h"

namespace zugpost {

const QString kGameFileFilter = QStringLiteral("Zugpost (*.zgp)|*.zgp|All (*.*)|*.*");
const QString kGameFileExtension = QStringLiteral("zgp");

void menu_fo_Click(Context&)
{
}

void menu_fs_Click(Context& cx)
{
    SaveGame(cx, cx.game.gamePath);
}

void menu_fa_Click(Context& cx)
{
    const auto path =
        cx.shell.saveFileDialog({kGameFileFilter, kGameFileExtension, cx.screen.title});
    if (path)
        SaveGame(cx, *path);
}

} // namespace zugpost
