#include "files/game_file.h"

#include "app/report_error.h"

#include <QFileInfo>
#include <QSaveFile>

namespace zugpost {

namespace {

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

QString halfMoveLine(const HalfMove& h)
{
    return QStringList{QString::number(h.fromSquare), QString::number(h.toSquare),
                       quoted(h.piece),  quoted(h.captured),
                       quoted(h.promotion), quoted(h.notation)}
        .join(u',');
}

QString mailOptionsLine(const Game& g)
{
    return QStringList{QString::number(g.mailMethod),      quoted(g.mailTo),
                       quoted(g.mailFile),                 QString::number(g.launchAfterSend),
                       quoted(g.launchApp),                QString::number(g.includeMoveList),
                       QString::number(g.includeBoard),    QString::number(g.includeData),
                       QString::number(g.notationStyle)}
        .join(u',');
}

} // namespace

QByteArray gameFileText(const Game& game, const QString& title)
{
    QStringList lines;
    lines << quoted(QStringLiteral("zugpost file starts here:")) << quoted(title)
          << QString::number(game.boardFlipped) << QString::number(game.upperBound());
    for (int i = 1; i <= game.upperBound(); ++i)
        lines << halfMoveLine(game.moves[i].half[0]) << halfMoveLine(game.moves[i].half[1]);
    lines << mailOptionsLine(game) << quoted(QStringLiteral("zugpost file ends here:"));
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

void SaveGame(Context& cx, const QString& path)
{
    cx.screen.busy = true;
    cx.game.gamePath = path;
    cx.screen.caption = QStringLiteral("Zugpost (") + QFileInfo(path).fileName() + u')';
    cx.screen.menuSaveEnabled = true;

    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written)
        written = file.write(gameFileText(cx.game, cx.screen.title)) >= 0 && file.commit();
    if (written)
        cx.game.gameModified = kFalse;
    else
        ReportError(cx.shell, file.errorString(), QStringLiteral("SaveGame"));
    cx.screen.busy = false;
}

} // namespace zugpost
