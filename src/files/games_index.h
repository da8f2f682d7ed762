#pragma once

#include "core/game_record.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

namespace zugpost {

// What the Games window shows of a game, but for its file's time: what the index keeps.
struct GameFacts {
    QString title; // the record's own, empty where it has none
    QString opponent;
    int halfMoves = 0;
    Side sidePlayed = Side::White;
    QString lastMove; // "23... Qxd4"
    QString result;   // "1-0", "0-1", "1/2-1/2"; empty while the game goes on
    // What the clocks are counted from: the control, when each half-move passed to the
    // opponent (see handOverTimes), and when the last one was made.
    TimeControl timeControl;
    QVector<QDateTime> handedOver;
    QDateTime lastMoveMade;

    bool operator==(const GameFacts& o) const
    {
        return title == o.title && opponent == o.opponent && halfMoves == o.halfMoves &&
               sidePlayed == o.sidePlayed && lastMove == o.lastMove && result == o.result &&
               timeControl == o.timeControl && handedOver == o.handedOver &&
               lastMoveMade == o.lastMoveMade;
    }
};
GameFacts factsOf(const GameRecord& record);

// The last half-move with its number, as the Games window says it: "23... Qxd4", "24. e5";
// empty before the first.
QString lastMoveText(const GameRecord& record);

// How a file stood when it was read: a change of any of these is a change of the file.
struct StatStamp {
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;  // of the inode, which no program sets back
    quint64 inode = 0;

    bool operator==(const StatStamp& o) const
    {
        return size == o.size && modified == o.modified && changed == o.changed && inode == o.inode;
    }
    bool operator!=(const StatStamp& o) const { return !(*this == o); }
};

// One game file of the folder as it was last read; a file that holds no game is kept too, so
// that it is not read again until it changes.
struct IndexedFile {
    QString name; // in the folder
    StatStamp stamp;
    bool holdsGame = false;
    GameFacts facts;
    quint32 check = 0; // the last check in this run that found the file
};

// A game file of the folder with its record, read just now.
struct SavedGame {
    QString path;
    GameRecord record;
};

// The index of a games folder: per game file its stamp and facts, kept between runs in a cache
// file. The files always win: a file whose stamp changed is read again, one that went is
// dropped, and a cache that is damaged, missing or of another folder counts as empty.
class GamesIndex {
public:
    GamesIndex(const QString& folder, const QString& cacheFile);

    // Every game file of the folder (*.zgp, not hidden, at most a listing's size), by name,
    // checked against the files now; valid until the index is used again. The cache file is
    // rewritten when anything changed.
    QList<const IndexedFile*> files();

    // The game files whose record is titled `title`, read now. Which files hold that title is
    // taken from this run's index while the folder gained, lost or renamed no file since it
    // was last checked whole; otherwise, and at the first use in a run, every file is checked.
    QList<SavedGame> gamesTitled(const QString& title);

private:
    void checkAll();
    bool folderUnchanged() const;
    void store();

    QString m_folder;
    QString m_cacheFile;
    QHash<QString, IndexedFile> m_files; // by name
    QList<const IndexedFile*> m_listed;  // the games of m_files by name; empty when to be made
    quint32 m_checks = 0;
    StatStamp m_folderStamp; // as the last whole check found it
    qint64 m_checkedAt = 0;  // when it began, milliseconds since the epoch
    bool m_checkedInThisRun = false;
};

// This run's index of `folder`, its cache file beside the settings file (zugpost/games.index);
// for the program's own thread only.
GamesIndex& gamesIndexOf(const QString& folder);
QString gamesIndexPath();

} // namespace zugpost
