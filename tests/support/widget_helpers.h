#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zugpost::test {

// Runs `action` on the next modal window that opens (a message box or dialog), from inside
// its event loop; the real widgets are then driven as a user would. It looks for 20 seconds,
// since a file dialog can take long to come up on a loaded machine and a dialog that nobody
// answers would hang the test.
inline void whenModalOpens(std::function<void(QWidget*)> action, int attempts = 2000)
{
    QTimer::singleShot(10, [action, attempts] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal)
            action(modal);
        else if (attempts > 0)
            whenModalOpens(action, attempts - 1);
    });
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
