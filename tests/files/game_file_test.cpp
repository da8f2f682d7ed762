/*
 * Pins down how a game becomes the bytes of a game file and back, and what saving and opening do
 * to the current game, its file and the screen. The Writing and Reading tests work on a bare
 * GameRecord with gameFileText and readGameFile. The tests built on GameFile run saveGame,
 * loadGame and save on files in a scratch folder, then look at the game, the screen, the shell's
 * messages and zgperror.log. Input is put together from the row constants by lines() or read from
 * the test data by fixture(). Failure tests first set up a recognisable state, so that an unwanted
 * change to it shows.
 */
#include "file_rights.h"
#include "files/file_commands.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "notation/drop.h"
#include "notation/pickup.h"
#include "scratch.h"
#include "small_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Ends each item with CR LF, the last one too. A file that breaks off in the middle of a line
// therefore cannot be made with this alone; such cases join their bytes by hand.
QByteArray lines(std::initializer_list<const char*> items)
{
    QByteArray bytes;
    for (const char* line : items)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

// ZUGPOST_TEST_DATA has to be defined as a string literal, because it is joined to the "/" at
// compile time.
QByteArray fixture(const char* name)
{
    return readFile(QStringLiteral(ZUGPOST_TEST_DATA "/") + name);
}

// What a file holds, without opening pipes or reading huge files.
QByteArray contentsOf(const QString& path)
{
    const QFileInfo info(path);
    // A folder, a pipe, a link loop and a missing file all give this same text, so a comparison
    // before and after a load still works for them without opening anything.
    if (!info.isFile())
        return "not a plain file";
    // Above 1 MB the size stands for the contents, so a change that keeps the size goes unnoticed
    // there.
    if (info.size() > 1024 * 1024)
        return QByteArray::number(info.size()) + " bytes";
    return readFile(path);
}

// The quotes belong to the constants: they are written into the file as they stand here.
const char* const kStart = "\"zugpost file starts here:\"";
const char* const kEnd = "\"zugpost file ends here:\"";
// Each of these lines is one half-move: source square, target square, piece, captured piece, a
// "False" item and the notation. Squares count from a8 = 0 along each rank down to h1 = 63, so e2
// is 6 * 8 + 4 = 52 and e4 is 4 * 8 + 4 = 36.
const char* const kRow1White = "52,36,\"P\",\"\",\"False\",\"e4\"";
const char* const kRow1Black = "12,28,\"p\",\"\",\"False\",\"e5\"";
const char* const kRow2White = "62,45,\"N\",\"\",\"False\",\"Nf3\"";
// A source square of -1 means that this half-move has not been made. A file always stores both
// halves of a row, so a game that ends with White's move needs this line.
const char* const kRow2Black = "-1,0,\"\",\"\",\"False\",\"\"";
// The nine mail options in file order: method (2 is a file), address, mail file, launch choice,
// program, move list, board, data and notation style (0 is algebraic).
const char* const kMail = "2,\"\",\"game.txt\",0,\"\",1,1,0,0";

// Club game after 1. e4 e5 2. Nf3, mail to be written to a file.
GameRecord clubGame()
{
    // The title stays empty here. Tests that compare with the fixture or call expectClubGame need
    // "Club game" set from elsewhere.
    GameRecord g;
    // Rows count from 1 and entry 0 is not used, so two rows take three entries and upperBound()
    // gives 2.
    g.moves.resize(3);
    g.moves[1].half[0] = halfMove(52, 36, "P", "", "False", "e4");
    g.moves[1].half[1] = halfMove(12, 28, "p", "", "False", "e5");
    g.moves[2].half[0] = halfMove(62, 45, "N", "", "False", "Nf3");
    g.moves[2].half[1] = halfMove(-1, 0, "", "", "False", "");
    g.mailOptions.mailMethod = MailMethod::File;
    g.mailOptions.mailFile = "game.txt";
    g.mailOptions.includeMoveList = true;
    g.mailOptions.includeBoard = true;
    g.mailOptions.notationStyle = Notation::Algebraic;
    return g;
}

// Compares the title and the options with literals and only the moves with clubGame(), which has
// no title of its own.
void expectClubGame(const GameRecord& g)
{
    const GameRecord expected = clubGame();
    EXPECT_EQ(g.title, "Club game");
    EXPECT_EQ(g.sidePlayed, Side::White);
    EXPECT_EQ(g.moves, expected.moves);
    EXPECT_EQ(g.mailOptions.mailMethod, MailMethod::File);
    EXPECT_EQ(g.mailOptions.mailTo, "");
    EXPECT_EQ(g.mailOptions.mailFile, "game.txt");
    EXPECT_FALSE(g.mailOptions.launchAfterSend);
    EXPECT_EQ(g.mailOptions.launchApp, "");
    EXPECT_TRUE(g.mailOptions.includeMoveList);
    EXPECT_TRUE(g.mailOptions.includeBoard);
    EXPECT_FALSE(g.mailOptions.includeData);
    EXPECT_EQ(g.mailOptions.notationStyle, Notation::Algebraic);
}

// Every kept row can be replayed: White moved from a square to a square, Black either did the
// same or has not moved, and only in the last row.
void expectReplayableRecord(const GameRecord& g)
{
    // A record without rows passes, as the loop has nothing to look at; tests that expect a
    // certain number of rows must check upperBound() themselves.
    for (int i = 1; i <= g.upperBound(); ++i) {
        const HalfMove& w = g.moves[i].half[0];
        const HalfMove& b = g.moves[i].half[1];
        EXPECT_TRUE(w.fromSquare >= 0 && w.fromSquare <= 63) << i;
        // kSpare is accepted as a target but not as a source, for White and Black alike.
        EXPECT_TRUE((w.toSquare >= 0 && w.toSquare <= 63) || w.toSquare == kSpare) << i;
        if (b.fromSquare == -1) {
            EXPECT_EQ(i, g.upperBound());
        } else {
            EXPECT_TRUE(b.fromSquare >= 0 && b.fromSquare <= 63) << i;
            EXPECT_TRUE((b.toSquare >= 0 && b.toSquare <= 63) || b.toSquare == kSpare) << i;
        }
    }
}

// Adds nothing to LogicTest but a suite name, and serves as the common base of the parameterised
// fixtures below.
class GameFile : public LogicTest {};

} // namespace

