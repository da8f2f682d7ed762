/*
 * Checks how readReceivedText finds a game in received text and names its sender, whatever mail
 * has done to the game on the way. Builders make game blocks with gameFileText and wrap them as
 * mails: encoded, flowed, quoted, attached or stored in an mbox. The table from cases() pairs such
 * texts with expected results; one parameterised test reads the chosen block back through
 * readGameFile and compares. The junk test feeds cut, noisy and very large input to the same
 * reader. The mbox tests reuse the table's mails to compare a message read alone with the same
 * message among others, and check splitting both whole and in pieces.
 */
#include "files/game_format.h"
#include "files/mail_reader.h"
#include "files/received_text.h"
#include "mail/smtp_message.h"
#include "scratch.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Club game after 1. e4 e5 2. Nf3.
GameRecord clubGame(const QString& title = "Club game")
{
    GameRecord g;
    g.title = title;
    // Entry 0 is no move: moves are numbered from 1, so three entries hold moves 1 and 2 and
    // upperBound() is 2.
    g.moves.resize(3);
    // Squares count row by row from a8 = 0, so e2 is 6 * 8 + 4 = 52 and e4 is 4 * 8 + 4 = 36.
    g.moves[1].half[0] = halfMove(52, 36, "P", "", "False", "e4");
    g.moves[1].half[1] = halfMove(12, 28, "p", "", "False", "e5");
    g.moves[2].half[0] = halfMove(62, 45, "N", "", "False", "Nf3");
    // A from-square of -1 marks Black's second move as not yet played. halfMovesPlayed and
    // lastNotation rely on that mark, so this game counts 3 half-moves and ends with Nf3.
    g.moves[2].half[1] = halfMove(-1, 0, "", "", "False", "");
    g.mailOptions.mailMethod = MailMethod::File;
    g.mailOptions.mailFile = "game.txt";
    g.mailOptions.includeMoveList = true;
    g.mailOptions.includeBoard = true;
    return g;
}

// The same game after Black's answer 2. ... Nc6.
GameRecord answeredGame(const QString& title)
{
    GameRecord g = clubGame(title);
    // Fills the half-move that clubGame leaves open, which makes the count 4 and the last notation
    // Nc6. Tests tell the two games apart by these values even when both have the same title.
    g.moves[2].half[1] = halfMove(1, 18, "n", "", "False", "Nc6");
    return g;
}

QByteArray club()
{
    return gameFileText(clubGame());
}

QByteArray answered(const QString& title = "Club game")
{
    return gameFileText(answeredGame(title));
}

// A text written with "\n", as mail carries it: with CR LF.
QByteArray crlf(const char* text)
{
    return QByteArray(text).replace("\n", "\r\n");
}

// Every line of `text` behind `prefix`, as a reply quotes it; empty lines get the prefix without
// its trailing blank, as mail clients write them.
QByteArray quote(const QByteArray& text, const QByteArray& prefix)
{
    // Splitting at LF leaves the CR on each line, which is why an empty line is recognised below
    // as a lone CR. Text that ends in a line break yields one more, empty piece; it is dropped, or
    // the quote would gain a line holding only the prefix.
    QList<QByteArray> lines = text.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    QByteArray out;
    for (const QByteArray& line : lines)
        out += (line == "\r" ? prefix.trimmed() : prefix) + line + '\n';
    return out;
}

QByteArray base64Lines(const QByteArray& bytes)
{
    QByteArray encoded = bytes.toBase64();
    while (encoded.endsWith('='))
        encoded.chop(1); // senders that drop the padding exist
    QByteArray out;
    // Lines of 76 characters carry 57 bytes each. For example, 58 bytes encode to 80 characters;
    // without the two padding signs 78 remain, written as one line of 76 and one of 2.
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        out += encoded.mid(i, 76) + "\r\n";
    return out;
}

QByteArray fixture(const char* name)
{
    // ZUGPOST_TEST_DATA must be defined as a string literal, since it is joined with the slash at
    // compile time.
    return readFile(QStringLiteral(ZUGPOST_TEST_DATA "/") + name);
}

int halfMovesPlayed(const GameRecord& g)
{
    int count = 0;
    // Each move from 1 on counts White's half without looking at it, and Black's only when its
    // from-square is not -1. After 1. e4 e5 2. Nf3 that gives 2 + 1 = 3. An upperBound() of 0
    // gives 0.
    for (int i = 1; i <= g.upperBound(); ++i)
        count += 1 + (g.moves[i].half[1].fromSquare != -1);
    return count;
}

