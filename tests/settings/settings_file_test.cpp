/*
 * Checks the settings file through readSetting, writeSetting and the grouped functions for mail
 * options, mail setup and window look, first for plain parsing and layout, then under hostile
 * conditions. Most tests call the functions directly and inspect the file's bytes or the messages
 * gathered by shell. Those that need two writers at once, or a read that might block, run a
 * separate settings tool: startTool launches it and messagesOf waits for it and collects the
 * messages it printed. The contract throughout is that a refused write stays silent and leaves the
 * old content, while a file that exists but cannot be read is reported.
 */
#include "file_rights.h"
#include "scratch.h"
#include "settings/mail_settings.h"
#include "settings/settings_file.h"
#include "small_disk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <sys/resource.h>

using namespace zugpost;
using namespace zugpost::test;

namespace {

class SettingsFile : public LogicTest {};

#if defined(__SANITIZE_ADDRESS__)
// The checks are nested this way because __has_feature may only be used with an argument where the
// compiler knows it; a single combined condition would not parse elsewhere.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// The settings tool in the scratch environment, started. A copy that reads without end is held
// to 1 GiB (but not under AddressSanitizer, which maps far more than it uses).
std::unique_ptr<QProcess> startTool(const QStringList& args)
{
    auto tool = std::make_unique<QProcess>();
    tool->setProgram(QStringLiteral(ZUGPOST_SETTINGS_TOOL));
    tool->setArguments(args);
    // The modifier runs in the child between fork and exec, so the limit binds the tool and not
    // the test process. With the soft and hard limits both at 1 << 30 bytes, a read without end
    // runs into failed allocations before it can exhaust the machine.
    tool->setChildProcessModifier([] {
        if (!kAddressSanitizer) {
            const rlimit memory{1u << 30, 1u << 30};
            setrlimit(RLIMIT_AS, &memory);
        }
    });
    // Returns without waiting for the tool, which lets a caller have two copies running side by
    // side.
    tool->start();
    return tool;
}

// Its message lines once it ended; a tool still running after `ms` is killed and fails the test.
QStringList messagesOf(QProcess& tool, int ms = 10000)
{
    if (!tool.waitForFinished(ms)) {
        tool.kill();
        // Waits again after the kill so that the process has really ended before its QProcess is
        // destroyed.
        tool.waitForFinished();
        ADD_FAILURE() << "the settings tool did not end within " << ms << " ms";
        // An empty list also means "no messages" to a caller, but the failure added above has
        // already failed the test.
        return {};
    }
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QStringList messages;
    // Other output lines are skipped; 9 is the length of the "message: " prefix, so only the text
    // itself is kept.
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n'))
        if (line.startsWith("message: "))
            messages << QString::fromUtf8(line.mid(9));
    return messages;
}

} // namespace

TEST_F(SettingsFile, LivesUnderXdgConfigHomeOrHome)
{
    EXPECT_EQ(settingsFilePath(), scratch.settingsFile());
    qunsetenv("XDG_CONFIG_HOME");
    // The variable is read anew at each call: the same process gets the home path as soon as
    // XDG_CONFIG_HOME is gone.
    EXPECT_EQ(settingsFilePath(), scratch.path("home/.config/zugpost/zugpost.ini"));
    qputenv("XDG_CONFIG_HOME", "relative/dir"); // not absolute: ignored
    EXPECT_EQ(settingsFilePath(), scratch.path("home/.config/zugpost/zugpost.ini"));
}

TEST_F(SettingsFile, MissingFileSectionOrKeyReadsEmpty)
{
    EXPECT_EQ(readSetting(shell, "mail", "txtServer"), "");
    writeFile(scratch.settingsFile(), "[default]\noptMail= 2\n");
    // The file now exists but has no [mail] section; the next line covers a section that exists
    // without the key. Neither is an error, so nothing may reach the shell.
    EXPECT_EQ(readSetting(shell, "mail", "txtServer"), "");
    EXPECT_EQ(readSetting(shell, "default", "txtFile"), "");
    EXPECT_TRUE(shell.calls.isEmpty());
}

