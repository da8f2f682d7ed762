/*
 * Exercises mailSend() from its first question to the launched program, against a scripted shell
 * in place of the desktop. The tests put the game, the mail options and the answers to coming
 * dialogs in place, call mailSend(cx), then compare what it left behind: the log shell.calls, the
 * clipboard, started programs, the status bar and files in the scratch folder. Answers must be
 * queued before the send that asks for them, and the log is cleared between sends whose calls are
 * compared separately. Parameterized suites cover the note dialog, failed deliveries and a full
 * disk, while a derived fixture opens received game files first, because their options still need
 * confirming.
 */
#include "board_fixture.h"
#include "core/board_setup.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "files/new_game.h"
#include "mail/compose.h"
#include "mail/mail_send.h"
#include "scratch.h"
#include "settings/mail_commands.h"
#include "small_disk.h"

#include <QDir>
#include <QFile>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// A game whose options are confirmed: clipboard, nothing included, no launch.
class MailSend : public LogicTest {
protected:
    // The title and the confirmed options keep the title prompt and the options dialog out of a
    // send. Tests about those two take the value away again. The recipient matters even for the
    // clipboard method, because the suggested title is built from it.
    void SetUp() override
    {
        setUpBoard(cx);
        game.record.title = "Club game";
        game.mailOptionsSet = true;
        game.record.mailOptions.mailMethod = MailMethod::Clipboard;
        game.record.mailOptions.mailTo = "opponent@example.org";
    }

