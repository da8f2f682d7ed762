/*
 * Drives the mail setup and mail options dialogs through their real controls and checks what
 * reaches the settings file and the game in memory. A test prepares one or both, registers a
 * handler with whenModalOpens, and then calls editMailSetup or editMailOptions, which opens the
 * dialog. The handler works the controls by object name and must close the dialog, because the
 * opening call returns only after that. What it saw travels out through captured locals that the
 * test compares afterwards. The order matters: a handler registered after the opening call would
 * come too late, and a control read after an edit would show the edit instead of what was offered.
 */
#include "app/qt_shell.h"
#include "core/board_setup.h"
#include "files/new_game.h"
#include "scratch.h"
#include "settings/mail_commands.h"
#include "settings/mail_settings.h"
#include "widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Adds nothing of its own, so the scratch folder, game, shell and cx that the tests use come from
// the base fixture; the subclass gives these tests their own suite name.
class MailDialogs : public QtShellTest {};

// Looks a control up by type and object name together, so a control with the right name but
// another type counts as missing and fails the test with that name.
template <typename W> W* child(QWidget* dialog, const char* name)
{
    W* w = dialog->findChild<W*>(QString::fromLatin1(name));
    if (!w)
        ADD_FAILURE() << "no control " << name;
    return w;
}

QString text(QWidget* dialog, const char* name)
{
    return child<QLineEdit>(dialog, name)->text();
}

// Replaces the text by simulated key presses rather than QLineEdit::setText, so the field's own
// handling of typed input takes part. Selecting everything first makes the first key overwrite the
// old text.
void setText(QWidget* dialog, const char* name, const QString& value)
{
    QLineEdit* box = child<QLineEdit>(dialog, name);
    box->selectAll();
    // Typing an empty string would press no key and leave the old text standing, so clearing the
    // field needs a Delete on the selection.
    if (value.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, value);
}

// QAbstractButton is the common base of check boxes and radio buttons, so one helper reads both
// kinds.
bool ticked(QWidget* dialog, const char* name)
{
    return child<QAbstractButton>(dialog, name)->isChecked();
}

// Works for push buttons, radio buttons and check boxes. On a check box it toggles, so the result
// depends on the state before: a box that opens ticked ends up unticked.
void click(QWidget* dialog, const char* name)
{
    child<QAbstractButton>(dialog, name)->click();
}

// Which element of an option group is selected, -1 for none.
int selected(QWidget* dialog, const char* prefix, int count)
{
    // Two or more selected buttons give -2. With 0 and 2 ticked, found goes from -1 to 0 and then
    // to -2, and a further hit keeps it at -2, so a broken group cannot pass for a valid choice.
    int found = -1;
    // The index becomes a single digit behind the prefix, for example "optMail" and 3 give
    // "optMail3", so count must not exceed 10.
    for (int i = 0; i < count; ++i)
        if (ticked(dialog, (std::string(prefix) + char('0' + i)).c_str()))
            found = found == -1 ? i : -2;
    return found;
}

// Fixed size, centred on the screen.
void expectTidy(QWidget* dialog)
{
    // Equal minimum and maximum sizes are what makes a Qt window impossible to resize.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // QRectF keeps half pixels in the centre, where QRect would round to whole ones. The tolerance
    // of one pixel allows for a window that can only be placed at whole positions.
    const QRectF area = QGuiApplication::primaryScreen()->geometry();
    const QRectF frame = dialog->frameGeometry();
    EXPECT_NEAR(frame.center().x(), area.center().x(), 1.0);
    EXPECT_NEAR(frame.center().y(), area.center().y(), 1.0);
}

// Numbers carry a blank after the equals sign, where a negative one has its minus. The cancel test
// compares the file with this text byte for byte.
const QByteArray kMailSection = "[mail]\n"
                                "txtUserName=Anna Schach\n"
                                "txtUserAddress=anna@example.org\n"
                                "txtServer=smtp.example.org\n"
                                "txtDomain=example.org\n"
                                "optSecurity= 2\n"
                                "txtLogin=anna\n";

} // namespace

