/*
 * Runs the commands that open, save or replace a game against a fake shell, which plays back
 * queued answers and records the calls made to it. A case queues its answers in the order the
 * dialogs will ask, runs one command, and compares the recorded calls with the game, the caption
 * and the files on disk. FileCommands gives each of its cases a new game titled "Training".
 * SaveFirst builds on it and pairs each command that asks to save first with each way the save can
 * stop.
 */
#include "board_fixture.h"
#include "core/board_setup.h"
#include "files/file_commands.h"
#include "files/game_file.h"
#include "files/new_game.h"
#include "files/pgn_commands.h"
#include "program/lifecycle.h"

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Opening this makes it the game's own file, so a case that goes on to save works on a scratch
// copy instead.
const QString kClubFile = QStringLiteral(ZUGPOST_TEST_DATA "/club_game.zgp");

// The message boxes and file dialogs shown, in order; the replay's other shell calls do not
// matter here.
QString shown(const FakeShell& shell)
{
    // "FileDialog(" matches both openFileDialog and saveFileDialog. The calls are joined in order,
    // so one comparison checks which dialogs came, their text and their sequence.
    QStringList shown;
    for (const QString& call : shell.calls)
        if (call.startsWith("messageBox") || call.contains("FileDialog("))
            shown << call;
    return shown.join(" | ");
}

class FileCommands : public LogicTest {
protected:
    void SetUp() override
    {
        // The title gives the dialogs a known text: "Training" is the name Save As proposes and
        // the one the save question quotes.
        newGame(cx);
        game.record.title = "Training";
    }
};

} // namespace

