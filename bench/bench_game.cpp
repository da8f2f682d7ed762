/*
 * Builds the data the benchmarks run on: played and saved games, PGN text, a folder of game files,
 * a mail request and an mbox. The games all come from one fixed list of half-moves, kOpening and
 * then kShuffle over and over, which benchHalfMove turns into cell numbers. playNext feeds them to
 * a Context through pickUp and dropPiece, while pgnOfBenchGame looks the same moves up among the
 * legal moves of a ChessPosition. A refused or illegal move or a failed write ends the process
 * through fail.
 */
#include "bench_game.h"

#include "core/board_setup.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "mail/compose.h"
#include "mail/send_internet_mail.h"
#include "mail/smtp_message.h"
#include "notation/drop.h"
#include "notation/pgn.h"
#include "notation/pickup.h"
#include "rules/san.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace zugpost::bench {

namespace {

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::abort();
}

// Only moves chess allows as well: another would be asked about, and the quiet shell says No.
const char* const kOpening[][2] = {{"e2", "e4"}, {"g8", "h6"}, {"e4", "e5"}, {"d7", "d5"},
                                   {"e5", "d6"}, {"e7", "e6"}, {"d6", "c7"}, {"f8", "e7"},
                                   {"c7", "d8"}, {"e7", "d8"}, {"g1", "f3"}, {"e8", "g8"},
                                   {"f1", "e2"}, {"b8", "c6"}, {"e1", "g1"}, {"c6", "b8"}};
// After the opening the knights of b1 and b8 stand at home, and these four half-moves bring them
// back there, so the cycle can repeat for ever. White's moves sit at the even places, which fits
// because the opening has sixteen half-moves.
const char* const kShuffle[][2] = {{"b1", "c3"}, {"b8", "c6"}, {"c3", "b1"}, {"c6", "b8"}};
constexpr int kOpeningLength = int(std::size(kOpening));

// The text of ordinary mail, different in each message.
QString mailText(int n)
{
    static const char* const sentences[] = {
        "Thank you for the minutes of Tuesday's meeting; I have added two points to the list.",
        "The train leaves at 7:42 from platform 3, so we should meet at the main entrance.",
        "Could you send me the invoice again? The attachment of your last mail was empty.",
        "Über die Feiertage ist das Büro geschlossen; ab dem 4. Januar sind wir wieder da.",
        "The garden club meets next Saturday; please bring gloves and something to drink.",
        "I read the chapter you recommended and liked the part about the old harbour a lot.",
        "Die Rechnung für März liegt bei. Bitte überweisen Sie den Betrag bis Monatsende.",
        "Our daughter starts school in September, so the summer holidays are in July this year.",
    };
    const int count = int(std::size(sentences));
    QString text = QStringLiteral("Hello,\n\n");
    for (int paragraph = 0; paragraph < 2; ++paragraph) {
        // Takes four sentences in a row, wrapping at the end of the table: for n = 6 they are 6
        // and 7, then 0 and 1.
        for (int s = 0; s < 2; ++s)
            text += QString::fromUtf8(sentences[(n + paragraph * 2 + s) % count]) + u' ';
        text += QStringLiteral("(%1)\n\n").arg(n * 7 + paragraph);
    }
    return text + QStringLiteral("Best regards,\nPeter\n");
}

// Lines of at most 76 characters, as mail programs send base64.
QByteArray base64Lines(const QByteArray& bytes)
{
    const QByteArray all = bytes.toBase64();
    QByteArray lines;
    // 76 is a multiple of four, so no base64 group is split between lines. The last line may be
    // shorter, and empty input gives no line at all.
    for (qsizetype at = 0; at < all.size(); at += 76)
        lines += all.mid(at, 76) + '\n';
    return lines;
}

