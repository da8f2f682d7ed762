#pragma once

#include "app/qt_shell.h"
#include "core/board_setup.h"
#include "delivery/direct_delivery.h"
#include "scratch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zugpost::test {

// What the windows under test send through: the linked delivery, to the tests' own servers.
inline Delivery& linkedDelivery()
{
    static DirectDelivery delivery;
    return delivery;
}

// The commands over a fresh game with the real Qt shell, so that the real windows open, in a
// scratch environment.
class QtShellTest : public ::testing::Test {
protected:
    void SetUp() override { setUpBoard(cx); }

    ScratchEnvironment scratch;
    Game game;
    Screen screen;
    QtShell shell{linkedDelivery()};
    Interaction interaction;
    Context cx{game, interaction, screen, shell};
};

// Runs `action` on the next modal window that opens (a message box or dialog), from inside
// its event loop, once it is the active window, so that keys reach it as a user's would; a
// window still open from an earlier step (`previous`) is not the next one. It looks for 20
// seconds, since a file dialog can take long to come up on a loaded machine and a dialog that
// nobody answers would hang the test; a modal window that never becomes active is acted on
// when the time is up.
inline void whenModalOpens(std::function<void(QWidget*)> action, QPointer<QWidget> previous = {},
                           int attempts = 2000)
{
    QTimer::singleShot(10, [action, previous, attempts] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == previous)
            modal = nullptr;
        if (modal && (QApplication::activeWindow() == modal || attempts == 0))
            action(modal);
        else if (attempts > 0)
            whenModalOpens(action, previous, attempts - 1);
    });
}

// Presses `key` where the open modal window has its focus.
inline void pressInModal(QWidget* modal, Qt::Key key)
{
    QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, key);
}

// Presses the button of the open message box that has the given standard role.
inline void answerMessageBox(QMessageBox::StandardButton which, QString* text = nullptr)
{
    whenModalOpens([which, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        if (text)
            *text = box->text();
        box->button(which)->click();
    });
}

} // namespace zugpost::test
