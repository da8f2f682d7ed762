#include "files/games_folder.h"

#include "files/game_format.h"
#include "settings/mail_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace zugpost {

namespace {

// A listing reads every file whole: anything larger is no game of ours.
constexpr qint64 kMaxListedFileSize = 4 * 1024 * 1024;

int halfMovesOf(const QVector<MoveRow>& moves)
{
    const int rows = int(moves.size()) - 1;
    if (rows < 1)
        return 0;
    return 2 * rows - (moves[rows].half[1].fromSquare == -1 ? 1 : 0);
}

// The game files of a folder that can be read, each with its game and title.
template <typename Visit> void forEachGameFile(const QString& folder, Visit visit)
{
    if (folder.isEmpty())
        return;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.zgp")}, QDir::Files | QDir::Readable);
    for (const QFileInfo& info : files) {
        if (!info.isFile() || info.size() > kMaxListedFileSize)
            continue;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Game game;
        QString title;
        if (readGameFile(file.readAll(), game, title).valid && !visit(info, game, title))
            return;
    }
}

} // namespace

QString gamesFolder(Shell& shell)
{
    QString folder = readGamesFolderSetting(shell);
    if (folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        folder = (documents.isEmpty() ? QDir::homePath() : documents) + QStringLiteral("/Zugpost");
    }
    if (!QDir().mkpath(folder))
        return QString();
    return QDir::cleanPath(folder);
}

QList<GameSummary> listGames(const QString& folder)
{
    QList<GameSummary> games;
    forEachGameFile(folder,
                    [&games](const QFileInfo& info, const Game& game, const QString& title) {
                        GameSummary g;
                        g.path = info.filePath();
                        g.title = title.isEmpty() ? info.completeBaseName() : title;
                        g.opponent = game.mailOptions.mailTo;
                        g.halfMoves = halfMovesOf(game.moves);
                        // The side to move is the one that has made fewer moves; the user plays the
                        // board's side.
                        const Side toMove = g.halfMoves % 2 == 0 ? Side::White : Side::Black;
                        g.yourMove = toMove == game.sidePlayed;
                        g.lastChange = info.lastModified();
                        games << g;
                        return true;
                    });
    std::stable_sort(games.begin(), games.end(), [](const GameSummary& a, const GameSummary& b) {
        if (a.yourMove != b.yourMove)
            return a.yourMove;
        return a.lastChange > b.lastChange;
    });
    return games;
}

std::optional<SavedGame> findSavedGame(const QString& folder, const QString& title)
{
    std::optional<SavedGame> found;
    if (title.trimmed().isEmpty())
        return found;
    forEachGameFile(folder, [&](const QFileInfo& info, const Game& game, const QString& t) {
        if (t != title)
            return true;
        found = SavedGame{info.filePath(), game.moves};
        return false;
    });
    return found;
}

} // namespace zugpost
