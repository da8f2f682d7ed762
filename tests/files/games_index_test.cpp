#include "files/game_format.h"
#include "files/games_folder.h"
#include "files/games_index.h"
#include "scratch.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>

using namespace zugpost;
using namespace zugpost::test;

namespace zugpost {

void PrintTo(const GameFacts& f, std::ostream* os)
{
    *os << '{' << f.title.toStdString() << ", " << f.opponent.toStdString() << ", " << f.halfMoves
        << ", " << (f.sidePlayed == Side::White ? "White" : "Black") << ", "
        << f.lastMove.toStdString() << '}';
}

} // namespace zugpost

namespace {

// A game of `halfMoves` half-moves: the knights go out and back.
GameRecord gameOf(const QString& title, int halfMoves, Side side = Side::White)
{
    const HalfMove out[] = {halfMove(62, 45, "N", "", "False", "Nf3"),
                            halfMove(6, 21, "n", "", "False", "Nf6")};
    const HalfMove back[] = {halfMove(45, 62, "N", "", "False", "Ng1"),
                             halfMove(21, 6, "n", "", "False", "Ng8")};
    GameRecord r;
    r.title = title;
    r.sidePlayed = side;
    r.mailOptions.mailTo = QStringLiteral("peter@example.net");
    for (int n = 0; n < halfMoves; ++n) {
        if (n % 2 == 0)
            r.moves.append(MoveRow{{out[0], halfMove(-1, 0, "", "", "False", "")}});
        r.moves.last().half[n % 2] = (n / 2) % 2 == 0 ? out[n % 2] : back[n % 2];
    }
    return r;
}

void setModified(const QString& path, time_t when)
{
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = when;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// What the index should say: every game file of the folder read now, by name.
QList<std::pair<QString, GameFacts>> whatTheFilesSay(const QString& folder)
{
    QList<std::pair<QString, GameFacts>> games;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.zgp")}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        GameRecord r;
        if (readGameFile(readFile(folder + u'/' + name), r).valid)
            games.append({name, factsOf(r)});
    }
    return games;
}

QList<std::pair<QString, GameFacts>> listed(GamesIndex& index)
{
    QList<std::pair<QString, GameFacts>> games;
    for (const IndexedFile* f : index.files())
        games.append({f->name, f->facts});
    return games;
}

class GamesIndexTest : public LogicTest {
public: // for the tables' changes
    void SetUp() override
    {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        save("Anna.zgp", gameOf("Anna", 3));
        // Finished, timed and dated: what the clocks read comes from the cache as well.
        GameRecord bert = gameOf("Bert", 20, Side::Black);
        bert.result = GameResult{Ending::Resignation, Side::White, 20};
        bert.timeControl = {TimeControlKind::MovesInDays, 10, 50, 5, 0, Side::White};
        bert.halfMove(19).arrivedAt = QDateTime(QDate(2026, 11, 30), QTime(8, 0), Qt::UTC);
        bert.halfMove(20).madeAt = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
        save("Bert.zgp", bert);
        save("notes.txt", "not a game");
        save("broken.zgp", "\"zugpost\"\n");
        setModified(folder, past);
    }

    // Writes a file as another program may: in place, not through a new file, and dated an
    // hour back, so that only its size and the time of its inode tell that it changed.
    void save(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(0);
        file.write(bytes);
        file.close();
        setModified(file.fileName(), past);
    }
    void save(const QString& name, const GameRecord& r) { save(name, gameFileText(r)); }