struct ReadCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    // Held as decoded text, whereas the file field holds raw bytes: the two differ in the
    // Windows1252 row. A null QString equals an empty one, so EmptyValue passes with either.
    QString expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsRead : public SettingsFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsRead, FindsTheValue)
{
    const ReadCase& c = GetParam();
    writeFile(scratch.settingsFile(), c.file);
    EXPECT_EQ(readSetting(shell, c.section, c.key), c.expected);
}

// The rows cover case, blanks, line ends, section boundaries, duplicates, equals signs, empty
// values and encoding, one at a time. KeyOfAnotherSection puts the wrong value first, so a search
// that ignored sections would return it, and in FirstOfDuplicates a later line must not override
// an earlier one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsRead,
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
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SettingsFile, ValuesReadBackAsAtMost99Characters)
{
    const QString value = QString(150, u'x');
    writeSetting(shell, "default", "txtApp", value);
    // The file must hold the full 150 characters, which shows that the cut to 99 happens on
    // reading and loses nothing on disk.
    EXPECT_TRUE(readFile(scratch.settingsFile()).contains(value.toUtf8()));
    EXPECT_EQ(readSetting(shell, "default", "txtApp"), QString(99, u'x'));
}

TEST_F(SettingsFile, ReadLimitNeverCutsACharacterInTwo)
{
    // The limit counts UTF-16 units. With 97 letters the emoji fills units 98 and 99 and is kept;
    // with 98 it would need unit 100, so it is dropped whole and 98 units remain. The trailing y
    // makes each value longer than the limit, so that a cut takes place in both rows.
    const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units
    const struct {
        int before;
        QString expected;
    } rows[] = {
        {97, QString(97, u'x') + emoji}, // ends exactly at the limit
        {98, QString(98, u'x')},         // would be cut inside it
    };
    for (const auto& row : rows) {
        writeSetting(shell, "mail", "txtUserName", QString(row.before, u'x') + emoji + u'y');
        const QString read = readSetting(shell, "mail", "txtUserName");
        EXPECT_EQ(read, row.expected) << row.before;
        // Half of a surrogate pair has no UTF-8 form and would come back as a replacement
        // character, so this round trip fails if the pair was split.
        EXPECT_EQ(QString::fromUtf8(read.toUtf8()), read) << row.before;
    }
}

TEST_F(SettingsFile, WriteCreatesReplacesAndAdds)
{
    writeSetting(shell, "mail", "txtServer", "one");
    EXPECT_EQ(readFile(scratch.settingsFile()), "[mail]\ntxtServer=one\n");
    // The lookup ignores case, so this replaces the existing line and adds neither a second
    // section nor a second key; the key's new spelling is what gets stored.
    writeSetting(shell, "MAIL", "TXTSERVER", "two");
    writeSetting(shell, "mail", "txtDomain", "example.org");
    // The number text starts with a blank, hence "optMail= 2" in the file; reading trims it to
    // "2". The missing [default] section is appended at the end.
    writeSetting(shell, "default", "optMail", settingNumberText(2));
    writeSetting(shell, "mail", "txtUserName", "");
    EXPECT_EQ(
        readFile(scratch.settingsFile()),
        "[mail]\nTXTSERVER=two\ntxtDomain=example.org\ntxtUserName=\n[default]\noptMail= 2\n");
    EXPECT_EQ(readSetting(shell, "mail", "txtServer"), "two");
    EXPECT_EQ(readSetting(shell, "mail", "txtUserName"), "");
    EXPECT_EQ(readSetting(shell, "default", "optMail"), "2");
}

TEST_F(SettingsFile, WriteKeepsOtherLinesAndAddsKeyToItsSection)
{
    writeFile(scratch.settingsFile(),
              "; my settings\n[mail]\ntxtServer=a\n\n[default]\nchkData= 1\n");
    // Inserting at the very end of the section would put the key below the blank line; it has to
    // follow txtServer=a directly, with the remaining lines untouched.
    writeSetting(shell, "mail", "txtDomain", "d");
    EXPECT_EQ(readFile(scratch.settingsFile()),
              "; my settings\n[mail]\ntxtServer=a\ntxtDomain=d\n\n[default]\nchkData= 1\n");
}