TEST_F(MailDialogs, MailSetupShowsTheFileAndOkStoresAndApplies)
{
    // The method is given in capitals here, yet has to select the IMAP button; storing writes it
    // in lower case. No folder is given, so that field must open empty.
    writeFile(scratch.settingsFile(), kMailSection + "[incoming]\n"
                                                     "method=IMAP\n"
                                                     "server=imap.example.org\n"
                                                     "security=tls\n"
                                                     "login=anna.s\n"
                                                     "checkMinutes= 10\n");
    game.mailSetup.userName = "Changed since start"; // the dialog shows the file, not this

    QStringList shown;
    int shownSecurity = -1;
    int shownIncoming = -1;
    int shownImapSecurity = -1;
    int shownMinutes = -1;
    // Both flags start as the opposite of what is expected, so a handler that never ran fails the
    // test instead of passing by default.
    bool folderEnabledForImap = true;
    bool imapEnabledForFolder = true;
    whenModalOpens([&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Mail Setup");
        EXPECT_EQ(d->objectName(), "frmMailSetup");
        expectTidy(d);
        // Everything offered is read before the first edit below, since the same fields are then
        // overwritten.
        for (const char* name : {"txtUserName", "txtUserAddress", "txtServer", "txtDomain",
                                 "txtLogin", "txtImapServer", "txtImapLogin", "txtFolder"})
            shown << text(d, name);
        shownSecurity = selected(d, "optSecurity", 3);
        shownIncoming = selected(d, "optIncoming", 3);
        shownImapSecurity = selected(d, "optImapSecurity", 3);
        shownMinutes = child<QSpinBox>(d, "spnCheckMinutes")->value();
        folderEnabledForImap = child<QWidget>(d, "txtFolder")->isEnabled();
        EXPECT_EQ(child<QPushButton>(d, "cmdOK")->text(), "&OK");
        EXPECT_EQ(child<QPushButton>(d, "cmdCancel")->text(), "&Cancel");
        setText(d, "txtServer", "mail.example.net:587");
        setText(d, "txtDomain", "");
        click(d, "optSecurity1");
        click(d, "optIncoming2");
        // Read after the switch to the folder method, whereas txtFolder above was read while IMAP
        // was still selected. Together they show that the fields follow the selected method, at
        // opening and on a click.
        imapEnabledForFolder = child<QWidget>(d, "txtImapServer")->isEnabled();
        setText(d, "txtFolder", "/home/anna/Mail/inbox");
        child<QSpinBox>(d, "spnCheckMinutes")->setValue(0);
        click(d, "cmdOK");
    });
    editMailSetup(cx);

    EXPECT_EQ(shown, QStringList({"Anna Schach", "anna@example.org", "smtp.example.org",
                                  "example.org", "anna", "imap.example.org", "anna.s", ""}));
    EXPECT_EQ(shownSecurity, 2);
    EXPECT_EQ(shownIncoming, 1);
    EXPECT_EQ(shownImapSecurity, 2);
    EXPECT_EQ(shownMinutes, 10);
    EXPECT_FALSE(folderEnabledForImap);
    EXPECT_FALSE(imapEnabledForFolder);
    // The IMAP server, security and login are still expected although the folder method is now
    // selected: switching the method must not discard the values of the other one.
    const IncomingMailValues incoming{IncomingMethod::Folder,  "imap.example.org",
                                      SmtpSecurity::Tls,       "anna.s",
                                      "/home/anna/Mail/inbox", 0};
    const MailSetupValues expected{"Anna Schach",
                                   "anna@example.org",
                                   "mail.example.net:587",
                                   "",
                                   SmtpSecurity::StartTls,
                                   "anna",
                                   incoming};
    // The same values must arrive in two places: read back from the file, and applied to the
    // running game, where "Changed since start" gives way to the name from the file.
    EXPECT_EQ(readMailSetup(shell), expected);
    EXPECT_EQ(game.mailSetup, expected);
    // The new section is written in words, as a person would edit it.
    const QByteArray stored = readFile(scratch.settingsFile());
    // Cuts off everything before the new section, so a matching line in [mail] cannot satisfy the
    // checks.
    const QByteArray section = stored.mid(stored.indexOf("[incoming]\n"));
    for (const char* line : {"method=folder\n", "security=tls\n", "checkMinutes= 0\n",
                             "folder=/home/anna/Mail/inbox\n"})
        EXPECT_TRUE(section.contains(line)) << line << stored.toStdString();
}