QString lastNotation(const GameRecord& g)
{
    // Goes backwards and looks at Black's half before White's, so the first played half-move met
    // is the latest one. With no move played the result is an empty string.
    for (int i = g.upperBound(); i >= 1; --i)
        for (int half = 1; half >= 0; --half)
            if (g.moves[i].half[half].fromSquare != -1)
                return g.moves[i].half[half].notation;
    return QString();
}

// Line ends and empty lines as transit may have changed them.
QByteArray withoutEmptyLines(const QByteArray& text)
{
    QByteArray out;
    // Turning CR into LF makes a CR LF pair into a line end plus an empty line, and empty lines
    // are then dropped. So CR LF, bare LF and doubled line ends all compare equal, while a change
    // within a line still shows.
    for (const QByteArray& line : QByteArray(text).replace('\r', '\n').split('\n'))
        if (!line.isEmpty())
            out += line + '\n';
    return out;
}

// One received text and what reading it must give. Title, last notation and the quoted flag
// describe the chosen game, so they are not compared when halfMoves is -1; the mail fields are
// compared in either case.
struct Case {
    const char* name;
    QByteArray input;
    int halfMoves; // -1: no game
    QString title;
    QString lastNotation;
    bool quoted;
    bool isMail;
    // Whether the text has anything besides the game block. When this and isMail are both false,
    // the block must equal the input byte for byte.
    bool holdsMore;
    QString from;
    QString fromName;
    QStringList recipients;
    QString subject;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failure messages instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// The title line tests two uses of the equals sign. "=ga" is no valid escape, as g is not a hex
// digit, so it stays as written; the sign at the line end is a soft break and vanishes with it.
// The title therefore reads "Club =game". The first move is also broken in two and must be joined
// before it can be parsed.
QByteArray quotedPrintableSoftBreaks()
{
    // The commas in "Berg, Anna" and "Club, The" stand inside quotes and must not separate
    // addresses, and the name in parentheses is a comment. The expected recipients are the bare
    // addresses of To followed by that of Cc.
    return crlf(R"m(From: "Berg, Anna" <anna@example.org>
To: peter@example.net (Peter Kurz), "Club, The" <club@example.com>
Cc: =?utf-8?Q?J=C3=B6rg_Lang?= <joerg@example.de>
Subject: Club game
MIME-Version: 1.0
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: quoted-printable

Peter, my move, a little late:

"zugpost file starts here:"
"Club =ga=
me"
0
2
52,36,"P","",=
"False","e4"
12,28,"p","","False","e5"
62,45,"N","","False","Nf3"
-1,0,"","","False",""
2,"","game.txt",0,"",1,1,0,0
"zugpost file ends here:"

Anna
)m");
}

// The game of the soft-break mail with its title line replaced.
QByteArray titledBody(const char* titleLine)
{
    // The replacement goes in as raw bytes, so titleLine must already be in the charset and
    // transfer encoding that the mail's headers declare: "M=c3=bcller" under UTF-8, but "M=FCller"
    // under Latin-1.
    QByteArray body = club();
    return body.replace("\"Club game\"", titleLine);
}

// The subject splits the two bytes of one letter, C3 and BC, between two encoded words. Decoding
// each word to text on its own would spoil the letter; the bytes must be joined first, and the
// line fold between the words dropped, to get "Zug von Müller". The body writes its escapes with
// lower-case hex digits.
QByteArray quotedPrintableUtf8()
{
    return crlf(R"m(From: =?utf-8?Q?Hans_M=C3=BCller?= <hans@example.org>
To: anna@example.org
Subject: =?utf-8?Q?Zug_von_M=C3?=
 =?utf-8?Q?=BCller?=
Content-Type: text/plain; charset="UTF-8"
Content-Transfer-Encoding: Quoted-Printable

)m") + titledBody("\"M=c3=bcller - Berg\"");
}

// Here ü is the single byte FC, which is not valid UTF-8. The title comes out right only when the
// charset named in the header is applied to the decoded bytes.
QByteArray quotedPrintableLatin1()
{
    return crlf(R"m(From: Hans Mueller <hans@example.org>
To: anna@example.org
Subject: =?ISO-8859-1?B?UGFydGllIE38bGxlcg==?=
Content-Type: text/plain; charset=iso-8859-1
Content-Transfer-Encoding: quoted-printable

)m") + titledBody("\"M=FCller - Berg\"");
}

// The letter, the markers and the game are encoded together, so no part of the block can be
// recognised before the whole body is decoded.
QByteArray base64Body()
{
    return crlf(R"m(From: anna@example.org
To: Peter Kurz <peter@example.net>
Subject: Re: Club game
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: base64

)m") + base64Lines("Peter, my move:\r\n\r\n" + club() + "\r\nAnna B\r\n");
}

