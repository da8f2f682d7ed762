#include "core/board_setup.h"
#include "mail/mail_send.h"
#include "scratch.h"

#include <QDir>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// A game whose options are confirmed: clipboard, nothing included, no launch.
class MailSend : public LogicTest {
protected:
    void SetUp() override
    {
        new_board(cx);
        game.CRLF = "\r\n";
        game.mailOptionsSet = kTrue;
        game.mailMethod = 1;
        game.mailTo = "opponent@example.org";
    }

    QStringList callsStartingWith(const QString& prefix) const
    {
        QStringList found;
        for (const QString& c : shell.calls)
            if (c.startsWith(prefix))
                found << c;
        return found;
    }
};

} // namespace

TEST_F(MailSend, AsksForOptionsFirstAndSendsEvenWhenTheyAreCancelled)
{
    // After New the previous game's options remain, but they count as unconfirmed.
    game.mailOptionsSet = kFalse;
    game.includeMoveList = 1;
    screen.moveList = QStringList{"01. e4, \t"};
    MailOptionsValues shown;
    shell.mailOptionsScript = [&shown](const MailOptionsValues& initial, const auto&) {
        shown = initial;
        return std::optional<MailOptionsValues>();
    };
    shell.noteAnswers.push_back(QString("Your move."));

    menu_fe_Click(cx);

    EXPECT_EQ(shell.calls,
              QStringList({
                  "messageBox(Information): Set your mail options before sending mail.",
                  "mailOptionsDialog",
                  "askNote",
                  "setClipboardText",
              }));
    EXPECT_TRUE(shown.mailTo.isEmpty()); // the dialog offered the defaults
    EXPECT_EQ(shell.clipboard, "Your move.\r\n\r\n01. e4, \t\r\n\r\n");
    EXPECT_EQ(game.mailOptionsSet, kFalse);
}

TEST_F(MailSend, ConfirmedOptionsAreUsedAndNotAskedForAgain)
{
    game.mailOptionsSet = kFalse;
    shell.mailOptionsScript = [](const MailOptionsValues& initial, const auto&) {
        MailOptionsValues v = initial;
        v.method = 1;
        v.charBoard = 1;
        v.launch = 1;
        v.app = "mailer --compose";
        return std::optional<MailOptionsValues>(v);
    };
    shell.noteAnswers = {QString("First"), QString("Second")};

    menu_fe_Click(cx);
    EXPECT_TRUE(shell.clipboard.startsWith("First\r\n     a b c d e f g h\r\n"));
    EXPECT_EQ(shell.startedPrograms, QStringList({"mailer --compose"}));

    shell.calls.clear();
    menu_fe_Click(cx);
    EXPECT_EQ(shell.calls,
              QStringList({"askNote", "setClipboardText", "startProgram(mailer --compose)"}));
    EXPECT_TRUE(shell.clipboard.startsWith("Second\r\n"));
}

TEST_F(MailSend, SmtpFailureStillLaunchesTheProgram)
{
    game.mailMethod = 0;
    game.smtpServer.clear();
    game.launchAfterSend = 1;
    game.launchApp = "mailer";
    shell.noteAnswers.push_back(QString("Hi"));

    menu_fe_Click(cx);

    const QStringList boxes = callsStartingWith("messageBox(");
    ASSERT_EQ(boxes.size(), 1) << shell.calls.join('\n').toStdString();
    EXPECT_TRUE(boxes[0].startsWith("messageBox(Exclamation)"));
    EXPECT_EQ(shell.calls.last(), "startProgram(mailer)");
    EXPECT_TRUE(shell.clipboard.isEmpty());
}

struct NoteCase {
    const char* name;
    const char* previousNote;
    std::optional<QString> answer; // no value: closed by the close box
    bool sent;
    const char* message;
};

void PrintTo(const NoteCase& c, std::ostream* os)
{
    *os << c.name;
}

class MailSendNote : public MailSend, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(MailSendNote, CancelsOnlyOnTheExactWords)
{
    const NoteCase& c = GetParam();
    game.noteText = c.previousNote;
    game.launchAfterSend = 1;
    game.launchApp = "mailer";
    shell.noteAnswers.push_back(c.answer);

    menu_fe_Click(cx);

