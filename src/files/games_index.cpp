#include "files/games_index.h"

#include "core/whole_file.h"
#include "files/game_format.h"
#include "notation/time_control.h"
#include "settings/settings_file.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zugpost {

namespace {

// A listing reads a file whole: anything larger is no game of ours.
constexpr qint64 kMaxListedFileSize = 4 * 1024 * 1024;
// Far more than the facts of a hundred thousand games.
constexpr qint64 kMaxCacheSize = 64 * 1024 * 1024;
// A time within this of a check may be a time stamp that a file system stores coarsely (two
// seconds on FAT), so that a later change in the same tick would not show: such a file, or
// folder, is read again at the next check.
constexpr qint64 kCoarseTimeMs = 2000;

// A cache of another layout counts as none.
const QByteArray kCacheMarker = QByteArrayLiteral("zugpost games index 2\n");

qint64 nanoseconds(const timespec& t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

StatStamp statStampOf(const struct stat& s)
{
    return {qint64(s.st_size), nanoseconds(s.st_mtim), nanoseconds(s.st_ctim), quint64(s.st_ino)};
}

bool isGameFileName(const char* name)
{
    const size_t length = strlen(name);
    return name[0] != '.' && length > 4 && strcasecmp(name + length - 4, ".zgp") == 0;
}

// The files of the folder `folderFd` by their names, none where one cannot be looked at. A
// large folder is looked at by a few threads at once: each look waits on the file system.
std::vector<std::optional<struct stat>> statsOf(int folderFd, const std::vector<std::string>& names)
{
    std::vector<std::optional<struct stat>> stats(names.size());
    const auto look = [&](size_t from, size_t to) {
        struct stat s;
        for (size_t i = from; i < to; ++i)
            if (fstatat(folderFd, names[i].c_str(), &s, 0) == 0)
                stats[i] = s;
    };
    constexpr size_t kNamesAThread = 2000;
    const size_t threads = std::min<size_t>(4, names.size() / kNamesAThread + 1);
    std::vector<std::thread> helpers;
    const size_t slice = (names.size() + threads - 1) / threads;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(look, t * slice, std::min(names.size(), (t + 1) * slice));
    look(0, std::min(names.size(), slice));
    for (std::thread& helper : helpers)
        helper.join();
    return stats;
}

bool recentTo(qint64 timeNs, qint64 checkedAtMs)
{
    return timeNs / 1000000 >= checkedAtMs - kCoarseTimeMs;
}

// Reads the game file at `path` into `entry`, whose stamp is taken before the reading, so that a
// change made during it shows at the next check; its record when it holds a game.
std::optional<GameRecord> readInto(const QString& path, const StatStamp& stamp, IndexedFile& entry)
{
    entry.stamp = stamp;
    entry.holdsGame = false;
    entry.facts = GameFacts();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    GameRecord record;
    if (!readGameFile(file.read(kMaxListedFileSize + 1), record).valid)
        return std::nullopt;
    entry.holdsGame = true;
    entry.facts = factsOf(record);
    return record;
}

QDataStream& operator<<(QDataStream& out, const StatStamp& s)
{
    return out << s.size << s.modified << s.changed << s.inode;
}

QDataStream& operator>>(QDataStream& in, StatStamp& s)
{
    return in >> s.size >> s.modified >> s.changed >> s.inode;
}

} // namespace

QString lastMoveText(const GameRecord& record)
{
    const int row = record.upperBound();
    if (row < 1)
        return QString();
    const bool black = record.moves[row].half[1].fromSquare != -1;
    return QStringLiteral("%1%2 %3").arg(QString::number(row),
                                         black ? QStringLiteral("...") : QStringLiteral("."),
                                         record.moves[row].half[black ? 1 : 0].notation.trimmed());
}

GameFacts factsOf(const GameRecord& record)
{
    const int n = record.halfMoveCount();
    return {record.title,
            record.mailOptions.mailTo,
            n,
            record.sidePlayed,
            lastMoveText(record),
            record.result ? scoreText(scoreOf(*record.result)) : QString(),
            record.timeControl,
            handOverTimes(record),
            n > 0 ? record.halfMove(n).madeAt : QDateTime()};
}

GamesIndex::GamesIndex(const QString& folder, const QString& cacheFile)
    : m_folder(folder), m_cacheFile(cacheFile)
{
    const PlainFileReading cache = readPlainFile(cacheFile, kMaxCacheSize);
    const QByteArray& bytes = cache.bytes;
    const qsizetype hashSize = QCryptographicHash::hashLength(QCryptographicHash::Md5);
    if (!bytes.startsWith(kCacheMarker) || bytes.size() < kCacheMarker.size() + hashSize)
        return;
    const QByteArray payload = bytes.mid(kCacheMarker.size() + hashSize);
    if (bytes.mid(kCacheMarker.size(), hashSize) !=
        QCryptographicHash::hash(payload, QCryptographicHash::Md5))
        return;
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_0);
    QString cachedFolder;
    quint32 count = 0;
    in >> cachedFolder >> m_folderStamp >> m_checkedAt >> count;
    QHash<QString, IndexedFile> files;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        IndexedFile f;
        quint8 side = 0, kind = 0, setBy = 0;
        qint32 halfMoves = 0;
        TimeControl& control = f.facts.timeControl;
        qint32 moves = 0, days = 0, leave = 0, setAt = 0;
        in >> f.name >> f.stamp >> f.holdsGame >> f.facts.title >> f.facts.opponent >> halfMoves >>
            side >> f.facts.lastMove >> f.facts.result >> kind >> moves >> days >> leave >> setAt >>
            setBy >> f.facts.handedOver >> f.facts.lastMoveMade;
        f.facts.halfMoves = halfMoves;
        f.facts.sidePlayed = side == 0 ? Side::White : Side::Black;
        control = {TimeControlKind(kind),
                   moves,
                   days,
                   leave,
                   setAt,
                   setBy == 0 ? Side::White : Side::Black};
        if (side > 1 || halfMoves < 0 || kind > quint8(TimeControlKind::MovesInDays) || setBy > 1 ||
            moves < 1 || days < 1 || leave < 0 || setAt < 0 ||
            f.facts.handedOver.size() != halfMoves)
            in.setStatus(QDataStream::ReadCorruptData);
        files.insert(f.name, f);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd() || cachedFolder != folder) {
        m_folderStamp = StatStamp();
        m_checkedAt = 0;
        return;
    }
    m_files = std::move(files);
}

