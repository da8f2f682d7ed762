/*
 * Checks how settings are found in, read from and stored to an ini file of [section] and key=value
 * lines, through GetProfile, WriteProfile and the mail option functions. A test puts the file in
 * place with writeFile or a write function, then compares the value read back or the raw text on
 * disk, which pins down the layout as well as the round trip. Where a failed read or write has to
 * stay silent, shell.calls must still be empty at the end.
 */
#include "scratch.h"
#include "settings/mail_settings.h"
#include "settings/profile.h"

#include <QFile>

using namespace zugpost;
using namespace zugpost::test;

namespace {

class Profile : public LogicTest {};

} // namespace

TEST_F(Profile, LivesUnderXdgConfigHomeOrHome)
{
    EXPECT_EQ(settingsFilePath(), scratch.settingsFile());
    // The path has to follow the environment as it stands at each call; a path kept from the first
    // call would fail here. Without the variable it falls back to .config under the home folder.
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settingsFilePath(), scratch.path("home/.config/zugpost/zugpost.ini"));
    qputenv("XDG_CONFIG_HOME", "relative/dir"); // not absolute: ignored
    EXPECT_EQ(settingsFilePath(), scratch.path("home/.config/zugpost/zugpost.ini"));
}

TEST_F(Profile, MissingFileSectionOrKeyReadsEmpty)
{
    // Three stages of absence: no file, a file without the section, and a section without the key.
    // Since each reads as an empty string, the value alone does not tell a missing key from an
    // empty one.
    EXPECT_EQ(GetProfile(shell, "mail", "txtServer"), "");
    writeFile(scratch.settingsFile(), "[default]\noptMail= 2\n");
    EXPECT_EQ(GetProfile(shell, "mail", "txtServer"), "");
    EXPECT_EQ(GetProfile(shell, "default", "txtFile"), "");
    EXPECT_TRUE(shell.calls.isEmpty());
}

struct ReadCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    QString expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileRead : public Profile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileRead, FindsTheValue)
{
    const ReadCase& c = GetParam();
    writeFile(scratch.settingsFile(), c.file);
    EXPECT_EQ(GetProfile(shell, c.section, c.key), c.expected);
}

// Each row isolates one parsing rule. A line is split at its first equals sign, so txtUserName=a=b
// yields a=b. In the Windows1252 row the lone byte F6 is not valid UTF-8, so it has to be decoded
// as single-byte text to give the expected letter. The row names become part of the test names and
// so must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    ::testing::Values(
        ReadCase{"MixedCaseNames", "[MAIL]\nTxtServer=smtp.example.org\n", "mail", "txtSERVER",
                 "smtp.example.org"},
        ReadCase{"BlanksTrimmed", "[mail]\n  txtServer =   smtp.example.org   \n", "mail",
                 "txtServer", "smtp.example.org"},
        ReadCase{"CrLfLines", "[mail]\r\ntxtDomain=example.org\r\n", "mail", "txtDomain",
                 "example.org"},
        ReadCase{"KeyOfAnotherSection", "[default]\ntxtServer=wrong\n[mail]\ntxtServer=right\n",
                 "mail", "txtServer", "right"},
        ReadCase{"FirstOfDuplicates", "[mail]\ntxtServer=first\ntxtServer=second\n", "mail",
                 "txtServer", "first"},
        ReadCase{"ValueWithEquals", "[mail]\ntxtUserName=a=b\n", "mail", "txtUserName", "a=b"},
        ReadCase{"EmptyValue", "[default]\ntxtApp=\n", "default", "txtApp", QString()},
        ReadCase{"Windows1252", "[mail]\ntxtUserName=J\xf6rg\n", "mail", "txtUserName",
                 QString::fromUtf8("J\xc3\xb6rg")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Profile, ValuesReadBackAsAtMost99Characters)
{
    // The limit applies to reading, not to writing: all 150 characters reach the file, and the
    // first 99 come back.
    const QString value = QString(150, u'x');
    WriteProfile(shell, "default", "txtApp", value);
    EXPECT_TRUE(readFile(scratch.settingsFile()).contains(value.toUtf8()));
    EXPECT_EQ(GetProfile(shell, "default", "txtApp"), QString(99, u'x'));
}

TEST_F(Profile, WriteCreatesReplacesAndAdds)
{
    WriteProfile(shell, "mail", "txtServer", "one");
    EXPECT_EQ(readFile(scratch.settingsFile()), "[mail]\ntxtServer=one\n");
    // Names match whatever their case, but the line takes the caller's spelling of the key:
    // txtServer=one turns into TXTSERVER=two, while the header stays [mail].
    WriteProfile(shell, "MAIL", "TXTSERVER", "two");
    WriteProfile(shell, "mail", "txtDomain", "example.org");
    WriteProfile(shell, "default", "optMail", profileNumberText(2));
    // Storing an empty value leaves a line with nothing after the equals sign; it does not remove
    // the key.
    WriteProfile(shell, "mail", "txtUserName", "");
    EXPECT_EQ(
        readFile(scratch.settingsFile()),
        "[mail]\nTXTSERVER=two\ntxtDomain=example.org\ntxtUserName=\n[default]\noptMail= 2\n");
    EXPECT_EQ(GetProfile(shell, "mail", "txtServer"), "two");
    EXPECT_EQ(GetProfile(shell, "mail", "txtUserName"), "");
    EXPECT_EQ(GetProfile(shell, "default", "optMail"), "2");
}

