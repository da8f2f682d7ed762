#pragma once

#include "core/mail_values.h"
#include "core/shell.h"
#include "files/game_format.h"
#include "files/mail_reader.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zugpost {

// A game found in a received text.
struct ReceivedGame {
    QByteArray block;    // the game block from its start marker line to its end marker line, as
                         // readGameFile reads it (UTF-8 text, quote prefixes removed); for a plain
                         // game file that is no mail, the file's own bytes are passed on unchanged
    bool quoted = false; // it stood in text quoted by a reply, or in a forwarded message
    int halfMoves = 0;   // as readGameFile reads it
};

// The game of one title among those a text holds, with the headers of the message it stood in.
struct ReceivedTitle {
    QString title;
    ReceivedGame game;
    MailHeaders message; // empty for a text that is no mail
};

struct ReceivedText {
    bool isMail = false;    // a message (headers) or an mbox
    bool holdsMore = false; // the file held more than a game block: a mail, a letter
    QString from;           // bare address of the From of the message that held the chosen game
    QString fromName;       // the display name of that From, decoded
    QStringList recipients; // bare addresses of its To and Cc
    QStringList replyTo;    // bare addresses of its Reply-To
    QString subject;        // decoded (RFC 2047)
    QDateTime date;         // its Date: when the game was sent; invalid when none is read
    std::optional<ReceivedGame> game; // the chosen game; none when no block was found
    // When the games are of more than one title: the game of each title as the rule below
    // chooses among that title's games, in the order the titles first stand; else empty.
    QList<ReceivedTitle> titles;
    bool cancelled = false; // `cancel` was raised before the end
};

// Finds the game in what a mail client saves: a message, an mbox, a reply quoting earlier
// messages, a letter with the game pasted in, or a plain game file. Of several games an unquoted
// one wins over a quoted one, then the one with the most half-moves, then the last one; games of
// different titles are different games, listed in `titles`. When no game is found, the headers
// are those of the last message. Raising `cancel` ends the reading of an mbox soon.
ReceivedText readReceivedText(const QByteArray& bytes, const CancelFlag* cancel = nullptr);

// The same for an mbox read from `device` piece by piece, for a mail folder of any size: what
// it holds in memory at a time is a piece and the message it ends in.
ReceivedText readReceivedMailFolder(QIODevice& device, const CancelFlag* cancel = nullptr);

// The same text with the game of `titles[index]` chosen, and the headers of its message.
ReceivedText withTitle(const ReceivedText& received, qsizetype index);

// The game a received text chose, read as Open reads it. Items the game lacks keep their values
// from `base`; `reading.valid` is false when no game was found.
struct ReceivedGameReading {
    ReceivedText received;
    GameRecord record;
    GameFileReading reading;
};
ReceivedGameReading readReceivedGame(ReceivedText received, const GameRecord& base);
// The same for the game that readReceivedText chooses in `bytes`.
ReceivedGameReading readReceivedGame(const QByteArray& bytes, const GameRecord& base);

// A game that arrived (by mail, or pasted) dated: the dates that only this copy recorded, which
// the opponent's copy may not have kept, come from the `saved` copy it goes on from; and the
// opponent's last move arrived when its message was sent (its Date), else `now`. From an older
// copy, which dates nothing, the saved copy's time control stays.
void dateTheArrival(GameRecord& record, const ReceivedText& received, const GameRecord* saved,
                    const QDateTime& now);

// Whether two records hold the same game: moves and their dates, result, draw offer and time
// control; the mail options are left aside.
bool sameGame(const GameRecord& a, const GameRecord& b);

// Whom a received game answers, settled from the recipient it names (`named`), the user's own
// address and the mail it came in.
struct SettledRecipient {
    QString recipient;       // empty: the user gives it
    QString note;            // what Mail Options shows under the recipient before the first send
    QStringList refusals;    // a message for each address that was refused
    bool askOptions = false; // the options must be asked for before the first send
};
// A game received by mail answers its sender (Reply-To, else From) when it names the user or
// nobody; without a sender the recipient is left for the user to give. When it names someone
// else, the sender takes its place and the note names both, as it names a recipient or sender
// that was refused: the reply never goes, unseen, where the game says.
SettledRecipient settleRecipient(const QString& named, const QString& ownAddress,
                                 const ReceivedText& received);

} // namespace zugpost