// The boundary contains a blank and therefore has to be quoted in the header. The sentence before
// the first delimiter belongs to no part, and the HTML alternative carries no game, so the game
// must come from the quoted-printable part.
QByteArray alternative()
{
    return crlf(R"m(From: anna@example.org
To: peter@example.net
Subject: Club game
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="=_alt 1"

This is a message in MIME format.

--=_alt 1
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: quoted-printable

My move:

)m") + encodeQuotedPrintable(club()) +
           crlf(R"m(
--=_alt 1
Content-Type: text/html; charset=utf-8

<p>My move:</p>
--=_alt 1--
)m");
}

// The game sits in the second outer part, after a nested multipart that only mentions it, so the
// reader must leave the inner level and go on with the outer one. The boundary parameter and the
// file name stand on folded header lines. The junk test also uses this mail, cut at each length
// and with its closing delimiter removed.
QByteArray mixedWithAttachment()
{
    return crlf(R"m(From: Peter Kurz <peter@example.net>
To: anna@example.org
Subject: Re: Club game
MIME-Version: 1.0
Content-Type: multipart/mixed;
 boundary=outer

--outer
Content-Type: multipart/alternative; boundary=inner

--inner
Content-Type: text/plain; charset=us-ascii

My answer is attached.
--inner
Content-Type: text/html

<p>My answer is attached.</p>
--inner--

--outer
Content-Type: application/octet-stream
Content-Disposition: attachment;
 filename*=utf-8''club.zgp
Content-Transfer-Encoding: base64

)m") + base64Lines(answered()) +
           "--outer--\r\n";
}

// This attachment has neither a Content-Disposition nor a file name; only its content type and the
// block itself tell that it is a game.
QByteArray attachedByContentType()
{
    return crlf(R"m(From: peter@example.net
To: anna@example.org
Subject: Re: Club game
Content-Type: multipart/mixed; boundary=b

--b
Content-Type: application/x-zugpost
Content-Transfer-Encoding: quoted-printable

)m") + encodeQuotedPrintable(answered()) +
           "--b--\r\n";
}

// In format=flowed a line that ends in a blank continues on the next one, and without DelSp the
// blank stays, giving "tournament, round three". The blank before "From here" is stuffing added
// for transit. The signature line "-- " also ends in a blank but is a fixed line, not a wrapped
// one.
QByteArray flowedWrappedTitle()
{
    QByteArray body = club();
    body.replace("\"Club game\"", "\"Club game of the spring tournament, \r\nround three\"");
    return crlf(R"m(From: anna@example.org
To: peter@example.net
Subject: Club game
Content-Type: text/plain; charset=utf-8; format=flowed

 From here on it is your turn:

)m") + body +
           crlf("\n-- \nAnna\n");
}

// With DelSp=yes the blank at a soft line end is removed too, so "Club ga " and "me" join to "Club
// game". The letter's last line also ends in a blank, but the next line has a different quote
// depth and must not be joined to it; otherwise the start marker would become part of the
// sentence.
QByteArray flowedDelSpQuoted()
{
    QByteArray game = club();
    game.replace("\"Club game\"", "\"Club ga \r\nme\"");
    game.replace("52,36,\"P\",\"\",", "52,36,\"P\", \r\n\"\",");
    return crlf(R"m(From: peter@example.net
To: anna@example.org
Subject: Re: Club game
Content-Type: text/plain; charset=utf-8; format=flowed; delsp=yes

Your mail came back garbled here, so I looked at what you sent me, it 
)m") + quote(game, "> ");
}

// The only copy of the game is quoted, so it must be found and reported as quoted. The quote also
// takes in the greeting and signature, which must stay outside the block once the marks are
// removed.
QByteArray quotedOnlyReply()
{
    return crlf(R"m(From: peter@example.net
To: anna@example.org
Subject: Re: Club game

Anna, your move did not open here. This is what I got:

On 23 Dec 2026, Anna Berg wrote:
)m") + quote("Peter, my move:\r\n\r\n" + club() + "\r\nAnna\r\n", "> ");
}

// The line before the game is quoted once and the game twice, so the marks cannot be removed by a
// depth fixed for the whole mail. The empty lines between the doubled line ends become bare ">>"
// lines within the block.
QByteArray doubleQuoted()
{
    QByteArray doubled = club(); // line ends doubled in transit before it was quoted again
    doubled.replace("\r\n", "\r\n\r\n");
    return crlf(R"m(From: anna@example.org
To: peter@example.net
Subject: Re: Re: Club game

> Peter wrote:
>> Here is the game once more:
>>
)m") + quote(doubled, ">> ");
}

