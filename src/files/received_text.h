#pragma once

#include "core/mail_values.h"
#include "files/game_format.h"
#include "files/mail_reader.h"

#include <QByteArray>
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
    QString subject;        // decoded (RFC 2047)
    std::optional<ReceivedGame> game; // the chosen game; none when no block was found
    // When the games are of more than one title: the game of each title as the rule below
    // chooses among that title's games, in the order the titles first stand; else empty.
    QList<ReceivedTitle> titles;
};

// Finds the game in what a mail client saves: a message, an mbox, a reply quoting earlier
// messages, a letter with the game pasted in, or a plain game file. Of several games an unquoted
// one wins over a quoted one, then the one with the most half-moves, then the last one; games of
// different titles are different games, listed in `titles`. When no game is found, the headers
// are those of the last message.
ReceivedText readReceivedText(const QByteArray& bytes);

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

// A game that answers a mail goes back to the mail's sender: when the game names the user
// (`ownAddress`) or nobody as its recipient, the sender becomes the recipient. Without a sender
// it is left empty for the user to give; false then, since the options must be asked for.
bool answerTheSender(MailOptionsValues& options, const QString& ownAddress,
                     const ReceivedText& received);

} // namespace zugpost