// Writing

struct WriteCase {
    // setUp receives a default GameRecord, and expected is the whole file that must come out of
    // it.
    const char* name;
    std::function<void(GameRecord&)> setUp;
    QByteArray expected;
};

// GoogleTest finds this overload by the type of its argument, so it has to stay in the namespace
// of WriteCase. Without it a failing case would be printed as raw bytes instead of by name.
void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

// Derives straight from GoogleTest's class and not from GameFile, since turning a record into text
// needs no game, screen or scratch folder.
class Writing : public ::testing::TestWithParam<WriteCase> {};

TEST_P(Writing, GivesTheFormatByteForByte)
{
    GameRecord g;
    GetParam().setUp(g);
    EXPECT_EQ(gameFileText(g), GetParam().expected);
}

// The lambda at the end turns each case's name into part of the test name. GoogleTest accepts only
// letters, digits and underscores there and wants each name once, so case names hold no blanks or
// hyphens.
INSTANTIATE_TEST_SUITE_P(
    Games, Writing,
    ::testing::Values(
        WriteCase{"ClubGameEndingWithWhitesMove",
                  [](GameRecord& g) {
                      // The assignment replaces the whole record, title included, so the title
                      // must be set after it.
                      g = clubGame();
                      g.title = "Club game";
                  },
                  fixture("club_game.zgp")},
        WriteCase{"NoMoves",
                  [](GameRecord& g) {
                      // Black as the side played is written as 1, and coordinate notation as 1 at
                      // the end of the options. With no rows, the options line follows the row
                      // count 0 directly.
                      g.sidePlayed = Side::Black;
                      g.mailOptions.notationStyle = Notation::Coordinate;
                      g.title = "";
                  },
                  lines({kStart, "\"\"", "1", "0", "0,\"\",\"\",0,\"\",0,0,0,1", kEnd})},
        WriteCase{"AfterTakeBackOfBlacksReply",
                  [](GameRecord& g) {
                      g = clubGame();
                      g.moves.resize(2);
                      // Only the source square and the notation are cleared. The old target 28 and
                      // piece "p" stay in the record and go into the file as they are, giving
                      // -1,28,"p"; the -1 alone marks the move as not made.
                      g.moves[1].half[1].fromSquare = -1;
                      g.moves[1].half[1].notation.clear();
                      g.title = "Club game, round 2";
                  },
                  lines({kStart, "\"Club game, round 2\"", "0", "1", kRow1White,
                         "-1,28,\"p\",\"\",\"False\",\"\"", kMail, kEnd})},
        WriteCase{"QuotesAndLineBreaksNeverReachTheFile",
                  [](GameRecord& g) {
                      // Quotes would end an item early, so they are dropped. Carriage return and
                      // line feed become one blank each, which is why "mail\r\n.txt" comes out
                      // with two blanks.
                      g.mailOptions.mailTo = "\"Anna\" <anna@example.org>";
                      g.mailOptions.mailFile = "mail\r\n.txt";
                      g.mailOptions.launchApp = "mailer \"--compose\"";
                      g.mailOptions.launchAfterSend = true;
                      g.mailOptions.notationStyle = Notation::Algebraic;
                      g.title = "Club \"game\"";
                  },
                  lines({kStart, "\"Club game\"", "0", "0",
                         "0,\"Anna <anna@example.org>\",\"mail  .txt\",1,\"mailer --compose\",0,0,"
                         "0,0",
                         kEnd})}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GameFile, SaveWritesTheFileAndMarksTheGameSaved)
{
    game.record = clubGame();
    game.gameModified = true;
    game.record.title = "Club \"game\""; // pasted with the mouse, past the key filter
    screen.caption = "Zugpost";
    const QString path = scratch.path("club.zgp");
    // The path already holds a file, so this save also has to replace older contents and not add
    // to them.
    writeFile(path, "older contents");

    EXPECT_TRUE(saveGame(cx, path));
    EXPECT_EQ(readFile(path), fixture("club_game.zgp"));
    // The save cleans the title in memory as well as in the file, so the open game and its file
    // agree afterwards.
    EXPECT_EQ(game.record.title, "Club game");
    EXPECT_EQ(game.gamePath, path);
    EXPECT_EQ(screen.caption, "Zugpost (club.zgp)");
    EXPECT_TRUE(screen.menuSaveEnabled);
    EXPECT_FALSE(game.gameModified);
    EXPECT_FALSE(screen.busy);
    EXPECT_TRUE(shell.messages().isEmpty());
    EXPECT_EQ(QDir(scratch.path("")).entryList(QDir::Files),
              QStringList({"club.zgp"})); // no temporary file left beside it
}

struct SaveFailureCase {
    const char* name;
    const char* path;   // below the scratch folder
    const char* reason; // after the path in the message
};

void PrintTo(const SaveFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes only the parameter interface from GoogleTest. TestWithParam would bring in a second Test
// base beside the one that GameFile already has.
class SaveFailure : public GameFile, public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(SaveFailure, IsReportedAndChangesNothing)
{
    // The folder bears the name of a game file, so only a look at what the path leads to can tell
    // that it cannot be written.
    QDir(scratch.path("")).mkpath("folder.zgp");
    game.record = clubGame();
    // Path, caption, menu and modified flag get the values of a game opened earlier. A failed save
    // that took over the new path or marked the game as saved would show in the checks below.
    game.gamePath = scratch.path("old.zgp");
    game.gameModified = true;
    screen.caption = "Zugpost (old.zgp)";
    screen.menuSaveEnabled = true;

    EXPECT_FALSE(saveGame(cx, scratch.path(GetParam().path)));
    EXPECT_EQ(game.gamePath, scratch.path("old.zgp"));
    EXPECT_EQ(screen.caption, "Zugpost (old.zgp)");
    EXPECT_TRUE(game.gameModified);
    EXPECT_FALSE(screen.busy);
    ASSERT_EQ(shell.messages().size(), 1);
    // Only the start of the message is compared, up to and including the reason; what follows may
    // be reworded freely.
    EXPECT_TRUE(
        shell.messages()[0].startsWith(QStringLiteral("Cannot write \"%1\": %2")
                                           .arg(scratch.path(GetParam().path), GetParam().reason)))
        << shell.messages()[0].toStdString();
    // The log is read by a relative path, so it lies in the current directory. Its last entry has
    // to name SaveGame.
    EXPECT_TRUE(readFile("zgperror.log").endsWith("/SaveGame\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveFailure,
                         ::testing::Values(SaveFailureCase{"Folder", "folder.zgp",
                                                           "it is a folder"},
                                           SaveFailureCase{"MissingFolder", "gone/club.zgp",
                                                           "No such file or directory"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class FullDisk : public GameFile, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDisk, KeepsThePreviousFileByteForByte)
{
    SmallDisk disk(scratch.path("disk"));
    // Without a way to limit the space, the save below would succeed and the test would fail for
    // no fault of the code, so it is skipped.
    if (!disk.works())
        GTEST_SKIP() << "neither a tmpfs mount nor a file size limit is allowed here";
    const QString path = scratch.path("disk/club.zgp");
    game.record = clubGame();
    game.record.title = "Club game";
    ASSERT_TRUE(saveGame(cx, path));
    // These bytes come from a save that worked and are what the failed save below has to leave
    // behind.
    const QByteArray before = readFile(path);

    // A small game waits in the writer's buffer until the flush; a large one fails on the way.
    game.record.moves.resize(GetParam().size + 1);
    // Every row is a copy of row 1, the one with both half-moves. Row 2 has no reply by Black,
    // which is allowed in the last row only.
    for (int i = 1; i <= GetParam().size; ++i)
        game.record.moves[i] = clubGame().moves[1];
    game.gameModified = true;
    // Five rows need the disk filled first to fail. The large game needs no help: a row takes two
    // lines of 27 bytes, so 4000 rows come to about 216 KB.
    if (GetParam().fill)
        disk.fill();
    EXPECT_FALSE(saveGame(cx, path));

    EXPECT_EQ(readFile(path), before);
    // Only names that contain "club" are compared, so other files on the disk do not matter, while
    // a half-written copy named after the game would be found.
    EXPECT_EQ(QDir(scratch.path("disk")).entryList(QDir::Files).filter("club"),
              QStringList({"club.zgp"}));
    EXPECT_TRUE(game.gameModified);
    EXPECT_EQ(game.gamePath, path);
    ASSERT_EQ(shell.messages().size(), 1);
    EXPECT_TRUE(shell.messages()[0].startsWith("Cannot write"))
        << shell.messages()[0].toStdString();
    if (disk.mounted()) {
        EXPECT_TRUE(readFile("zgperror.log").endsWith("/SaveGame\r\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(Games, FullDisk,
                         ::testing::Values(FullDiskCase{"SmallGame", 5, true},
                                           FullDiskCase{"LargeGame", 4000, false}),
                         fullDiskCaseName);

TEST_F(GameFile, FolderWithoutRoomForNewFilesSuggestsSaveAs)
{
    // The game file may be written, its folder takes no new file: the atomic write cannot go
    // through it, and "Permission denied" would name the wrong culprit.
    const QString folder = scratch.path("shared");
    const QString path = folder + "/club.zgp";
    writeFile(path, "older contents");
    // Reading and entering the folder stay allowed but writing does not, so the file in it can be
    // found and opened while no new name can be added.
    QFile(folder).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    game.record = clubGame();
    game.gameModified = true;
    {
        // The guard lives for the save alone. The permissions are given back and the results
        // checked after it has gone.
        const WithoutFileRights user;
        EXPECT_FALSE(saveGame(cx, path));
    }
    // Files can be deleted from a folder only while it is writable, so this has to come before the
    // scratch folder is cleared away.
    QFile(folder).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(readFile(path), "older contents");
    EXPECT_TRUE(game.gameModified);
    ASSERT_EQ(shell.messages().size(), 1);
    EXPECT_TRUE(shell.messages()[0].startsWith(
        QStringLiteral("Cannot write \"%1\": the folder \"%2\" does not allow new files, and a "
                       "save writes the new copy of the game beside the old one before it "
                       "replaces it. Use Save As to save the game in another folder. ")
            .arg(path, folder)))
        << shell.messages()[0].toStdString();
}

// Reading

TEST(Reading, TheClubGame)
{
    GameRecord g;
    const GameFileReading r = readGameFile(fixture("club_game.zgp"), g);
    // The reader gives three separate answers: valid tells whether a game was found at all,
    // mailOptionsRead whether the options could be used, and problems lists the damage. A file can
    // be valid with its options read and still have a problem.
    EXPECT_TRUE(r.valid);
    EXPECT_TRUE(r.mailOptionsRead);
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join(" | ").toStdString();
    expectClubGame(g);
}

TEST(Reading, ALetterWithTheGamePastedIn)
{
    GameRecord g;
    // The text of the letter around the game must not count as damage.
    const GameFileReading r = readGameFile(fixture("letter_with_pasted_game.txt"), g);
    EXPECT_TRUE(r.valid);
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join(" | ").toStdString();
    expectClubGame(g);
}

TEST(Reading, ItemRules)
{
    // Blanks before items, an unquoted marker, a title with commas, text after a closing quote,
    // line ends of every kind and empty lines between the records.
    const QByteArray text = "Some text, and more\r\n"
                            "  \tzugpost file starts here:  \n"
                            "\"Club game, round 2, board 3\"\r"
                            " 1\r\n\r\n"
                            "\t1 \r\n"
                            "52, 36 ,  \"P\"ignored,\"\" also ignored ,\"False\",\"e4\"\r\n"
                            "-1,0,\"\",\"\",\"False\",\"\"\r\n"
                            " 1,\"anna@example.org\",\"\",0,\"\",1,0,1,1\r\n";
    GameRecord g;
    const GameFileReading r = readGameFile(text, g);
    EXPECT_TRUE(r.valid);
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join(" | ").toStdString();
    EXPECT_EQ(g.title, "Club game, round 2, board 3");
    EXPECT_EQ(g.sidePlayed, Side::Black);
    ASSERT_EQ(g.upperBound(), 1);
    // The blank after 36 and the words after the closing quotes are left out of the items, and the
    // empty lines before the row count add no items.
    EXPECT_EQ(g.moves[1].half[0], (halfMove(52, 36, "P", "", "False", "e4")));
    EXPECT_EQ(g.moves[1].half[1].fromSquare, -1);
    EXPECT_EQ(g.mailOptions.mailMethod, MailMethod::Clipboard);
    EXPECT_EQ(g.mailOptions.mailTo, "anna@example.org");
    EXPECT_FALSE(g.mailOptions.includeBoard);
    EXPECT_TRUE(g.mailOptions.includeData);
    EXPECT_EQ(g.mailOptions.notationStyle, Notation::Coordinate);
    // The text stops after the options line without the end marker, and this is neither a problem
    // nor a reason to refuse the options.
    EXPECT_TRUE(r.mailOptionsRead);
}

TEST(Reading, WithoutAWholeMarkerItemNothingIsRead)
{
    // In turn: text without a marker, an empty file, a marker inside a longer unquoted item, a
    // marker in other letter case, and a marker followed by blanks alone. The marker must be an
    // item of its own, spelled exactly, with something after it.
    for (const QByteArray& text :
         {QByteArray("no game here\r\n"), QByteArray(),
          lines({"Here it comes: \"zugpost file starts here:\"", "\"Club game\"", "0", "0"}),
          lines({"\"Zugpost File Starts Here:\"", "\"Club game\"", "0", "0"}),
          QByteArray("letter text\r\n") + kStart + "\r\n  \r\n"}) {
        // The record is filled beforehand to show that a refused text leaves the title, moves and
        // options of the caller's record alone.
        GameRecord g = clubGame();
        g.title = "before";
        EXPECT_FALSE(readGameFile(text, g).valid) << text.toStdString();
        EXPECT_EQ(g.title, "before");
        EXPECT_EQ(g.moves, clubGame().moves);
        EXPECT_EQ(g.mailOptions.mailFile, "game.txt");
    }
}

TEST(Reading, ControlCharactersInTextsBecomeBlanksAsASaveWritesThem)
{
    // A tab in a received title made every mail's subject unsendable; a control character in
    // any text would not survive a save and a second reading.
    const QByteArray text = lines({kStart, "\"Club\tgame\x01 2\x7f\"", "0", "1",
                                   "52,36,\x01\x02$\"P\",\"\",\"False\",\"e4\"", kRow2Black,
                                   "2,\"\",\"game\x1b.txt\",0,\"\",1,1,0,0", kEnd});
    GameRecord g;
    readGameFile(text, g);
    // Each control character becomes one blank: the tab gives the first, \x01 joins the blank
    // before the 2 to make two, and \x7f leaves one at the end.
    EXPECT_EQ(g.title, "Club game  2 ");
    // The item begins with a control character and not with a quote, so it is read as unquoted.
    EXPECT_EQ(g.moves[1].half[0].piece, std::nullopt); // "  $P" names no piece
    EXPECT_EQ(g.mailOptions.mailFile, "game .txt");

    GameRecord again;
    readGameFile(gameFileText(g), again);
    // Compares whole records, so the row whose piece could not be read must also come through a
    // save and a second reading unchanged.
    EXPECT_EQ(again, g);
}

TEST(Reading, TextFromAnOlderCopyInWindows1252)
{
    GameRecord g;
    // The bytes 0xFC and 0x80 are ü and € in Windows-1252. Where they stand here they are not
    // valid UTF-8, so the text cannot be mistaken for a newer file.
    readGameFile(lines({kStart, "\"Partie gegen M\xfcller \x80 5\"", "0", "0", kMail, kEnd}), g);
    EXPECT_EQ(g.title, QString::fromUtf8("Partie gegen Müller € 5"));
}

// A bad half-move of White drops its row and those after it: damage in White's move 2 keeps 1 row.
// A bad half-move of Black keeps its row with the reply marked as not made, so damage in Black's
// move 1 also keeps 1 row.
struct DamageCase {
    const char* name;
    QByteArray bytes;
    int rows;            // rows kept, -1 when any replayable record will do
    const char* problem; // part of the first problem reported
    // Also the value that game.mailOptionsSet must have after the load.
    bool mailOptionsRead;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class Damaged : public GameFile, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(Damaged, IsReportedAndLeavesAGameToGoOnWith)
{
    const DamageCase& c = GetParam();
    const QString path = scratch.path("damaged.zgp");
    writeFile(path, c.bytes);
    // Set beforehand, so that a false value after the load can only come from the load itself.
    game.mailOptionsSet = true;

    loadGame(cx, path);

    // The replay may report the moves that it cannot make, under its own name.
    const QStringList reports = shell.messages().filter("is damaged.");
    // However many problems the reader lists, the user gets a single damage message.
    ASSERT_EQ(reports.size(), 1) << shell.calls.join(" | ").toStdString();
    EXPECT_TRUE(reports[0].startsWith("\"damaged.zgp\" is damaged.")) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(QString::fromUtf8(c.problem))) << reports[0].toStdString();
    EXPECT_TRUE(readFile("zgperror.log").contains("/LoadGame\r\n"));
    EXPECT_TRUE(shell.calls.filter("messageBox(Question)").isEmpty());
    if (c.rows >= 0) {
        // Checked after the replay, so the kept rows must be ones that the replay accepts too.
        EXPECT_EQ(game.record.upperBound(), c.rows);
    }
    expectReplayableRecord(game.record);
    EXPECT_EQ(game.mailOptionsSet, c.mailOptionsRead);
    // Save must not write the shortened game over the damaged file.
    EXPECT_EQ(game.gamePath, "");
    EXPECT_EQ(screen.caption, "Zugpost");
    EXPECT_FALSE(screen.menuSaveEnabled);
    EXPECT_FALSE(game.gameModified);
    EXPECT_FALSE(screen.busy);

    // What is left saves and reads back cleanly.
    ASSERT_TRUE(saveGame(cx, scratch.path("repaired.zgp")));
    GameRecord again;
    const GameFileReading r = readGameFile(readFile(scratch.path("repaired.zgp")), again);
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join(" | ").toStdString();
    EXPECT_EQ(again.moves, game.record.moves);
}

QByteArray junk(int size, quint32 seed)
{
    // A fixed seed gives the same bytes on every run, so a failure with junk can be repeated.
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, Damaged,
    ::testing::Values(
        DamageCase{
            "HugeRowCount",
            lines({kStart, "\"Club game\"", "0", "32767", kRow1White, kRow1Black, kMail, kEnd}), 1,
            "Line 4: the file announces 32767 moves but holds at most 2", false},
        DamageCase{"NegativeRowCount",
                   lines({kStart, "\"Club game\"", "0", "-3", kRow1White, kRow1Black, kMail, kEnd}),
                   0, "Line 4: the number of moves reads \"-3\", not a number from 0 to 32767",
                   false},
        DamageCase{
            "RowCountBeyond16Bits", // would wrap round to 1
            lines({kStart, "\"Club game\"", "0", "65537", kRow1White, kRow1Black, kMail, kEnd}), 0,
            "the number of moves reads \"65537\"", false},
        DamageCase{"SourceSquareBeyond16Bits", // would wrap round to 62, a legal square
                   lines({kStart, "\"Club game\"", "0", "2", kRow1White, kRow1Black,
                          "65598,45,\"N\",\"\",\"False\",\"Nf3\"", kRow2Black, kMail, kEnd}),
                   1, "Line 7: the source square of White's move 2 reads \"65598\"", true},
        DamageCase{"SourceSquareOffTheBoard",
                   lines({kStart, "\"Club game\"", "0", "2", kRow1White, kRow1Black,
                          "64,45,\"N\",\"\",\"False\",\"Nf3\"", kRow2Black, kMail, kEnd}),
                   1, "not a number from -1 to 63", true},
        DamageCase{
            "NegativeTargetSquare",
            lines({kStart, "\"Club game\"", "0", "2", kRow1White,
                   "12,-5,\"p\",\"\",\"False\",\"e5\"", kRow2White, kRow2Black, kMail, kEnd}),
            1,
            "the target square of Black's move 1 reads \"-5\", not a number from 0 "
            "to 63 or 65",
            true},
        DamageCase{"WhitesMoveMissing",
                   lines({kStart, "\"Club game\"", "0", "2", kRow1White, kRow1Black,
                          "-1,45,\"N\",\"\",\"False\",\"Nf3\"", kRow2Black, kMail, kEnd}),
                   1, "Line 7: White's move 2 is missing", true},
        DamageCase{"BlacksMoveMissingMidGame",
                   lines({kStart, "\"Club game\"", "0", "2", kRow1White, kRow2Black, kRow2White,
                          kRow2Black, kMail, kEnd}),
                   1, "Line 6: Black's move 1 is missing, yet the game goes on", true},
        DamageCase{"MissingItems",
                   lines({kStart, "\"Club game\"", "0", "2", kRow1White, "12,28,\"p\"", kRow2White,
                          kRow2Black, kMail, kEnd}),
                   -1, "", false},
        DamageCase{"EndsInTheMiddleOfARow",
                   QByteArray(kStart) + "\r\n\"Club game\"\r\n0\r\n2\r\n" + kRow1White + "\r\n" +
                       kRow1Black + "\r\n62,45,\"N",
                   1, "The file ends after line 7, before the captured piece of White's move 2",
                   false},
        DamageCase{"EndsInTheMailOptions",
                   QByteArray(kStart) + "\r\n\"Club game\"\r\n0\r\n1\r\n" + kRow1White + "\r\n" +
                       kRow1Black + "\r\n2,\"\",\"ga",
                   1, "before the launch choice", false},
        DamageCase{"MoveTextLongerThanAnyNotation", // a shell command kept for the next message
                   lines({kStart, "\"Club game\"", "0", "2", kRow1White, kRow1Black,
                          "62,45,\"N\",\"\",\"False\",\"e4 $(touch x)\"", kRow2Black, kMail, kEnd}),
                   1,
                   "Line 7: the notation of White's move 2 is 13 characters long, longer than "
                   "any move's notation",
                   true},
        DamageCase{"NumbersThatAreNot",
                   lines({kStart, "\"Club game\"", "yes", "1", kRow1White, kRow1Black,
                          "7,\"\",\"\",0,\"\",2,1,0,x", kEnd}),
                   1, "Line 3: the board orientation reads \"yes\", not a number from 0 to 1",
                   false},
        DamageCase{"BinaryJunkAfterTheMarker", QByteArray(kStart) + "\r\n" + junk(200000, 7), -1,
                   "Line", false},
        DamageCase{"JunkRowsWithSeparators",
                   lines({kStart, "\"\"", "0", "300", "1,2,3,4,5,6,7,8,9,10,11,12",
                          "\",,,\"\",\"\r\n\r\n,,,,,,", "%1%2%3,%9,\"%1\""}),
                   -1, "", false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GameFile, QuotesInUnquotedItemsAreDropped)
{
    writeFile(scratch.path("quotes.zgp"),
              lines({kStart, "Club \"game\"", "0", "0", "0,an\"na@example.org,\"\",0,\"\",0,0,0,0",
                     kEnd}));
    loadGame(cx, scratch.path("quotes.zgp"));
    // A quote opens a quoted item only at its start. One further on is dropped without a report,
    // here and in the address below.
    EXPECT_EQ(game.record.title, "Club game");
    EXPECT_EQ(game.record.mailOptions.mailTo, "anna@example.org");
    EXPECT_TRUE(shell.messages().isEmpty()) << shell.messages().join(" | ").toStdString();
}

TEST_F(GameFile, MoveTheRulesRefuseKeepsTheFileApartFromTheGame)
{
    const QString path = scratch.path("edited.zgp");
    // The line is well formed, but a pawn cannot go from 52 (e2) to 20 (e6). The reader therefore
    // finds no damage, and the move is refused later, in the replay.
    const QByteArray bytes =
        lines({kStart, "\"Edited\"", "0", "1", "52,20,\"P\",\"\",\"False\",\"e6\"",
               "-1,0,\"\",\"\",\"False\",\"\"", "0,\"\",\"\",0,\"\",0,0,0,0", kEnd});
    writeFile(path, bytes);

    loadGame(cx, path);

    EXPECT_EQ(shell.messages().filter("is damaged.").size(), 0);
    EXPECT_TRUE(readFile("zgperror.log").contains("/ReplayGame\r\n"));
    EXPECT_EQ(game.record.upperBound(), 0);
    // With no path left, a plain Save cannot put the shortened game over the edited file.
    EXPECT_EQ(game.gamePath, "");
    EXPECT_EQ(screen.caption, "Zugpost");
    EXPECT_FALSE(screen.menuSaveEnabled);
    EXPECT_EQ(readFile(path), bytes);
}

TEST_F(GameFile, LoadMakesTheGameCurrentAndUnchanged)
{
    writeFile(scratch.path("club.zgp"), fixture("club_game.zgp"));
    // Leftovers of another game, which the load has to clear or replace.
    game.gameModified = true;
    game.record.title = "Other game";

    loadGame(cx, scratch.path("club.zgp"));

    expectClubGame(game.record);
    EXPECT_EQ(game.gamePath, scratch.path("club.zgp"));
    EXPECT_EQ(screen.caption, "Zugpost (club.zgp)");
    EXPECT_TRUE(screen.menuSaveEnabled);
    EXPECT_FALSE(game.gameModified);
    EXPECT_TRUE(game.mailOptionsSet);
    EXPECT_TRUE(game.mailOptionsFromFile); // shown before its mail file is written
    EXPECT_FALSE(screen.busy);
    EXPECT_TRUE(shell.messages().isEmpty()) << shell.messages().join(" | ").toStdString();
}

// A game in standard notation (stored as 2) opens with it, goes on in it and saves as it was.
TEST_F(GameFile, StandardNotationOpensAndGoesOn)
{
    const QByteArray file =
        lines({kStart, "\"Open game\"", "0", "2", kRow1White, "11,27,\"p\",\"\",\"False\",\"d5\"",
               "36,27,\"P\",\"p\",\"False\",\"exd5\"", "3,27,\"q\",\"P\",\"False\",\"Qxd5\"",
               "0,\"\",\"\",0,\"\",1,1,1,2", kEnd});
    writeFile(scratch.path("open.zgp"), file);

    loadGame(cx, scratch.path("open.zgp"));
    EXPECT_EQ(game.record.mailOptions.notationStyle, Notation::Standard);
    // The list pads the move number to two digits and puts a tab before Black's move. When Black
    // has not replied, the entry ends with that tab.
    EXPECT_EQ(screen.moveList, (QStringList{"01. e4, \td5", "02. exd5, \tQxd5"}));
    ASSERT_TRUE(saveGame(cx, scratch.path("again.zgp")));
    // The file comes back byte for byte, so neither the replay nor the change to the move list has
    // rewritten a stored notation.
    EXPECT_EQ(readFile(scratch.path("again.zgp")), file);

    pickUp(cx, 57);           // b1
    mouseRelease(cx, 57, 42); // c3, attacking the queen
    // The new move is written in the notation that the file brought along, not in one chosen
    // before.
    EXPECT_EQ(screen.moveList.last(), "03. Nc3, \t");
}

TEST_F(GameFile, HugeMoveTextIsDamageAndOpensAtOnce)
{
    const QByteArray huge(10 * 1024 * 1024, 'e');
    writeFile(scratch.path("huge.zgp"), lines({kStart, "\"Club game\"", "0", "1", kRow1White}) +
                                            "12,28,\"p\",\"\",\"False\",\"" + huge + "\"\r\n" +
                                            lines({kMail, kEnd}));
    // A reader that went through the text before refusing it would run into the test's
    // time-out; a clock here would only measure how busy the machine is.
    loadGame(cx, scratch.path("huge.zgp"));

    EXPECT_EQ(game.record.upperBound(), 1);
    // Black's unreadable reply becomes a move not made, so White's move 1 survives in a row of its
    // own.
    EXPECT_EQ(game.record.moves[1].half[1].fromSquare, -1);
    EXPECT_EQ(screen.moveList, QStringList({"01. e4, \t"}));
    ASSERT_EQ(shell.messages().filter("is damaged.").size(), 1);
    // The length is 10 * 1024 * 1024 = 10485760 characters. The message gives the number and not
    // the text.
    EXPECT_TRUE(shell.messages()[0].contains(
        "Line 6: the notation of Black's move 1 is 10485760 characters long"));
}

struct OptionsDamageCase {
    const char* name;
    const char* line; // the options line
};

void PrintTo(const OptionsDamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedOptions : public GameFile, public ::testing::WithParamInterface<OptionsDamageCase> {};

// A half-read line would keep the last game's choice to start a program, or send its mail,
// beside this file's program name; Save As must not turn the rest into sound options.
TEST_P(DamagedOptions, GiveAllDefaultsAndAskNothing)
{
    game.mailOptionsSet = true;
    // The last game's options, in the order of the nine items in the file. The launch choice and
    // program are set, so a value carried over from them would break the comparison with the
    // defaults.
    game.record.mailOptions = {
        MailMethod::Smtp,    "old@example.org", "old.txt", true, "trusted-mailer", true, true, true,
        Notation::Coordinate};
    writeFile(scratch.path("received.zgp"), lines({kStart, "\"Received\"", "0", "1", kRow1White,
                                                   kRow1Black, GetParam().line, kEnd}));

    loadGame(cx, scratch.path("received.zgp"));

    EXPECT_EQ(game.record.mailOptions, MailOptionsValues());
    EXPECT_FALSE(game.mailOptionsSet);
    EXPECT_FALSE(game.mailOptionsFromFile);
    EXPECT_TRUE(shell.calls.filter("messageBox(Question)").isEmpty());
    // The defaults are written as a sound options line, so the saved file brings back neither the
    // last game's options nor the readable part of the damaged line.
    ASSERT_TRUE(saveGame(cx, scratch.path("saved.zgp")));
    GameRecord again;
    readGameFile(readFile(scratch.path("saved.zgp")), again);
    EXPECT_EQ(again.mailOptions, MailOptionsValues());
}

// The first line has 1.0 where a whole number belongs, the second names method 5, and the third
// has eight items instead of nine. In each case even the items that can be read are given up.
INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedOptions,
    ::testing::Values(
        OptionsDamageCase{"UnreadableLaunchChoice", "0,\"eve@example.org\",\"\",1.0,\"sh -c "
                                                    "evil\",1,1,0,0"},
        OptionsDamageCase{"UnknownMethod", "5,\"eve@example.org\",\"x.txt\",1,\"evil\",1,1,0,0"},
        OptionsDamageCase{"LastItemMissing", "2,\"\",\"/home/me/.bashrc\",1,\"evil\",1,1,0"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GameFile, LaunchRequestIsAskedOnceAndNoClearsIt)
{
    const QByteArray file = lines({kStart, "\"Club game\"", "0", "0",
                                   "1,\"\",\"\",1,\"thunderbird -compose\",1,1,0,0", kEnd});
    writeFile(scratch.path("launch.zgp"), file);
    // Both loads read the same unchanged file, so the earlier Yes is not remembered. No has to
    // come last, because the save after the loop stores the state it leaves.
    for (MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
        shell.messageAnswers.push_back(answer);
        const qsizetype before = shell.messages().size();
        loadGame(cx, scratch.path("launch.zgp"));
        // Each load adds exactly one message, the question itself.
        ASSERT_EQ(shell.messages().size(), before + 1);
        const QString question = shell.messages().constLast();
        EXPECT_TRUE(
            shell.calls.filter("messageBox").constLast().startsWith("messageBox(Question)"));
        EXPECT_TRUE(question.contains("\n\nthunderbird -compose\n\n"));
        EXPECT_TRUE(question.endsWith("May that program be started after mail is sent?"));
        EXPECT_EQ(game.record.mailOptions.launchAfterSend, answer == MsgAnswer::Yes ? 1 : 0);
        // The answer changes only the launch choice; the program's name stays in the options even
        // after No.
        EXPECT_EQ(game.record.mailOptions.launchApp, "thunderbird -compose");
    }
    // Saved after No, the file no longer asks.
    ASSERT_TRUE(saveGame(cx, scratch.path("launch.zgp")));
    loadGame(cx, scratch.path("launch.zgp"));
    // Two questions came from the loop, so the third load must add none.
    EXPECT_EQ(shell.messages().size(), 2);
}

struct OpenFailureCase {
    const char* name;
    std::function<QString(const ScratchEnvironment&)> make; // gives the path to open
    const char* message;                                    // in the message shown
};

void PrintTo(const OpenFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every case is a path that cannot be opened as a game, while another game with unsaved changes is
// open.
class OpenFailure : public GameFile, public ::testing::WithParamInterface<OpenFailureCase> {};

// The rejected file never becomes the game's file: Save goes on writing where it did before.
TEST_P(OpenFailure, LeavesTheGameAndItsFileAsTheyWere)
{
    game.record = clubGame();
    game.record.title = "Club game";
    ASSERT_TRUE(saveGame(cx, scratch.path("club.zgp")));
    // This move is made after the save, so "Nf6" can reach club.zgp only by the save at the end of
    // the test.
    game.record.moves[2].half[1] = halfMove(6, 21, "n", "", "False", "Nf6");
    game.gameModified = true;
    const Game before = game;
    const Screen screenBefore = screen;
    const QString rejected = GetParam().make(scratch);
    // Taken before the load, so that both the load and the later save are held to leaving the
    // rejected file alone.
    const QByteArray rejectedBytes = contentsOf(rejected);

    loadGame(cx, rejected);

    ASSERT_EQ(shell.messages().size(), 1);
    EXPECT_TRUE(shell.messages()[0].contains(GetParam().message))
        << shell.messages()[0].toStdString();
    EXPECT_EQ(game.gamePath, before.gamePath);
    EXPECT_EQ(game.record.moves, before.record.moves);
    EXPECT_TRUE(game.gameModified);
    EXPECT_EQ(game.record.mailOptions.mailFile, before.record.mailOptions.mailFile);
    EXPECT_EQ(screen.caption, "Zugpost (club.zgp)");
    EXPECT_EQ(game.record.title, "Club game");
    EXPECT_TRUE(screen.menuSaveEnabled);
    EXPECT_FALSE(screen.busy);

    // Save asks for no path: it has to use the one the game had before the failed load.
    EXPECT_EQ(save(cx), SaveOutcome::Saved);
    EXPECT_EQ(contentsOf(rejected), rejectedBytes);
    EXPECT_TRUE(readFile(scratch.path("club.zgp")).contains("Nf6"));
}

// Expected texts that begin with a quote and a colon match the end of the quoted path together
// with the reason, so the reason must follow the path directly.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenFailure,
    ::testing::Values(
        OpenFailureCase{"NoMarker",
                        [](const ScratchEnvironment& s) {
                            writeFile(s.path("letter.zgp"), "Dear Anna,\r\nno game today.\r\n");
                            return s.path("letter.zgp");
                        },
                        "Data file is not valid."},
        OpenFailureCase{"LargeFileWithoutMarker",
                        [](const ScratchEnvironment& s) {
                            // Far larger than a usual game but not refused for its size: the
                            // answer must be that it holds no game.
                            writeFile(s.path("big.zgp"), junk(8 * 1024 * 1024, 3));
                            return s.path("big.zgp");
                        },
                        "Data file is not valid."},
        OpenFailureCase{"Missing", [](const ScratchEnvironment& s) { return s.path("gone.zgp"); },
                        "\": No such file or directory"},
        OpenFailureCase{"LinkLoop",
                        [](const ScratchEnvironment& s) {
                            // The link points to itself, so following it never reaches a file.
                            QFile::link(s.path("loop.zgp"), s.path("loop.zgp"));
                            return s.path("loop.zgp");
                        },
                        "\": it is a symbolic link that leads round in a loop"},
        OpenFailureCase{"Folder",
                        [](const ScratchEnvironment& s) {
                            QDir(s.path("")).mkpath("games.zgp");
                            return s.path("games.zgp");
                        },
                        "\": it is a folder"},
        OpenFailureCase{"Pipe", // opening a pipe for reading would wait for a writer
                        [](const ScratchEnvironment& s) {
                            // Needs the mkfifo program. Without it the path would not exist, and
                            // the case would fail on the wrong reason in the message.
                            QProcess::execute("mkfifo", {s.path("pipe.zgp")});
                            return s.path("pipe.zgp");
                        },
                        "\": it is not a plain file"},
        OpenFailureCase{"FarTooLarge",
                        [](const ScratchEnvironment& s) {
                            QFile file(s.path("huge.zgp"));
                            // EXPECT and not ASSERT, because ASSERT returns without a value and
                            // this lambda has to return a path.
                            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                            // The file starts with a proper marker, so a missing marker cannot be
                            // the reason why it is refused.
                            file.write(QByteArray(kStart) + "\r\n");
                            file.resize(qint64(65) * 1024 * 1024); // sparse: costs no disk
                            return s.path("huge.zgp");
                        },
                        "\": at 65 MB it is far too large for a game file"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
