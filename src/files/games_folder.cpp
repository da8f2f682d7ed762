/*
 * Turns the game files of one folder and the games that arrived into sorted lists for display, and
 * decides whether an arrival goes on from a saved game. summaryOf fills the entries, with clocks
 * worked out for the time the caller passes in. listInbox summarises the arrivals first, matching
 * them through matchSavedCopy and compareHalfMoves, then adds what listGames returns without the
 * saved games that an arrival replaces. An empty folder path stands for no folder: gamesFolder
 * returns it on failure, and the listing functions then find no saved games.
 */
#include "files/games_folder.h"

#include "core/whole_file.h"
#include "files/inbox_state.h"
#include "files/received_text.h"
#include "notation/endings.h"
#include "notation/time_control.h"
#include "settings/mail_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <numeric>

namespace zugpost {

namespace {

bool yourMove(const GameFacts& facts)
{
    // The side to move is the one that has made fewer moves.
    const Side toMove = facts.halfMoves % 2 == 0 ? Side::White : Side::Black;
    // With 3 half-moves made, White has two and Black one, so it is the user's move only if the
    // user plays Black.
    return toMove == facts.sidePlayed;
}

// A game as the list shows it, its clocks as of `now`.
GameSummary summaryOf(const QString& path, const GameFacts& facts, const QDateTime& changed,
                      const QDateTime& now)
{
    GameSummary g;
    g.path = path;
    g.title = facts.title.isEmpty() ? QFileInfo(path).completeBaseName() : facts.title;
    g.opponent = facts.opponent;
    g.halfMoves = facts.halfMoves;
    g.yourMove = yourMove(facts);
    g.lastChange = changed;
    g.lastMove = facts.lastMove;
    g.result = facts.result;
    const SideClock mine = sideClock(facts.timeControl, facts.handedOver, facts.sidePlayed, now);
    const SideClock theirs =
        sideClock(facts.timeControl, facts.handedOver, opponentOf(facts.sidePlayed), now);
    // The days stay unset when the clock is not known, so that an unknown time is not shown as
    // zero days.
    if (mine.known)
        g.yourDays = mine.usedDays;
    if (theirs.known)
        g.theirDays = theirs.usedDays;
    g.lastMoveMade = facts.lastMoveMade;
    // Only an unfinished game that waits for the user gets a deadline; the sorting in listGames
    // relies on this when it puts games with daysLeft first.
    if (facts.result.isEmpty() && mine.onMove && mine.daysLeft) {
        g.daysLeft = mine.daysLeft;
        g.deadline = mine.deadline;
    }
    return g;
}

// An arrival as the list shows it, judged against the saved games as they are now: `continued`
// gets the saved game it goes on from, whose place it takes.
std::optional<GameSummary> arrivalSummary(const QString& folder, const QString& ownAddress,
                                          const ArrivalFile& file, const QDateTime& now,
                                          QString* continued)
{
    const std::optional<ReceivedGameReading> r = readArrival(file.path);
    if (!r)
        return std::nullopt;
    GameRecord record = r->record;
    // A saved title has no double quotes or control characters, so the arrival's title is brought
    // to the same form before matchSavedCopy looks for it.
    record.title = fileSafeText(record.title);
    record.mailOptions.mailTo =
        settleRecipient(record.mailOptions.mailTo, ownAddress, r->received).recipient;
    // The moves of a damaged game may end early, and comparing them could wrongly report it as
    // older than the saved copy. It is therefore not matched at all and gets a warning below.
    const bool damaged = !r->reading.problems.isEmpty();
    const SavedCopyMatch match = damaged ? SavedCopyMatch() : matchSavedCopy(folder, record);
    // Dated and ended as opening it will do; a mail without a Date arrived when it was kept.
    dateTheArrival(record, r->received, match.copy ? &match.copy->record : nullptr, file.at);
    settleRecordedGame(record);
    // Taken only now, so that the summary shows the dates and the ending set by the two calls
    // above.
    GameSummary g = summaryOf(file.path, factsOf(record), file.at, now);
    g.from = r->received.fromName.isEmpty() ? r->received.from : r->received.fromName;
    if (damaged) {
        g.arrival = GameSummary::Arrival::Warning;
        g.warning = QCoreApplication::translate("Files", "This game is damaged. %1")
                        .arg(r->reading.problems.constFirst());
    } else if (match.copy) {
        g.arrival = GameSummary::Arrival::NewMove;
        *continued = match.copy->path;
    } else if (!match.conflict.isEmpty()) {
        g.arrival = GameSummary::Arrival::Warning;
        g.warning = match.conflict;
    } else {
        // Reached when no saved game has this title, which includes an arrival without a title.
        g.arrival = GameSummary::Arrival::NewGame;
    }
    return g;
}

QString ageText(const QDateTime& then, const QDateTime& now)
{
    // A time ahead of `now`, as from a clock that was set back, counts as zero minutes and reads
    // "just now".
    const qint64 minutes = qMax<qint64>(0, then.secsTo(now) / 60);
    if (minutes < 1)
        return QCoreApplication::translate("Files", "just now");
    if (minutes < 60)
        return QCoreApplication::translate("Files", "%1 min ago").arg(minutes);
    // Hours run up to 47, so the days below start at 2 and need no singular: 2879 minutes give "47
    // h ago", 2880 give "2 days ago".
    if (minutes < 48 * 60)
        return QCoreApplication::translate("Files", "%1 h ago").arg(minutes / 60);
    return QCoreApplication::translate("Files", "%1 days ago").arg(minutes / (24 * 60));
}

} // namespace

QString gamesFolder(Shell& shell)
{
    QString folder = readGamesFolderSetting(shell);
    // Only the tilde is cut, so the slash stays: "~/chess" becomes the home path plus "/chess". A
    // lone "~" is not absolute and leads to the default folder below.
    if (folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        folder = (documents.isEmpty() ? QDir::homePath() : documents) + QStringLiteral("/Zugpost");
    }
    if (!QDir().mkpath(folder))
        return QString();
    // Without a trailing slash, as listGames appends one before the file name and listInbox cuts
    // the folder's length plus one to get the name back.
    return QDir::cleanPath(folder);
}

QList<GameSummary> listGames(const QString& folder, const QDateTime& now)
{
    QList<GameSummary> games;
    if (folder.isEmpty())
        return games;
    const QList<const IndexedFile*> files = gamesIndexOf(folder).files(); // by name
    games.reserve(files.size());
    QList<qint64> modified; // the index's numbers: times of the clock compare far slower
    modified.reserve(files.size());
    // In UTC: a local time looks up the time zone for every game.
    for (const IndexedFile* f : files) {
        games << summaryOf(folder + u'/' + f->name, f->facts,
                           QDateTime::fromMSecsSinceEpoch(f->stamp.modified / 1000000, Qt::UTC),
                           now);
        modified << f->stamp.modified;
    }
    // Games to play before finished ones; the user's moves first, the nearest deadline first
    // among them; then the latest change.
    QList<int> order(games.size());
    std::iota(order.begin(), order.end(), 0);
    // Positions are sorted instead of the games, so that one index reaches both the summary and
    // its file time. Games equal in every respect keep their order by name.
    std::stable_sort(order.begin(), order.end(), [&games, &modified](int i, int j) {
        const GameSummary& a = games[i];
        const GameSummary& b = games[j];
        if (a.result.isEmpty() != b.result.isEmpty())
            return a.result.isEmpty();
        if (a.yourMove != b.yourMove)
            return a.yourMove;
        if (a.daysLeft.has_value() != b.daysLeft.has_value())
            return a.daysLeft.has_value();
        // Both games have a deadline here or neither has; without one, or with equal days, the
        // file time decides.
        if (a.daysLeft && *a.daysLeft != *b.daysLeft)
            return *a.daysLeft < *b.daysLeft;
        return modified[i] > modified[j];
    });
    QList<GameSummary> sorted;
    sorted.reserve(games.size());
    // Each position occurs once in `order`, so no summary is moved from twice.
    for (int i : order)
        sorted << std::move(games[i]);
    return sorted;
}

QStringList gamesDueWithin(const QString& folder, const QDateTime& now, int days)
{
    QList<QPair<int, QString>> due;
    if (!folder.isEmpty()) {
        for (const IndexedFile* f : gamesIndexOf(folder).files()) {
            const GameFacts& facts = f->facts;
            const SideClock mine =
                sideClock(facts.timeControl, facts.handedOver, facts.sidePlayed, now);
            // The limit is included: with `days` at 3, a game with 3 days left is named and one
            // with 4 is not.
            if (facts.result.isEmpty() && mine.onMove && mine.daysLeft && *mine.daysLeft <= days)
                due.append({*mine.daysLeft, facts.title.isEmpty()
                                                ? QFileInfo(f->name).completeBaseName()
                                                : facts.title});
        }
    }
    // The most urgent titles come first; games with equal days stay in the order of the index.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList titles;
    for (const auto& game : due)
        titles << game.second;
    return titles;
}

QList<GameSummary> listInbox(const QString& folder, const QString& ownAddress, const QDateTime& now)
{
    QList<GameSummary> arrived;
    // Paths of saved games that an arrival goes on from. They are left out further down, so that a
    // game is not listed both as an arrival and as a saved game.
    QSet<QString> replaced;
    for (const ArrivalFile& file : arrivalFiles()) {
        QString continued;
        if (std::optional<GameSummary> g =
                arrivalSummary(folder, ownAddress, file, now, &continued)) {
            arrived << *g;
            if (!continued.isEmpty())
                replaced.insert(continued);
        }
    }
    const InboxState state = readInboxState();
    // A mark names a game file by its real path, which takes a look at the disk for every game.
    // Marks of files of this folder are matched by the file's name first, so that only those
    // games are looked up, unless a mark lies elsewhere (a game linked from another folder).
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    QSet<QString> markedNames;
    bool markElsewhere = false;
    for (auto key = state.newMoves.keyBegin(); key != state.newMoves.keyEnd(); ++key) {
        const qsizetype slash = key->lastIndexOf(u'/');
        // With a real folder of "/g", the mark "/g/one" adds the name "one", while "/h/two" makes
        // every game be looked up.
        if (!realFolder.isEmpty() && QStringView(*key).left(slash) == realFolder)
            markedNames.insert(key->mid(slash + 1));
        else
            markElsewhere = true;
    }
    QList<GameSummary> games;
    for (GameSummary& g : listGames(folder, now)) {
        if (replaced.contains(g.path))
            continue;
        // This only narrows the choice: the full key is still looked up below, so a name that
        // happens to match does not mark a game.
        const bool marked = markElsewhere || markedNames.contains(g.path.mid(folder.size() + 1));
        if (const auto mark =
                marked ? state.newMoves.constFind(gameFileKey(g.path)) : state.newMoves.constEnd();
            mark != state.newMoves.constEnd()) {
            g.arrival = GameSummary::Arrival::NewMove;
            g.from = mark->from;
            // The mark's time replaces the file's, so that the game is sorted among the arrivals
            // by when its move came and inboxText tells that age.
            g.lastChange = mark->at;
            arrived << g;
        } else {
            games << g;
        }
    }
    std::stable_sort(
        arrived.begin(), arrived.end(),
        [](const GameSummary& a, const GameSummary& b) { return a.lastChange > b.lastChange; });
    // News stands above the other games, which keep the order of listGames.
    return arrived + games;
}

QString inboxText(const GameSummary& game, const QDateTime& now)
{
    const QString age = ageText(game.lastChange, now);
    const QString move = game.lastMove.isEmpty() ? QString() : QStringLiteral(": ") + game.lastMove;
    // News of a finished game says so.
    const QString over =
        game.result.isEmpty()
            ? QString()
            : QStringLiteral(". ") +
                  QCoreApplication::translate("Files", "Game over: %1").arg(game.result);
    switch (game.arrival) {
    case GameSummary::Arrival::NewMove:
        // The texts go in with one call, so that a "%2" inside a sender's name is not taken for a
        // place to fill. A result follows the age, as in "New move from Club: e4, 5 min ago. Game
        // over: 1-0".
        return QCoreApplication::translate("Files", "New move from %1%2, %3")
                   .arg(game.from, move, age) +
               over;
    case GameSummary::Arrival::NewGame:
        return QCoreApplication::translate("Files", "New game from %1%2, %3")
                   .arg(game.from, move, age) +
               over;
    case GameSummary::Arrival::Warning:
        return QCoreApplication::translate("Files", "From %1, %2: %3")
            .arg(game.from, age, game.warning);
    case GameSummary::Arrival::None:
        break;
    }
    if (!game.result.isEmpty())
        return QCoreApplication::translate("Files", "Game over: %1").arg(game.result);
    return game.yourMove ? QCoreApplication::translate("Files", "Your move")
                         : QCoreApplication::translate("Files", "Their move");
}

QList<SavedGame> findSavedGames(const QString& folder, const QString& title)
{
    // A blank title finds nothing, so that untitled games are not taken for copies of each other.
    if (folder.isEmpty() || title.trimmed().isEmpty())
        return {};
    return gamesIndexOf(folder).gamesTitled(title);
}

// Tells whether `later` holds all half-moves of `earlier` in the same order, and if not, why.
// Equal records count as going on, and so does any game compared with a copy without moves.
HalfMoveComparison compareHalfMoves(const QVector<MoveRow>& later, const QVector<MoveRow>& earlier)
{
    const auto halfMoves = [](const QVector<MoveRow>& moves) {
        QVector<const HalfMove*> list;
        // Row 0 is skipped, and so are half-moves without a from square, which are not counted as
        // played. The pointers lead into the arguments and hold only during this call.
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
        // A promotion conflicts only if both records name a piece; one that leaves it open still
        // agrees.
        const HalfMove& b = *theirs[c.agreed];
        // The notation may differ (another style, a check mark): the move is what counts.
        if (a.fromSquare != b.fromSquare || a.toSquare != b.toSquare || a.piece != b.piece ||
            (a.promotion && b.promotion && a.promotion != b.promotion)) {
            // `agreed` is also the index of the first differing half-move: 4 and 5 both give move
            // 3, White's and Black's half of it.
            c.conflict = QCoreApplication::translate(
                             "Files", "This game differs from your saved copy from move %1 on.")
                             .arg(c.agreed / 2 + 1);
            return c;
        }
    }
    if (theirs.size() < ours.size()) {
        c.conflict =
            QCoreApplication::translate(
                "Files", "This game is older than your saved copy: %1 half-moves against %2.")
                .arg(theirs.size())
                .arg(ours.size());
        return c;
    }
    c.goesOn = true;
    return c;
}

// Picks the longest saved copy that `game` goes on from; of equally long ones the first found
// stays. Without such a copy, the conflict reported is that of the copy which agrees for the most
// half-moves.
SavedCopyMatch matchSavedCopy(const QString& folder, const GameRecord& game)
{
    SavedCopyMatch match;
    // Starts below zero so that a copy differing from the very first half-move still leaves its
    // conflict text.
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
    // One fitting copy outweighs others of the same title that differ, so the caller gets a copy
    // or a conflict, not both.
    if (match.copy)
        match.conflict.clear();
    return match;
}

} // namespace zugpost