    // Log entries carry their arguments in parentheses, so a prefix finds a call whatever it was
    // given, and a longer prefix such as "messageBox(Exclamation" narrows it to one kind of box.
    // The matches keep the order of the calls.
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

TEST_F(MailSend, AsksForOptionsFirstAndTheirCancelCancelsTheSend)
{
    // The record still holds a recipient and a program to launch, but unconfirmed. If the send
    // used them anyway, a launch would appear in the log; if the dialog offered them, shown.mailTo
    // would not be empty.
    game.mailOptionsSet = false;
    game.record.mailOptions.launchAfterSend = true;
    game.record.mailOptions.launchApp = "mailer";
    MailOptionsValues shown;
    shell.mailOptionsScript = [&shown](const MailOptionsRequest& request) {
        shown = request.initial;
        // An empty optional is the Cancel of this dialog; a filled one is its OK.
        return std::optional<MailOptionsValues>();
    };

    mailSend(cx);

    EXPECT_EQ(shell.calls,
              QStringList({"mailOptionsDialog(Set your mail options before sending mail.)"}));
    EXPECT_TRUE(shown.mailTo.isEmpty()); // the dialog offered the defaults
    EXPECT_TRUE(shell.clipboard.isEmpty());
    EXPECT_FALSE(game.mailOptionsSet);
}

// What Mail Options' OK refuses: Internet mail without a recipient, and a recipient that cannot
// be an address; the other methods send without one.
TEST(MailOptionsCheck, InternetMailNeedsARecipientAndNoRecipientHoldsBlanks)
{
    // The row with a tab holds two addresses that are each plausible alone, and it must be refused
    // as one recipient. The mail program row with a blank shows that this rule is not limited to
    // Internet mail, although an empty recipient is accepted there.
    const struct {
        MailMethod method;
        const char* recipient;
        const char* problem; // the start of it; "" for none
    } rows[] = {
        {MailMethod::Smtp, "", "Enter the recipient's mail address"},
        {MailMethod::Smtp, "peter@example.net", ""},
        {MailMethod::Smtp, "Peter Meier", "The recipient \"Peter Meier\" is not a mail address"},
        {MailMethod::Smtp, "peter@example.net\tanna@example.org", "The recipient"},
        {MailMethod::MailProgram, "", ""},
        {MailMethod::MailProgram, "a b@example.net", "The recipient"},
        {MailMethod::Clipboard, "", ""},
        {MailMethod::File, "", ""},
    };
    for (const auto& row : rows) {
        MailOptionsValues options;
        options.mailMethod = row.method;
        options.mailTo = QString::fromLatin1(row.recipient);
        const QString problem = mailOptionsProblem(options);
        // The first character picks the check: an expected text is compared as a prefix, and ""
        // demands that no problem is reported. The split is needed because each string starts with
        // "", so startsWith() alone would let an unexpected problem pass in the rows without one.
        EXPECT_TRUE(*row.problem ? problem.startsWith(QLatin1String(row.problem))
                                 : problem.isEmpty())
            << row.recipient << ": " << problem.toStdString();
    }
}

// The note of a send that did not go out is offered again at the next send, and only then.
TEST_F(MailSend, NoteOfAFailedSendIsOfferedAgain)
{
    game.record.mailOptions.mailMethod = MailMethod::File; // no mail file named: it fails
    shell.noteAnswers = {NoteAnswer::send("Your move"), NoteAnswer::send("Your move, Peter"),
                         NoteAnswer::send("Next")};
    mailSend(cx);
    game.record.mailOptions.mailMethod = MailMethod::Clipboard;
    mailSend(cx);
    mailSend(cx);
    // The first send fails, so the second prompt comes with "Your move" in it. That send goes out
    // with "Your move, Peter", which clears the way for a third prompt with nothing to offer.
    EXPECT_EQ(shell.calls.filter("askNote"),
              QStringList({"askNote", "askNote(Your move)", "askNote"}));
    EXPECT_TRUE(shell.clipboard.startsWith("Next\n"));
}

TEST_F(MailSend, ConfirmedOptionsAreUsedAndNotAskedForAgain)
{
    game.mailOptionsSet = false;
    shell.mailOptionsScript = [](const MailOptionsRequest& request) {
        // Starting from the offered values leaves the fields that are not set here, such as the
        // recipient, as the dialog received them.
        MailOptionsValues v = request.initial;
        v.mailMethod = MailMethod::Clipboard;
        v.includeMoveList = false;
        v.includeBoard = true;
        v.includeData = false;
        v.launchAfterSend = true;
        v.launchApp = "mailer --compose";
        return std::optional<MailOptionsValues>(v);
    };
    shell.noteAnswers = {NoteAnswer::send("First"), NoteAnswer::send("Second")};

    mailSend(cx);
    // With the move list off, the board's column letters follow the note directly.
    EXPECT_TRUE(shell.clipboard.startsWith("First\n     a b c d e f g h\n"));
    EXPECT_EQ(shell.startedPrograms, QStringList({"mailer --compose"}));

    // The script stays installed and would answer a second dialog, so only the cleared log can
    // show that none was opened. The comparison also fixes the order: note, delivery, launch.
    shell.calls.clear();
    mailSend(cx);
    EXPECT_EQ(shell.calls,
              QStringList({"askNote", "setClipboardText", "startProgram(mailer --compose)"}));
    EXPECT_TRUE(shell.clipboard.startsWith("Second\n"));
}

// The clipboard holds the message with the desktop's line ends, which pastes into a terminal's
// editor line for line, and the game pasted back opens as it was sent.
TEST_F(MailSend, ClipboardTextHasOneLineFeedALineAndPastesBackAsTheGame)
{
    // Three half-moves leave Black's half of the second pair open, so the text must end that line
    // with an empty field after the tab: "02. Nf3, \t".
    playMoves(cx, "e2e4 e7e5 g1f3");
    game.record.mailOptions.includeMoveList = true;
    game.record.mailOptions.includeBoard = true;
    game.record.mailOptions.includeData = true;
    shell.noteAnswers.push_back(NoteAnswer::send("Your move.\r\nRegards"));

    mailSend(cx);

    EXPECT_FALSE(shell.clipboard.contains(u'\r'));
    const QString message = composeMessage(cx);
    // One line feed for each CRLF of the composed message shows that line ends were converted,
    // neither doubled nor lost. The note's own CRLF is converted too, as the next check shows.
    EXPECT_EQ(shell.clipboard.count(u'\n'), message.count(QStringLiteral("\r\n")));
    EXPECT_TRUE(shell.clipboard.startsWith("Your move.\nRegards\n\n01. e4, \te5\n02. Nf3, \t\n\n"))
        << shell.clipboard.toStdString();

    // The copy has to be taken before the record is emptied. Emptying it makes sure that the moves
    // compared at the end come from the pasted text.
    GameRecord sent = game.record;
    setUpBoard(cx);
    game.record = GameRecord();
    openGameText(cx, shell.clipboard.toUtf8());
    // Half-move 3 is g1f3, the last one sent. Opening the text stamps its arrival with the shell's
    // clock, so the copy gets the same stamp before the moves are compared as a whole.
    sent.halfMove(3).arrivedAt = recordedTime(shell.now()); // pasted, it reached the opponent
    EXPECT_EQ(game.record.moves, sent.moves);
}

// A send that went out says so in the status bar, not in a box that needs OK.
TEST_F(MailSend, ClipboardAndFileSendsSayWhatHappenedInTheStatusBar)
{
    const QString mailFile = scratch.path("mail.txt");
    const struct {
        MailMethod method;
        QString status;
    } rows[] = {
        {MailMethod::Clipboard, "The mail is on the clipboard: paste it into your mail program."},
        {MailMethod::File, "The mail was written to " + mailFile + "."},
    };
    for (const auto& row : rows) {
        game.record.mailOptions.mailMethod = row.method;
        game.record.mailOptions.mailFile = mailFile;
        // Without this, a status left by the previous row could be taken for the answer to this
        // one.
        screen.statusMessage.clear();
        shell.noteAnswers.push_back(NoteAnswer::send("Hi"));
        mailSend(cx);
        EXPECT_EQ(screen.statusMessage, row.status);
        EXPECT_TRUE(shell.messages().isEmpty()) << shell.messages().join('\n').toStdString();
    }
}

// A first send needs what only the user can give: the account before Internet mail, and a
// title, which is the subject. Cancelling either sends nothing and starts nothing.
TEST_F(MailSend, AsksForTheAccountAndTheTitleFirst)
{
    game.record.mailOptions.mailMethod = MailMethod::Smtp;
    game.record.mailOptions.launchAfterSend = true;
    game.record.mailOptions.launchApp = "mailer";
    game.record.title.clear();
    // The title is empty here as well, yet the log ends with the account dialog. So the account is
    // asked for before the title, and cancelling it ends the send before the title, the note and
    // the launch.
    shell.mailSetupAnswers = {std::nullopt};
    mailSend(cx);
    EXPECT_EQ(shell.calls, QStringList({"messageBox(Information): Enter your mail account and its "
                                        "SMTP server before sending Internet mail.",
                                        "mailSetupDialog"}));

    shell.calls.clear();
    game.record.mailOptions.mailMethod = MailMethod::Clipboard;
    game.mailSetup.userName = "Anna";
    // The first answer cancels the title prompt, the second gives a title with quotation marks.
    // They are dropped when it is stored: Anna vs "Peter" becomes Anna vs Peter. Both prompts
    // suggest the same title, made of the user name and the recipient.
    shell.titleAnswers = {std::nullopt, QString("Anna vs \"Peter\"")};
    mailSend(cx);
    EXPECT_EQ(shell.calls, QStringList({"askTitle(Anna vs opponent@example.org)"}));
    EXPECT_TRUE(game.record.title.isEmpty());

    shell.calls.clear();
    // The note is queued only now because the cancelled title prompt ended the send before it
    // asked for one.
    shell.noteAnswers.push_back(NoteAnswer::send("Hi"));
    mailSend(cx);
    EXPECT_EQ(shell.calls.first(), "askTitle(Anna vs opponent@example.org)");
    EXPECT_EQ(game.record.title, "Anna vs Peter");
    EXPECT_EQ(shell.startedPrograms, QStringList({"mailer"}));
}

TEST_F(MailSend, SmtpFailureStillLaunchesTheProgram)
{
    game.record.mailOptions.mailMethod = MailMethod::Smtp;
    game.mailSetup.smtpServer = "127.0.0.1:1"; // nothing listens there
    game.record.mailOptions.launchAfterSend = true;
    game.record.mailOptions.launchApp = "mailer";
    shell.noteAnswers.push_back(NoteAnswer::send("Hi"));

    mailSend(cx);

    // The assertion on the size guards the access to boxes[0]. The checks after it require the
    // failure to be told first and the program to start last, with no fallback to the clipboard.
    const QStringList boxes = callsStartingWith("messageBox(");
    ASSERT_EQ(boxes.size(), 1) << shell.calls.join('\n').toStdString();
    EXPECT_TRUE(boxes[0].startsWith("messageBox(Exclamation"));
    EXPECT_EQ(shell.calls.last(), "startProgram(mailer)");
    EXPECT_TRUE(shell.clipboard.isEmpty());
}

// previousNote and previouslyCancelled describe what an earlier send left behind, answer is what
// the user does now. message is the whole clipboard text and counts only when sent is true.
struct NoteCase {
    const char* name;
    const char* previousNote;
    bool previouslyCancelled;
    NoteAnswer answer;
    bool sent;
    const char* message;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as NoteCase. Failures then show the case name instead of the bytes of the struct.
void PrintTo(const NoteCase& c, std::ostream* os)
{
    *os << c.name;
}

class MailSendNote : public MailSend, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(MailSendNote, CancelsOnlyOnTheExactWords)
{
    const NoteCase& c = GetParam();
    // Setting the state directly spares an earlier send, whose calls would otherwise mix with
    // those checked below.
    interaction.noteText = c.previousNote;
    interaction.mailCancelled = c.previouslyCancelled;
    game.record.mailOptions.launchAfterSend = true;
    game.record.mailOptions.launchApp = "mailer";
    shell.noteAnswers.push_back(c.answer);