// A slash becomes a hyphen, a tab a space, and outer blanks and a final dot go. A dot left inside
// the name brings an explicit ".zgp", but "Club game.ZGP" already ends in it, whatever the case,
// and gets no second one. A title of dots alone leaves nothing to propose.
TEST(ProposedFileName, IsTheTitleMadeFitForAFileName)
{
    const struct {
        const char* title;
        const char* proposed;
    } cases[] = {
        {"Club game", "Club game"},
        {"Anna / Peter 1/2", "Anna - Peter 1-2"},
        {"  Club\tgame  ", "Club game"},
        {"Smith vs. Jones", "Smith vs. Jones.zgp"}, // else the dialog takes ". Jones" for a type
        {"Club game.ZGP", "Club game.ZGP"},
        {"Round 3.", "Round 3"},
        {"..", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proposedFileName(c.title), c.proposed) << c.title;
}

// The new game has no changes, so the file dialog is the only thing shown.
TEST_F(FileCommands, OpenShowsTheDialogAndLoadsTheChoice)
{
    shell.fileAnswers.push_back(kClubFile);
    openGame(cx);
    EXPECT_EQ(shown(shell), "openFileDialog(" + openFileFilter() + ")");
    EXPECT_EQ(game.record.title, "Club game");
    EXPECT_EQ(game.gamePath, kClubFile);
    EXPECT_EQ(game.record.upperBound(), 2);
}

TEST_F(FileCommands, CancelledOpenChangesNothing)
{
    // The mark brings up the save question. No passes over the save, but it must not clear the
    // mark, because the dialog is then cancelled and the unsaved game is still the current one.
    game.gameModified = true;
    const Game before = game;
    shell.messageAnswers.push_back(MsgAnswer::No);
    shell.fileAnswers.push_back(std::nullopt);
    openGame(cx);
    EXPECT_EQ(shown(shell), "messageBox(Question): Save \"Training\" first? | "
                            "openFileDialog(" +
                                openFileFilter() + ")");
    EXPECT_EQ(game.record.title, "Training");
    EXPECT_EQ(screen.caption, "Zugpost");
    EXPECT_EQ(game.gamePath, "");
    EXPECT_TRUE(game.gameModified);
    EXPECT_EQ(game.record.moves, before.record.moves);
}

TEST_F(FileCommands, SaveAsProposesTheCleanedTitle)
{
    // Quotes are dropped and the slash becomes a hyphen.
    game.record.title = "Anna \"vs\" Peter/2";
    shell.fileAnswers.push_back(scratch.path("anna.zgp"));
    EXPECT_EQ(saveAs(cx), SaveOutcome::Saved);
    EXPECT_EQ(shown(shell), "saveFileDialog(Anna vs Peter-2)");
    EXPECT_EQ(screen.caption, "Zugpost (anna.zgp)");

    // A cancelled second Save As leaves the game with the file from the first.
    shell.fileAnswers.push_back(std::nullopt);
    EXPECT_EQ(saveAs(cx), SaveOutcome::Cancelled);
    EXPECT_EQ(game.gamePath, scratch.path("anna.zgp"));
}

// Save As replaces a game file (the dialog has asked), never anything else: it says what the
// file is and asks for another name.
TEST_F(FileCommands, SaveAsReplacesOnlyGameFiles)
{
    // The same mail is tried as .eml and as .zgp, since the content decides and not the file's
    // ending. A game cut to 60 bytes still counts as a game file, and an empty file may be
    // replaced too.
    const QByteArray mail = "From: Peter <peter@example.net>\r\nTo: anna@example.org\r\n"
                            "Subject: Club game\r\n\r\nSee you on Sunday.\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* refusal; // what the message says the file is; none: it is replaced
    } rows[] = {
        {"game.zgp", readFile(kClubFile), nullptr},
        {"damaged.zgp", readFile(kClubFile).left(60), nullptr},
        {"empty.zgp", "", nullptr},
        {"mail.eml", mail, "is a saved mail, not a game file"},
        {"mail.zgp", mail, "is a saved mail, not a game file"},
        {"folder.mbox", "From peter@example.net Wed Dec 23 14:05:09 2026\r\n" + mail,
         "is a mail folder (mbox), not a game file"},
        {"letter.txt", readFile(ZUGPOST_TEST_DATA "/letter_with_pasted_game.txt"),
         "is a letter or other text that holds a game, not a game file"},
        {"notes.zgp", "Buy milk.\r\n", "is not a game file"},
    };
    for (const auto& row : rows) {
        const QString target = scratch.path(row.name);
        writeFile(target, row.bytes);
        const QString other = scratch.path("other.zgp");
        // An earlier refused row has saved here, so the file is removed to make the second choice
        // a new name each time.
        QFile::remove(other);
        shell.calls.clear();
        // The second name is taken only when the first is refused.
        shell.fileAnswers = {target, other};

        EXPECT_EQ(saveAs(cx), SaveOutcome::Saved) << row.name;
        if (row.refusal) {
            EXPECT_EQ(shown(shell),
                      QStringLiteral("saveFileDialog(Training) | messageBox(Exclamation): The "
                                     "file \"%1\" %2. Save As replaces only game files: choose "
                                     "another name for the game. | saveFileDialog(Training)")
                          .arg(target, row.refusal))
                << row.name;
            // A refusal must leave the file byte for byte as it was.
            EXPECT_EQ(readFile(target), row.bytes) << row.name;
            EXPECT_EQ(game.gamePath, other) << row.name;
        } else {
            EXPECT_EQ(shown(shell), "saveFileDialog(Training)") << row.name;
            EXPECT_TRUE(readFile(target).contains("\"Training\"")) << row.name;
            EXPECT_EQ(game.gamePath, target) << row.name;
            shell.fileAnswers.clear();
        }
    }
}