TEST_F(MailDialogs, MailSetupCancelAndCloseBoxStoreNothing)
{
    writeFile(scratch.settingsFile(), kMailSection);
    game.mailSetup.userName = "Mine";
    // Both ways out run against the same file and game without a reset between them. That works
    // because neither round may change anything; the streamed flag tells which one did.
    for (bool closeBox : {false, true}) {
        whenModalOpens([closeBox](QWidget* d) {
            setText(d, "txtUserName", "Somebody else");
            if (closeBox)
                d->close();
            else
                click(d, "cmdCancel");
        });
        editMailSetup(cx);
        EXPECT_EQ(readFile(scratch.settingsFile()), kMailSection) << closeBox;
        EXPECT_EQ(game.mailSetup.userName, "Mine") << closeBox;
    }
}

TEST_F(MailDialogs, MailSetupWithoutSettingsFileOffersPlainSmtpAndNoIncomingMail)
{
    int security = -1;
    // Starts at -1, which no selected button yields, so the 0 expected below proves that the first
    // button was really selected.
    int incoming = -1;
    bool imapEnabled = true;
    bool minutesEnabled = true;
    whenModalOpens([&](QWidget* d) {
        security = selected(d, "optSecurity", 3);
        incoming = selected(d, "optIncoming", 3);
        imapEnabled = child<QWidget>(d, "txtImapServer")->isEnabled();
        minutesEnabled = child<QWidget>(d, "spnCheckMinutes")->isEnabled();
        EXPECT_TRUE(text(d, "txtServer").isEmpty());
        click(d, "cmdCancel");
    });
    editMailSetup(cx);
    EXPECT_EQ(security, 0);
    EXPECT_EQ(incoming, 0);
    EXPECT_FALSE(imapEnabled);
    EXPECT_FALSE(minutesEnabled);
    // Opening and cancelling must not create the file, not even with defaults in it.
    EXPECT_FALSE(QFileInfo::exists(scratch.settingsFile()));
}