// The unquoted game has 3 half-moves and the quoted one below it has 4. The expected result is the
// shorter, unquoted one: being the writer's own text counts for more than length, or a move taken
// back would return.
QByteArray topPosted()
{
    return crlf(R"m(From: anna@example.org
To: peter@example.net
Subject: Re: Club game

I take my knight move back, here is the game again:

)m") + club() +
           crlf("\nAnna\n\nOn 22 Dec 2026, Peter Kurz wrote:\n") + quote(answered(), "> ");
}

// The reverse order of topPosted: the quoted game comes first and the unquoted answer last.
// Together the two cases show that the place in the mail does not decide.
QByteArray bottomPosted()
{
    return crlf(R"m(From: Peter Kurz <peter@example.net>
To: anna@example.org
Subject: Re: Club game

Anna Berg wrote:
)m") + quote(club(), "> ") +
           crlf("\nMy answer:\n\n") + answered();
}

// The mbox below is written with bare LF, so the CR LF of the game blocks is converted to keep one
// kind of line break in the file.
QByteArray lf(const QByteArray& text)
{
    return QByteArray(text).replace("\r\n", "\n");
}

// The three games have 3, 4 and 4 half-moves. The longer ones beat the first, and of the two equal
// ones the later wins, so title, sender and subject are expected from the third message. The line
// ">From the opening on" follows an empty line and would start a new message without its mark.
QByteArray mbox()
{
    return QByteArray("From anna@example.org Mon Dec 21 10:00:00 2026\n"
                      "From: anna@example.org\n"
                      "To: peter@example.net\n"
                      "Subject: Club game\n\n") +
           lf(club()) +
           "\nFrom peter@example.net Tue Dec 22 10:00:00 2026\n"
           "From: Peter Kurz <peter@example.net>\n"
           "To: anna@example.org\n"
           "Subject: Re: Club game\n\n"
           ">From the opening on I liked this game.\n\n" +
           lf(answered()) +
           "\nFrom anna@example.org Wed Dec 23 10:00:00 2026\n"
           "From: anna@example.org\n"
           "To: peter@example.net, club@example.com\n"
           "Subject: Re: Re: Club game\n\n" +
           lf(answered("Club game, again")) + "\n";
}

// The headers must be reported even though there is no game to go with them.
QByteArray mailWithoutGame()
{
    return crlf(R"m(From: Peter Kurz <peter@example.net>
To: anna@example.org
Subject: Holidays

No move from me before January.
)m");
}

const QStringList kPeter{"peter@example.net"};
const QStringList kAnna{"anna@example.org"};

