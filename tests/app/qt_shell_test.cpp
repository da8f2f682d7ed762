/*
 * Drives the shell's message boxes and its background-work window with real key presses and
 * clicks, and checks the answer that comes back. The calls under test return only when their
 * window is done, so each test first hands whenModalOpens an action to run against the window, and
 * only then makes the call. What an action sees is copied into locals captured by reference and
 * checked after the call has returned.
 */
#include "app/qt_shell.h"
#include "widget_helpers.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace zugpost;
using namespace zugpost::test;

TEST(QtShell, MessageBoxShowsOutsideTextAsText)
{
    QtShell shell{linkedDelivery()};
    // Starts at a value the test does not expect, so the check for PlainText passes only if the
    // box was really read.
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        format = box->textFormat();
        // This is the object name Qt itself gives the label that draws a message box's text, so
        // what is compared is the text on the label and not the string handed in.
        shown = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        box->button(QMessageBox::Ok)->click();
    });
    shell.messageBox(QStringLiteral("\"<h1>Virus found!</h1>\" is damaged."), MsgIcon::Exclamation,
                     MsgButtons::Ok);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, "\"<h1>Virus found!</h1>\" is damaged.");
}

// A failure's box can lead to where it is put right: its extra button answers Extra, and OK,
// the default, and Escape answer Ok.
TEST(QtShell, MessageBoxWithAnExtraButtonTellsWhichWasPressed)
{
    QtShell shell{linkedDelivery()};
    // The order matters: the answers are collected press by press and compared with one list in
    // the same order, Extra, Ok, Ok.
    const std::vector<std::function<void(QMessageBox*)>> presses = {
        [](QMessageBox* box) { box->findChild<QPushButton*>("cmdExtra")->click(); },
        [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); },
        [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
    };
    QList<MsgAnswer> answers;
    QString caption;
    for (const auto& press : presses) {
        // Set up anew in every round, as each messageBox call opens a box of its own.
        whenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_TRUE(box);
            caption = box->findChild<QPushButton*>("cmdExtra")->text();
            press(box);
        });
        answers << shell.messageBox(QStringLiteral("No server answers at 127.0.0.1:25."),
                                    MsgIcon::Exclamation, MsgButtons::Ok, QString(),
                                    QStringLiteral("Mail Setup..."));
    }
    EXPECT_EQ(caption, "Mail Setup...");
    EXPECT_EQ(answers, QList<MsgAnswer>({MsgAnswer::Extra, MsgAnswer::Ok, MsgAnswer::Ok}));
}

TEST(QtShell, QuestionWhoseYesCostsSomethingAnswersNoToEnterAndEscape)
{
    QtShell shell{linkedDelivery()};
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        whenModalOpens([key](QWidget* modal) { QTest::keyClick(modal, key); });
        EXPECT_EQ(shell.messageBox(QStringLiteral("Replace it?"), MsgIcon::Question,
                                   MsgButtons::YesNoDefaultNo),
                  MsgAnswer::No)
            << key;
    }
}

// Whether to write over a file someone else changed: Return saves under another name, Escape
// cancels, and overwriting takes its own button.
TEST(QtShell, OverwriteQuestionTakesReturnAsSaveAs)
{
    QtShell shell{linkedDelivery()};
    const struct {
        std::function<void(QWidget*)> act;
        MsgAnswer answer;
    } rows[] = {
        {[](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); }, MsgAnswer::SaveAs},
        {[](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }, MsgAnswer::Cancel},
        {[](QWidget* modal) {
             // The button is found by its label. The ampersand, with which Qt marks the shortcut
             // letter, is part of text() and has to be in the comparison.
             for (auto* button : modal->findChildren<QPushButton*>())
                 if (button->text() == "&Overwrite")
                     button->click();
         },
         MsgAnswer::Overwrite},
    };
    for (const auto& row : rows) {
        whenModalOpens(row.act);
        EXPECT_EQ(shell.messageBox(QStringLiteral("Overwrite it?"), MsgIcon::Question,
                                   MsgButtons::SaveAsOverwriteCancel),
                  row.answer);
    }
}

TEST(QtShell, ProgressWindowShowsTheSendAndItsCancelEndsTheWork)
{
    QtShell shell{linkedDelivery()};
    // Shared by both sides: the window's Cancel button sets it and the work polls it. It must
    // outlive runInBackground, which gets it by reference.
    CancelFlag cancel{false};
    bool sawCancel = false;
    QString label;
    Qt::TextFormat format = Qt::AutoText;
    Qt::WindowModality modality = Qt::NonModal;
    whenModalOpens([&](QWidget* modal) {
        EXPECT_EQ(modal->objectName(), "frmProgress");
        modality = modal->windowModality();
        auto* text = modal->findChild<QLabel*>(QStringLiteral("lblProgress"));
        label = text->text();
        format = text->textFormat();
        modal->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    QElapsedTimer clock;
    clock.start();
    shell.runInBackground(
        [&] {
            // A send that would go on for a long time, but looks at the flag.
            QElapsedTimer running;
            running.start();
            // Looks at the flag about every 10 ms. The limit of 10 seconds ends the work even if
            // the cancel never arrives, so the test then fails instead of hanging.
            while (!cancel && running.elapsed() < 10000)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // Stays false if the loop ended by its time limit, which tells the two ways out apart.
            sawCancel = cancel;
        },
        QStringLiteral("Sending to <b>mail</b>:25 ..."), cancel);
    EXPECT_TRUE(sawCancel);
    // Far below the 10000 ms the work would run by itself, so only a cancel that reached it can
    // meet this.
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(label, "Sending to <b>mail</b>:25 ...");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(modality, Qt::ApplicationModal); // nothing else takes input meanwhile
    // The progress window has to be gone by the time the call returns.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
