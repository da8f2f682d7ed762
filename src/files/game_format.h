#pragma once

#include "core/game_record.h"

#include <QByteArray>
#include <QStringList>

namespace zugpost {

extern const QString kGameFileStartMarker;
extern const QString kGameFileEndMarker;

// The most rows of moves that a game file holds.
constexpr int kMaxGameRows = 32767;

// A text as it may stand between the double quotes of a game file: without double quotes,
// and with control characters (line breaks, tabs) as blanks, since the format reads the file
// line by line.
QString fileSafeText(const QString& text);

// The game file's bytes: title, orientation, moves, mail options, then one line a kind for what
// the record holds beyond them (result, draw offer, time control, the dates of each half-move),
// named by its first item, before the end marker.
QByteArray gameFileText(const GameRecord& record);

// Whether `bytes` start as every file Save writes does, with the start marker's item; a damaged
// game file as well.
bool startsAsGameFile(QByteArrayView bytes);

// What reading a game file's text found.
struct GameFileReading {
    bool valid = false;           // the start marker was found and something follows it
    bool mailOptionsRead = false; // all nine mail options were read
    QStringList problems;         // the items that were missing or unreadable, in order
};

// Reads the game block out of `bytes` into `record`. Nothing is changed when the block is not
// valid. A field whose item is missing or unreadable keeps its value, except the mail options:
// they are all read or all the defaults of MailOptionsValues; and the result, the draw offer
// and the time control, which are those of the block's lines or none. The move record ends before
// the first half-move that could not be read whole, names a square outside the board or holds a
// text longer than a notation, so that it always replays. Control characters in the texts become
// blanks, as a save writes them.
GameFileReading readGameFile(const QByteArray& bytes, GameRecord& record);

} // namespace zugpost