// Two copies of the program on one game file: neither writes over what the other saved
// without a question that names the file.
TEST_F(FileCommands, TwoCopiesOnOneFileAskBeforeOverwritingEachOther)
{
    // Both contexts load the same scratch file, and each then holds its own idea of what the file
    // contains.
    const QString path = scratch.path("club.zgp");
    writeFile(path, readFile(kClubFile));
    Game otherGame;
    Interaction otherInteraction;
    Screen otherScreen;
    FakeShell otherShell;
    Context other{otherGame, otherInteraction, otherScreen, otherShell};
    loadGame(cx, path);
    loadGame(other, path);
    const QString question =
        QStringLiteral("The file \"%1\" has been changed by someone else since Zugpost opened "
                       "or saved this game")
            .arg(path);
    // Counts the question over the whole case, so a later save that asks nothing leaves the number
    // unchanged.
    const auto asked = [&question](const FakeShell& s) {
        return s.messages().filter(question).size();
    };

    // This save puts Nc6 into the file, which the other copy has not seen. Its own save must
    // therefore ask, and Cancel leaves both the file and its changed mark alone.
    playMoves(cx, "b8c6");
    EXPECT_EQ(save(cx), SaveOutcome::Saved);
    EXPECT_EQ(asked(shell), 0);
    playMoves(other, "d7d6");
    otherShell.messageAnswers = {MsgAnswer::Cancel};
    EXPECT_EQ(save(other), SaveOutcome::Cancelled);
    EXPECT_EQ(asked(otherShell), 1);
    EXPECT_TRUE(readFile(path).contains("\"Nc6\""));
    EXPECT_TRUE(otherGame.gameModified);

    // Overwriting replaces Nc6 with d6, so now the first copy is the one whose knowledge of the
    // file is out of date.
    otherShell.messageAnswers = {MsgAnswer::Overwrite};
    EXPECT_EQ(save(other), SaveOutcome::Saved);
    EXPECT_TRUE(readFile(path).contains("\"d6\""));

    // The first copy is asked in turn; Save As keeps the other copy's file as it is.
    playMoves(cx, "f1b5");
    // The answer SaveAs leads on to the file dialog, which takes the queued name. The game moves
    // to mine.zgp, and the shared file keeps d6.
    shell.messageAnswers = {MsgAnswer::SaveAs};
    shell.fileAnswers = {scratch.path("mine.zgp")};
    EXPECT_EQ(save(cx), SaveOutcome::Saved);
    EXPECT_EQ(asked(shell), 1);
    EXPECT_TRUE(readFile(path).contains("\"d6\""));
    EXPECT_EQ(game.gamePath, scratch.path("mine.zgp"));

    // A file only touched still holds what was saved: no question.
    QFile file(scratch.path("mine.zgp"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // A minute ahead makes the time differ from that of the save even where file times are coarse.
    // The bytes are the same, so the count of questions stays at one.
    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    file.close();
    game.gameModified = true;
    EXPECT_EQ(save(cx), SaveOutcome::Saved);
    EXPECT_EQ(asked(shell), 1);
}

TEST_F(FileCommands, SaveWithoutAFileAsksForOne)
{
    // A new game has no file, so save goes on to the Save As dialog, and cancelling that cancels
    // the save.
    shell.fileAnswers.push_back(std::nullopt);
    EXPECT_EQ(save(cx), SaveOutcome::Cancelled);
    EXPECT_EQ(shown(shell), "saveFileDialog(Training)");
}

TEST_F(FileCommands, OpenAfterChangesSavesToTheGamesOwnFileFirst)
{
    // Gives the game a file of its own, so that the Yes below saves there without a file dialog.
    ASSERT_TRUE(saveGame(cx, scratch.path("training.zgp")));
    game.record.title = "Training, changed";
    game.gameModified = true;
    shell.messageAnswers.push_back(MsgAnswer::Yes);
    shell.fileAnswers.push_back(kClubFile);
    openGame(cx);
    EXPECT_EQ(shown(shell), "messageBox(Question): Save \"Training, changed\" first? | "
                            "openFileDialog(" +
                                openFileFilter() + ")");
    EXPECT_TRUE(readFile(scratch.path("training.zgp")).contains("\"Training, changed\""));
    EXPECT_EQ(game.record.title, "Club game");
}

namespace {

// Every command that asks to save first, answered Yes, then stopped inside the save: by Cancel in
// the title question or the file dialog, or by a save that fails. The command must stop there
// and leave the game, its record, its file and its changed mark as they were.
struct SaveFirstCommand {
    const char* name;
    // Gets the shell as well, so that a command can first queue its own input, such as the
    // clipboard or a chosen game.
    std::function<void(Context&, FakeShell&)> run;
};

struct SaveStop {
    const char* name;
    // Sets the game up and scripts the save's dialogs.
    std::function<void(Game&, FakeShell&, const ScratchEnvironment&)> script;
    // Null when the save stops by a cancelled dialog, which adds no message of its own.
    const char* failure; // the start of the message after the question, or none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failure would print the raw bytes of the struct.
void PrintTo(const SaveFirstCommand& c, std::ostream* os)
{
    *os << c.name;
}

void PrintTo(const SaveStop& s, std::ostream* os)
{
    *os << s.name;
}

// Six commands and five stops make thirty cases.
class SaveFirst : public FileCommands,
                  public ::testing::WithParamInterface<std::tuple<SaveFirstCommand, SaveStop>> {};

} // namespace

TEST_P(SaveFirst, StopInTheSaveStopsTheCommand)
{
    const auto& [command, stop] = GetParam();
    // A move marks the game as changed, without which no command would ask to save.
    playMoves(cx, "e2e4");
    stop.script(game, shell, scratch);
    // Taken after the script, which itself changes the title or the path. Only what the command
    // does may count as a difference.
    const Game before = game;
    const QString caption = screen.caption;
    // Goes to the front because a script may have queued an answer for a later question:
    // ChangedFileNotOverwritten ends up with Yes, then Cancel.
    shell.messageAnswers.push_front(MsgAnswer::Yes);

    command.run(cx, shell);
    const QStringList messages = shell.messages();
    ASSERT_FALSE(messages.isEmpty());
    // The save-first question, which names a titled game.
    EXPECT_TRUE(messages[0].startsWith("Do you wish to save") ||
                messages[0] == "Save \"" + before.record.title + "\" first?")
        << messages[0].toStdString();
    // The title question and the file dialogs are not among the messages, so a cancelled save
    // leaves just the first question, and a failed one adds exactly one more.
    if (stop.failure) {
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages[1].startsWith(stop.failure)) << messages[1].toStdString();
    } else {
        EXPECT_EQ(messages.size(), 1) << messages.join(" | ").toStdString();
    }
    // The record includes the title: one typed in before the file dialog was cancelled must not
    // stay in the game.
    EXPECT_EQ(game.record, before.record);
    EXPECT_EQ(game.gamePath, before.gamePath);
    EXPECT_TRUE(game.gameModified);
    EXPECT_EQ(screen.caption, caption);
    EXPECT_EQ(boardText(game), boardText(before));
    // The command's own open dialog would mean that it went on after the stop. The save's dialog
    // is recorded as saveFileDialog and does not match.
    EXPECT_TRUE(shell.calls.filter("openFileDialog").isEmpty());
}

namespace {

const SaveFirstCommand kSaveFirstCommands[] = {
    {"New", [](Context& cx, FakeShell&) { newGame(cx); }},
    {"Open", [](Context& cx, FakeShell&) { openGame(cx); }},
    {"ImportPgn", [](Context& cx, FakeShell&) { importPgn(cx); }},
    {"PasteGame",
     [](Context& cx, FakeShell& shell) {
         // A whole game waits on the clipboard, so a command that went on would replace the record
         // and be noticed.
         shell.clipboard = QString::fromUtf8(readFile(kClubFile));
         pasteGame(cx);
     }},
    {"Games",
     [](Context& cx, FakeShell& shell) {
         // Likewise a real game to load, should the command fail to stop.
         shell.gameChoices.push_back(kClubFile);
         showGames(cx);
     }},
    {"Exit", [](Context& cx, FakeShell&) { EXPECT_FALSE(mayCloseWindow(cx)); }},
};

const SaveStop kSaveStops[] = {
    {"TitleCancelled",
     [](Game& game, FakeShell& shell, const ScratchEnvironment&) {
         // An empty title makes the save ask for one before anything else.
         game.record.title.clear();
         shell.titleAnswers.push_back(std::nullopt);
     },
     nullptr},
    {"DialogCancelledAfterTheTitle",
     [](Game& game, FakeShell& shell, const ScratchEnvironment&) {
         game.record.title.clear();
         shell.titleAnswers.push_back(QStringLiteral("Training"));
         shell.fileAnswers.push_back(std::nullopt);
     },
     nullptr},
    {"SaveAsFails",
     [](Game&, FakeShell& shell, const ScratchEnvironment& s) {
         // The case makes no folder "gone", so the file cannot be created there.
         shell.fileAnswers.push_back(s.path("gone/training.zgp"));
     },
     "Cannot write"},
    {"SaveToItsFileFails",
     [](Game& game, FakeShell&, const ScratchEnvironment& s) {
         // With a path already set the save shows no dialog and fails straight at the writing.
         game.gamePath = s.path("gone/training.zgp");
     },
     "Cannot write"},
    {"ChangedFileNotOverwritten",
     [](Game& game, FakeShell& shell, const ScratchEnvironment& s) {
         game.gamePath = s.path("training.zgp");
         // The stamp is taken from one text and the file is given another, so the save finds the
         // file changed and asks. Cancel then ends it.
         game.fileStamp = stampOf("as this game saved it", game.gamePath);
         writeFile(game.gamePath, "as another copy saved it");
         shell.messageAnswers.push_back(MsgAnswer::Cancel);
     },
     "The file"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Commands, SaveFirst,
                         ::testing::Combine(::testing::ValuesIn(kSaveFirstCommands),
                                            ::testing::ValuesIn(kSaveStops)),
                         [](const auto& testCase) {
                             // Gives names such as "Open_SaveAsFails". GoogleTest wants them
                             // unique and made of letters, digits and underscores, so new entries
                             // in both tables need names of that kind.
                             return std::string(std::get<0>(testCase.param).name) + "_" +
                                    std::get<1>(testCase.param).name;
                         });