bool GamesIndex::folderUnchanged() const
{
    struct stat s;
    if (!m_checkedInThisRun || stat(QFile::encodeName(m_folder).constData(), &s) != 0)
        return false;
    const StatStamp now = statStampOf(s);
    return now == m_folderStamp && !recentTo(now.modified, m_checkedAt);
}

void GamesIndex::checkAll()
{
    const qint64 checkedAt = QDateTime::currentMSecsSinceEpoch();
    const QString prefix = m_folder + u'/';
    const quint32 check = ++m_checks;
    bool changed = m_checkedAt == 0; // nothing came from the cache
    bool namesChanged = false;
    qsizetype found = 0;
    StatStamp folderStamp;
    const int folderFd = m_folder.isEmpty() ? -1
                                            : open(QFile::encodeName(m_folder).constData(),
                                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(folderFd < 0 ? nullptr : fdopendir(folderFd), closedir);
    if (folderFd >= 0 && !dir)
        close(folderFd);
    struct stat s;
    std::vector<std::string> names;
    if (dir && fstat(folderFd, &s) == 0) {
        // Taken before the names are read, so that a file added meanwhile shows next time.
        folderStamp = statStampOf(s);
        while (const dirent* e = readdir(dir.get()))
            if (isGameFileName(e->d_name))
                names.emplace_back(e->d_name);
    }
    const std::vector<std::optional<struct stat>> stats = statsOf(folderFd, names);
    for (size_t i = 0; i < names.size(); ++i) {
        if (!stats[i] || !S_ISREG(stats[i]->st_mode) || stats[i]->st_size > kMaxListedFileSize)
            continue;
        const QString name = QFile::decodeName(names[i].c_str());
        const StatStamp stamp = statStampOf(*stats[i]);
        auto known = m_files.find(name);
        if (known == m_files.end()) {
            known = m_files.insert(name, IndexedFile{name, StatStamp(), false, GameFacts(), 0});
            namesChanged = true;
        } else if (known->check == check) {
            continue; // a name the folder gave twice
        }
        known->check = check;
        ++found;
        if (known->stamp != stamp || recentTo(stamp.modified, m_checkedAt)) {
            // Stored even when it read the same, so that the cache's time of the check moves
            // on and the next run reads no file again for a time stamp that was too recent.
            const bool held = known->holdsGame;
            readInto(prefix + name, stamp, *known);
            namesChanged = namesChanged || held != known->holdsGame;
            changed = true;
        }
    }
    if (found != m_files.size()) {
        m_files.removeIf([check](const auto& f) { return f.value().check != check; });
        namesChanged = true;
    }
    if (namesChanged)
        m_listed.clear();
    changed = changed || namesChanged || folderStamp != m_folderStamp;
    m_folderStamp = folderStamp;
    m_checkedAt = checkedAt;
    m_checkedInThisRun = true;
    if (changed)
        store();
}

QList<const IndexedFile*> GamesIndex::files()
{
    checkAll();
    if (m_listed.isEmpty()) {
        for (const IndexedFile& f : std::as_const(m_files))
            if (f.holdsGame)
                m_listed << &f;
        std::sort(m_listed.begin(), m_listed.end(), [](const IndexedFile* a, const IndexedFile* b) {
            return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
        });
    }
    return m_listed;
}

QList<SavedGame> GamesIndex::gamesTitled(const QString& title)
{
    if (!folderUnchanged())
        checkAll();
    QStringList names;
    for (const IndexedFile& f : std::as_const(m_files))
        if (f.holdsGame && f.facts.title == title)
            names << f.name;
    names.sort(Qt::CaseInsensitive);
    QList<SavedGame> found;
    bool changed = false;
    for (const QString& name : names) {
        // The file itself says what it holds now, whatever the index last saw.
        const QString path = m_folder + u'/' + name;
        struct stat s;
        IndexedFile& entry = m_files[name];
        if (stat(QFile::encodeName(path).constData(), &s) != 0 || !S_ISREG(s.st_mode) ||
            s.st_size > kMaxListedFileSize) {
            m_files.remove(name);
            m_listed.clear();
            changed = true;
            continue;
        }
        const IndexedFile before = entry;
        std::optional<GameRecord> record = readInto(path, statStampOf(s), entry);
        if (!entry.holdsGame)
            m_listed.clear();
        changed = changed || before.stamp != entry.stamp || !entry.holdsGame ||
                  !(before.facts == entry.facts);
        if (record && record->title == title)
            found.append({path, std::move(*record)});
    }
    if (changed)
        store();
    return found;
}

void GamesIndex::store()
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << m_folder << m_folderStamp << m_checkedAt << quint32(m_files.size());
    for (const IndexedFile& f : std::as_const(m_files)) {
        const TimeControl& control = f.facts.timeControl;
        out << f.name << f.stamp << f.holdsGame << f.facts.title << f.facts.opponent
            << qint32(f.facts.halfMoves) << quint8(f.facts.sidePlayed == Side::White ? 0 : 1)
            << f.facts.lastMove << f.facts.result << quint8(control.kind) << qint32(control.moves)
            << qint32(control.days) << qint32(control.leaveDays) << qint32(control.setAtHalfMove)
            << quint8(control.setBy == Side::White ? 0 : 1) << f.facts.handedOver
            << f.facts.lastMoveMade;
    }
    // The hash tells a damaged cache, which is then rebuilt; it guards against nobody.
    QDir().mkpath(QFileInfo(m_cacheFile).absolutePath());
    writeWholeFile(m_cacheFile, kCacheMarker +
                                    QCryptographicHash::hash(payload, QCryptographicHash::Md5) +
                                    payload); // a refusal costs the next run a rebuild only
}

QString gamesIndexPath()
{
    return QFileInfo(settingsFilePath()).absolutePath() + QStringLiteral("/games.index");
}

GamesIndex& gamesIndexOf(const QString& folder)
{
    // One a folder and cache file: a test's scratch settings are a cache file of their own.
    static QHash<QString, std::shared_ptr<GamesIndex>> indexes;
    const QString cacheFile = gamesIndexPath();
    std::shared_ptr<GamesIndex>& index = indexes[cacheFile + u'\n' + folder];
    if (!index)
        index = std::make_shared<GamesIndex>(folder, cacheFile);
    return *index;
}

} // namespace zugpost
