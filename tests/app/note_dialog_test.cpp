/*
 * Runs the note dialog modally, plays the user from a callback while it is open, and compares the
 * answer it returns. The parameterised test types the same two lines every time and lets its row
 * decide only how the dialog ends. Line breaks are "\n" inside the text field but "\r\n" in the
 * notes passed in and returned.
 */
#include "app/dialogs/note_dialog.h"
#include "widget_helpers.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace zugpost;
using namespace zugpost::test;

namespace {

struct NoteCase {
    const char* name;
    // Has to close the dialog, or runNoteDialog() would not return.
    std::function<void(QWidget*)> answer;
    NoteAnswer expected;
};

// GoogleTest finds this by its name and prints the row's name in failure messages instead of the
// raw bytes.
void PrintTo(const NoteCase& c, std::ostream* os)
{
    *os << c.name;
}

void click(QWidget* dialog, const char* name)
{
    dialog->findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

class NoteDialog : public ::testing::TestWithParam<NoteCase> {};

} // namespace

TEST_P(NoteDialog, GivesTheNoteCancelMailOrNothing)
{
    QString title, atOpen;
    bool fixed = false, centred = false;
    whenModalOpens([&](QWidget* d) {
        title = d->windowTitle();
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        fixed = d->minimumSize() == d->maximumSize();
        centred = (QRectF(d->frameGeometry()).center() -
                   QRectF(QGuiApplication::primaryScreen()->geometry()).center())
                      .manhattanLength() <= 2;
        auto* note = d->findChild<QPlainTextEdit*>("txtNote");
        atOpen = note->toPlainText();
        note->setFocus();
        QTest::keyClicks(note, "Your move");
        // A plain Return has to start a new line here and not press a button.
        QTest::keyClick(note, Qt::Key_Return);
        QTest::keyClicks(note, "\"Nf3\"");
        GetParam().answer(d);
    });
    EXPECT_EQ(runNoteDialog(nullptr), GetParam().expected);
    EXPECT_EQ(title, "Would You Like To Add Any Comments?");
    EXPECT_TRUE(atOpen.isEmpty());
    EXPECT_TRUE(fixed);
    EXPECT_TRUE(centred);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NoteDialog,
    ::testing::Values(
        NoteCase{"Ok", [](QWidget* d) { click(d, "cmdOK"); },
                 NoteAnswer::send("Your move\r\n\"Nf3\"")},
        NoteCase{"CtrlReturnSends",
                 [](QWidget* d) {
                     // Expects the same note as OK, so the Return that sends must not leave
                     // another line break in the text.
                     QTest::keyClick(d->findChild<QPlainTextEdit*>("txtNote"), Qt::Key_Return,
                                     Qt::ControlModifier);
                 },
                 NoteAnswer::send("Your move\r\n\"Nf3\"")},
        NoteCase{"CancelMail", [](QWidget* d) { click(d, "cmdCancel"); }, NoteAnswer::cancelMail()},
        NoteCase{"EscapeCancelsTheMail", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); },
                 NoteAnswer::cancelMail()},
        NoteCase{"CloseBox", [](QWidget* d) { d->close(); }, NoteAnswer::closeBox()}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The note of a send that did not go out stands in the field, to be sent as it is or changed.
TEST(NoteDialogOffered, HoldsTheNoteOfTheFailedSend)
{
    QString atOpen;
    whenModalOpens([&atOpen](QWidget* d) {
        atOpen = d->findChild<QPlainTextEdit*>("txtNote")->toPlainText();
        click(d, "cmdOK");
    });
    // The "\r\n" passed in shows as "\n" in the field and has to come back as "\r\n", the note
    // otherwise unchanged.
    EXPECT_EQ(runNoteDialog(nullptr, "Your move\r\nPeter"), NoteAnswer::send("Your move\r\nPeter"));
    EXPECT_EQ(atOpen, "Your move\nPeter");
}