// The rows serve twice. Besides the parameterised test, the mbox test takes those that are mails
// with a game, except names starting with "Mbox", and puts them among other messages. A new row
// that meets these conditions must therefore also pass there.
std::vector<Case> cases()
{
    // name, input, half-moves, title, last notation, quoted, isMail, holdsMore, from, from name,
    // recipients, subject
    return {
        {"QuotedPrintableSoftBreaks", quotedPrintableSoftBreaks(), 3, "Club =game", "Nf3", false,
         true, true, "anna@example.org", "Berg, Anna",
         QStringList{"peter@example.net", "club@example.com", "joerg@example.de"}, "Club game"},
        {"QuotedPrintableUtf8", quotedPrintableUtf8(), 3, "Müller - Berg", "Nf3", false, true, true,
         "hans@example.org", "Hans Müller", kAnna, "Zug von Müller"},
        {"QuotedPrintableLatin1", quotedPrintableLatin1(), 3, "Müller - Berg", "Nf3", false, true,
         true, "hans@example.org", "Hans Mueller", kAnna, "Partie Müller"},
        {"Base64", base64Body(), 3, "Club game", "Nf3", false, true, true, "anna@example.org", "",
         kPeter, "Re: Club game"},
        {"MultipartAlternative", alternative(), 3, "Club game", "Nf3", false, true, true,
         "anna@example.org", "", kPeter, "Club game"},
        {"MultipartMixedWithAttachedGameFile", mixedWithAttachment(), 4, "Club game", "Nc6", false,
         true, true, "peter@example.net", "Peter Kurz", kAnna, "Re: Club game"},
        {"AttachedByContentType", attachedByContentType(), 4, "Club game", "Nc6", false, true, true,
         "peter@example.net", "", kAnna, "Re: Club game"},
        {"FlowedWrappedTitle", flowedWrappedTitle(), 3,
         "Club game of the spring tournament, round three", "Nf3", false, true, true,
         "anna@example.org", "", kPeter, "Club game"},
        {"FlowedDelSpQuoted", flowedDelSpQuoted(), 3, "Club game", "Nf3", true, true, true,
         "peter@example.net", "", kAnna, "Re: Club game"},
        {"QuotedOnlyReply", quotedOnlyReply(), 3, "Club game", "Nf3", true, true, true,
         "peter@example.net", "", kAnna, "Re: Club game"},
        {"DoubleQuotedWithDoubledLineEnds", doubleQuoted(), 3, "Club game", "Nf3", true, true, true,
         "anna@example.org", "", kPeter, "Re: Re: Club game"},
        {"TopPostedReplyUnquotedWins", topPosted(), 3, "Club game", "Nf3", false, true, true,
         "anna@example.org", "", kPeter, "Re: Club game"},
        {"BottomPostedReply", bottomPosted(), 4, "Club game", "Nc6", false, true, true,
         "peter@example.net", "Peter Kurz", kAnna, "Re: Club game"},
        {"MboxLastOfEqualGamesWins", mbox(), 4, "Club game, again", "Nc6", false, true, true,
         "anna@example.org", "", QStringList{"peter@example.net", "club@example.com"},
         "Re: Re: Club game"},
        {"PlainGameFile", fixture("club_game.zgp"), 3, "Club game", "Nf3", false, false, false, "",
         "", QStringList(), ""},
        {"LetterWithPastedGame", fixture("letter_with_pasted_game.txt"), 3, "Club game", "Nf3",
         false, false, true, "", "", QStringList(), ""},
        {"TitleReadingLikeTheEndMarker",
         gameFileText(clubGame("zugpost file ends here:")) + "\r\n\r\n", 3,
         "zugpost file ends here:", "Nf3", false, false, false, "", "", QStringList(), ""},
        {"MailWithoutGame", mailWithoutGame(), -1, "", "", false, true, true, "peter@example.net",
         "Peter Kurz", kAnna, "Holidays"},
    };
}

class Received : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(Received, FindsTheGameAndItsSender)
{
    const Case& c = GetParam();
    const ReceivedText r = readReceivedText(c.input);
    EXPECT_EQ(r.isMail, c.isMail);
    EXPECT_EQ(r.holdsMore, c.holdsMore);
    EXPECT_EQ(r.from, c.from);
    EXPECT_EQ(r.fromName, c.fromName);
    EXPECT_EQ(r.recipients, c.recipients);
    EXPECT_EQ(r.subject, c.subject);
    // The mail fields are compared before this return, so a mail without a game still has its
    // sender and subject checked.
    if (c.halfMoves < 0) {
        EXPECT_FALSE(r.game.has_value());
        return;
    }
    // Has to be an ASSERT: the lines below dereference r.game, which an EXPECT would let them do
    // while it is empty.
    ASSERT_TRUE(r.game.has_value());
    GameRecord g;
    const GameFileReading reading = readGameFile(r.game->block, g);
    ASSERT_TRUE(reading.valid);
    EXPECT_EQ(reading.problems, QStringList());
    EXPECT_EQ(g.title, c.title);
    // The number of half-moves is checked twice: here as counted in the parsed record, next as the
    // reader claims it. Both must match the table.
    EXPECT_EQ(halfMovesPlayed(g), c.halfMoves);
    EXPECT_EQ(r.game->halfMoves, c.halfMoves);
    EXPECT_EQ(lastNotation(g), c.lastNotation);
    EXPECT_EQ(r.game->quoted, c.quoted);
    // The block and nothing else: no letter text, no quote marks, no mail structure.
    EXPECT_EQ(withoutEmptyLines(r.game->block), withoutEmptyLines(gameFileText(g)));
    // The comparison above ignores line ends and empty lines; for a text that is nothing but a
    // game file, this one does not. The case TitleReadingLikeTheEndMarker adds two line breaks
    // after the file, and the block has to keep them.
    if (!r.isMail && !r.holdsMore) {
        EXPECT_EQ(r.game->block, c.input);
    }
}

// The case name becomes part of the test name, so names in the table must be unique and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, Received, ::testing::ValuesIn(cases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Whatever junk comes in, the result is sane: a chosen game reads as a game, with the half-moves
// it claims.
void expectSane(const QByteArray& input, const char* what)
{
    // Finding no game is an acceptable answer to junk. A failing ASSERT leaves only this helper,
    // not the calling test, so the loops go on to their next input; the text in `what` tells which
    // kind of input failed.
    const ReceivedText r = readReceivedText(input);
    if (!r.game)
        return;
    GameRecord g;
    ASSERT_TRUE(readGameFile(r.game->block, g).valid) << what;
    EXPECT_EQ(r.game->halfMoves, halfMovesPlayed(g)) << what;
}

