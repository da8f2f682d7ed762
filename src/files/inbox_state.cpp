/*
 * Keeps what the inbox remembers between runs beside the settings file: one JSON state file, and a
 * folder with one .eml file for each arrival. The state holds where each mailbox was read to, the
 * names seen in each folder, and the marks of games with new moves, keyed by gameFileKey. A change
 * to the state goes through updateInboxState, which reads, changes and rewrites the whole file
 * under a lock, while plain reads take none. Arrivals are written, listed and read on their own,
 * with no entry in the state and no lock.
 */
#include "files/inbox_state.h"

#include "core/whole_file.h"
#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QUuid>

namespace zugpost {

namespace {

// As large as a game file may be.
constexpr qint64 kMaxArrivalSize = 64 * 1024 * 1024;
// A folder of fifty thousand messages keeps a few megabytes of names; anything far beyond is no
// state of ours.
constexpr qint64 kMaxStateFileSize = 32 * 1024 * 1024;
// Another copy holds the lock for the moment of one write.
constexpr int kLockWaitMs = 5000;

// The state, its lock and the arrivals all hang on this folder, so other settings elsewhere have
// an inbox of their own.
QString configFolder()
{
    return QFileInfo(settingsFilePath()).absolutePath();
}

QJsonObject toJson(const InboxState& state)
{
    // JSON numbers are doubles, which hold every 32-bit UID exactly.
    QJsonObject mailboxes;
    for (auto i = state.mailboxes.constBegin(); i != state.mailboxes.constEnd(); ++i)
        mailboxes.insert(i.key(),
                         QJsonObject{{QStringLiteral("uidValidity"), double(i.value().uidValidity)},
                                     {QStringLiteral("lastUid"), double(i.value().lastUid)}});
    QJsonObject folders;
    for (auto i = state.folders.constBegin(); i != state.folders.constEnd(); ++i) {
        QStringList names(i.value().begin(), i.value().end());
        names.sort(); // the same state, the same file
        folders.insert(i.key(), QJsonArray::fromStringList(names));
    }
    QJsonObject newMoves;
    // Each `at` must be a valid time: an invalid one is written as empty text, and fromJson then
    // refuses the whole file. Qt::ISODate keeps whole seconds only, so a time read back may be
    // slightly earlier than the one set.
    for (auto i = state.newMoves.constBegin(); i != state.newMoves.constEnd(); ++i)
        newMoves.insert(i.key(), QJsonObject{{QStringLiteral("from"), i.value().from},
                                             {QStringLiteral("at"),
                                              i.value().at.toUTC().toString(Qt::ISODate)}});
    return {{QStringLiteral("mailboxes"), mailboxes},
            {QStringLiteral("folders"), folders},
            {QStringLiteral("newMoves"), newMoves}};
}

// A UID as JSON holds it: a whole number that fits 32 bits.
bool readUid(const QJsonValue& value, quint32* uid)
{
    // Anything but a number becomes -1 and is refused. The range is tested before the cast, since
    // casting a double beyond 32 bits is undefined. A fraction fails the last test: 7.5 is cast to
    // 7, which differs from 7.5.
    const double number = value.toDouble(-1);
    if (number < 0 || number > 4294967295.0 || number != double(quint32(number)))
        return false;
    *uid = quint32(number);
    return true;
}

// The state a file holds; none when anything in it is not as this program writes it.
std::optional<InboxState> fromJson(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    InboxState state;
    // A section that is absent or no object reads as empty; a wrong entry inside one refuses the
    // file.
    const QJsonObject mailboxes = root.value(QStringLiteral("mailboxes")).toObject();
    for (auto i = mailboxes.constBegin(); i != mailboxes.constEnd(); ++i) {
        const QJsonObject o = i.value().toObject();
        ImapMailboxState mailbox;
        if (!readUid(o.value(QStringLiteral("uidValidity")), &mailbox.uidValidity) ||
            !readUid(o.value(QStringLiteral("lastUid")), &mailbox.lastUid))
            return std::nullopt;
        state.mailboxes.insert(i.key(), mailbox);
    }
    const QJsonObject folders = root.value(QStringLiteral("folders")).toObject();
    for (auto i = folders.constBegin(); i != folders.constEnd(); ++i) {
        if (!i.value().isArray())
            return std::nullopt;
        // Made before the names are read, so that a folder with an empty list keeps its entry.
        QSet<QString>& seen = state.folders[i.key()];
        for (const QJsonValue& name : i.value().toArray()) {
            if (!name.isString())
                return std::nullopt;
            seen.insert(name.toString());
        }
    }
    const QJsonObject newMoves = root.value(QStringLiteral("newMoves")).toObject();
    for (auto i = newMoves.constBegin(); i != newMoves.constEnd(); ++i) {
        const QJsonObject o = i.value().toObject();
        const QDateTime at =
            QDateTime::fromString(o.value(QStringLiteral("at")).toString(), Qt::ISODate);
        if (!at.isValid())
            return std::nullopt;
        state.newMoves.insert(i.key(), {o.value(QStringLiteral("from")).toString(), at});
    }
    return state;
}

} // namespace

QString gameFileKey(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // The canonical path gives a file one key even when reached through a link. It is empty for a
    // file that does not exist, which is then keyed by its absolute path.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString inboxStatePath()
{
    return configFolder() + QStringLiteral("/inbox.json");
}

InboxState readInboxState(bool* damaged)
{
    if (damaged)
        *damaged = false;
    const PlainFileReading reading = readPlainFile(inboxStatePath(), kMaxStateFileSize);
    // No file yet is an empty state, not damage; one that cannot be read or parsed also gives an
    // empty state, but sets `damaged`.
    if (reading.missing)
        return {};
    const std::optional<InboxState> state =
        reading.failure.isEmpty() ? fromJson(reading.bytes) : std::nullopt;
    if (!state && damaged)
        *damaged = true;
    return state.value_or(InboxState());
}

QString updateInboxState(const std::function<void(InboxState&)>& change)
{
    const QString path = inboxStatePath();
    QDir().mkpath(configFolder());
    // Held until the function returns, so that no other copy's update falls between the read and
    // the write and gets lost. `change` must not call updateInboxState itself: the inner call
    // would wait for this lock and give up.
    QLockFile lock(path + QStringLiteral(".lock"));
    // Only a lock that someone else holds stops the update. When the lock file cannot be made for
    // another reason, the update goes on without it and the write reports its own outcome.
    if (!lock.tryLock(kLockWaitMs) && lock.error() == QLockFile::LockFailedError)
        return QCoreApplication::translate("Files", "another copy of Zugpost keeps \"%1\" locked")
            .arg(path);
    InboxState state = readInboxState();
    change(state);
    return writeWholeFile(path, QJsonDocument(toJson(state)).toJson(QJsonDocument::Compact));
}

void clearNewMoveMark(const QString& path)
{
    // The unlocked look only decides whether to write; the removal works on the state as read
    // again under the lock.
    const QString key = gameFileKey(path);
    // Read first: opening a game is common, a mark rare, and the state file is left alone.
    if (readInboxState().newMoves.contains(key))
        updateInboxState([&key](InboxState& state) { state.newMoves.remove(key); });
}

QString arrivalsFolder()
{
    return configFolder() + QStringLiteral("/arrived");
}

bool isArrival(const QString& path)
{
    // Compares the parent folder as text: the file need not exist, links are not followed, and a
    // file in a subfolder does not count.
    return QFileInfo(path).absolutePath() == QFileInfo(arrivalsFolder()).absoluteFilePath();
}

QList<ArrivalFile> arrivalFiles()
{
    QList<ArrivalFile> files;
    // Sorting by name gives the oldest first, as addArrival starts each name with the UTC time. A
    // missing folder gives an empty list.
    const QFileInfoList infos =
        QDir(arrivalsFolder()).entryInfoList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : infos)
        files.append({info.filePath(), info.lastModified()});
    return files;
}

std::optional<ReceivedGameReading> readArrival(const QString& path)
{
    const PlainFileReading bytes = readPlainFile(path, kMaxArrivalSize);
    if (!bytes.failure.isEmpty())
        return std::nullopt;
    // Read against an empty record, so that no game in hand is passed to the reading.
    ReceivedGameReading r = readReceivedGame(bytes.bytes, GameRecord());
    if (!r.reading.valid)
        return std::nullopt;
    return r;
}

// The eight random hex digits after the time keep two messages of the same second apart.
QString addArrival(const QByteArray& message)
{
    const QString folder = arrivalsFolder();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("Files", "the folder \"%1\" cannot be made").arg(folder);
    // Named by the time it came, so that a listing of the folder is in order of arrival.
    const QString name =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-")) +
        QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".eml");
    return writeWholeFile(folder + u'/' + name, message);
}

} // namespace zugpost