namespace {

// What the Mail Options dialog shows, read from its controls.
struct Shown {
    // Both numbers are button positions as selected() returns them. For the method 0 is SMTP, 1
    // the clipboard, 2 a file and 3 the mail program; for the notation 0 is algebraic and 1
    // coordinate.
    int method = -1;
    int notation = -1;
    QString mailTo, file, app;
    bool launch = false, moveList = false, charBoard = false, data = false;
    bool dataVisible = true;
};

Shown readOptions(QWidget* d)
{
    Shown s;
    s.method = selected(d, "optMail", 4);
    s.notation = selected(d, "optNotation", 3);
    s.mailTo = text(d, "txtInternet");
    s.file = text(d, "txtFile");
    s.app = text(d, "txtApp");
    s.launch = ticked(d, "chkLaunch");
    s.moveList = ticked(d, "chkMoveList");
    s.charBoard = ticked(d, "chkCharBoard");
    s.data = ticked(d, "chkData");
    // A child widget counts as visible only while its window is shown, so this must be read from
    // inside the handler, before the dialog closes.
    s.dataVisible = child<QWidget>(d, "chkData")->isVisible();
    return s;
}

// Opens Mail Options, reads what it shows, then lets `then` act on it.
Shown openOptions(Context& cx, const std::function<void(QWidget*)>& then,
                  const QString& heading = QString())
{
    Shown shown;
    // The snapshot is taken before `then` runs, so the returned values are those the dialog opened
    // with, whatever is clicked later. `shown` can be captured by reference because it outlives
    // the call to editMailOptions below.
    whenModalOpens([&shown, then](QWidget* d) {
        shown = readOptions(d);
        then(d);
        if (d->isVisible()) { // an OK that was refused: the test fails, it does not hang
            ADD_FAILURE() << "Mail Options stayed open: "
                          << child<QLabel>(d, "lblMessage")->text().toStdString();
            d->close();
        }
    });
    editMailOptions(cx, heading);
    return shown;
}

// Fills the game as if its options were already confirmed. Method, notation, launch and board
// differ from what the dialog offers without a settings file, so a test can tell the game's values
// from the defaults.
void setGameOptions(Game& game)
{
    game.mailOptionsSet = true;
    game.record.mailOptions.mailMethod = MailMethod::File;
    game.record.mailOptions.mailTo = "opponent@example.org";
    game.record.mailOptions.mailFile = "/tmp/game-mail.txt";
    game.record.mailOptions.launchAfterSend = true;
    game.record.mailOptions.launchApp = "mailer --compose";
    game.record.mailOptions.includeMoveList = true;
    game.record.mailOptions.includeBoard = false;
    game.record.mailOptions.includeData = true;
    game.record.mailOptions.notationStyle = Notation::Coordinate;
}

} // namespace

TEST_F(MailDialogs, MailOptionsWithoutSettingsFileOffersSmtpStandardNotationAndTheWholeGame)
{
    QString title;
    const Shown s = openOptions(cx, [&title](QWidget* d) {
        title = d->windowTitle();
        EXPECT_EQ(d->objectName(), "frmOptions");
        expectTidy(d);
        // Spelling out std::pair in the first entry fixes the element type of the list, which lets
        // the others be plain braces.
        for (auto [name, caption] : {std::pair{"cmdDefault", "&Make Default"},
                                     {"cmdCancel", "&Cancel"},
                                     {"cmdOK", "&OK"},
                                     {"cmdBrowse", "&Browse"}})
            EXPECT_EQ(child<QPushButton>(d, name)->text(), caption);
        click(d, "cmdCancel");
    });
    EXPECT_EQ(title, "Mail Options For The Current Game");
    EXPECT_EQ(s.method, 0);
    EXPECT_EQ(s.notation, 2);
    EXPECT_FALSE(s.launch);
    EXPECT_TRUE(s.moveList && s.charBoard && s.data);
    EXPECT_TRUE(s.dataVisible);
    EXPECT_TRUE(s.mailTo.isEmpty() && s.file.isEmpty() && s.app.isEmpty());
    // Cancel must leave the options unconfirmed, even though the dialog offered a full set of
    // values.
    EXPECT_FALSE(game.mailOptionsSet);
}