TEST(ReceivedJunk, NeverBreaksTheReader)
{
    const QByteArray mail = mixedWithAttachment();
    // Runs from the empty text to the whole mail, both ends included, so the cut falls once at
    // each place: inside headers, delimiters and base64 groups.
    for (qsizetype n = 0; n <= mail.size(); ++n)
        expectSane(mail.left(n), "truncated mail");

    // Only the closing delimiter matches, as the opening ones lack the two trailing hyphens. The
    // attachment then runs to the end of the mail and must still give all 4 half-moves.
    QByteArray unclosed = mail;
    unclosed.replace("--outer--", "");
    const ReceivedText r = readReceivedText(unclosed);
    ASSERT_TRUE(r.game.has_value());
    EXPECT_EQ(r.game->halfMoves, 4);

    // The fixed seed produces the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(20261223);
    for (int round = 0; round < 50; ++round) {
        QByteArray noise(4096, Qt::Uninitialized);
        for (char& c : noise)
            c = char(random.bounded(256));
        expectSane(noise, "binary noise");
        QByteArray spliced = quotedPrintableSoftBreaks();
        // Inserts 0 to 63 noise bytes before a random byte of a valid mail, which reaches states
        // that pure noise seldom gets to, such as a broken header or game line.
        spliced.insert(random.bounded(int(spliced.size())), noise.left(random.bounded(64)));
        expectSane(spliced, "noise in a mail");
    }

    // Shapes that would take quadratic time or deep recursion if read carelessly.
    const QByteArray headers = "From: a@b\r\nContent-Type: text/plain\r\n";
    // Two million "=?" pairs in one subject. Searching the rest of the line anew from each of them
    // would take quadratic time.
    expectSane(headers + "Subject: " + QByteArray(4'000'000, '=').replace("==", "=?") + "\r\n\r\n",
               "encoded word starts");
    expectSane(QByteArray("From: a@b\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n") +
                   QByteArray(4'000'000, '='),
               "equals signs");
    expectSane(QByteArray(4'000'000, '>') + "\"zugpost file starts here:\"\r\n", "quote marks");
    expectSane(QByteArray(200'000, '"') + "zugpost file starts here:\r\n", "open quotes");
    QByteArray starts(1'000'000, '\n');
    for (int i = 0; i < 100'000; ++i)
        starts +=
            "\"zugpost file starts here:\"\r\n\"title only\"\r\n\"zugpost file ends here:\"\r\n";
    expectSane(starts, "many small blocks after many empty lines");
    // Each level is a multipart inside the part opened by the level before, 10,000 deep with the
    // game innermost. One recursive call per level could exhaust the stack. Boundaries such as b1
    // and b10 also begin alike, so a delimiter has to be compared as a whole.
    QByteArray nested = "From: a@b\r\n";
    for (int depth = 0; depth < 10'000; ++depth)
        nested += "Content-Type: multipart/mixed; boundary=b" + QByteArray::number(depth) +
                  "\r\n\r\n--b" + QByteArray::number(depth) + "\r\n";
    expectSane(nested + "\r\n" + club(), "deep nesting");
}

namespace {

// An mbox of `messages`, their "From " lines escaped as mboxrd writes them.
QByteArray mboxOf(const QList<QByteArray>& messages)
{
    QByteArray mbox;
    for (int i = 0; i < messages.size(); ++i) {
        mbox += "From sender" + QByteArray::number(i) + "@example.org Mon Dec 21 10:00:00 2026\n";
        QByteArray message = messages[i];
        QList<QByteArray> lines = message.split('\n');
        for (QByteArray& line : lines) {
            // Lines that already carry marks before "From " get one more as well: ">From x"
            // becomes ">>From x". Removing a single mark then restores the message exactly;
            // escaping only bare "From " lines would make the two forms indistinguishable.
            qsizetype marks = 0;
            while (marks < line.size() && line[marks] == '>')
                ++marks;
            if (line.sliced(marks).startsWith("From "))
                line.prepend('>');
        }
        // The added LF makes the empty line that must precede the next "From " line. This needs
        // messages that end in a line break themselves; without one, the next message would not be
        // split off.
        mbox += lines.join('\n') + "\n";
    }
    return mbox;
}

QByteArray ordinaryMessage(const char* subject, const char* encoding, const QByteArray& body)
{
    // The encoding is only named in the header, not applied, so body must already be encoded
    // accordingly.
    return "From: Peter Kurz <peter@example.net>\r\nTo: anna@example.org\r\nSubject: " +
           QByteArray(subject) +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: " + encoding +
           "\r\n\r\n" + body;
}

// Mail that holds no game, in the encodings mail uses; the quick look finds nothing in it.
QList<QByteArray> ordinaryMessages()
{
    // Begins with "From " on purpose: in the plain message it follows the empty line after the
    // headers, so mboxOf must escape it or the mbox would split there.
    const QByteArray text = "From the start: no move from me before January.\r\n";
    return {
        ordinaryMessage("Plain", "8bit", text),
        ordinaryMessage("Printable", "quoted-printable", "Gr=C3=BC=C3=9Fe, no move=\r\n yet\r\n"),
        ordinaryMessage("Encoded", "base64", base64Lines(text)),
        crlf("From: a@example.org\nSubject: Both\nContent-Type: multipart/alternative; "
             "boundary=b\n\n--b\nContent-Type: text/plain\n\nHello\n--b\nContent-Type: "
             "text/html\nContent-Transfer-Encoding: base64\n\n") +
            base64Lines("<p>Hello</p>") + "--b--\r\n"};
}

// Games hidden from a look at the stored text: by a transfer encoding, a folded field, a
// charset that writes ASCII in two bytes.
QList<QByteArray> hiddenGameMessages()
{
    QByteArray softBreak = club();
    softBreak.replace("\"zugpost file starts", "\"zug=\r\npost file starts");
    // The escapes =7A and =70 stand for z and p, so the start marker reads "zugpost" again once
    // decoded.
    QByteArray escaped = club();
    escaped.replace("\"zugpost file starts", "\"=7Aug=70ost file starts");
    QByteArray utf16;
    // Writes the high byte first, as utf-16be requires. A z becomes 00 7A, so a plain byte search
    // for the word cannot match the stored text.
    for (const QChar c : QString::fromUtf8(club()))
        utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xFF);
    // The rest vary how the encoding is announced: in capitals, on a folded line with nothing
    // after the colon, with no empty line before the body, or in a message within a message whose
    // own part is base64. A quick look that reads only the outer headers would miss the last.
    return {
        ordinaryMessage("Soft break", "quoted-printable", softBreak),
        ordinaryMessage("Escaped letters", "Quoted-Printable", escaped),
        ordinaryMessage("Upper case", "BASE64", base64Lines(club())),
        crlf("From: a@example.org\nSubject: Folded\nContent-Transfer-Encoding:\n base64\n\n") +
            base64Lines(club()),
        crlf("From: a@example.org\nSubject: No empty line\nContent-Transfer-Encoding: "
             "base64\n") +
            base64Lines(club()),
        crlf("From: a@example.org\nSubject: Wide\nContent-Type: text/plain;\n "
             "charset=utf-16be\nContent-Transfer-Encoding: binary\n\n") +
            utf16,
        crlf("From: a@example.org\nSubject: Forwarded\nContent-Type: multipart/mixed; "
             "boundary=o\n\n--o\nContent-Type: text/plain\n\nSee below.\n--o\nContent-Type: "
             "message/rfc822\n\nFrom: b@example.org\nSubject: inner\nContent-Type: "
             "multipart/mixed; boundary=i\n\n--i\nContent-Type: text/html\nContent-Transfer-"
             "Encoding: base64\n\n") +
            base64Lines("<p>x</p>") +
            crlf("--i\nContent-Type: application/octet-stream; name=club.zgp\n"
                 "Content-Description: the game\nContent-Transfer-Encoding: base64\n\n") +
            base64Lines(club()) + "--i--\r\n--o--\r\n",
    };
}

} // namespace

// In an mbox only the messages that may hold a game are read: the look before is never wrong
// about one that does, whatever hides its game, and the mbox gives what reading the message
// alone gives. Without a game the headers are the last message's.
TEST(ReceivedMbox, ReadsTheMessagesThatMayHoldAGame)
{
    const QByteArray word = "zugpost";
    // A needless yes from the quick look only costs reading the message, but a wrong no would lose
    // a game. These messages check that it does say no where it can; the loop below checks that it
    // never does so for a game.
    for (const QByteArray& m : ordinaryMessages())
        EXPECT_FALSE(mayContainWord(m, word)) << m.toStdString();

    QList<QByteArray> withGames = hiddenGameMessages();
    // The mbox case is left out because it already holds several messages and could not stand as a
    // single one.
    for (const Case& c : cases())
        if (c.isMail && c.halfMoves >= 0 && !QByteArray(c.name).startsWith("Mbox"))
            withGames << c.input;
    for (const QByteArray& m : withGames) {
        const ReceivedText alone = readReceivedText(m);
        ASSERT_TRUE(alone.game.has_value()) << m.toStdString();
        EXPECT_TRUE(mayContainWord(m, word)) << m.toStdString();
        const QList<QByteArray> others = ordinaryMessages();
        // The message goes between the second and third of four others, neither first nor last, so
        // the sender and subject compared below can only be right if they come from the message
        // with the game.
        const ReceivedText inMbox =
            readReceivedText(mboxOf(others.mid(0, 2) + QList{m} + others.mid(2)));
        ASSERT_TRUE(inMbox.game.has_value()) << m.toStdString();
        EXPECT_EQ(inMbox.game->block, alone.game->block) << m.toStdString();
        EXPECT_EQ(inMbox.from, alone.from);
        EXPECT_EQ(inMbox.subject, alone.subject);
    }

    const ReceivedText none = readReceivedText(mboxOf(ordinaryMessages()));
    EXPECT_FALSE(none.game.has_value());
    EXPECT_TRUE(none.isMail);
    EXPECT_EQ(none.subject, "Both");
}

// Messages start at "From " lines after an empty line, whatever line breaks the mbox uses.
TEST(ReceivedMbox, SplitsAtFromLinesAfterEmptyLinesOfAnyLineBreak)
{
    for (const char* lineBreak : {"\n", "\r\n", "\r"}) {
        // "From here on" follows a line of text and must not split; "From b Tue" follows an empty
        // line and must. The marked ">From the start" does follow an empty line, but its mark
        // keeps it in the second message.
        QByteArray mbox = "From a Mon\nSubject: one\n\nText\nFrom here on\n\nFrom b Tue\n"
                          "Subject: two\n\n>From the start\n";
        mbox.replace("\n", lineBreak);
        // The views are read after forEachMboxMessage has returned, so they must point into mbox,
        // which has to stay unchanged until the end of the loop body.
        QList<QByteArrayView> stored;
        forEachMboxMessage(mbox, [&](QByteArrayView m, bool) {
            stored << m;
            return true;
        });
        ASSERT_EQ(stored.size(), 2) << lineBreak;
        // mboxMessageText drops the "From " line and takes one mark off escaped lines. The empty
        // line before the next message stays with the first one, in the mbox's own line breaks.
        EXPECT_EQ(mboxMessageText(stored[0]),
                  QByteArray("Subject: one\n\nText\nFrom here on\n\n").replace("\n", lineBreak));
        EXPECT_EQ(mboxMessageText(stored[1]),
                  QByteArray("Subject: two\n\nFrom the start\n").replace("\n", lineBreak));
    }
}

// An mbox read piece by piece splits as it does whole, wherever the pieces end: in a line
// break, in a "From " line, between the empty line and the "From ".
TEST(ReceivedMbox, SplitsInPiecesAsItDoesWhole)
{
    for (const char* lineBreak : {"\n", "\r\n", "\r"}) {
        // Also covers two empty lines before a "From " line, a message without headers, and a
        // final message without a line break at its end.
        QByteArray mbox = "From a Mon\nSubject: one\n\nText\nFrom here on\n\n\nFrom b Tue\n"
                          "Subject: two\n\n>From the start\n\nFrom c Wed\n\nlast";
        mbox.replace("\n", lineBreak);
        QList<QByteArray> whole;
        forEachMboxMessage(mbox, [&](QByteArrayView m, bool last) {
            // Copies the bytes and appends a tag for the last flag, so comparing the lists checks
            // both the text and which message is reported as last.
            whole << m.toByteArray() + (last ? "<last>" : "");
            return true;
        });
        ASSERT_EQ(whole.size(), 3);
        for (qsizetype size = 1; size <= mbox.size(); ++size) {
            // A splitter keeps what is left over between calls of add, so each piece size needs a
            // fresh one.
            MboxSplitter splitter;
            QList<QByteArray> pieces;
            // The last piece may be shorter, and the flag after it tells the splitter that no more
            // will come. With 100 bytes in pieces of 30, the one at 90 holds 10 bytes, and 90 + 30
            // >= 100 sets the flag. At size 1 each CR LF is cut in two.
            for (qsizetype at = 0; at < mbox.size(); at += size)
                splitter.add(QByteArrayView(mbox).sliced(at, std::min(size, mbox.size() - at)),
                             at + size >= mbox.size(), [&](QByteArrayView m, bool last) {
                                 pieces << m.toByteArray() + (last ? "<last>" : "");
                                 return true;
                             });
            EXPECT_EQ(pieces, whole) << "pieces of " << size;
        }
    }
}
