#include "app/dialogs/password_store.h"
#include "delivery/direct_delivery.h"
#include "scratch.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Plays the user at every password dialog: types the next scripted answer, or cancels on
// none; a dialog beyond the script is cancelled. Notes the keyring's progress windows too, and
// presses their Cancel when asked to.
class PasswordTyper : public QObject {
public:
    std::deque<std::optional<QString>> answers;
    QStringList labels;
    bool allHidden = true;
    bool allPlain = true;
    QStringList progressTexts;
    bool cancelProgress = false;
    QStringList questions; // the keyring questions asked
    QMessageBox::StandardButton keyringAnswer = QMessageBox::Yes;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (auto* box = qobject_cast<QMessageBox*>(watched);
            box && box->objectName() == QLatin1String("boxKeyring")) {
            questions << box->text();
            const QMessageBox::StandardButton answer = keyringAnswer;
            QTimer::singleShot(0, box, [box, answer] { box->button(answer)->click(); });
            return false;
        }
        if (widget && widget->objectName() == QLatin1String("frmProgress")) {
            progressTexts << widget->findChild<QLabel*>(QStringLiteral("lblProgress"))->text();
            if (cancelProgress)
                QTimer::singleShot(0, widget, [widget] {
                    widget->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
                });
            return false;
        }
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || dialog->objectName() != QLatin1String("frmPassword"))
            return false;
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
        labels << dialog->findChild<QLabel*>(QStringLiteral("lblPassword"))->text();
        allHidden = allHidden && field->echoMode() == QLineEdit::Password;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            allPlain = allPlain && label->textFormat() == Qt::PlainText;
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        QTimer::singleShot(0, dialog, [dialog, field, answer] {
            if (!answer)
                return dialog->findChild<QPushButton*>("cmdCancel")->click();
            field->insert(*answer);
            dialog->findChild<QPushButton*>("cmdOK")->click();
        });
        return false;
    }
};

// A keyring that says it is ready, then takes every call and never answers, as one waiting
// behind a prompt of its own.
class SilentKeyring : public Keyring {
public:
    int reads = 0, writes = 0, removes = 0;
    void read(const QString&, std::function<void(std::optional<QString>)>) override { ++reads; }
    void write(const QString&, const QString&, std::function<void()>) override { ++writes; }
    void remove(const QString&) override { ++removes; }
    void readiness(std::function<void(KeyringReadiness)> done) override
    {
        done(KeyringReadiness::Ready);
    }
    void prepare(std::function<void(bool)> done) override { done(true); }
    void dismissPrompt() override {}
};

// A keyring that needs its own window before it stores: the window is answered `answerMs`
// after it shows (never, for -1), and a dismissal takes it away at once. Reads and writes
// answer at once, finding nothing.
class PromptingKeyring : public Keyring {
public:
    KeyringReadiness state = KeyringReadiness::NeedsNew;
    int answerMs = 0;
    bool answer = true;
    int reads = 0, writes = 0, prompts = 0, dismissals = 0;

    void read(const QString&, std::function<void(std::optional<QString>)> done) override
    {
        ++reads;
        done(std::nullopt);
    }
    void write(const QString&, const QString&, std::function<void()> done) override
    {
        ++writes;
        done();
    }
    void remove(const QString&) override {}
    void readiness(std::function<void(KeyringReadiness)> done) override { done(state); }
    void prepare(std::function<void(bool)> done) override
    {
        ++prompts;
        m_done = std::move(done);
        if (answerMs >= 0)
            QTimer::singleShot(answerMs, &m_timers, [this] { end(answer); });
    }
    void dismissPrompt() override
    {
        ++dismissals;
        end(false);
    }

private:
    void end(bool ready)
    {
        if (const auto done = std::exchange(m_done, nullptr))
            done(ready);
    }
    std::function<void(bool)> m_done;
    QObject m_timers;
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
    const std::unique_ptr<Keyring> keyring = DirectDelivery().keyring();

    typer.answers = {QStringLiteral("first s\u00e9cret")};
    EXPECT_EQ(passwordFor(nullptr, *keyring, {ServerKind::Smtp, login, server}),
              QStringLiteral("first s\u00e9cret"));
    EXPECT_EQ(passwordFor(nullptr, *keyring, {ServerKind::Smtp, login, server}),
              QStringLiteral("first s\u00e9cret"));
    EXPECT_EQ(typer.labels, QStringList({"Password for player at mail.example.org:587:"}));

    typer.answers = {std::nullopt};
    EXPECT_EQ(passwordFor(nullptr, *keyring,
                          {ServerKind::Smtp, login, QStringLiteral("other.example.org")}),
              std::nullopt);
    EXPECT_EQ(typer.labels.size(), 2);

    // The IMAP password of the same login and server is another, and forgetting it keeps the
    // SMTP one.
    typer.answers = {QStringLiteral("inbox")};
    EXPECT_EQ(passwordFor(nullptr, *keyring, {ServerKind::Imap, login, server}),
              QStringLiteral("inbox"));
    forgetPasswordFor(*keyring, {ServerKind::Imap, login, server});
    EXPECT_EQ(passwordFor(nullptr, *keyring, {ServerKind::Smtp, login, server}),
              QStringLiteral("first s\u00e9cret"));
    EXPECT_EQ(typer.labels.size(), 3);

    forgetPasswordFor(*keyring, {ServerKind::Smtp, login, server});
    typer.answers = {QStringLiteral("second")};
    EXPECT_EQ(passwordFor(nullptr, *keyring, {ServerKind::Smtp, login, server}),
              QStringLiteral("second"));
    EXPECT_EQ(typer.labels.size(), 4);
    EXPECT_TRUE(typer.allHidden);

