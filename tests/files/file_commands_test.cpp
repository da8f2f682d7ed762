#include "core/board_setup.h"
#include "files/file_commands.h"
#include "files/game_file.h"
#include "files/new_game.h"
#include "program/lifecycle.h"
#include "scratch.h"

using namespace zugpost;
using namespace zugpost::test;

namespace {

const QString kClubFile = QStringLiteral(ZUGPOST_TEST_DATA "/club_game.zgp");

// The message boxes and file dialogs shown, in order; the replay's other shell calls do not
// matter here.
QString shown(const FakeShell& shell)
{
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
        newGame(cx);
        game.record.title = "Training";
    }
};

} // namespace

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

TEST_F(FileCommands, OpenShowsTheDialogAndLoadsTheChoice)
{
    shell.fileAnswers.push_back(kClubFile);
    openGame(cx);
    EXPECT_EQ(shown(shell), "openFileDialog(" + kOpenFileFilter + ")");
    EXPECT_EQ(game.record.title, "Club game");
    EXPECT_EQ(game.gamePath, kClubFile);
    EXPECT_EQ(game.record.upperBound(), 2);
}

TEST_F(FileCommands, CancelledOpenChangesNothing)
{
    game.gameModified = true;
    const Game before = game;
    shell.messageAnswers.push_back(MsgAnswer::No);
    shell.fileAnswers.push_back(std::nullopt);
    openGame(cx);
    EXPECT_EQ(shown(shell), "messageBox(Question): Save \"Training\" first? | "
                            "openFileDialog(" +
                                kOpenFileFilter + ")");
    EXPECT_EQ(game.record.title, "Training");
    EXPECT_EQ(screen.caption, "Zugpost");
    EXPECT_EQ(game.gamePath, "");
    EXPECT_TRUE(game.gameModified);
    EXPECT_EQ(game.record.moves, before.record.moves);
}

TEST_F(FileCommands, SaveAsProposesTheCleanedTitle)
{
    game.record.title = "Anna \"vs\" Peter/2";
    shell.fileAnswers.push_back(scratch.path("anna.zgp"));
    EXPECT_EQ(saveAs(cx), SaveOutcome::Saved);
    EXPECT_EQ(shown(shell), "saveFileDialog(Anna vs Peter-2)");
    EXPECT_EQ(screen.caption, "Zugpost (anna.zgp)");

    shell.fileAnswers.push_back(std::nullopt);
    EXPECT_EQ(saveAs(cx), SaveOutcome::Cancelled);
    EXPECT_EQ(game.gamePath, scratch.path("anna.zgp"));
}

TEST_F(FileCommands, SaveWithoutAFileAsksForOne)
{
    shell.fileAnswers.push_back(std::nullopt);
    EXPECT_EQ(save(cx), SaveOutcome::Cancelled);
    EXPECT_EQ(shown(shell), "saveFileDialog(Training)");
}

TEST_F(FileCommands, OpenAfterChangesSavesToTheGamesOwnFileFirst)
{
    ASSERT_TRUE(saveGame(cx, scratch.path("training.zgp")));
    game.record.title = "Training, changed";
    game.gameModified = true;
    shell.messageAnswers.push_back(MsgAnswer::Yes);
    shell.fileAnswers.push_back(kClubFile);
    openGame(cx);
    EXPECT_EQ(shown(shell), "messageBox(Question): Save \"Training, changed\" first? | "
                            "openFileDialog(" +
                                kOpenFileFilter + ")");
    EXPECT_TRUE(readFile(scratch.path("training.zgp")).contains("\"Training, changed\""));
    EXPECT_EQ(game.record.title, "Club game");
}

// A save that fails must not be followed by what would throw the game away.
struct FailedSaveCase {
    const char* name;
    std::function<bool(Context&)> run; // true when the command went on
    bool hasFile;
};

void PrintTo(const FailedSaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class FailedSave : public FileCommands, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSave, StopsTheCommand)
{
    const QString unwritable = scratch.path("gone/training.zgp");
    if (GetParam().hasFile)
        game.gamePath = unwritable;
    else
        shell.fileAnswers.push_back(unwritable);
    game.gameModified = true;
    shell.messageAnswers.push_back(MsgAnswer::Yes);

    EXPECT_FALSE(GetParam().run(cx));
    EXPECT_EQ(shell.messages().size(), 2); // the question, then the failure
    EXPECT_TRUE(shell.messages()[1].startsWith("Cannot write"));
    EXPECT_EQ(game.record.title, "Training");
    EXPECT_TRUE(game.gameModified);
    EXPECT_TRUE(shell.calls.filter("openFileDialog").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FailedSave,
    ::testing::Values(FailedSaveCase{"Open",
                                     [](Context& cx) {
                                         openGame(cx);
                                         return cx.game.record.title != "Training";
                                     },
                                     true},
                      FailedSaveCase{"NewAfterSaveAs",
                                     [](Context& cx) {
                                         newGame(cx);
                                         return cx.game.record.title.isEmpty();
                                     },
                                     false},
                      FailedSaveCase{"Exit", [](Context& cx) { return mayCloseWindow(cx); }, true},
                      FailedSaveCase{"ExitAfterSaveAs",
                                     [](Context& cx) { return mayCloseWindow(cx); }, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
