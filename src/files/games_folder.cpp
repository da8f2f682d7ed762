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

// The game files of a folder that can be read, each with its record.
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
        GameRecord record;
        if (readGameFile(file.readAll(), record).valid && !visit(info, record))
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
    forEachGameFile(folder, [&games](const QFileInfo& info, const GameRecord& record) {
        GameSummary g;
        g.path = info.filePath();
        g.title = record.title.isEmpty() ? info.completeBaseName() : record.title;
        g.opponent = record.mailOptions.mailTo;
        g.halfMoves = record.halfMoveCount();
        // The side to move is the one that has made fewer moves.
        const Side toMove = g.halfMoves % 2 == 0 ? Side::White : Side::Black;
        g.yourMove = toMove == record.sidePlayed;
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

QList<SavedGame> findSavedGames(const QString& folder, const QString& title)
{
    QList<SavedGame> found;
    if (title.trimmed().isEmpty())
        return found;
    forEachGameFile(folder, [&](const QFileInfo& info, const GameRecord& record) {
        if (record.title == title)
            found.append({info.filePath(), record});
        return true;
    });
    return found;
}

HalfMoveComparison compareHalfMoves(const QVector<MoveRow>& later, const QVector<MoveRow>& earlier)
{
    const auto halfMoves = [](const QVector<MoveRow>& moves) {
        QVector<const HalfMove*> list;
        for (int i = 1; i < moves.size(); ++i)
            for (const HalfMove& h : moves[i].half)
                if (h.fromSquare != -1)
                    list << &h;
        return list;
    };
    const QVector<const HalfMove*> ours = halfMoves(earlier);
    const QVector<const HalfMove*> theirs = halfMoves(later);
    HalfMoveComparison c;
    for (; c.agreed < ours.size() && c.agreed < theirs.size(); ++c.agreed) {
        const HalfMove& a = *ours[c.agreed];
        const HalfMove& b = *theirs[c.agreed];
        // The notation may differ (another style, a check mark): the move is what counts.
        if (a.fromSquare != b.fromSquare || a.toSquare != b.toSquare || a.piece != b.piece ||
            (a.promotion && b.promotion && a.promotion != b.promotion)) {
            c.conflict = QStringLiteral("This game differs from your saved copy from move %1 on.")
                             .arg(c.agreed / 2 + 1);
            return c;
        }
    }
    if (theirs.size() < ours.size()) {
        c.conflict =
            QStringLiteral("This game is older than your saved copy: %1 half-moves against %2.")
                .arg(theirs.size())
                .arg(ours.size());
        return c;
    }
    c.goesOn = true;
    return c;
}

SavedCopyMatch matchSavedCopy(const QString& folder, const GameRecord& game)
{
    SavedCopyMatch match;
    int closest = -1;
    for (SavedGame& saved : findSavedGames(folder, game.title)) {
        const HalfMoveComparison c = compareHalfMoves(game.moves, saved.record.moves);
        if (c.goesOn) {
            if (!match.copy || saved.record.halfMoveCount() > match.copy->record.halfMoveCount())
                match.copy = std::move(saved);
        } else if (c.agreed > closest) {
            closest = c.agreed;
            match.conflict = c.conflict;
        }
    }
    if (match.copy)
        match.conflict.clear();
    return match;
}

} // namespace zugpost
