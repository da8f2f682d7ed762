// Our exported games as two independent PGN readers see them: pgn-extract must take every
// game without a word on its error output, and chess.js must reach the position we reached.
// And files that real players write, imported beside pgn-extract's verdict on the same file.
#include "files/pgn_commands.h"
#include "pgn_games.h"
#include "program/commands.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <ostream>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// exitCode starts at -1 and a crash also sets -1, so neither a program that did not start nor one
// that crashed can compare equal to the 0 the tests expect.
struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

ToolRun run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    ToolRun r;
    if (!p.waitForStarted(10000)) {
        r.err = QStringLiteral("could not start %1").arg(program);
        return r;
    }
    p.waitForFinished(30000);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// chess.js names an en passant square only when a capture there is legal.
QString firstFourFieldsAsChessJs(const ChessPosition& pos)
{
    // The four fields are the placement, the side to move, the castling rights and the en passant
    // square. The two move counters are cut off and never compared.
    QStringList fields = pos.fen().split(u' ').mid(0, 4);
    bool capturable = false;
    // A pawn can reach the en passant square only by capturing: going straight ahead, it would
    // have to come from the square of the pawn that has just advanced two. So the target and the
    // kind of piece are enough to know the capture, and toUpper() lets one test serve both
    // colours.
    for (const ChessMove& m : legalMoves(pos))
        capturable = capturable || (m.to == pos.enPassant &&
                                    QChar(QLatin1Char(pos.squares[m.from])).toUpper() == u'P');
    // After 1. e4 no black pawn stands on d4 or f4, so an e3 in our fourth field becomes a dash,
    // as chess.js writes it.
    if (!capturable)
        fields[3] = QStringLiteral("-");
    return fields.join(u' ');
}