// The recipient has a label and an example; OK checks it and the dialog says what to fix, at its
// top where the reason it opened stood.
TEST_F(MailDialogs, MailOptionsOkChecksTheRecipientAndSaysWhatToFix)
{
    QStringList said;
    QString label, placeholder;
    bool focusOnRecipient = false;
    // Goes through two refusals and one success in a single opening: an empty recipient, one with
    // a blank inside, and one with blanks only around it, which are trimmed away. The heading
    // passed as the last argument is the first text in the message label.
    openOptions(
        cx,
        [&](QWidget* d) {
            label = child<QLabel>(d, "lblRecipient")->text();
            placeholder = child<QLineEdit>(d, "txtInternet")->placeholderText();
            auto* message = child<QLabel>(d, "lblMessage");
            said << message->text();
            click(d, "cmdOK");
            said << message->text();
            focusOnRecipient = child<QLineEdit>(d, "txtInternet")->hasFocus();
            setText(d, "txtInternet", "Peter Meier");
            click(d, "cmdOK");
            said << message->text();
            // Still being open is the proof that the second OK was refused; otherwise the next
            // lines would act on a closed dialog.
            EXPECT_TRUE(d->isVisible());
            setText(d, "txtInternet", " peter@example.net ");
            click(d, "cmdOK");
        },
        "Set your mail options before sending mail.");
    EXPECT_EQ(label, "&Recipient:");
    EXPECT_EQ(placeholder, "opponent@example.org");
    EXPECT_EQ(said, QStringList({"Set your mail options before sending mail.",
                                 "Enter the recipient's mail address for Internet Mail.",
                                 "The recipient \"Peter Meier\" is not a mail address: it holds "
                                 "white space. Enter one address, such as name@example.org."}));
    EXPECT_TRUE(focusOnRecipient);
    EXPECT_TRUE(game.mailOptionsSet);
    EXPECT_EQ(game.record.mailOptions.mailTo, "peter@example.net");
}

TEST_F(MailDialogs, MailOptionsShowConfirmedValuesUntilNew)
{
    // These defaults differ from the choices made below in notation and move list, so the later
    // openings show which source the dialog used: the confirmed options of the game or the file.
    writeFile(scratch.settingsFile(), "[default]\noptMail= 1\noptNotation= 0\ntxtFile=default.txt\n"
                                      "chkCharBoard= 1\nchkMoveList= 0\n");
    // From the defaults; OK confirms them with the recipient typed.
    openOptions(cx, [](QWidget* d) {
        setText(d, "txtInternet", "opponent@example.org");
        click(d, "optNotation1");
        // The box opens unticked because the file says 0, so this one click ticks it.
        click(d, "chkMoveList");
        click(d, "cmdOK");
    });
    EXPECT_TRUE(game.mailOptionsSet);
    EXPECT_EQ(game.record.mailOptions.mailMethod, MailMethod::Clipboard);
    EXPECT_EQ(game.record.mailOptions.mailTo, "opponent@example.org");
    EXPECT_EQ(game.record.mailOptions.mailFile, "default.txt");
    EXPECT_EQ(game.record.mailOptions.notationStyle, Notation::Coordinate);
    EXPECT_TRUE(game.record.mailOptions.includeMoveList);
    EXPECT_TRUE(game.record.mailOptions.includeBoard);

    // The notation comes back as 1 and not the 0 from the file, since confirmed options take
    // precedence over the defaults.
    const Shown again = openOptions(cx, [](QWidget* d) { click(d, "cmdCancel"); });
    EXPECT_EQ(again.mailTo, "opponent@example.org");
    EXPECT_EQ(again.notation, 1);
    EXPECT_TRUE(again.moveList);

    newGame(cx);
    // After New the defaults count again: notation 0, no move list and default.txt. The recipient
    // has no default here, so it opens empty.
    const Shown afterNew = openOptions(cx, [](QWidget* d) { click(d, "cmdCancel"); });
    EXPECT_TRUE(afterNew.mailTo.isEmpty());
    EXPECT_EQ(afterNew.notation, 0);
    EXPECT_FALSE(afterNew.moveList);
    EXPECT_EQ(afterNew.file, "default.txt");
    EXPECT_EQ(game.record.mailOptions.mailTo, ""); // nor does the game keep the old recipient
}

