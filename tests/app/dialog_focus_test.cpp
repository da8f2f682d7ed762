/*
 * Opens dialogs and checks how the keyboard moves through them and where Cancel and OK stand. A
 * callback is armed with whenModalOpens before the dialog opens, since the opening call returns
 * only after the dialog has closed; the callback does the typing and clicking and hands its
 * findings out through captured variables. Controls are known by their object names, so renaming
 * one in a dialog breaks these expectations.
 */
#include "app/dialogs/note_dialog.h"
#include "app/dialogs/password_store.h"
#include "app/qt_shell.h"
#include "core/board_setup.h"
#include "scratch.h"
#include "settings/mail_commands.h"
#include "widget_helpers.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// The controls that Tab visits from where the focus starts when the dialog opens.
QStringList tabWalk(QWidget* dialog, int steps)
{
    // Without an active window focusWidget() is null, and the walk would note "nothing".
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    QStringList visited;
    for (int i = 0; i < steps; ++i) {
        // The name is noted before Tab is pressed, so the first entry is where the focus started.
        QWidget* focus = QApplication::focusWidget();
        visited << (focus ? focus->objectName() : QStringLiteral("nothing"));
        QTest::keyClick(focus ? focus : dialog, Qt::Key_Tab);
    }
    return visited;
}

class DialogFocus : public QtShellTest {
protected:
    // Opens a dialog with `open`, walks it with Tab, then closes it.
    QStringList walk(const std::function<void()>& open, int steps)
    {
        QStringList visited;
        whenModalOpens([&visited, steps](QWidget* d) {
            visited = tabWalk(d, steps);
            d->findChild<QPushButton*>("cmdCancel")->click();
        });
        open();
        return visited;
    }
};

} // namespace

TEST_F(DialogFocus, TabFollowsTheScreenAndStopsOnTheChosenOptionOnly)
{
    // The fields of the incoming method not chosen take no input, so Tab passes them by.
    writeFile(scratch.settingsFile(),
              "[mail]\noptSecurity= 2\n[incoming]\nmethod=imap\nsecurity=starttls\n");
    // Thirteen controls take the focus; the fourteenth step shows that Tab wraps from cmdOK back
    // to txtUserName. Of a radio group only the checked button is visited, such as optSecurity2
    // for the stored 2.
    EXPECT_EQ(
        walk([this] { editMailSetup(cx); }, 14),
        QStringList({"txtUserName", "txtUserAddress", "txtServer", "txtDomain", "optSecurity2",
                     "txtLogin", "optIncoming1", "txtImapServer", "optImapSecurity1",
                     "txtImapLogin", "spnCheckMinutes", "cmdCancel", "cmdOK", "txtUserName"}));

    game.mailOptionsSet = true;
    game.record.mailOptions.mailMethod = MailMethod::File;
    game.record.mailOptions.notationStyle = Notation::Coordinate;
    EXPECT_EQ(walk([this] { editMailOptions(cx); }, 14),
              QStringList({"txtInternet", "optMail2", "txtFile", "chkLaunch", "txtApp", "cmdBrowse",
                           "chkMoveList", "chkCharBoard", "chkData", "optNotation1", "cmdDefault",
                           "cmdCancel", "cmdOK", "txtInternet"}));

    EXPECT_EQ(walk([] { runNoteDialog(nullptr); }, 4),
              QStringList({"txtNote", "cmdCancel", "cmdOK", "txtNote"}));
    EXPECT_EQ(walk([] { askPassword(nullptr, "anna", "mail.example.org"); }, 4),
              QStringList({"txtPassword", "cmdCancel", "cmdOK", "txtPassword"}));
}

TEST_F(DialogFocus, SpaceOnTheMethodTabReachesKeepsTheChoice)
{
    game.mailOptionsSet = true;
    game.record.mailOptions.mailMethod = MailMethod::File;
    whenModalOpens([](QWidget* d) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        // The limit of 12 Tabs ends the loop even if no optMail button ever takes the focus.
        for (int i = 0; i < 12 && !QApplication::focusWidget()->objectName().startsWith("optMail");
             ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Space checks the focused radio button; had Tab reached one that was not chosen, OK would
        // store a changed method.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    editMailOptions(cx);
    EXPECT_EQ(game.record.mailOptions.mailMethod, MailMethod::File);
}

TEST_F(DialogFocus, PasswordPromptHasCancelLeftOfOk)
{
    QRect cancel, ok;
    whenModalOpens([&](QWidget* d) {
        cancel = d->findChild<QPushButton*>("cmdCancel")->geometry();
        ok = d->findChild<QPushButton*>("cmdOK")->geometry();
        d->findChild<QPushButton*>("cmdCancel")->click();
    });
    // Cancel gives nullopt, which differs from an empty password.
    EXPECT_EQ(askPassword(nullptr, "anna", "mail.example.org"), std::nullopt);
    EXPECT_LT(cancel.right(), ok.left());
    EXPECT_EQ(cancel.top(), ok.top());
}
