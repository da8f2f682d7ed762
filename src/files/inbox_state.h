#pragma once

#include "core/imap_values.h"
#include "files/received_text.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

namespace zugpost {

// A move that arrived for a saved game and was written into its file, and has not been opened.
struct NewMoveMark {
    QString from; // the sender as the Games window names him: his name, else his address
    QDateTime at;

    bool operator==(const NewMoveMark& o) const { return from == o.from && at == o.at; }
};

// The name a game file goes by in the state: the file it is in the end, whatever path named it.
QString gameFileKey(const QString& path);

// What the inbox keeps between checks: where each account's check stopped, and which saved
// games have a move the user has not opened yet.
struct InboxState {
    QHash<QString, ImapMailboxState> mailboxes; // by account
    QHash<QString, QSet<QString>> folders;      // by mail folder: the messages read there
    QHash<QString, NewMoveMark> newMoves;       // by game file (gameFileKey)

    bool operator==(const InboxState& o) const
    {
        return mailboxes == o.mailboxes && folders == o.folders && newMoves == o.newMoves;
    }
};

// The state file beside the settings file: zugpost/inbox.json.
QString inboxStatePath();

// The state as its file holds it; none (empty) when there is no file. A damaged file reads as
// empty too, and `damaged` says so: every account is then checked afresh from its first
// message, which loses no game, since games live in their own files and a game filed before
// is passed over.
InboxState readInboxState(bool* damaged = nullptr);

// Changes the state file: under a lock beside it (inbox.json.lock), so that two running copies
// lose nothing of each other's, it is read, `change` alters it, and it is replaced whole
// through a temporary file. Empty text, or why it was not stored.
QString updateInboxState(const std::function<void(InboxState&)>& change);

// The user opened the game of `path`: its move is no longer new.
void clearNewMoveMark(const QString& path);

// Where games received are kept that no saved game goes on from, until they are opened:
// zugpost/arrived beside the settings file, one message a file.
QString arrivalsFolder();
// Whether `path` lies in the arrivals folder.
bool isArrival(const QString& path);
// The arrivals, each with the time it came.
struct ArrivalFile {
    QString path;
    QDateTime at;
};
QList<ArrivalFile> arrivalFiles();
// The game an arrival holds, read as Open reads it; none when the file cannot be read or holds
// no game.
std::optional<ReceivedGameReading> readArrival(const QString& path);
// Keeps a message that holds a game received as a new arrival, written whole or not at all.
// Empty text, or why it could not be kept.
QString addArrival(const QByteArray& message);

} // namespace zugpost
