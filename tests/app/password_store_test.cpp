#include "app/dialogs/password_store.h"
#include "scratch.h"

#include <QApplication>
#include <QDirIterator>
#include <QEvent>
#include <QInputDialog>
#include <QTimer>
#include <deque>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Plays the user at every password dialog: types the next scripted answer, or cancels on
// none; a dialog beyond the script is cancelled.
class PasswordTyper : public QObject {
public:
    std::deque<std::optional<QString>> answers;
    QStringList labels;
    bool allHidden = true;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QInputDialog*>(watched);
        if (!dialog || event->type() != QEvent::Show)
            return false;
        labels << dialog->labelText();
        allHidden = allHidden && dialog->textEchoMode() == QLineEdit::Password;
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        QTimer::singleShot(0, dialog, [dialog, answer] {
            if (!answer)
                return dialog->reject();
            dialog->setTextValue(*answer);
            dialog->accept();
        });
        return false;
    }
};

bool anyFileHolds(const QString& folder, const QByteArray& secret)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (readFile(files.next()).contains(secret))
            return true;
    }
    return false;
}

} // namespace

TEST(PasswordStore, WithoutAKeyringAsksOnceARunAndForgetsOnRequest)
{
    // No desktop keyring: a bus that does not exist, so the user's own is never touched.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zugpost-test-bus");
    ScratchEnvironment scratch;
    PasswordTyper typer;
    qApp->installEventFilter(&typer);
    const QString login = QStringLiteral("player");
    const QString server = QStringLiteral("mail.example.org:587");
    const std::unique_ptr<Keyring> keyring = desktopKeyring();

    typer.answers = {QStringLiteral("first s\u00e9cret")};
    EXPECT_EQ(smtpPasswordFor(nullptr, *keyring, login, server), QStringLiteral("first s\u00e9cret"));
    EXPECT_EQ(smtpPasswordFor(nullptr, *keyring, login, server), QStringLiteral("first s\u00e9cret"));
    EXPECT_EQ(typer.labels, QStringList({"Password for player at mail.example.org:587:"}));

    typer.answers = {std::nullopt};
    EXPECT_EQ(smtpPasswordFor(nullptr, *keyring, login, QStringLiteral("other.example.org")), std::nullopt);
    EXPECT_EQ(typer.labels.size(), 2);

    forgetSmtpPasswordFor(*keyring, login, server);
    typer.answers = {QStringLiteral("second")};
    EXPECT_EQ(smtpPasswordFor(nullptr, *keyring, login, server), QStringLiteral("second"));
    EXPECT_EQ(typer.labels.size(), 3);
    EXPECT_TRUE(typer.allHidden);

    qApp->removeEventFilter(&typer);
    EXPECT_FALSE(anyFileHolds(scratch.path(QString()), "second"));
    EXPECT_FALSE(anyFileHolds(scratch.path(QString()), "first"));
}