TEST_F(MailDialogs, MailOptionsOfAnOpenedGameComeBackUnchangedThroughOk)
{
    // Defaults that contradict the game: clipboard against file, default.txt against
    // /tmp/game-mail.txt. Were they to leak in, the checks on method and file would fail.
    writeFile(scratch.settingsFile(), "[default]\noptMail= 1\ntxtFile=default.txt\n");
    setGameOptions(game); // as Open leaves them
    // A copy taken before the dialog, because OK writes into the same game object.
    const Game before = game;
    const Shown s = openOptions(cx, [](QWidget* d) { click(d, "cmdOK"); });
    EXPECT_EQ(s.method, 2);
    EXPECT_EQ(s.mailTo, "opponent@example.org");
    EXPECT_EQ(s.file, "/tmp/game-mail.txt");
    EXPECT_EQ(s.app, "mailer --compose");
    EXPECT_TRUE(s.launch && s.moveList && !s.charBoard && s.data);
    EXPECT_EQ(s.notation, 1);
    EXPECT_EQ(game.record.mailOptions.mailMethod, before.record.mailOptions.mailMethod);
    EXPECT_EQ(game.record.mailOptions.mailTo, before.record.mailOptions.mailTo);
    EXPECT_EQ(game.record.mailOptions.mailFile, before.record.mailOptions.mailFile);
    EXPECT_EQ(game.record.mailOptions.launchApp, before.record.mailOptions.launchApp);
    EXPECT_TRUE(game.record.mailOptions.launchAfterSend);
    EXPECT_TRUE(game.record.mailOptions.includeMoveList);
    EXPECT_FALSE(game.record.mailOptions.includeBoard);
    EXPECT_TRUE(game.record.mailOptions.includeData);
    EXPECT_EQ(game.record.mailOptions.notationStyle, Notation::Coordinate);

    // The first round had this set, which is also what the dialog offers without a settings file.
    // Clearing it and confirming again shows that the unticked state survives too.
    game.record.mailOptions.includeData = false;
    openOptions(cx, [](QWidget* d) { click(d, "cmdOK"); });
    EXPECT_FALSE(game.record.mailOptions.includeData);
}

TEST_F(MailDialogs, MakeDefaultThenCancelStoresDefaultsOnly)
{
    setGameOptions(game);
    const Game before = game;
    openOptions(cx, [](QWidget* d) {
        click(d, "optMail1");
        // The game has the board switched off, so the click ticks it; that is the 1 looked for in
        // the file below, while the game itself must keep it off.
        click(d, "chkCharBoard");
        click(d, "cmdDefault");
        EXPECT_TRUE(d->isVisible()); // the dialog stays open
        click(d, "cmdCancel");
    });
    const QByteArray stored = readFile(scratch.settingsFile());
    EXPECT_TRUE(stored.contains("optMail= 1\n")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("chkCharBoard= 1\n"));
    EXPECT_TRUE(stored.contains("chkData= 1\n"));
    EXPECT_TRUE(stored.contains("txtApp=mailer --compose\n"));
    // The recipient belongs to one game and must not become a default for others, although the
    // launch program next to it is stored.
    EXPECT_FALSE(stored.contains("opponent@example.org"));
    EXPECT_TRUE(game.mailOptionsSet);
    // The dialog had the clipboard selected when it was cancelled, so this holds only if Make
    // Default writes to the file and leaves the game alone.
    EXPECT_EQ(game.record.mailOptions.mailMethod, before.record.mailOptions.mailMethod);
    EXPECT_EQ(game.record.mailOptions.includeBoard, before.record.mailOptions.includeBoard);
}