TEST_F(Profile, WriteKeepsOtherLinesAndAddsKeyToItsSection)
{
    writeFile(scratch.settingsFile(),
              "; my settings\n[mail]\ntxtServer=a\n\n[default]\nchkData= 1\n");
    // The new key goes right after the section's last key, ahead of the blank line, so the gap
    // before [default] and the comment at the top survive.
    WriteProfile(shell, "mail", "txtDomain", "d");
    EXPECT_EQ(readFile(scratch.settingsFile()),
              "; my settings\n[mail]\ntxtServer=a\ntxtDomain=d\n\n[default]\nchkData= 1\n");
}

TEST_F(Profile, LineBreakInValueCannotAddKeys)
{
    // Each CR and each LF is stored as one blank, which is why the CRLF leaves two blanks before
    // txtApp. The text stays on one line and no second [default] section appears.
    WriteProfile(shell, "mail", "txtServer", "evil\n[default]\r\ntxtApp=rm");
    EXPECT_EQ(GetProfile(shell, "default", "txtApp"), "");
    EXPECT_EQ(GetProfile(shell, "mail", "txtServer"), "evil [default]  txtApp=rm");
}

TEST_F(Profile, RefusedWriteKeepsTheOldFileAndIsNotReported)
{
    WriteProfile(shell, "mail", "txtServer", "kept");
    // Taking the write right from the file alone would not stop a writer that swaps in a new file,
    // since that needs rights on the folder; so both lose it.
    QFile::setPermissions(scratch.settingsFile(), QFile::ReadOwner);
    QFile(QFileInfo(scratch.settingsFile()).absolutePath())
        .setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    WriteProfile(shell, "mail", "txtServer", "lost");
    QFile(QFileInfo(scratch.settingsFile()).absolutePath())
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (readFile(scratch.settingsFile()).contains("lost"))
        GTEST_SKIP() << "running with rights that ignore file permissions";
    EXPECT_EQ(GetProfile(shell, "mail", "txtServer"), "kept");
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(Profile, WriteWhereNoFolderCanBeMadeIsNotReported)
{
    // A plain file where the settings folder belongs: refused whatever rights the test has.
    const QString folder = QFileInfo(scratch.settingsFile()).absolutePath();
    writeFile(folder, "not a folder");
    WriteProfile(shell, "mail", "txtServer", "lost");
    EXPECT_EQ(readFile(folder), "not a folder");
    EXPECT_EQ(GetProfile(shell, "mail", "txtServer"), "");
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST(ProfileNumber, ReadsTheLeadingNumber)
{
    // Leading blanks are skipped and reading stops at the first character that fits no number.
    // Fractions round to the nearest whole number, with 2.5 going to the even 2, and 99999 gives 0
    // instead of a clamped value.
    const struct {
        const char* text;
        int value;
    } cases[] = {{" 2", 2},  {"2", 2},   {"", 0},    {"abc", 0},   {"  7xyz", 7},
                 {"-1", -1}, {"2.6", 3}, {"2.5", 2}, {"99999", 0}, {"+4", 4}};
    for (const auto& c : cases)
        EXPECT_EQ(profileNumber(c.text), c.value) << c.text;
    EXPECT_EQ(profileNumberText(2), " 2");
    EXPECT_EQ(profileNumberText(0), " 0");
    EXPECT_EQ(profileNumberText(-1), "-1");
}

TEST_F(Profile, IncludeChoicesAreTickedOnlyWhenTheirKeysAreMissing)
{
    // A key that is present but empty counts as not ticked: chkMoveList= gives 0, whereas the
    // absent chkCharBoard gives 1.
    writeFile(scratch.settingsFile(), "[default]\nchkData= 0\nchkMoveList=\n");
    const MailOptionsValues v = readDefaultMailOptions(shell);
    EXPECT_EQ(v.includeData, 0);
    EXPECT_EQ(v.includeMoveList, 0);
    EXPECT_EQ(v.includeBoard, 1);
}

TEST_F(Profile, DefaultMailOptionsRoundTripInOrder)
{
    // Without their keys the message carries the move list, the board and the game.
    MailOptionsValues defaults;
    defaults.includeMoveList = defaults.includeBoard = defaults.includeData = 1;
    EXPECT_EQ(readDefaultMailOptions(shell), defaults);
    MailOptionsValues v;
    v.mailMethod = 2;
    v.mailFile = "/tmp/mail.txt";
    v.launchAfterSend = 1;
    v.launchApp = "mail-client --compose";
    v.includeMoveList = 1;
    v.includeBoard = 1;
    v.includeData = 1;
    v.notationStyle = 1;
    v.mailTo = "never@stored.example";
    writeDefaultMailOptions(shell, v);
    EXPECT_EQ(readFile(scratch.settingsFile()),
              "[default]\noptMail= 2\noptNotation= 1\ntxtFile=/tmp/mail.txt\nchkLaunch= 1\n"
              "txtApp=mail-client --compose\nchkMoveList= 1\nchkCharBoard= 1\nchkData= 1\n");
    // The recipient is not among the stored keys, so it must be cleared before the values can
    // compare equal.
    v.mailTo.clear();
    EXPECT_EQ(readDefaultMailOptions(shell), v);
}