TEST_F(SettingsFile, LineBreakInValueCannotAddKeys)
{
    // LF becomes one blank and CRLF two, so the whole text stays the value of txtServer and no
    // line of it can be taken for a header or a key.
    writeSetting(shell, "mail", "txtServer", "evil\n[default]\r\ntxtApp=rm");
    EXPECT_EQ(readSetting(shell, "default", "txtApp"), "");
    EXPECT_EQ(readSetting(shell, "mail", "txtServer"), "evil [default]  txtApp=rm");
}

TEST_F(SettingsFile, RefusedWriteKeepsTheOldFileAndIsNotReported)
{
    writeSetting(shell, "mail", "txtServer", "kept");
    QFile::setPermissions(scratch.settingsFile(), QFile::ReadOwner);
    // Without write rights on the folder, no new file can be created there and renamed over the
    // old one; the file's own rights block writing in place. The folder gets them back before the
    // checks, so the skip below does not leave it locked.
    QFile(QFileInfo(scratch.settingsFile()).absolutePath())
        .setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    writeSetting(shell, "mail", "txtServer", "lost");
    QFile(QFileInfo(scratch.settingsFile()).absolutePath())
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (readFile(scratch.settingsFile()).contains("lost"))
        GTEST_SKIP() << "running with rights that ignore file permissions";
    EXPECT_EQ(readSetting(shell, "mail", "txtServer"), "kept");
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(SettingsFile, WriteWhereNoFolderCanBeMadeIsNotReported)
{
    // A plain file where the settings folder belongs: refused whatever rights the test has.
    const QString folder = QFileInfo(scratch.settingsFile()).absolutePath();
    writeFile(folder, "not a folder");
    writeSetting(shell, "mail", "txtServer", "lost");
    EXPECT_EQ(readFile(folder), "not a folder");
    EXPECT_EQ(readSetting(shell, "mail", "txtServer"), "");
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST(SettingNumber, ReadsTheLeadingNumber)
{
    // Conversion does not fail on odd text: without a leading number it gives 0, and "  7xyz"
    // gives 7. Halves go to the even neighbour, so 2.5 is 2 while 2.6 is 3. In the other direction
    // a non-negative number gets a blank where the minus sign would stand.
    const struct {
        const char* text;
        int value;
    } cases[] = {{" 2", 2},  {"2", 2},   {"", 0},    {"abc", 0},   {"  7xyz", 7},
                 {"-1", -1}, {"2.6", 3}, {"2.5", 2}, {"99999", 0}, {"+4", 4}};
    for (const auto& c : cases)
        EXPECT_EQ(settingNumber(c.text), c.value) << c.text;
    EXPECT_EQ(settingNumberText(2), " 2");
    EXPECT_EQ(settingNumberText(0), " 0");
    EXPECT_EQ(settingNumberText(-1), "-1");
}

TEST_F(SettingsFile, IncludeChoicesAreTickedOnlyWhenTheirKeysAreMissing)
{
    // Three states are told apart: chkData is 0, chkMoveList is there but empty, and chkCharBoard
    // is missing. Only the missing one takes the default of ticked.
    writeFile(scratch.settingsFile(), "[default]\nchkData= 0\nchkMoveList=\n");
    const MailOptionsValues v = readDefaultMailOptions(shell);
    EXPECT_FALSE(v.includeData);
    EXPECT_FALSE(v.includeMoveList);
    EXPECT_TRUE(v.includeBoard);
}

TEST_F(SettingsFile, DefaultMailOptionsRoundTripInOrder)
{
    // Without their keys the message carries the move list, the board and the game.
    MailOptionsValues defaults;
    defaults.includeMoveList = defaults.includeBoard = defaults.includeData = true;
    EXPECT_EQ(readDefaultMailOptions(shell), defaults);
    MailOptionsValues v;
    // The enums are stored as numbers, so their values are part of the file format: File must be
    // written as 2 and Coordinate as 1, or existing files would change meaning.
    v.mailMethod = MailMethod::File;
    v.mailFile = "/tmp/mail.txt";
    v.launchAfterSend = true;
    v.launchApp = "mail-client --compose";
    v.includeMoveList = true;
    v.includeBoard = true;
    v.includeData = true;
    v.notationStyle = Notation::Coordinate;
    v.mailTo = "never@stored.example";
    writeDefaultMailOptions(shell, v);
    EXPECT_EQ(readFile(scratch.settingsFile()),
              "[default]\noptMail= 2\noptNotation= 1\ntxtFile=/tmp/mail.txt\nchkLaunch= 1\n"
              "txtApp=mail-client --compose\nchkMoveList= 1\nchkCharBoard= 1\nchkData= 1\n");
    // mailTo is left out of the file, as the exact text above shows, so it reads back empty and
    // has to be cleared before comparing.
    v.mailTo.clear();
    EXPECT_EQ(readDefaultMailOptions(shell), v);
}

// The incoming section is written in words; what a person may type there by hand reads as
// well as it can, and anything else as no incoming mail.
TEST_F(SettingsFile, IncomingMailReadsItsWordsAndFallsBackToNone)
{
    struct Case {
        const char* section;
        IncomingMethod method;
        SmtpSecurity security;
        int minutes;
    };
    // Words match in any case, and blanks around names and values are dropped. Unknown words such
    // as pop3 and ssl fall back to None, and a negative or unreadable minute count becomes 0.
    const Case cases[] = {
        {"", IncomingMethod::None, SmtpSecurity::None, 0},
        {"[incoming]\nmethod=imap\nsecurity=STARTTLS\ncheckMinutes= 15\n", IncomingMethod::Imap,
         SmtpSecurity::StartTls, 15},
        {"[Incoming]\nMethod = Folder\nsecurity=tls\n", IncomingMethod::Folder, SmtpSecurity::Tls,
         0},
        {"[incoming]\nmethod=pop3\nsecurity=ssl\ncheckMinutes=-5\n", IncomingMethod::None,
         SmtpSecurity::None, 0},
        // A number is no word: the section is newer than the numbered ones.
        {"[incoming]\nmethod= 1\nsecurity= 2\ncheckMinutes=abc\n", IncomingMethod::None,
         SmtpSecurity::None, 0},
    };
    for (const Case& c : cases) {
        writeFile(scratch.settingsFile(),
                  QByteArray("[mail]\ntxtServer=smtp.example.org\n") + c.section);
        const MailSetupValues v = readMailSetup(shell);
        // The [mail] section stands in front of each variant, to show that an odd incoming section
        // does not disturb the settings next to it.
        EXPECT_EQ(v.smtpServer, "smtp.example.org") << c.section;
        EXPECT_EQ(v.incoming.method, c.method) << c.section;
        EXPECT_EQ(v.incoming.security, c.security) << c.section;
        EXPECT_EQ(v.incoming.checkMinutes, c.minutes) << c.section;
    }
    EXPECT_TRUE(shell.messages().isEmpty());
}

// The window's size, the board's colours and its coordinates: a file without them opens the
// window at its default size, in wood, with coordinates; a theme number that names none is wood.
TEST_F(SettingsFile, WindowLookRoundTripsAndDefaultsWhereMissing)
{
    EXPECT_EQ(readStartSettings(shell).window, WindowValues());
    // Needed because the line above only compares with WindowValues(); it would pass just as well
    // if that default had the coordinates off.
    EXPECT_TRUE(WindowValues().coordinates);
    WindowValues v;
    v.width = 1600;
    v.height = 1200;
    v.boardTheme = BoardTheme::HighContrast;
    v.coordinates = false;
    writeWindowSettings(shell, v);
    EXPECT_EQ(readFile(scratch.settingsFile()),
              "[window]\nwidth= 1600\nheight= 1200\nboard= 3\ncoordinates= 0\n");
    EXPECT_EQ(readStartSettings(shell).window, v);

    // The [window] section is there but incomplete. Theme 9 falls back to Wood, and the missing
    // width reads as 0, while the missing coordinates key means shown. The user name comes out of
    // the same reading, from another section.
    writeFile(scratch.settingsFile(), "[mail]\ntxtUserName=Anna\n[window]\nboard= 9\n");
    const StartSettings odd = readStartSettings(shell);
    EXPECT_EQ(odd.window.boardTheme, BoardTheme::Wood);
    EXPECT_EQ(odd.window.width, 0);
    EXPECT_TRUE(odd.window.coordinates);
    EXPECT_EQ(odd.mail.userName, "Anna");
}

TEST_F(SettingsFile, TwoCopiesStoringAtOnceLoseNoKey)
{
    // Both copies are started before either is waited for, so their writes overlap. Storing one
    // key means reading and rewriting the whole file, so without coordination one copy could write
    // back a state that lacks the other's latest key.
    const auto first = startTool({"write", "a", "150"});
    const auto second = startTool({"write", "b", "150"});
    EXPECT_TRUE(messagesOf(*first, 60000).isEmpty());
    EXPECT_TRUE(messagesOf(*second, 60000).isEmpty());

    QStringList keys, expected;
    for (const char* prefix : {"a", "b"})
        for (int i = 1; i <= 150; ++i) {
            // The keys run a1 to a150 and then b1 to b150, each expected to hold its own number,
            // so a7 holds 7. Both lists are filled in step, because stored values are matched to
            // them by index.
            keys << QString::fromLatin1(prefix) + QString::number(i);
            expected << QString::number(i);
        }
    const QStringList stored = readSettings(shell, "race", keys);
    QStringList lost;
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (stored[i] != expected[i])
            lost << keys[i];
    EXPECT_TRUE(lost.isEmpty()) << lost.size()
                                << " of 300 keys lost: " << lost.join(' ').toStdString();
}

TEST_F(SettingsFile, FileThatCanBeWrittenButNotReadIsNeverReplaced)
{
    const QByteArray before = "[mail]\ntxtServer=kept\ntxtLogin=anna\n";
    writeFile(scratch.settingsFile(), before);
    // With only the write right left, opening to write succeeds and opening to read fails. A
    // writer that took this for an empty file would store txtDomain alone and lose txtServer and
    // txtLogin.
    QFile::setPermissions(scratch.settingsFile(), QFile::WriteOwner);
    {
        // The inner block ends this object's life right after the write, before the rights are
        // restored and the file is read for the comparison.
        const WithoutFileRights user;
        writeSetting(shell, "mail", "txtDomain", "example.org");
    }
    QFile::setPermissions(scratch.settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readFile(scratch.settingsFile()), before);
    // Unlike a refused write, a failed read during a write is reported, once, with the path and
    // the cause; the log entry ends with WriteProfile, the side on which it happened.
    ASSERT_EQ(shell.messages().size(), 1);
    EXPECT_TRUE(shell.messages()[0].startsWith(
        QStringLiteral("The settings file \"%1\" cannot be read: ").arg(scratch.settingsFile())))
        << shell.messages()[0].toStdString();
    EXPECT_TRUE(readFile("zgperror.log").endsWith("/WriteProfile\r\n"));
}

// Runs the same check for both ways of running out of space, described by the FullDiskCase rows
// below.
class SettingsFullDisk : public SettingsFile, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(SettingsFullDisk, KeepsTheSettingsFileByteForByte)
{
    const QString config = scratch.path("disk");
    SmallDisk disk(config);
    if (!disk.works())
        GTEST_SKIP() << "neither a tmpfs mount nor a file size limit is allowed here";
    // Must come before the first write: from here on settingsFilePath() points into the small disk
    // and no longer to scratch.settingsFile().
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    writeMailSetup(shell, {"Anna",
                           "anna@example.org",
                           "smtp.example.org",
                           "example.org",
                           SmtpSecurity::StartTls,
                           "anna",
                           {}});
    // Taken while there is still room. The assert matters because an empty file would make the
    // later comparison prove nothing.
    const QByteArray before = readFile(settingsFilePath());
    ASSERT_FALSE(before.isEmpty());

    if (GetParam().fill)
        disk.fill();
    writeSetting(shell, "default", "txtApp", QString(GetParam().size, u'x'));

    EXPECT_EQ(readFile(settingsFilePath()), before);
    // The filter keeps any file whose name contains zugpost.ini, so a partly written temporary
    // file such as zugpost.ini.tmp would show up as a second entry.
    EXPECT_EQ(QDir(config + "/zugpost").entryList(QDir::Files).filter("zugpost.ini"),
              QStringList({"zugpost.ini"}));
    EXPECT_TRUE(shell.messages().isEmpty()); // a refused write is not reported
}

// SmallValue needs the disk filled first, since 20 characters would fit otherwise. LargeValue
// leaves the disk as it is and relies on its 102400 characters being too many.
INSTANTIATE_TEST_SUITE_P(Values, SettingsFullDisk,
                         ::testing::Values(FullDiskCase{"SmallValue", 20, true},
                                           FullDiskCase{"LargeValue", 100 * 1024, false}),
                         fullDiskCaseName);

// One way to make the settings path unusable: make puts something at the given path, and reason is
// how the explanation in the message must begin. withoutFileRights makes the tool run with its
// --without-file-rights option, for the case that depends on file permissions.
struct UnusableCase {
    const char* name;
    std::function<void(const QString& path)> make;
    const char* reason;
    bool withoutFileRights;
};

void PrintTo(const UnusableCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnusableSettingsFile : public SettingsFile,
                             public ::testing::WithParamInterface<UnusableCase> {};

// Start-up and the Mail Options dialog each read a whole section: one message each, naming the
// file, where there was one a key. A pipe or a device must neither block nor flood the reader.
TEST_P(UnusableSettingsFile, IsReportedOnceAReadingAndNeverBlocks)
{
    const QString path = scratch.settingsFile();
    // Creates only the parent folder; the last part of the path must stay free for make to fill.
    QDir().mkpath(QFileInfo(path).absolutePath());
    GetParam().make(path);
    QStringList args{"read"};
    if (GetParam().withoutFileRights)
        args.prepend("--without-file-rights");

    // Run as a separate process because a reader stuck on a pipe would otherwise hang the whole
    // test program; here messagesOf kills it after its default 10 seconds.
    const auto tool = startTool(args);
    const QStringList messages = messagesOf(*tool);

    // Two messages for two readings. A report for each key would give more, and the assert prints
    // what arrived.
    ASSERT_EQ(messages.size(), 2) << messages.join(" | ").toStdString();
    for (const QString& message : messages)
        EXPECT_TRUE(message.startsWith(QStringLiteral("The settings file \"%1\" cannot be read: %2")
                                           .arg(path, QString::fromLatin1(GetParam().reason))))
            << message.toStdString();
    EXPECT_TRUE(readFile("zgperror.log").endsWith("/GetProfile\r\n"));
}

// Opening a pipe that has no writer normally blocks, and /dev/zero delivers bytes without end, so
// both have to be recognised by their type before any reading. The Unreadable and
// LargerThanOneMebibyte files start with a valid [mail] section, so they are refused for their
// rights or size and not for their content.
INSTANTIATE_TEST_SUITE_P(
    Paths, UnusableSettingsFile,
    ::testing::Values(
        UnusableCase{"Folder", [](const QString& p) { QDir().mkdir(p); }, "it is a folder", false},
        UnusableCase{"Pipe", [](const QString& p) { QProcess::execute("mkfifo", {p}); },
                     "it is not a plain file", false},
        UnusableCase{"EndlessDevice", [](const QString& p) { QFile::link("/dev/zero", p); },
                     "it is not a plain file", false},
        UnusableCase{"Unreadable",
                     [](const QString& p) {
                         writeFile(p, "[mail]\ntxtServer=x\n");
                         QFile::setPermissions(p, QFile::WriteOwner);
                     },
                     "Permission denied", true},
        UnusableCase{"LargerThanOneMebibyte",
                     [](const QString& p) {
                         QFile file(p);
                         // A failed assert leaves only this lambda, not the test that called it;
                         // it compiles here because the lambda returns nothing.
                         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                         file.write("[mail]\ntxtServer=x\n");
                         // 1024 * 1024 + 1 is 1048577 bytes, one more than the limit, so the case
                         // sits right at the boundary.
                         file.resize(1024 * 1024 + 1); // sparse: costs no disk
                     },
                     "it is larger than 1 MiB", false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