TEST_F(MailDialogs, BrowseTakesTheChosenNameAlsoWhenCancelledLaterAndItStarts)
{
    // A blank in the path: the options cannot quote it, yet the program must start.
    const QString program = scratch.path("my mailer");
    // The script creates a file named after its own path plus ".ran", and that file is later the
    // evidence that the program really ran.
    writeFile(program, "#!/bin/sh\ntouch \"$0.ran\"\n");
    // A freshly written file is not executable, so the owner's execute right has to be added
    // before the script can be started.
    QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    game.mailOptionsSet = true;
    game.record.mailOptions.mailTo = "opponent@example.org";
    game.record.mailOptions.launchApp = "mailer --compose";

    QStringList fieldAfter, filters;
    openOptions(cx, [&](QWidget* d) {
        // Runs one round of Browse inside the open options dialog. The inner handler has to be
        // registered before the click, and the field is read after it, when the file dialog has
        // closed again. `answer` decides how that dialog ends.
        auto browse = [&](const std::function<void(QFileDialog*)>& answer) {
            whenModalOpens([&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (!dialog) {
                    ADD_FAILURE() << "no file dialog";
                    modal->close();
                    return;
                }
                EXPECT_EQ(dialog->objectName(), "dlgBrowse");
                // This name and fileNameEdit below belong to the widgets of Qt's own file dialog;
                // a native dialog of the platform would not offer them.
                auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
                // Emptied in each round, so the comparison below sees the last round alone: the
                // two entries of the list, followed by the one currently selected.
                filters.clear();
                for (int i = 0; i < types->count(); ++i)
                    filters << types->itemText(i);
                filters << types->currentText();
                answer(dialog);
            });
            click(d, "cmdBrowse");
            fieldAfter << text(d, "txtApp");
        };
        browse([](QFileDialog* f) { f->reject(); });
        browse([&](QFileDialog* f) {
            f->findChild<QLineEdit*>("fileNameEdit")->setText(program); // typed as a user would
            // accept() is virtual, so the call through the base class still runs QFileDialog's own
            // version with its checks on the name.
            static_cast<QDialog*>(f)->accept();                         // QFileDialog hides it
        });
        browse([](QFileDialog* f) { f->reject(); });
        click(d, "cmdOK");
    });
    // A cancelled Browse puts the name last chosen through it into the field. Nothing was chosen
    // before the first cancel, so "mailer --compose" gives way to an empty field; the cancel after
    // the choice keeps the program.
    EXPECT_EQ(fieldAfter, QStringList({"", program, program}));
    EXPECT_EQ(filters, QStringList({"Executable (*.exe)", "All (*.*)", "All (*.*)"}));
    // Stops the test here on a mismatch, so that no other program is started below.
    ASSERT_EQ(game.record.mailOptions.launchApp, program);

    QString error;
    EXPECT_TRUE(shell.startProgram(game.record.mailOptions.launchApp, &error))
        << error.toStdString();
    // A successful start does not mean that the script has finished, hence the wait of up to five
    // seconds for its file.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(program + ".ran"); }, 5000));
}

TEST_F(MailDialogs, DoubleQuotesNeverEnterTheOptionTexts)
{
    game.mailOptionsSet = true;
    game.record.mailOptions.mailFile =
        "a\"b.txt"; // cannot come from a game file, but a settings file may hold it
    QStringList typed;
    const Shown s = openOptions(cx, [&typed](QWidget* d) {
        for (const char* name : {"txtInternet", "txtFile", "txtApp"}) {
            setText(d, name, "x\"y\"z@example.org");
            typed << text(d, name);
        }
        click(d, "cmdOK");
    });
    // Quotes are dropped from values that are loaded as well as from typed ones: a"b.txt is shown
    // as ab.txt.
    EXPECT_EQ(s.file, "ab.txt");
    EXPECT_EQ(typed, QStringList(3, "xyz@example.org"));
    EXPECT_EQ(game.record.mailOptions.mailTo, "xyz@example.org");
    EXPECT_EQ(game.record.mailOptions.mailFile, "xyz@example.org");
    EXPECT_EQ(game.record.mailOptions.launchApp, "xyz@example.org");
}

