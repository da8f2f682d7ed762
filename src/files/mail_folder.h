#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <atomic>

namespace zugpost {

// A message of a mail folder on this computer that may hold a game.
struct FolderMessage {
    QString key; // how the folder's record of read messages knows it
    QByteArray bytes;
};

struct FolderReading {
    QString failure; // why the folder could not be read; empty when it was
    bool cancelled = false;
    // The messages not read before whose text or attachments may hold a game, in the order
    // they stand in the folder.
    QList<FolderMessage> messages;
    // The keys of every message in the folder now: what the next reading counts as read.
    QSet<QString> present;
};

// Reads the Maildir (a folder with cur and new) or the mbox file at `path` for messages that
// `read` does not hold, and keeps those that may hold a game. Nothing in the folder is changed,
// moved or marked. A Maildir message is known by its unique name, its file name up to the ':'
// of its flags, so that one a mail program moved from new to cur counts as read; an mbox
// message by its Message-ID, else by a hash of its bytes. Ends early, cancelled, soon after
// `cancel` is raised. Safe to call off the window thread.
FolderReading readMailFolder(const QString& path, const QSet<QString>& read,
                             const std::atomic<bool>* cancel = nullptr);

} // namespace zugpost