    // Far enough back that no check takes it for a time a coarse clock may give twice.
    const time_t past = time(nullptr) - 3600;
    const QString folder = scratch.path("games");
    const QString cache = scratch.path("games.index");
};

// Each change to the folder, seen by the index of this run and by that of the next run,
// which starts from the cache file: both list what the files say.
TEST_F(GamesIndexTest, ListsWhatTheFilesSayAfterEachChange)
{
    const struct {
        const char* what;
        std::function<void(GamesIndexTest&)> change;
    } rows[] = {
        {"nothing", [](GamesIndexTest&) {}},
        {"a game added", [](GamesIndexTest& t) { t.save("Carl.zgp", gameOf("Carl", 1)); }},
        {"a move added", [](GamesIndexTest& t) { t.save("Anna.zgp", gameOf("Anna", 4)); }},
        {"changed in place, same size and time",
         [](GamesIndexTest& t) {
             const QByteArray before = readFile(t.folder + "/Anna.zgp");
             const QByteArray after = gameFileText(gameOf("Anne", 3));
             ASSERT_EQ(before.size(), after.size());
             t.save("Anna.zgp", after);
         }},
        {"removed", [](GamesIndexTest& t) { QFile::remove(t.folder + "/Bert.zgp"); }},
        {"renamed",
         [](GamesIndexTest& t) {
             QFile::rename(t.folder + "/Bert.zgp", t.folder + "/Bertram.zgp");
         }},
        {"renamed away from .zgp",
         [](GamesIndexTest& t) {
             QFile::rename(t.folder + "/Bert.zgp", t.folder + "/Bert.zgp.old");
         }},
        {"a game damaged", [](GamesIndexTest& t) { t.save("Bert.zgp", "\"zugpost\"\n"); }},
        {"a damaged file mended",
         [](GamesIndexTest& t) { t.save("broken.zgp", gameOf("Dora", 2)); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp(); // the folder as it was
        QFile::remove(cache);
        GamesIndex index(folder, cache);
        ASSERT_EQ(listed(index), whatTheFilesSay(folder));
        ASSERT_TRUE(QFile::exists(cache));
        GamesIndex other(folder, cache); // another copy, running from the cache
        ASSERT_EQ(listed(other), whatTheFilesSay(folder));
        row.change(*this);
        EXPECT_EQ(listed(index), whatTheFilesSay(folder));
        EXPECT_EQ(listed(other), whatTheFilesSay(folder));
        GamesIndex next(folder, cache);
        EXPECT_EQ(listed(next), whatTheFilesSay(folder));
    }
}

// A cache that is damaged, cut short, missing, of another folder or of a folder that has
// since changed is never taken over the files; the check writes a whole one again.
TEST_F(GamesIndexTest, ACacheThatCannotBeTrustedIsRebuilt)
{
    const struct {
        const char* what;
        std::function<void(QByteArray&)> damage;
    } rows[] = {
        {"missing", [](QByteArray& bytes) { bytes.clear(); }},
        {"a title changed",
         [](QByteArray& bytes) {
             // The second "Bert" is the game's title, the first its file's name.
             const QByteArray bert("\0B\0e\0r\0t", 8);
             bytes.replace(bytes.lastIndexOf(bert), bert.size(), QByteArray("\0B\0o\0r\0t", 8));
         }},
        {"cut short", [](QByteArray& bytes) { bytes.chop(bytes.size() / 3); }},
        {"a byte changed", [](QByteArray& bytes) { bytes[bytes.size() / 2] ^= 0x20; }},
        {"not a cache", [](QByteArray& bytes) { bytes = "[files]\ngamesFolder=/tmp\n"; }},
        {"garbage after a good start", [](QByteArray& bytes) { bytes += "zzzz"; }},
    };
    GamesIndex(folder, cache).files();
    const QByteArray good = readFile(cache);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QByteArray bytes = good;
        row.damage(bytes);
        if (bytes.isEmpty())
            QFile::remove(cache);
        else
            writeFile(cache, bytes);
        save("Anna.zgp", gameOf("Anna", 5)); // and the folder changed meanwhile
        GamesIndex index(folder, cache);
        EXPECT_EQ(listed(index), whatTheFilesSay(folder));
        GamesIndex next(folder, cache);
        EXPECT_EQ(listed(next), whatTheFilesSay(folder));
        save("Anna.zgp", gameOf("Anna", 3));
    }

    // The cache of another games folder tells nothing of this one.
    const QString other = scratch.path("other");
    QDir().mkpath(other);
    GamesIndex(other, cache).files();
    GamesIndex mine(folder, cache);
    EXPECT_EQ(listed(mine), whatTheFilesSay(folder));
}

// Two copies that check the folder at once, while it changes, each replace the cache whole:
// whichever wrote last, the next run lists what the files say.
TEST_F(GamesIndexTest, TwoCopiesCheckingAtOnceLeaveAWholeCache)
{
    std::atomic<bool> done{false};
    const auto copy = [&] {
        GamesIndex index(folder, cache);
        while (!done)
            index.files();
    };
    std::thread one(copy), two(copy);
    for (int i = 0; i < 40; ++i) {
        save(QStringLiteral("Game %1.zgp").arg(i), gameOf(QStringLiteral("Game %1").arg(i), i));
        if (i % 3 == 0)
            QFile::remove(QStringLiteral("%1/Game %2.zgp").arg(folder).arg(i / 2));
    }
    done = true;
    one.join();
    two.join();
    GamesIndex next(folder, cache);
    EXPECT_EQ(listed(next), whatTheFilesSay(folder));
    EXPECT_EQ(QDir(scratch.path(QString())).entryList({"games.index*"}, QDir::Files),
              QStringList{"games.index"}); // no temporary file left behind
}

// The same-title lookup reads the games it finds, so that a file changed behind the index's
// back gives what it holds now; a file that took the title is found, one that left it is not.
TEST_F(GamesIndexTest, SameTitleLookupReadsTheFilesItFinds)
{
    GamesIndex index(folder, cache);
    save("Anna 2.zgp", gameOf("Anna", 1));
    setModified(folder, past);
    ASSERT_EQ(index.gamesTitled("Anna").size(), 2);

    save("Anna.zgp", gameOf("Anna", 7)); // behind the index's back, the folder unchanged
    const QList<SavedGame> found = index.gamesTitled("Anna");
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].path, folder + "/Anna 2.zgp");
    EXPECT_EQ(found[1].path, folder + "/Anna.zgp");
    EXPECT_EQ(found[1].record, gameOf("Anna", 7));

    save("Anna 2.zgp", gameOf("Otto", 1));
    save("Bert.zgp", gameOf("Anna", 2));
    setModified(folder, time(nullptr)); // as a save through a new file leaves it
    QStringList paths;
    for (const SavedGame& g : index.gamesTitled("Anna"))
        paths << g.path;
    EXPECT_EQ(paths, QStringList({folder + "/Anna.zgp", folder + "/Bert.zgp"}));

    QFile::rename(folder + "/Bert.zgp", folder + "/Bertram.zgp");
    ASSERT_EQ(index.gamesTitled("Anna").size(), 2);
    EXPECT_EQ(index.gamesTitled("Anna")[1].path, folder + "/Bertram.zgp");
    EXPECT_TRUE(findSavedGames(folder, "  ").isEmpty());
}

} // namespace