// Numbers that stand for no choice come only from a settings file edited by hand.
TEST_F(MailDialogs, OutOfRangeDefaultsOpenWithSensibleChoices)
{
    // 7 and 3 lie just outside or beyond the buttons 0 to 3 and 0 to 2, and both fall back to 0.
    // For the notation that differs from a missing entry, which opens with 2. For check boxes 2
    // and -1 count as ticked; 0 does not.
    writeFile(scratch.settingsFile(), "[default]\noptMail= 7\noptNotation= 3\n"
                                      "chkMoveList= 2\nchkData= 2\nchkLaunch=-1\n"
                                      "chkCharBoard= 0\n");
    const Shown s = openOptions(cx, [](QWidget* d) {
        // The method falls back to SMTP, and OK refuses that without a recipient.
        setText(d, "txtInternet", "opponent@example.org");
        click(d, "cmdOK");
    });
    EXPECT_EQ(s.method, 0);
    EXPECT_EQ(s.notation, 0);
    EXPECT_TRUE(s.moveList && s.data && s.launch);
    EXPECT_FALSE(s.charBoard);
    EXPECT_EQ(game.record.mailOptions.mailMethod, MailMethod::Smtp);
    EXPECT_EQ(game.record.mailOptions.notationStyle, Notation::Algebraic);
    EXPECT_TRUE(game.record.mailOptions.includeMoveList);
    EXPECT_TRUE(game.record.mailOptions.includeData);
    EXPECT_TRUE(game.record.mailOptions.launchAfterSend);
}

TEST_F(MailDialogs, MailOptionsCloseBoxDoesWhatCancelDoes)
{
    setGameOptions(game);
    openOptions(cx, [](QWidget* d) {
        // Changes something first, so that a close box acting like OK would show up as SMTP in the
        // game.
        click(d, "optMail0");
        d->close();
    });
    EXPECT_EQ(game.record.mailOptions.mailMethod, MailMethod::File);
    EXPECT_FALSE(QFileInfo::exists(scratch.settingsFile()));
}

// "My mail program" is the fourth method: confirmed with OK it is the game's, Make Default keeps
// it for new games, and a new game's dialog offers it again.
TEST_F(MailDialogs, MailProgramMethodRoundTripsThroughTheDialogAndMakeDefault)
{
    openOptions(cx, [](QWidget* d) {
        EXPECT_EQ(child<QRadioButton>(d, "optMail3")->text(), "My mail program");
        click(d, "optMail3");
        click(d, "cmdDefault");
        // OK goes through although no recipient was typed: unlike SMTP, this method accepts an
        // empty one. A refusal would be reported by openOptions.
        click(d, "cmdOK");
    });
    EXPECT_EQ(game.record.mailOptions.mailMethod, MailMethod::MailProgram);
    EXPECT_TRUE(readFile(scratch.settingsFile()).contains("optMail= 3\n"));

    game.gameModified = false; // nothing to ask before New
    newGame(cx);
    const Shown afterNew = openOptions(cx, [](QWidget* d) { click(d, "cmdCancel"); });
    EXPECT_EQ(afterNew.method, 3);
}

// What a received game said of its recipient stands under the field, as plain text, until OK.
TEST_F(MailDialogs, RecipientNoteStandsUnderTheRecipientUntilOk)
{
    setGameOptions(game);
    game.recipientNote = "The game names <b>other@example.net</b>; the mail came from "
                         "sender@example.org";
    QString note;
    // Starts as the format that would let Qt treat the tags in the note as markup, so only a label
    // set to plain text passes.
    Qt::TextFormat format = Qt::AutoText;
    bool underTheField = false;
    openOptions(cx, [&](QWidget* d) {
        const auto* label = child<QLabel>(d, "lblRecipientNote");
        note = label->text();
        format = label->textFormat();
        const QWidget* field = child<QWidget>(d, "txtInternet");
        underTheField = label->isVisible() && label->geometry().top() >= field->geometry().bottom();
        click(d, "cmdOK");
    });
    EXPECT_EQ(note, "The game names <b>other@example.net</b>; the mail came from "
                    "sender@example.org");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(underTheField);
    EXPECT_TRUE(game.recipientNote.isEmpty());
    openOptions(cx, [](QWidget* d) {
        // Looks the label up directly, since child() would record a failure for a missing control,
        // and missing is what is expected once OK has cleared the note.
        EXPECT_EQ(d->findChild<QLabel*>("lblRecipientNote"), nullptr);
        click(d, "cmdCancel");
    });
}
