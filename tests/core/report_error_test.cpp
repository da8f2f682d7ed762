/*
 * Checks how a failure is reported: a line of date, description and procedure name is added to
 * zgperror.log, and a message box shows the description with the support contact. The cases call
 * reportError with a test shell that records its calls and supplies the date, then read the log
 * back from the working folder. When the log cannot be written as a plain file, the message leaves
 * out the request to send it.
 */
#include "core/report_error.h"
#include "scratch.h"

#include <QFile>

using namespace zugpost;
using namespace zugpost::test;

namespace {

class ReportErrorTest : public LogicTest {
protected:
    // A fixed date makes the logged text predictable: 4 August 1996 comes out month first, as
    // 08-04-1996.
    void SetUp() override { shell.clock.setDate(QDate(1996, 8, 4)); }
};

} // namespace

TEST_F(ReportErrorTest, LogsOneLineAndShowsTheMessage)
{
    reportError(shell, "Disk full", LoggedProcedure::Replay);
    EXPECT_EQ(readFile("zgperror.log"), "08-04-1996/Disk full/ReplayGame\r\n");
    // An ASSERT, because calls[0] below needs an entry to exist.
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0], "messageBox(Exclamation): Disk full. " + supportContactText() +
                                  "  Please send the text contained in the file 'zgperror.log'.");
    EXPECT_TRUE(supportContactText().endsWith(u'.'));
}

TEST_F(ReportErrorTest, TwoFailuresGiveTwoLinesInOrder)
{
    // This line stands for an earlier failure. It must stay first, which shows that reports are
    // appended and do not replace the log.
    writeFile("zgperror.log", "01-02-1995/old/main\r\n");
    reportError(shell, "first", LoggedProcedure::Save);
    shell.clock.setDate(QDate(1996, 12, 31));
    reportError(shell, "second", LoggedProcedure::Load);
    EXPECT_EQ(readFile("zgperror.log"),
              "01-02-1995/old/main\r\n08-04-1996/first/SaveGame\r\n12-31-1996/second/LoadGame\r\n");
    EXPECT_EQ(shell.messages().size(), 2);
    EXPECT_TRUE(shell.messages()[0].startsWith("first. "));
    EXPECT_TRUE(shell.messages()[1].startsWith("second. "));
}

TEST_F(ReportErrorTest, DeletedLogIsCreatedAgain)
{
    reportError(shell, "first", LoggedProcedure::Save);
    QFile::remove("zgperror.log");
    reportError(shell, "second", LoggedProcedure::Save);
    EXPECT_EQ(readFile("zgperror.log"), "08-04-1996/second/SaveGame\r\n");
}

TEST_F(ReportErrorTest, LogThatIsNoPlainFileIsLeftAloneAndNotAskedFor)
{
    // A folder cannot be written by anyone; a link could aim the log at any file of the user's.
    writeFile("bashrc", "alias ls='ls -F'\n");
    const struct {
        const char* what;
        std::function<void()> make;
    } rows[] = {{"folder", [] { QDir().mkdir("zgperror.log"); }},
                {"link", [] { QFile::link("bashrc", "zgperror.log"); }}};
    for (const auto& row : rows) {
        row.make();
        // Drops the message of the previous row, so that the whole list can be compared with a
        // single expected call.
        shell.calls.clear();
        reportError(shell, "Disk full", LoggedProcedure::Save);
        EXPECT_EQ(shell.calls,
                  QStringList({"messageBox(Exclamation): Disk full. " + supportContactText()}))
            << row.what;
        EXPECT_EQ(readFile("bashrc"), "alias ls='ls -F'\n") << row.what;
        // One of the two removals applies to each row: rmdir takes the folder, remove takes the
        // link itself and leaves bashrc in place.
        QDir().rmdir("zgperror.log");
        QFile::remove("zgperror.log");
    }
}

TEST_F(ReportErrorTest, ControlCharactersInADescriptionBecomeBlanks)
{
    // One blank replaces one character: "\r\n" becomes two blanks, the tab one, and the escape
    // character adds a second blank after "and". The printable "[2J" stays.
    reportError(shell, QStringLiteral("two\r\nlines\tand \x1b[2J\u2028end"), LoggedProcedure::Load);
    EXPECT_EQ(readFile("zgperror.log"), "08-04-1996/two  lines and  [2J end/LoadGame\r\n");
}

// The log's procedure names are read by whoever helps the user: they stay as they always were.
TEST(LoggedNames, StayWhateverTheCodeIsCalled)
{
    // A procedure added to the enum is not covered until it gets a row here.
    const std::pair<LoggedProcedure, const char*> names[] = {
        {LoggedProcedure::StartUp, "main"},
        {LoggedProcedure::Replay, "ReplayGame"},
        {LoggedProcedure::Save, "SaveGame"},
        {LoggedProcedure::Load, "LoadGame"},
        {LoggedProcedure::ReadSettings, "GetProfile"},
        {LoggedProcedure::WriteSettings, "WriteProfile"},
        {LoggedProcedure::InternetMail, "SendInternetMail"},
        {LoggedProcedure::PgnExport, "exportPgn"},
        {LoggedProcedure::PgnImport, "importPgn"},
    };
    for (const auto& [procedure, name] : names)
        EXPECT_EQ(loggedName(procedure), name);
}