// Each test of each table game gets a fixture of its own: SetUp() checks the tools, exports the
// game and writes it to a fresh directory. The test bodies only run a reader on file and compare
// its answer with ex.
class OutsideReaders : public ::testing::TestWithParam<RecordGame> {
protected:
    // Checked in every test, so that a missing reader fails each one instead of skipping it.
    void SetUp() override
    {
        // A failed ASSERT in SetUp() keeps gtest from running the test body, so no body starts a
        // program that is not there.
        ASSERT_TRUE(QFileInfo(ZUGPOST_PGN_EXTRACT).isExecutable())
            << "pgn-extract is missing (" << ZUGPOST_PGN_EXTRACT
            << "): scripts/setup.sh installs it";
        ASSERT_TRUE(QFileInfo(ZUGPOST_NODE).isExecutable())
            << "node is missing (" << ZUGPOST_NODE << "): scripts/setup.sh installs it";
        ASSERT_TRUE(QFileInfo::exists(ZUGPOST_CHESS_JS "/package.json"))
            << "chess.js is missing in " << ZUGPOST_CHESS_JS
            << ": configuring installs it there with npm (its warning says what failed)";
        ASSERT_TRUE(dir.isValid());
        // ex receives the moves, the result and the final position behind the text; they are our
        // side of the comparison.
        text = exportedPgn(GetParam(), &ex);
        file = dir.filePath(QStringLiteral("game.pgn"));
        // f is closed when SetUp() returns, which flushes the text to disk before a reader opens
        // the file.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

    QTemporaryDir dir;
    RecordExport ex;
    QString text, file;
};

TEST_P(OutsideReaders, PgnExtractAcceptsTheGame)
{
    const QString out = dir.filePath(QStringLiteral("out.pgn"));
    // With -s pgn-extract leaves out its running report, so what remains on the error output is a
    // complaint about the game.
    const ToolRun r = run(ZUGPOST_PGN_EXTRACT, {"-s", "-o", out, file});
    EXPECT_EQ(r.exitCode, 0);
    // The exit code alone is not enough: pgn-extract also ends with 0 after a complaint, as the
    // rows of PgnAsWritten show.
    EXPECT_EQ(r.err, QString()) << text.toStdString();
    // It writes back only the games it read through to their end.
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // simplified() turns line breaks into single spaces and trims the ends, so a match does not
    // depend on where pgn-extract wraps its lines.
    const QString back = QString::fromUtf8(written.readAll()).simplified();
    EXPECT_TRUE(back.contains(QStringLiteral("[Event \"%1\"]").arg(GetParam().name)));
    EXPECT_TRUE(back.endsWith(u' ' + ex.result)) << back.toStdString();
    // The spaces on both sides keep a last move a4 from matching inside Ba4. back() needs a game
    // with at least one move.
    EXPECT_TRUE(back.contains(u' ' + ex.san.back() + u' ')) << back.toStdString();
}

TEST_P(OutsideReaders, ChessJsReachesOurPosition)
{
    const ToolRun r =
        run(ZUGPOST_NODE, {ZUGPOST_TEST_SCRIPTS "/chess_js_fen.js", ZUGPOST_CHESS_JS, file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << text.toStdString();
    const QStringList theirs = r.out.trimmed().split(u' ');
    ASSERT_GE(theirs.size(), 4) << r.out.toStdString();
    EXPECT_EQ(theirs.mid(0, 4).join(u' '), firstFourFieldsAsChessJs(ex.final));
}

INSTANTIATE_TEST_SUITE_P(Pgn, OutsideReaders, ::testing::ValuesIn(kRecordGames),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

QString tagged(const char* event, const char* white, const char* black, const char* result)
{
    return QStringLiteral("[Event \"%1\"]\n[White \"%2\"]\n[Black \"%3\"]\n[Result \"%4\"]\n\n")
        .arg(event, white, black, result);
}

struct WrittenFile {
    const char* name;
    QString pgn;
    const char* extractSays; // a piece of pgn-extract's error output, empty for none
    int extractWrites;       // the games pgn-extract writes back
    QStringList offered;     // the games we offer to choose from; none when there is one
    const char* weSay;       // a piece of the choice's question or of the status bar, or empty
    int halfMoves;           // in the game imported: the last one offered
};

void PrintTo(const WrittenFile& f, std::ostream* os)
{
    *os << f.name;
}

// LogicTest already brings gtest's Test base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring that base in a second time.
class PgnAsWritten : public LogicTest, public ::testing::WithParamInterface<WrittenFile> {};

TEST_P(PgnAsWritten, ImportsBesidePgnExtract)
{
    const WrittenFile& f = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("written.pgn"));
    writeFile(file, f.pgn.toUtf8());

    const QString out = dir.filePath(QStringLiteral("out.pgn"));
    const ToolRun r = run(ZUGPOST_PGN_EXTRACT, {"-s", "-o", out, file});
    EXPECT_EQ(r.exitCode, 0);
    if (*f.extractSays)
        EXPECT_TRUE(r.err.contains(QLatin1String(f.extractSays))) << r.err.toStdString();
    else
        EXPECT_EQ(r.err, QString());
    // Each game of the table has one Event tag, so counting the tags counts the games written
    // back.
    EXPECT_EQ(QString::fromUtf8(readFile(out)).count(QStringLiteral("[Event ")), f.extractWrites)
        << r.err.toStdString();

    setUpBoard(cx);
    // importPgn() asks for the file and the game while it runs, so the answers must be queued
    // before the call.
    shell.fileAnswers.push_back(file);
    // The choice is an index from 0: with two games offered the answer is 1, the last one, and
    // halfMoves counts its moves.
    if (!f.offered.isEmpty())
        shell.itemChoices.push_back(int(f.offered.size()) - 1);
    importPgn(cx);
    const QStringList asked = shell.calls.filter(QStringLiteral("chooseItem("));
    if (f.offered.isEmpty()) {
        // A single readable game is imported without asking. contains() holds for an empty text,
        // so a row without weSay accepts any status message.
        EXPECT_TRUE(asked.isEmpty()) << asked.join(u'\n').toStdString();
        EXPECT_EQ(screen.statusMessage.contains(QLatin1String(f.weSay)), true)
            << screen.statusMessage.toStdString();
    } else {
        ASSERT_EQ(asked.size(), 1);
        // The recorded call ends with the items offered, so this also shows that no damaged game
        // slipped in between or after them.
        EXPECT_TRUE(asked[0].endsWith(f.offered.join(QStringLiteral(", ")) + u')'))
            << asked[0].toStdString();
        EXPECT_TRUE(asked[0].contains(QLatin1String(f.weSay))) << asked[0].toStdString();
    }
    EXPECT_EQ(game.record.halfMoveCount(), f.halfMoves);
    EXPECT_EQ(shell.messages(), QStringList());
}

// In the two en passant rows the mark adds no move: e4, a6, e5, d5 and exd6 make 5 half moves. In
// ResultWithAnEnDash the tag says 0-1 but the text after the moves says 1-0, and the message names
// 1-0: the result after the moves counts before the tag. In the rows with three games the damaged
// second one is named and left out, and the third still loads.
INSTANTIATE_TEST_SUITE_P(
    Pgn, PgnAsWritten,
    ::testing::Values(
        WrittenFile{"EnPassantMarkApart",
                    tagged("Apart", "A", "B", "*") + "1. e4 a6 2. e5 d5 3. exd6 e.p. *\n",
                    "Unknown move text e.",
                    1,
                    {},
                    "",
                    5},
        WrittenFile{"EnPassantMarkJoined",
                    tagged("Joined", "A", "B", "*") + "1. e4 a6 2. e5 d5 3. exd6e.p. *\n",
                    "Unknown move text exd6e.",
                    1,
                    {},
                    "",
                    5},
        WrittenFile{"NullMoveInAVariation",
                    tagged("Null", "A", "B", "*") + "1. e4 e5 (1... c5 2. -- Nc6) 2. Nf3 *\n",
                    "",
                    1,
                    {},
                    "",
                    3},
        WrittenFile{"JunkInAVariation",
                    tagged("Junk", "A", "B", "*") + "1. e4 e5 (1... c5 @ Zz9 2. -- Nc6) 2. Nf3 *\n",
                    "Missing ')' to close variation.",
                    1,
                    {},
                    "",
                    3},
        WrittenFile{"ResultWithAnEnDash",
                    tagged("Dash", "A", "B", "0-1") + "1. f3 e5 2. g4 Qh4# 1\u20130\n",
                    "Unknown character",
                    1,
                    {},
                    "The result 1-0 in the file does not agree",
                    4},
        WrittenFile{"UnclosedCommentInALaterGame",
                    tagged("One", "A", "B", "*") + "1. e4 e5 *\n\n" + tagged("Two", "C", "D", "*") +
                        "1. d4 {never closed d5 *\n\n" + tagged("Three", "E", "F", "*") +
                        "1. c4 c5 *\n",
                    "Missing end of a nested comment.",
                    1,
                    {"A vs B, One", "E vs F, Three"},
                    "The game C vs D, Two (line 8) cannot be read: line 13: a comment is not "
                    "closed.",
                    2},
        WrittenFile{"NullMoveInTheMainLineOfALaterGame",
                    tagged("One", "A", "B", "*") + "1. e4 e5 *\n\n" + tagged("Two", "C", "D", "*") +
                        "1. d4 -- 2. c4 *\n\n" + tagged("Three", "E", "F", "*") + "1. c4 c5 *\n",
                    "Null moves (--) only allowed in variations.",
                    2,
                    {"A vs B, One", "E vs F, Three"},
                    "The game C vs D, Two (line 8) cannot be read: line 13: a null move (--) "
                    "stands in the main line.",
                    2},
        WrittenFile{"ResultContradictsTheMate",
                    tagged("Mate", "A", "B", "0-1") +
                        "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 0-1\n",
                    "Result of 0-1 is inconsistent with checkmate by white",
                    1,
                    {},
                    "The result 0-1 in the file does not agree with the mate on the board.",
                    7}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Finished games with the dates of their moves, exported as File > Export PGN writes them: both
// readers take the result, the tags and every move's dates.
TEST(OutsideReadersOfEndings, TakeTheResultTheTagsAndTheDates)
{
    const struct {
        const char* name;
        const char* moves;
        Command command; // answered Yes; Exit for none
        const char* result;
        const char* termination;
    } games[] = {
        {"Mate", "f2f3 e7e5 g2g4 d8h4", Command::Exit, "0-1", "normal"},
        {"Resigned", "e2e4 e7e5 g1f3", Command::Resign, "1-0", "normal"},
        {"AgreedDraw", "d2d4 d7d5", Command::AcceptDraw, "1/2-1/2", "normal"},
        {"OnTime", "e2e4", Command::ClaimWinOnTime, "1-0", "time forfeit"},
    };
    for (const auto& g : games) {
        // Everything is built anew for each row, so a result or a clock left by one game cannot
        // reach the next.
        ScratchEnvironment scratch;
        Game game;
        Interaction interaction;
        Screen screen;
        FakeShell shell;
        Context cx{game, interaction, screen, shell};
        setUpBoard(cx);
        game.record.title = QString::fromLatin1(g.name);
        game.record.mailOptions.mailMethod = MailMethod::Clipboard;
        game.mailOptionsSet = true;
        game.record.timeControl = {TimeControlKind::DaysPerMove, 1, 3, 0, 0, Side::White};
        shell.clock = QDateTime(QDate(2027, 1, 5), QTime(9, 30), QTimeZone("Europe/Berlin"));
        // A move a day; each arrives an hour after it was made.
        for (const QString& m : QString::fromLatin1(g.moves).split(u' ')) {
            playMoves(cx, m);
            // Half moves count from 1, so the count itself addresses the move just played.
            HalfMove& h = game.record.halfMove(game.record.halfMoveCount());
            h.arrivedAt = h.madeAt.addSecs(3600);
            shell.clock = shell.clock.addDays(1);
        }
        if (g.command == Command::AcceptDraw)
            game.record.drawOffer = DrawOffer{Side::Black, 2, false};
        // The loop left the clock a day after White's only move; five more days make six without a
        // reply from Black.
        if (g.command == Command::ClaimWinOnTime)
            shell.clock = shell.clock.addDays(5);
        if (g.command == Command::Resign)
            game.record.sidePlayed = Side::Black;
        if (g.command != Command::Exit) {
            shell.messageAnswers.push_back(MsgAnswer::Yes);
            shell.noteAnswers.push_back(NoteAnswer::send(QString()));
            runCommand(cx, g.command);
        }
        ASSERT_TRUE(game.record.result) << g.name;

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("game.pgn"));
        const QString text = pgnOfGame(game, shell.now());
        writeFile(file, text.toUtf8());
        // The clock starts at 9:30 in Berlin, an hour ahead of UTC in January, so the first move
        // is made at 08:30Z and, with the 3600 seconds added above, arrives at 09:30Z.
        const QString firstDates =
            QStringLiteral("[%made 2027-01-05T08:30:00Z] [%arrived 2027-01-05T09:30:00Z]");
        // Checked in our own text first, so that a later miss lies with the reader and not with
        // the export.
        ASSERT_TRUE(text.contains("{" + firstDates + "}")) << text.toStdString();

        const QString out = dir.filePath(QStringLiteral("out.pgn"));
        const ToolRun extract = run(ZUGPOST_PGN_EXTRACT, {"-s", "-o", out, file});
        EXPECT_EQ(extract.exitCode, 0) << g.name;
        EXPECT_EQ(extract.err, QString()) << text.toStdString();
        const QString back = QString::fromUtf8(readFile(out)).simplified();
        for (const QString& tag :
             {QStringLiteral("[Result \"%1\"]").arg(g.result),
              QStringLiteral("[Termination \"%1\"]").arg(g.termination),
              QStringLiteral("[Mode \"EM\"]"), QStringLiteral("[Date \"2027.01.05\"]"), firstDates})
            EXPECT_TRUE(back.contains(tag)) << tag.toStdString() << " in " << back.toStdString();
        EXPECT_TRUE(back.endsWith(u' ' + QString::fromLatin1(g.result))) << back.toStdString();

        const ToolRun js =
            run(ZUGPOST_NODE, {ZUGPOST_TEST_SCRIPTS "/chess_js_game.js", ZUGPOST_CHESS_JS, file});
        ASSERT_EQ(js.exitCode, 0) << js.err.toStdString() << text.toStdString();
        const QJsonObject read = QJsonDocument::fromJson(js.out.toUtf8()).object();
        const QJsonObject headers = read.value("headers").toObject();
        EXPECT_EQ(headers.value("Result").toString(), g.result) << g.name;
        EXPECT_EQ(headers.value("Termination").toString(), g.termination) << g.name;
        const QJsonArray comments = read.value("comments").toArray();
        // There is one comment for each half move: four in Mate, one in OnTime. The assertion also
        // makes sure that first() below has something to return.
        ASSERT_EQ(comments.size(), game.record.halfMoveCount()) << js.out.toStdString();
        EXPECT_EQ(comments.first().toString(), firstDates);
    }
}

} // namespace
