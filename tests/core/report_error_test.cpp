#include "core/report_error.h"
#include "scratch.h"

#include <QFile>

using namespace zugpost;
using namespace zugpost::test;

namespace {

class ReportErrorTest : public LogicTest {
protected:
    void SetUp() override { shell.date = QDate(1996, 8, 4); }
};

} // namespace

TEST_F(ReportErrorTest, LogsOneLineAndShowsTheMessage)
{
    ReportError(shell, "Disk full", "new_board");
    EXPECT_EQ(readFile("zgperror.log"), "08-04-1996/Disk full/new_board\r\n");
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls[0], "messageBox(Exclamation): Disk full. " + supportContactText +
                                  "  Please send the text contained in the file 'zgperror.log'.");
    EXPECT_TRUE(supportContactText.endsWith(u'.'));
}

TEST_F(ReportErrorTest, TwoFailuresGiveTwoLinesInOrder)
{
    writeFile("zgperror.log", "01-02-1995/old/main\r\n");
    ReportError(shell, "first", "SaveGame");
    shell.date = QDate(1996, 12, 31);
    ReportError(shell, "second", "LoadGame");
    EXPECT_EQ(readFile("zgperror.log"),
              "01-02-1995/old/main\r\n08-04-1996/first/SaveGame\r\n12-31-1996/second/LoadGame\r\n");
    EXPECT_EQ(shell.messages().size(), 2);
    EXPECT_TRUE(shell.messages()[0].startsWith("first. "));
    EXPECT_TRUE(shell.messages()[1].startsWith("second. "));
}

TEST_F(ReportErrorTest, DeletedLogIsCreatedAgain)
{
    ReportError(shell, "first", "SaveGame");
    QFile::remove("zgperror.log");
    ReportError(shell, "second", "SaveGame");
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
        shell.calls.clear();
        ReportError(shell, "Disk full", "SaveGame");
        EXPECT_EQ(shell.calls,
                  QStringList({"messageBox(Exclamation): Disk full. " + supportContactText}))
            << row.what;
        EXPECT_EQ(readFile("bashrc"), "alias ls='ls -F'\n") << row.what;
        QDir().rmdir("zgperror.log");
        QFile::remove("zgperror.log");
    }
}

TEST_F(ReportErrorTest, ControlCharactersInADescriptionBecomeBlanks)
{
    ReportError(shell, QStringLiteral("two\r\nlines\tand \x1b[2J\u2028end"), "LoadGame");
    EXPECT_EQ(readFile("zgperror.log"), "08-04-1996/two  lines and  [2J end/LoadGame\r\n");
}
