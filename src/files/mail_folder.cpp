/*
 * Finds the messages of a Maildir or mbox that may hold a game and were not read before. The kind
 * of folder is told from the path itself, and one reader for each kind fills a shared
 * FolderReading: every message met puts its key in `present`, and the unread ones that pass the
 * game test go to `messages` with their bytes. Cancelling is polled between messages, and a
 * reading that failed or was cancelled comes back without messages or keys.
 */
#include "files/mail_folder.h"

#include "core/whole_file.h"
#include "files/game_format.h"
#include "files/mail_reader.h"
#include "files/received_text.h"
#include "files/text_lines.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLatin1StringView>

namespace zugpost {

namespace {

// As large as a game file may be: a larger message is a document, never a move.
constexpr qint64 kMaxMessageSize = 64 * 1024 * 1024;

bool cancelled(const std::atomic<bool>* cancel)
{
    return cancel && cancel->load();
}

// Only the messages that may hold a game are worth reading whole.
bool holdsGame(QByteArrayView message)
{
    // The cheap search for the marker's first word runs before the full parse, so most of the cost
    // falls on messages that contain it.
    static const QByteArray word = kGameFileStartMarker.section(u' ', 0, 0).toLatin1();
    return mayContainWord(message, word) &&
           readReceivedText(message.toByteArray()).game.has_value();
}

// The Message-ID of a message, as it stands in its header; empty when it has none.
QByteArray messageId(QByteArrayView message)
{
    for (qsizetype pos = 0; pos < message.size();) {
        const Line l = lineAt(message, pos);
        const QByteArrayView line = lineText(message, l);
        if (line.isEmpty())
            break;
        // 11 is the length of "message-id:", so the slice below has at least one character to
        // trim.
        if (line.size() > 11 &&
            QLatin1StringView(line.data(), 11)
                    .compare(QLatin1StringView("message-id:"), Qt::CaseInsensitive) == 0)
            return line.sliced(11).trimmed().toByteArray();
        pos = l.next;
    }
    return QByteArray();
}

void readMaildir(const QString& path, const QSet<QString>& read, const std::atomic<bool>* cancel,
                 FolderReading& reading)
{
    // With new listed before cur, a message moved between the two listings still turns up in at
    // least one of them.
    for (const char* sub : {"new", "cur"}) {
        const QDir dir(path + u'/' + QLatin1String(sub));
        const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
            if (cancelled(cancel)) {
                reading.cancelled = true;
                return;
            }
            const QString name = file.fileName();
            // A file "17.M1.host:2,S" has the key "17.M1.host", whatever flags are added later.
            const QString key = name.section(u':', 0, 0);
            if (key.isEmpty() || name.startsWith(u'.') || reading.present.contains(key))
                continue;
            // Recorded before the checks below, so that messages already read stay on the record
            // and one too large or without a game is not tried again.
            reading.present.insert(key);
            if (read.contains(key) || file.size() > kMaxMessageSize)
                continue;
            const PlainFileReading message = readPlainFile(file.filePath(), kMaxMessageSize);
            if (message.failure.isEmpty() && holdsGame(message.bytes))
                reading.messages.append({key, message.bytes});
        }
    }
}

void readMbox(const QString& path, const QSet<QString>& read, const std::atomic<bool>* cancel,
              FolderReading& reading)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reading.failure = file.errorString();
        return;
    }
    // peek leaves the read position at the start, so the splitter still gets the first "From "
    // line.
    if (!looksLikeMbox(file.peek(4096))) {
        // An empty file is a mailbox without messages, not a failure.
        if (file.size() > 0)
            reading.failure =
                QCoreApplication::translate("Files", "it is neither a Maildir nor an mbox file");
        return;
    }
    // Read in pieces, not mapped: a mail spool may be far larger than any game file, and one
    // that a mail program shortens while it is mapped would end the program.
    constexpr qint64 kPiece = 4 * 1024 * 1024;
    MboxSplitter splitter;
    // Returning false stops the splitter, whose add then returns false and ends the read loop.
    const MboxSplitter::Visit visit = [&](QByteArrayView stored, bool) {
        if (reading.cancelled || cancelled(cancel)) {
            reading.cancelled = true;
            return false;
        }
        const QByteArray message = mboxMessageText(stored);
        const QByteArray id = messageId(message);
        // The prefixes keep a Message-ID from ever equalling a hash. The hash is taken after the
        // ">From " lines are restored.
        const QString key =
            id.isEmpty()
                ? QStringLiteral("sha1:") +
                      QString::fromLatin1(
                          QCryptographicHash::hash(message, QCryptographicHash::Sha1).toHex())
                : QStringLiteral("id:") + QString::fromUtf8(id);
        // Of several messages with one key, only the first is looked at.
        if (reading.present.contains(key))
            return true;
        reading.present.insert(key);
        if (!read.contains(key) && message.size() <= kMaxMessageSize && holdsGame(message))
            reading.messages.append({key, message});
        return true;
    };
    for (bool last = false; !last;) {
        const QByteArray piece = file.read(kPiece);
        // A file of exactly 8 MiB takes a third, empty read; passing it on as the last piece makes
        // the splitter hand over the message it still keeps.
        last = piece.size() < kPiece;
        if (!splitter.add(piece, last, visit))
            return;
    }
}

} // namespace

FolderReading readMailFolder(const QString& path, const QSet<QString>& read,
                             const std::atomic<bool>* cancel)
{
    FolderReading reading;
    const QFileInfo info(path);
    if (path.trimmed().isEmpty()) {
        reading.failure = QCoreApplication::translate("Files", "no mail folder is named");
    } else if (!info.exists()) {
        reading.failure = QCoreApplication::translate("Files", "it does not exist");
    } else if (info.isDir()) {
        if (QFileInfo(path + QStringLiteral("/cur")).isDir() &&
            QFileInfo(path + QStringLiteral("/new")).isDir())
            readMaildir(path, read, cancel, reading);
        else
            reading.failure =
                QCoreApplication::translate("Files", "it is a folder, but no Maildir: it holds no "
                                                     "cur and new folders");
    } else if (!info.isFile()) {
        reading.failure = QCoreApplication::translate("Files", "it is not a plain file");
    } else {
        readMbox(path, read, cancel, reading);
    }
    // A partial `present` taken as the new record would make the messages not reached look unread
    // next time, so callers must check `failure` and `cancelled` before storing it.
    if (!reading.failure.isEmpty() || reading.cancelled) {
        reading.messages.clear();
        reading.present.clear();
    }
    return reading;
}

} // namespace zugpost