    qApp->removeEventFilter(&typer);
    EXPECT_FALSE(anyFileHolds(scratch.path(QString()), "second"));
    EXPECT_FALSE(anyFileHolds(scratch.path(QString()), "first"));
    EXPECT_FALSE(anyFileHolds(scratch.path(QString()), "inbox"));
}

TEST(PasswordStore, KeyringThatNeverAnswersDelaysNeitherTheSendNorTheRefusal)
{
    PasswordTyper typer;
    qApp->installEventFilter(&typer);
    SilentKeyring keyring;
    const QString login = QStringLiteral("<b>eve</b>");
    const QString server = QStringLiteral("silent.example.org");

    typer.answers = {QStringLiteral("typed")};
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(passwordFor(nullptr, keyring, {ServerKind::Smtp, login, server}, 400),
              QStringLiteral("typed"));
    EXPECT_LT(clock.elapsed(), 2500); // the read and the write, 400 ms each, then on
    EXPECT_EQ(typer.progressTexts,
              QStringList({"Waiting for the keyring ...", "Waiting for the keyring ..."}));
    EXPECT_TRUE(typer.allPlain);
    // Kept in memory for the run instead.
    EXPECT_EQ(passwordFor(nullptr, keyring, {ServerKind::Smtp, login, server}, 400),
              QStringLiteral("typed"));
    EXPECT_EQ(keyring.reads, 1);
    EXPECT_EQ(keyring.writes, 1);

    clock.restart();
    forgetPasswordFor(keyring, {ServerKind::Smtp, login, server});
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_EQ(keyring.removes, 1);
    qApp->removeEventFilter(&typer);
}

TEST(PasswordStore, CancelStopsWaitingForTheKeyring)
{
    PasswordTyper typer;
    typer.cancelProgress = true;
    qApp->installEventFilter(&typer);
    SilentKeyring keyring;
    typer.answers = {QStringLiteral("typed")};
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(passwordFor(
                  nullptr, keyring,
                  {ServerKind::Smtp, QStringLiteral("ann"), QStringLiteral("cancel.example.org")}),
              QStringLiteral("typed"));
    EXPECT_LT(clock.elapsed(), 3000); // not the 10 s of each wait
    EXPECT_EQ(typer.progressTexts.size(), 2);
    qApp->removeEventFilter(&typer);
}

// A keyring that would show a window of its own is not read, and stores only when the player
// agreed to that window; the window is waited for as long as it is up, past the limit of the
// other keyring calls.
TEST(PasswordStore, KeyringWindowComesOnlyWhenAgreedAndIsWaitedFor)
{
    const struct {
        const char* name;
        KeyringReadiness state;
        QMessageBox::StandardButton agree;
        bool windowAnswer; // what the player answers in the keyring's window
        const char* question;
        int prompts;
        int writes;
    } rows[] = {
        {"NewKeyring", KeyringReadiness::NeedsNew, QMessageBox::Yes, true,
         "Keep the password in the desktop keyring? It will ask you to create one.", 1, 1},
        {"LockedKeyring", KeyringReadiness::NeedsUnlock, QMessageBox::Yes, true,
         "Keep the password in the desktop keyring? It will ask you to unlock it.", 1, 1},
        {"Declined", KeyringReadiness::NeedsNew, QMessageBox::No, true,
         "Keep the password in the desktop keyring? It will ask you to create one.", 0, 0},
        {"TurnedDownInTheKeyringsWindow", KeyringReadiness::NeedsNew, QMessageBox::Yes, false,
         "Keep the password in the desktop keyring? It will ask you to create one.", 1, 0},
        {"Ready", KeyringReadiness::Ready, QMessageBox::Yes, true, "", 0, 1},
    };
    for (const auto& row : rows) {
        PasswordTyper typer;
        typer.keyringAnswer = row.agree;
        typer.answers = {QStringLiteral("typed")};
        qApp->installEventFilter(&typer);
        PromptingKeyring keyring;
        keyring.state = row.state;
        keyring.answerMs = 600; // longer than the 200 ms a keyring call may take here
        keyring.answer = row.windowAnswer;
        EXPECT_EQ(passwordFor(nullptr, keyring,
                              {ServerKind::Smtp, QStringLiteral("ann"),
                               QString::fromLatin1(row.name) + QStringLiteral(".example.org")},
                              200),
                  QStringLiteral("typed"))
            << row.name;
        qApp->removeEventFilter(&typer);
        EXPECT_EQ(typer.questions,
                  *row.question ? QStringList({QString::fromLatin1(row.question)}) : QStringList())
            << row.name;
        EXPECT_EQ(keyring.reads, row.state == KeyringReadiness::Ready ? 1 : 0) << row.name;
        EXPECT_EQ(keyring.prompts, row.prompts) << row.name;
        EXPECT_EQ(keyring.writes, row.writes) << row.name;
        if (row.prompts > 0) {
            EXPECT_EQ(typer.progressTexts,
                      QStringList({"Waiting for the keyring's window: answer it to go on ..."}))
                << row.name;
        }
    }
}

// Cancel while the keyring's window is up takes that window away: none is left behind to catch
// the next keys typed.
TEST(PasswordStore, CancelTakesTheKeyringsWindowAway)
{
    PasswordTyper typer;
    typer.cancelProgress = true;
    typer.answers = {QStringLiteral("typed")};
    qApp->installEventFilter(&typer);
    PromptingKeyring keyring;
    keyring.answerMs = -1; // the player leaves it standing
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(passwordFor(
                  nullptr, keyring,
                  {ServerKind::Smtp, QStringLiteral("ann"), QStringLiteral("dismiss.example.org")}),
              QStringLiteral("typed"));
    qApp->removeEventFilter(&typer);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(keyring.dismissals, 1);
    EXPECT_EQ(keyring.writes, 0);
}