    mailSend(cx);

    // Delivery and launch have to agree with c.sent: a cancelled note stops both, and a sent one
    // brings both.
    EXPECT_EQ(!callsStartingWith("setClipboardText").isEmpty(), c.sent);
    EXPECT_EQ(!shell.startedPrograms.isEmpty(), c.sent);
    if (c.sent) {
        EXPECT_EQ(shell.clipboard, c.message);
    }
    EXPECT_TRUE(shell.messages().isEmpty());
}

// Closing the note box means different things depending on the send before. With no earlier note
// it sends an empty one, "\n"; after "Check!" it sends that note again, "Check!\n"; after a
// cancelled send it cancels. The typed words cancel only in lower case. The case names become part
// of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Notes, MailSendNote,
    ::testing::Values(
        NoteCase{"CancelMailButton", "", false, NoteAnswer::cancelMail(), false, ""},
        NoteCase{"TypedCancelMailCancels", "", false, NoteAnswer::send("cancel mail"), false, ""},
        NoteCase{"OtherLetterCaseIsANote", "", false, NoteAnswer::send("Cancel Mail"), true,
                 "Cancel Mail\n"},
        NoteCase{"CloseBoxAtFirstSendSendsEmptyNote", "", false, NoteAnswer::closeBox(), true,
                 "\n"},
        NoteCase{"CloseBoxAfterCancelledSendCancels", "", true, NoteAnswer::closeBox(), false, ""},
        NoteCase{"CloseBoxAfterSendReusesTheNote", "Check!", false, NoteAnswer::closeBox(), true,
                 "Check!\n"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MailSend, FileMethodOverwritesWithTheQuotedMessageInUtf8)
{
    game.record.mailOptions.mailMethod = MailMethod::File;
    game.record.mailOptions.mailFile = scratch.path("mail.txt");
    // The old mail is longer than both new ones, so any of it that survived the overwriting would
    // show up at the end of the file.
    writeFile(game.record.mailOptions.mailFile,
              "\"An older mail" + QByteArray(200, 'x') + "\"\r\n");
    shell.noteAnswers = {NoteAnswer::send("Er sagte \"Zug\" \u00fcber"), NoteAnswer::send("Short")};

    mailSend(cx);
    EXPECT_EQ(readFile(game.record.mailOptions.mailFile), "\"Er sagte \"Zug\" \xc3\xbc"
                                                          "ber\r\n\"\r\n");
    mailSend(cx);
    EXPECT_EQ(readFile(game.record.mailOptions.mailFile), "\"Short\r\n\"\r\n");
    EXPECT_TRUE(shell.messages().isEmpty());
    EXPECT_EQ(QDir(scratch.path("")).entryList(QDir::Files).filter("mail"),
              QStringList({"mail.txt"})); // no temporary file left behind
}

// A send saves the game, so that the games folder says whose move it is and no save question
// follows: into its file, or, for a game without one, into a new file named after its title
// that writes over nothing. A failed send saves nothing.
TEST_F(MailSend, ASentGameIsSavedIntoItsFileOrANewOneNamedAfterItsTitle)
{
    // The folder is set through the settings file, so this has to be written before the first send
    // looks for a place to save.
    writeFile(scratch.settingsFile(),
              ("[files]\ngamesFolder=" + scratch.path("games") + "\n").toUtf8());
    QDir().mkpath(scratch.path("games"));
    const QString other = scratch.path("games/Club game.zgp");
    // This file takes the name that the title "Club game" would give, which forces the send to
    // move on to "Club game (2).zgp".
    writeFile(other, "another game of the user's");
    playMoves(cx, "e2e4");
    shell.noteAnswers = {NoteAnswer::send("Your move."), NoteAnswer::send("And again."),
                         NoteAnswer::send("Once more.")};

    mailSend(cx);
    const QString saved = scratch.path("games/Club game (2).zgp");
    EXPECT_EQ(game.gamePath, saved);
    EXPECT_FALSE(game.gameModified);
    EXPECT_EQ(readFile(saved), gameFileText(game.record));
    EXPECT_EQ(readFile(other), "another game of the user's");

    // Now the game has a path, so the second send must write there again. The count of two files,
    // the other game and this one, shows that no "(3)" appeared.
    playMoves(cx, "e7e5");
    mailSend(cx);
    EXPECT_EQ(game.gamePath, saved);
    EXPECT_EQ(readFile(saved), gameFileText(game.record));
    EXPECT_EQ(QDir(scratch.path("games")).entryList(QDir::Files).size(), 2);

    playMoves(cx, "g1f3");
    // The bytes are taken after the third move is played but before the failing send. The file
    // must still hold two half-moves afterwards, and the game must still count as modified.
    const QByteArray before = readFile(saved);
    shell.clipboardWorks = false;
    mailSend(cx);
    EXPECT_EQ(readFile(saved), before);
    EXPECT_TRUE(game.gameModified);
}

struct FailureCase {
    const char* name;
    MailMethod method;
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
    // Gives the case MailFileIsAFolder an existing folder to name as its mail file.
    QDir(scratch.path("")).mkdir("folder");
    game.record.mailOptions.mailMethod = c.method;
    // Only a relative name is placed in the scratch folder: "missing/mail.txt" becomes a path
    // below it. An empty name has to stay empty, or the case without a mail file would turn into
    // one that names the scratch folder, and a name starting with '/' is used as it stands.
    game.record.mailOptions.mailFile =
        QString(c.mailFile).isEmpty() || QString(c.mailFile).startsWith('/')
            ? QString(c.mailFile)
            : scratch.path(c.mailFile);
    shell.clipboardWorks = c.clipboardWorks;
    game.record.mailOptions.launchAfterSend = true;
    game.record.mailOptions.launchApp = c.launchApp;
    shell.startProgramWorks = c.startWorks;
    // A note different from the one sent, so that the check for "Hi" below proves that the failed
    // send stored its own.
    interaction.noteText = "old";
    game.gameModified = false;
    game.record.mailOptions.includeMoveList = true;
    screen.moveList = QStringList{"01. e4, \t"};
    const auto board = game.board;
    const auto moves = game.record.moves;
    const QString mailFile = game.record.mailOptions.mailFile;
    shell.noteAnswers.push_back(NoteAnswer::send("Hi"));

    mailSend(cx);

    // Exactly one message is allowed, so a failed delivery followed by a working launch must not
    // add a second box.
    ASSERT_EQ(shell.messages().size(), 1) << shell.calls.join('\n').toStdString();
    EXPECT_TRUE(shell.messages()[0].contains(c.expected)) << shell.messages()[0].toStdString();
    EXPECT_EQ(callsStartingWith("messageBox(Exclamation)").size(), 1);
    // The launch follows a failed delivery as well.
    if (QString(c.launchApp) == "mailer") {
        // The attempt is logged even when startWorks is false, so ApplicationDoesNotStart is
        // counted here too. Only the blank program name of NoApplication is left out.
        EXPECT_EQ(callsStartingWith("startProgram").size(), 1);
    }
    EXPECT_EQ(game.board, board);
    EXPECT_EQ(game.record.moves, moves);
    EXPECT_FALSE(game.gameModified);
    EXPECT_EQ(game.record.mailOptions.mailFile, mailFile);
    EXPECT_EQ(interaction.noteText, "Hi");
    EXPECT_FALSE(QFileInfo::exists(scratch.path("folder/mail.txt")));
}

// In the last two cases the clipboard works, so their one message comes from the launch. The case
// under /proc relies on Linux refusing to create files there even for root, so it holds for
// whichever user runs the tests.
INSTANTIATE_TEST_SUITE_P(
    Failures, MailSendFailure,
    ::testing::Values(
        FailureCase{"Clipboard", MailMethod::Clipboard, "", false, "mailer", true, "clipboard"},
        FailureCase{"NoMailFile", MailMethod::File, "", true, "mailer", true, "no mail file"},
        FailureCase{"MailFileIsAFolder", MailMethod::File, "folder", true, "mailer", true,
                    "folder"},
        FailureCase{"MailFileInMissingFolder", MailMethod::File, "missing/mail.txt", true, "mailer",
                    true, "missing/mail.txt"},
        FailureCase{"MailFileNotWritable", MailMethod::File, "/proc/zugpost-mail.txt", true,
                    "mailer", true, "/proc/zugpost-mail.txt"},
        FailureCase{"NoApplication", MailMethod::Clipboard, "", true, "  ", true, "No application"},
        FailureCase{"ApplicationDoesNotStart", MailMethod::Clipboard, "", true, "mailer", false,
                    "\"mailer\" could not be started"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

namespace {

// A received game of one move whose options line is `options`.
QByteArray receivedGame(const QString& options)
{
    // The options go in as given, without quoting, so callers write the quotation marks around
    // text fields themselves. This also lets a test pass a field that is not well formed.
    return "\"zugpost file starts here:\"\r\n\"From Eve\"\r\n0\r\n1\r\n"
           "52,36,\"P\",\"\",\"False\",\"e4\"\r\n-1,0,\"\",\"\",\"False\",\"\"\r\n" +
           options.toUtf8() + "\r\n\"zugpost file ends here:\"\r\n";
}

class ReceivedGame : public MailSend {
protected:
    // Any question asked while the file is opened needs its answer queued before this call. The
    // SMTP server is filled in after loading so that an Internet send does not stop at the
    // account, and the log is cleared last so that it holds only what the send does.
    void open(const QString& options)
    {
        writeFile(scratch.path("received.zgp"), receivedGame(options));
        loadGame(cx, scratch.path("received.zgp"));
        game.mailSetup.smtpServer = "smtp.example.org";
        shell.calls.clear();
    }
};

} // namespace

TEST_F(ReceivedGame, OptionsThatHandTheGameToAnotherProgramAreShownBeforeTheFirstSend)
{
    // The last two rows carry a value that their method does not use: a program name with the
    // launch field at 0, and a mail file for Internet mail. Neither is reason enough to show the
    // dialog.
    const struct {
        const char* what;
        const char* options;
        bool shown;
    } rows[] = {
        {"file method", "2,\"\",\"reply.txt\",0,\"\",0,0,0,0", true},
        {"program to start", "1,\"\",\"\",1,\"mailer\",0,0,0,0", true},
        {"mail program", "3,\"eve@example.org\",\"\",0,\"\",0,0,0,0", true},
        {"clipboard", "1,\"\",\"\",0,\"mailer\",0,0,0,0", false},
        {"SMTP", "0,\"\",\"reply.txt\",0,\"\",0,0,0,0", false},
    };
    for (const auto& row : rows) {
        // The fields are method, recipient, mail file, launch and program, so section 3, counted
        // from 0, is the launch field. Queuing an answer only for a 1 keeps a leftover Yes from
        // reaching a question in a later row.
        if (QString(row.options).section(u',', 3, 3) == "1")
            shell.messageAnswers.push_back(MsgAnswer::Yes); // the launch question at Open
        open(row.options);
        MailOptionsValues seen;
        shell.mailOptionsScript = [&seen](const MailOptionsRequest& request) {
            seen = request.initial;
            return std::optional<MailOptionsValues>(request.initial);
        };
        // Both sends stop at the note, which comes after the options dialog. So the dialog can be
        // observed for every method without delivering or starting anything.
        shell.noteAnswers = {NoteAnswer::cancelMail(), NoteAnswer::cancelMail()};
        mailSend(cx);
        // contains() compares whole entries, so this matches the dialog only without the reminder
        // text that unset options bring.
        EXPECT_EQ(shell.calls.contains("mailOptionsDialog"), row.shown) << row.what;
        if (row.shown) {
            EXPECT_EQ(seen, game.record.mailOptions) << row.what; // the file's own values
        }
        // Only the first send asks: OK confirmed them.
        shell.calls.clear();
        mailSend(cx);
        EXPECT_EQ(shell.calls, QStringList({"askNote"})) << row.what;
    }
}

TEST_F(ReceivedGame, CancelOfTheShownOptionsSendsAndStartsNothing)
{
    shell.messageAnswers.push_back(MsgAnswer::Yes);
    // The file asks for both a written file and a started program, so one Cancel has to hold back
    // both.
    open("2,\"\",\"" + scratch.path("reply.txt") + "\",1,\"mailer\",0,0,0,0");
    shell.mailOptionsScript = [](const MailOptionsRequest&) {
        return std::optional<MailOptionsValues>();
    };
    mailSend(cx);
    EXPECT_EQ(shell.calls.filter("askNote").size(), 0);
    EXPECT_TRUE(shell.startedPrograms.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(scratch.path("reply.txt")));
    EXPECT_TRUE(game.mailOptionsFromFile); // still not confirmed
}

TEST_F(ReceivedGame, MailFileAimedAtAFileOfTheUsersIsWrittenOnlyAfterYes)
{
    // A shell start-up file in the (scratch) home; the received move list would reach it.
    const QString bashrc = scratch.path("home/.bashrc");
    writeFile(bashrc, "alias ls='ls -F'\n");
    // No has to come first: it leaves the file as it was, so the second round meets the same
    // question. After Yes the file holds a mail, and the question would have lost its ground.
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        // The launch field is 0, so opening asks nothing and the queued answer is left for the
        // question about replacing the file.
        open("2,\"\",\"" + bashrc + "\",0,\"\",1,0,0,0");
        shell.mailOptionsScript = [](const MailOptionsRequest& request) {
            return std::optional<MailOptionsValues>(request.initial); // OK without a look
        };
        shell.noteAnswers.push_back(NoteAnswer::send("Your move."));
        shell.messageAnswers.push_back(answer);

        mailSend(cx);

        const QString question = QStringLiteral("messageBox(Question): The file \"%1\" already "
                                                "exists and does not look like a mail written by "
                                                "Zugpost.\n\nReplace it with this mail?")
                                     .arg(bashrc);
        EXPECT_EQ(shell.calls.filter("messageBox(Question)"), QStringList({question}));
        if (answer == MsgAnswer::No)
            EXPECT_EQ(readFile(bashrc), "alias ls='ls -F'\n");
        else
            EXPECT_TRUE(readFile(bashrc).startsWith("\"Your move.\r\n"));
    }
}

TEST_F(MailSend, MailFileNeverReplacesAGameOrTheSettings)
{
    const QString otherGame = scratch.path("other.zgp");
    writeFile(otherGame, receivedGame("0,\"\",\"\",0,\"\",0,0,0,0"));
    writeFile(scratch.settingsFile(), "[mail]\ntxtServer=smtp.example.org\n");
    writeFile(scratch.path("this.zgp"), receivedGame("0,\"\",\"\",0,\"\",0,0,0,0"));
    // The link shows that the settings file is recognized by where a path leads, not by how it is
    // spelled.
    QFile::link(scratch.settingsFile(), scratch.path("settings-link"));
    game.gamePath = scratch.path("this.zgp");
    const struct {
        QString target;
        const char* reason;
    } rows[] = {{scratch.path("this.zgp"), "it is the file of this game"},
                {scratch.path("settings-link"), "it is the settings file of Zugpost"},
                {otherGame, "it holds a game"}};
    game.record.mailOptions.mailMethod = MailMethod::File;
    for (const auto& row : rows) {
        const QByteArray before = readFile(row.target);
        game.record.mailOptions.mailFile = row.target;
        shell.calls.clear();
        shell.noteAnswers.push_back(NoteAnswer::send("Your move."));
        mailSend(cx);
        EXPECT_EQ(readFile(row.target), before) << row.reason;
        ASSERT_FALSE(shell.messages().isEmpty()) << row.reason;
        EXPECT_TRUE(shell.messages().constLast().contains(row.reason))
            << shell.messages().constLast().toStdString();
        // These targets are refused outright. Unlike other existing files, they must not be
        // offered for replacement, where a Yes would overwrite them.
        EXPECT_TRUE(shell.calls.filter("messageBox(Question)").isEmpty()) << row.reason;
    }
}

TEST_F(MailSend, NoOptionsOfAnotherGameReachAStartedProgram)
{
    // The last game's options were confirmed and start a program.
    game.record.mailOptions = {
        MailMethod::Clipboard, "old@example.org", "", true, "trusted-mailer", false, false, false,
        Notation::Algebraic};
    // This Cancel serves the first two sends. The third has confirmed options and opens no dialog,
    // hence the count of two at the end.
    shell.mailOptionsScript = [](const MailOptionsRequest&) {
        return std::optional<MailOptionsValues>(); // Cancel
    };
    // A received game whose launch choice cannot be read names another program.
    writeFile(scratch.path("received.zgp"),
              receivedGame("1,\"eve@example.org\",\"\",1.0,\"sh -c evil\",0,0,0,0"));
    loadGame(cx, scratch.path("received.zgp"));
    mailSend(cx);
    // New after a confirmed game.
    game.record.mailOptions = {
        MailMethod::Clipboard, "old@example.org", "", true, "trusted-mailer", false, false, false,
        Notation::Algebraic};
    // Confirmed by hand so that newGame() has a confirmation to drop; if it kept it, the next send
    // would not open the dialog.
    game.mailOptionsSet = true;
    newGame(cx);
    mailSend(cx);
    // A cancelled password prompt.
    game.record.mailOptions = {
        MailMethod::Smtp,   "bob@example.net", "", true, "trusted-mailer", false, false, false,
        Notation::Algebraic};
    game.mailOptionsSet = true;
    game.mailSetup = {"Ann", "ann@example.org", "127.0.0.1:1", "", SmtpSecurity::None, "ann", {}};
    game.record.title = "Club game";
    shell.noteAnswers.push_back(NoteAnswer::send("Your move."));
    // The empty answer cancels the password prompt. The send must end there: no delivery is handed
    // to the background, and the launch does not follow as it does after a failed delivery.
    shell.passwordAnswers.push_back(std::nullopt);
    mailSend(cx);

    EXPECT_TRUE(shell.startedPrograms.isEmpty()) << shell.calls.join('\n').toStdString();
    EXPECT_TRUE(shell.clipboard.isEmpty());
    EXPECT_EQ(shell.calls.filter("mailOptionsDialog").size(), 2);
    EXPECT_EQ(shell.calls.filter("runInBackground").size(), 0);
}

class MailFileFullDisk : public MailSend, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(MailFileFullDisk, KeepsTheOldMailByteForByte)
{
    // The small disk has to be in place before the old mail is written into its folder, and it
    // stays until the test ends.
    SmallDisk disk(scratch.path("disk"));
    if (!disk.works())
        GTEST_SKIP() << "neither a tmpfs mount nor a file size limit is allowed here";
    game.record.mailOptions.mailMethod = MailMethod::File;
    game.record.mailOptions.mailFile = scratch.path("disk/mail.txt");
    const QByteArray before = "\"An older mail\r\n\"\r\n";
    writeFile(game.record.mailOptions.mailFile, before);
    shell.noteAnswers.push_back(NoteAnswer::send(QString(GetParam().size, u'n')));
    // Filling comes after the old mail is written, which would otherwise find no room itself.
    if (GetParam().fill)
        disk.fill();

    mailSend(cx);

    EXPECT_EQ(readFile(game.record.mailOptions.mailFile), before);
    // The failed write may not leave a partial or temporary mail beside the old one.
    EXPECT_EQ(QDir(scratch.path("disk")).entryList(QDir::Files).filter("mail"),
              QStringList({"mail.txt"}));
    ASSERT_EQ(shell.messages().size(), 1);
    EXPECT_TRUE(shell.messages()[0].startsWith("The mail could not be written to"))
        << shell.messages()[0].toStdString();
}

// Two ways to run out of room: 10 characters on a disk that is already full, and 102400 characters
// on one that is not filled first, where the mail's own size has to make the write fail.
INSTANTIATE_TEST_SUITE_P(Mails, MailFileFullDisk,
                         ::testing::Values(FullDiskCase{"ShortNote", 10, true},
                                           FullDiskCase{"LongNote", 100 * 1024, false}),
                         fullDiskCaseName);
