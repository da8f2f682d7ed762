// Opening any file as a game: it must never crash, hang or leak, and what it leaves behind is
// a game whose record and position agree, which saves and opens again as the same game, its
// result, draw offer, time control and dates included. Its mail options are the file's, all
// nine, or all the defaults: never partly the last game's.
#include "check.h"
#include "core/board_setup.h"
#include "core/mail_address.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "files/received_text.h"
#include "notation/replay.h"
#include "quiet_shell.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

using namespace zugpost;

namespace {

struct Session {
    Game game;
    Screen screen;
    fuzz::QuietShell shell;
    Interaction interaction;
    Context cx{game, interaction, screen, shell};
    Session() { setUpBoard(cx); }
};

int halfMovesPlayed(const GameRecord& g)
{
    int count = 0;
    for (int i = 1; i <= g.upperBound(); ++i)
        count += 1 + (g.moves[i].half[1].fromSquare != -1);
    return count;
}

bool samePosition(const Game& a, const Game& b)
{
    for (int k = 0; k < 64; ++k)
        if (a.board[k] != b.board[k])
            return false;
    return a.sideToMove == b.sideToMove && a.record.sidePlayed == b.record.sidePlayed;
}

// The options as a save and a second reading give them back: texts lose their control
// characters and double quotes on the way.
bool sameOptions(const MailOptionsValues& a, const MailOptionsValues& b)
{
    MailOptionsValues x = a, y = b;
    for (MailOptionsValues* o : {&x, &y})
        for (QString* text : {&o->mailTo, &o->mailFile, &o->launchApp})
            *text = fileSafeText(*text);
    return x == y;
}

// What the last game left: confirmed options that mail, write and start something.
const MailOptionsValues kLastGamesOptions{MailMethod::File,
                                          "old-opponent@example.org",
                                          "old-mail.txt",
                                          true,
                                          "old-program --compose",
                                          true,
                                          true,
                                          true,
                                          Notation::Coordinate};

bool sameMoves(const GameRecord& a, const GameRecord& b)
{
    if (a.upperBound() != b.upperBound())
        return false;
    for (int i = 1; i <= a.upperBound(); ++i)
        for (int half = 0; half < 2; ++half) {
            const HalfMove& x = a.moves[i].half[half];
            const HalfMove& y = b.moves[i].half[half];
            if (x.fromSquare != y.fromSquare)
                return false;
            // A line break read inside a quoted text is written as a blank.
            if (x.fromSquare != -1 && (x.toSquare != y.toSquare || x.piece != y.piece ||
                                       fileSafeText(x.notation) != fileSafeText(y.notation)))
                return false;
        }
    return true;
}

// What the record holds beside the moves and the options.
bool sameGameData(const GameRecord& a, const GameRecord& b)
{
    if (a.result != b.result || a.drawOffer != b.drawOffer || a.timeControl != b.timeControl ||
        a.halfMoveCount() != b.halfMoveCount())
        return false;
    for (int n = 1; n <= a.halfMoveCount(); ++n)
        if (a.halfMove(n).madeAt != b.halfMove(n).madeAt ||
            a.halfMove(n).arrivedAt != b.halfMove(n).arrivedAt)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::makePathArgumentsAbsolute(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::ScratchHome home;
    static const QString path = home.path(QStringLiteral("input.zgp"));
    static const QString again = home.path(QStringLiteral("again.zgp"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QFile::remove(QStringLiteral("zgperror.log")); // keeps the scratch folder small

    Session first;
    first.game.record.mailOptions = kLastGamesOptions;
    first.game.mailOptionsSet = true;
    loadGame(first.cx, path);
    const Game& g = first.game;

    // The game that Open takes out of the text, read on its own.
    const ReceivedText received = readReceivedText(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    GameRecord probe;
    const GameFileReading reading =
        received.game ? readGameFile(received.game->block, probe) : GameFileReading();
    // Games of several titles are chosen from, and the quiet user cancels the choice: as a file
    // without a game, that opens nothing.
    if (!reading.valid || received.titles.size() > 1) {
        FUZZ_CHECK(g.record.mailOptions == kLastGamesOptions && g.mailOptionsSet);
    } else {
        // All nine or the defaults; only the recipient may become the mail's sender (Reply-To,
        // else From), or be left for the user to give, and it is one mailbox or none.
        MailOptionsValues expected =
            reading.mailOptionsRead ? probe.mailOptions : MailOptionsValues();
        expected.launchAfterSend = false; // the quiet user answers No to the launch question
        MailOptionsValues got = g.record.mailOptions;
        const QStringList senders =
            received.replyTo.isEmpty() ? QStringList{received.from} : received.replyTo;
        FUZZ_CHECK(got.mailTo == expected.mailTo.trimmed() || got.mailTo.isEmpty() ||
                   (senders.size() == 1 && got.mailTo == senders[0]));
        FUZZ_CHECK(got.mailTo.isEmpty() || isMailbox(got.mailTo));
        got.mailTo = expected.mailTo;
        FUZZ_CHECK(got == expected);
        FUZZ_CHECK(g.mailOptionsFromFile == reading.mailOptionsRead);
        FUZZ_CHECK(reading.mailOptionsRead || !g.mailOptionsSet);
    }
    const GameRecord& record = g.record;
    FUZZ_CHECK(record.upperBound() >= 0);
    for (int i = 1; i <= record.upperBound(); ++i) {
        const MoveRow& row = record.moves[i];
        FUZZ_CHECK(row.half[0].fromSquare >= 0 && row.half[0].fromSquare <= 63);
        FUZZ_CHECK(row.half[1].fromSquare >= -1 && row.half[1].fromSquare <= 63);
        FUZZ_CHECK(i == record.upperBound() || row.half[1].fromSquare != -1);
    }
    FUZZ_CHECK(g.sideToMove == (halfMovesPlayed(record) % 2 == 0 ? Side::White : Side::Black));
    FUZZ_CHECK(!first.interaction.hand.holding);

    // The record that was kept replays whole onto the same position.
    Session replayed;
    replayed.game.record.moves = g.record.moves;
    replayed.game.record.sidePlayed = g.record.sidePlayed;
    replayGame(replayed.cx);
    FUZZ_CHECK(sameMoves(replayed.game.record, record));
    FUZZ_CHECK(samePosition(replayed.game, g));

    // Saved and opened again, it is the same game.
    if (!saveGame(first.cx, again))
        return 0;
    Session reopened;
    loadGame(reopened.cx, again);
    FUZZ_CHECK(sameMoves(reopened.game.record, record));
    FUZZ_CHECK(samePosition(reopened.game, g));
    FUZZ_CHECK(sameGameData(reopened.game.record, record));
    MailOptionsValues saved = g.record.mailOptions;
    saved.launchAfterSend = false; // asked for again on opening, and refused
    FUZZ_CHECK(sameOptions(reopened.game.record.mailOptions, saved));
    return 0;
}