// n % 4 picks the encoding of the body, so four mails in a row show one of each kind. Lines end in
// a bare LF, as in an mbox file.
QByteArray ordinaryMail(int n)
{
    const QByteArray number = QByteArray::number(n);
    // Adding 10 keeps each part at two digits without padding, and the remainders keep it in
    // range: mail 100 gets 14:10:12.
    const QByteArray time = QByteArray::number(10 + n % 12) + ':' +
                            QByteArray::number(10 + n % 50) + ':' + QByteArray::number(10 + n % 49);
    QByteArray mail = "From peter" + number + "@example.org Mon Nov  2 " + time + " 2026\n";
    mail += "Return-Path: <peter" + number + "@example.org>\n";
    mail += "Received: from mail.example.org (mail.example.org [192.0.2.7])\n\tby mx.example.net "
            "with ESMTPS id " +
            number + "; Mon, 2 Nov 2026 " + time + " +0100\n";
    mail += "Date: Mon, 2 Nov 2026 " + time + " +0100\n";
    mail += "From: Peter Winter <peter" + number + "@example.org>\n";
    mail += "To: Anna Berg <anna@example.net>\n";
    mail += "Subject: Re: About our plans, part " + number + "\n";
    mail += "Message-ID: <" + number + ".mail@example.org>\n";
    mail += "MIME-Version: 1.0\n";
    const QString text = mailText(n);
    switch (n % 4) {
    case 0:
        mail += "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: 8bit\n\n";
        mail += text.toUtf8();
        break;
    case 1:
        mail += "Content-Type: text/plain; charset=utf-8\n"
                "Content-Transfer-Encoding: quoted-printable\n\n";
        mail += encodeQuotedPrintable(text).replace("\r\n", "\n");
        break;
    case 2: {
        const QByteArray boundary = "----=_Part_" + number;
        mail += "Content-Type: multipart/alternative; boundary=\"" + boundary + "\"\n\n";
        mail += "--" + boundary +
                "\nContent-Type: text/plain; charset=utf-8\n"
                "Content-Transfer-Encoding: quoted-printable\n\n";
        mail += encodeQuotedPrintable(text).replace("\r\n", "\n");
        mail += "\n--" + boundary +
                "\nContent-Type: text/html; charset=utf-8\n"
                "Content-Transfer-Encoding: base64\n\n";
        // Escaping comes before the paragraph tags go in; the other way round would escape the
        // tags too.
        mail += base64Lines("<html><body><p>" +
                            text.toHtmlEscaped()
                                .replace(QStringLiteral("\n\n"), QStringLiteral("</p><p>"))
                                .toUtf8() +
                            "</p></body></html>");
        mail += "--" + boundary + "--\n";
        break;
    }
    default:
        mail += "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: base64\n\n";
        mail += base64Lines(text.toUtf8());
        break;
    }
    return mail + '\n';
}

} // namespace

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

Session::Session()
{
    setUpBoard(cx);
}

// Cells run row by row from a8 = 0 to h1 = 63, so "e2" gives (8 - 2) * 8 + 4 = 52. The text is not
// checked.
int cellOf(const char* square)
{
    return (8 - (square[1] - '0')) * 8 + (square[0] - 'a');
}

HalfMoveCells benchHalfMove(int index)
{
    const char* const* m =
        index < kOpeningLength ? kOpening[index] : kShuffle[(index - kOpeningLength) % 4];
    return {cellOf(m[0]), cellOf(m[1])};
}

// The record's own half-move count picks the move, so a call goes on from where the game stands,
// provided it was played from this list. A refusal shows in the side to move staying the same, so
// that side is noted before the drop.
void playNext(Context& cx)
{
    const Side side = cx.game.sideToMove;
    const HalfMoveCells m = benchHalfMove(cx.game.record.halfMoveCount());
    pickUp(cx, m.from);
    dropPiece(cx, m.to);
    if (cx.game.sideToMove == side)
        fail(QStringLiteral("the move %1-%2 was refused").arg(m.from).arg(m.to));
}

// Stops only with the opening complete, the row count reached and White to move, so the last row
// has Black's reply too. Asking for 3 rows still yields the opening's eight.
void playGame(Context& cx, int rows)
{
    while (cx.game.record.halfMoveCount() < kOpeningLength || cx.game.record.upperBound() < rows ||
           cx.game.sideToMove != Side::White)
        playNext(cx);
    cx.interaction.noteText = QStringLiteral("Your move.");
    cx.game.record.mailOptions.includeMoveList = true;
    cx.game.record.mailOptions.includeBoard = true;
}