    EXPECT_EQ(!callsStartingWith("setClipboardText").isEmpty(), c.sent);
    EXPECT_EQ(!shell.startedPrograms.isEmpty(), c.sent);
    if (c.sent)
        EXPECT_EQ(shell.clipboard, c.message);
    EXPECT_TRUE(shell.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Notes, MailSendNote,
    ::testing::Values(
        NoteCase{"CancelMailButton", "", QString("cancel mail"), false, ""},
        NoteCase{"OtherLetterCaseIsANote", "", QString("Cancel Mail"), true, "Cancel Mail\r\n"},
        NoteCase{"CloseBoxAtFirstSendSendsEmptyNote", "", std::nullopt, true, "\r\n"},
        NoteCase{"CloseBoxAfterCancelledSendCancels", "cancel mail", std::nullopt, false, ""},
        NoteCase{"CloseBoxAfterSendReusesTheNote", "Check!", std::nullopt, true, "Check!\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailSend, FileMethodOverwritesWithTheQuotedMessageInUtf8)
{
    game.mailMethod = 2;
    game.mailFile = scratch.path("mail.txt");
    writeFile(game.mailFile, QByteArray(200, 'x'));
    shell.noteAnswers = {QString("Er sagte \"Zug\" \u00fcber"), QString("Short")};

    menu_fe_Click(cx);
    EXPECT_EQ(readFile(game.mailFile), "\"Er sagte \"Zug\" \xc3\xbc"
                                       "ber\r\n\"\r\n");
    menu_fe_Click(cx);
    EXPECT_EQ(readFile(game.mailFile), "\"Short\r\n\"\r\n");
    EXPECT_TRUE(shell.messages().isEmpty());
    EXPECT_EQ(QDir(scratch.path("")).entryList(QDir::Files).filter("mail"),
              QStringList({"mail.txt"})); // no temporary file left behind
}

struct FailureCase {
    const char* name;
    qint16 method;
    const char* mailFile; // relative to the scratch folder unless absolute
    bool clipboardWorks;
    const char* launchApp;
    bool startWorks;
    const char* expected; // part of the one message shown
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class MailSendFailure : public MailSend, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MailSendFailure, IsToldAndTheGameStaysAsItWas)
{
    const FailureCase& c = GetParam();
    QDir(scratch.path("")).mkdir("folder");
    game.mailMethod = c.method;
    game.mailFile = QString(c.mailFile).isEmpty() || QString(c.mailFile).startsWith('/')
                        ? QString(c.mailFile)
                        : scratch.path(c.mailFile);
    shell.clipboardWorks = c.clipboardWorks;
    game.launchAfterSend = 1;
    game.launchApp = c.launchApp;
    shell.startProgramWorks = c.startWorks;
    game.noteText = "old";
    game.gameModified = kFalse;
    game.includeMoveList = 1;
    screen.moveList = QStringList{"01. e4, \t"};
    const auto board = game.board;
    const auto moves = game.moves;
    const QString mailFile = game.mailFile;
    shell.noteAnswers.push_back(QString("Hi"));

    menu_fe_Click(cx);

    ASSERT_EQ(shell.messages().size(), 1) << shell.calls.join('\n').toStdString();
    EXPECT_TRUE(shell.messages()[0].contains(c.expected)) << shell.messages()[0].toStdString();
    EXPECT_EQ(callsStartingWith("messageBox(Exclamation)").size(), 1);
    // The launch follows a failed delivery as well.
    if (QString(c.launchApp) == "mailer")
        EXPECT_EQ(callsStartingWith("startProgram").size(), 1);
    EXPECT_EQ(game.board, board);
    EXPECT_EQ(game.moves, moves);
    EXPECT_EQ(game.gameModified, kFalse);
    EXPECT_EQ(game.mailFile, mailFile);
    EXPECT_EQ(game.noteText, "Hi");
    EXPECT_FALSE(QFileInfo::exists(scratch.path("folder/mail.txt")));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, MailSendFailure,
    ::testing::Values(FailureCase{"Clipboard", 1, "", false, "mailer", true, "clipboard"},
                      FailureCase{"NoMailFile", 2, "", true, "mailer", true, "no mail file"},
                      FailureCase{"MailFileIsAFolder", 2, "folder", true, "mailer", true, "folder"},
                      FailureCase{"MailFileInMissingFolder", 2, "missing/mail.txt", true, "mailer",
                                  true, "missing/mail.txt"},
                      FailureCase{"MailFileNotWritable", 2, "/proc/zugpost-mail.txt", true,
                                  "mailer", true, "/proc/zugpost-mail.txt"},
                      FailureCase{"UnknownMethod", 7, "", true, "mailer", true, "no known way"},
                      FailureCase{"NoApplication", 1, "", true, "  ", true, "No application"},
                      FailureCase{"ApplicationDoesNotStart", 1, "", true, "mailer", false,
                                  "\"mailer\" could not be started"}),
    [](const auto& info) { return std::string(info.param.name); });