void saveBenchGame(int rows, const QString& path)
{
    Session s;
    playGame(s.cx, rows);
    if (!saveGame(s.cx, path) || s.shell.messageCount != 0)
        fail(QStringLiteral("the game of %1 rows could not be saved").arg(rows));
}

QString pgnOfBenchGame(int halfMoves)
{
    PgnGame game;
    game.tags = {{QStringLiteral("Event"), QStringLiteral("Correspondence game")},
                 {QStringLiteral("White"), QStringLiteral("Berg, Anna")},
                 {QStringLiteral("Black"), QStringLiteral("Hahn, Jörg")}};
    ChessPosition position = ChessPosition::start();
    for (int i = 0; i < halfMoves; ++i) {
        const HalfMoveCells cells = benchHalfMove(i);
        const ChessMoveList legal = legalMoves(position);
        // A promotion offers several moves with the same two cells, one for each piece; the queen
        // is taken, as at c7 to d8.
        const ChessMove* move = std::find_if(legal.begin(), legal.end(), [&](const ChessMove& m) {
            return m.from == cells.from && m.to == cells.to &&
                   (!m.promotion || *m.promotion == PieceKind::Queen);
        });
        if (move == legal.end())
            fail(QStringLiteral("half-move %1 is no legal move").arg(i));
        // SAN describes a move from the position before it, so it is written before the position
        // advances.
        game.moves << san(position, *move);
        position = makeMove(position, *move);
    }
    return writePgn(game);
}

int rowsOfFolderGame(int index)
{
    static const int lengths[] = {20, 60, 120, 200, 300};
    return lengths[index % int(std::size(lengths))];
}

// Plays at most five games however many files are wanted: with a count of 12, the first is written
// as games 0, 5 and 10. The fives here must equal the number of lengths in rowsOfFolderGame, or
// files would differ from the rows it reports.
void writeGamesFolder(const QString& folder, int count)
{
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("cannot make %1").arg(folder));
    // One game of each length, written under every title of that length.
    for (int kind = 0; kind < 5 && kind < count; ++kind) {
        Session s;
        playGame(s.cx, rowsOfFolderGame(kind));
        for (int i = kind; i < count; i += 5) {
            s.game.record.title = QStringLiteral("Game %1").arg(i);
            writeFile(QStringLiteral("%1/%2.zgp").arg(folder, s.game.record.title),
                      gameFileText(s.game.record));
        }
    }
}

// Changes the game in cx before the message is composed from it. Date and message ID are then
// overwritten with fixed values, so they do not vary between runs.
SmtpRequest mailRequest(Context& cx)
{
    Game& g = cx.game;
    g.mailSetup.userAddress = QStringLiteral("anna@example.org");
    g.mailSetup.userName = QStringLiteral("Anna Berg");
    g.record.mailOptions.mailTo = QStringLiteral("jörg@example.net");
    g.record.mailOptions.includeData = true;
    SmtpRequest request = smtpRequestFor(g, composeMessage(cx), QDateTime::currentDateTime());
    request.date = QDateTime(QDate(2026, 12, 23), QTime(14, 5, 9), Qt::OffsetFromUTC, 3600);
    request.messageId = QStringLiteral("1@example.org");
    return request;
}

// The game mail takes the place of ordinary mail number count / 2, so the total stays at count: of
// 5 messages it is number 2, counting from 0.
QByteArray mboxWith(int count, const QByteArray& gameMail)
{
    QByteArray mbox;
    for (int n = 0; n < count; ++n) {
        if (n == count / 2) {
            mbox += "From anna@example.org Wed Dec 23 14:05:09 2026\n";
            mbox += QByteArray(gameMail).replace("\r\n", "\n") + '\n';
        } else {
            mbox += ordinaryMail(n);
        }
    }
    return mbox;
}

} // namespace zugpost::bench
