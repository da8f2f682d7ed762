#include "app/dialogs/password_store.h"

#include "app/dialogs/progress_dialog.h"
#include "app/widgets/centring.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zugpost {

namespace {

// The SMTP key is the one earlier versions stored, so that a kept password is found again.
QString keyFor(const PasswordOwner& owner)
{
    return QStringLiteral("%1:%2@%3")
        .arg(owner.kind == ServerKind::Imap ? QStringLiteral("imap") : QStringLiteral("smtp"),
             owner.login, owner.server);
}

QHash<QString, QString>& passwordsThisRun()
{
    static QHash<QString, QString> passwords;
    return passwords;
}

// After the player stopped waiting for the keyring's window, the time its dismissal may take.
constexpr int kDismissWaitMs = 3000;

// Runs one keyring call behind the progress window; no value when it did not answer within
// `waitMs` (-1: no limit) or the user stopped waiting. An answer that comes later is dropped.
// `onCancel`, where given, is told of Cancel instead, and the wait goes on.
template <typename Result>
std::optional<Result> askKeyring(
    QWidget* parent, int waitMs, const std::function<void(std::function<void(Result)>)>& start,
    const QString& text = QCoreApplication::translate("Password", "Waiting for the keyring ..."),
    const std::function<void(ProgressWait&)>& onCancel = {})
{
    struct Pending {
        ProgressWait* wait = nullptr;
        std::optional<Result> result;
    };
    auto pending = std::make_shared<Pending>();
    ProgressWait wait(parent, text);
    if (onCancel)
        wait.setCancelHandler([&wait, &onCancel] { onCancel(wait); });
    pending->wait = &wait;
    start([pending](Result result) {
        if (!pending->wait)
            return;
        pending->result = std::move(result);
        pending->wait->finish();
    });
    const WaitEnd end = wait.wait(waitMs);
    pending->wait = nullptr;
    return end == WaitEnd::Finished ? pending->result : std::nullopt;
}

// The keyring's own window, which creates or unlocks it: waited for as long as it is up, since
// the player is answering it; Cancel takes it away. True when the keyring became ready.
bool prepareKeyring(QWidget* parent, Keyring& keyring)
{
    QObject timer;
    return askKeyring<bool>(
               parent, -1, [&](auto done) { keyring.prepare(done); },
               QCoreApplication::translate(
                   "Password", "Waiting for the keyring's window: answer it to go on ..."),
               [&keyring, &timer](ProgressWait& wait) {
                   keyring.dismissPrompt();
                   QTimer::singleShot(kDismissWaitMs, &timer, [&wait] { wait.finish(); });
               })
        .value_or(false);
}

bool keepInKeyringAgreed(QWidget* parent, KeyringReadiness readiness)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("boxKeyring"));
    box.setWindowTitle(QStringLiteral("Zugpost"));
    box.setIcon(QMessageBox::Question);
    box.setText(readiness == KeyringReadiness::NeedsNew
                    ? QCoreApplication::translate("Password",
                                                  "Keep the password in the desktop keyring? It "
                                                  "will ask you to create one.")
                    : QCoreApplication::translate("Password",
                                                  "Keep the password in the desktop keyring? It "
                                                  "will ask you to unlock it."));
    keepOnOneLine(box);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// A keyring whose storing would show a window of its own stores only after the player agreed,
// and the window then shows before the write, never behind one that gives up on it.
void keepInKeyring(QWidget* parent, Keyring& keyring, KeyringReadiness readiness,
                   const QString& key, const QString& password, int waitMs)
{
    if (readiness != KeyringReadiness::Ready &&
        (!keepInKeyringAgreed(parent, readiness) || !prepareKeyring(parent, keyring)))
        return;
    // A keyring that does not answer in time leaves the password in memory only.
    askKeyring<bool>(parent, waitMs,
                     [&](auto done) { keyring.write(key, password, [done] { done(true); }); });
}

} // namespace

std::optional<QString> askPassword(QWidget* parent, const QString& login, const QString& server)
{
    CentredDialog dialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setObjectName(QStringLiteral("frmPassword"));
    dialog.setWindowTitle(QStringLiteral("Zugpost"));
    auto* label = new QLabel(
        QCoreApplication::translate("Password", "Password for %1 at %2:").arg(login, server),
        &dialog);
    label->setObjectName(QStringLiteral("lblPassword"));
    // The login and the server come from the settings file: never read as rich text.
    label->setTextFormat(Qt::PlainText);
    auto* field = new QLineEdit(&dialog);
    field->setObjectName(QStringLiteral("txtPassword"));
    field->setEchoMode(QLineEdit::Password);
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 36);
    label->setBuddy(field);
    // Cancel left of OK, as in the program's other dialogs, whatever the desktop's order.
    auto* cancel = new QPushButton(QCoreApplication::translate("Password", "&Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* ok = new QPushButton(QCoreApplication::translate("Password", "&OK"), &dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return field->text();
}

std::optional<QString> passwordFor(QWidget* parent, Keyring& keyring, const PasswordOwner& owner,
                                   int keyringWaitMs)
{
    const QString key = keyFor(owner);
    auto& known = passwordsThisRun();
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    // A keyring that does not say how it stands is not used at all: it would hang anyway.
    const std::optional<KeyringReadiness> readiness = askKeyring<KeyringReadiness>(
        parent, keyringWaitMs, [&](auto done) { keyring.readiness(done); });
    // A locked or missing keyring is not read: that would show its window unasked.
    std::optional<QString> password;
    if (readiness == KeyringReadiness::Ready)
        password = askKeyring<std::optional<QString>>(parent, keyringWaitMs, [&](auto done) {
                       keyring.read(key, done);
                   }).value_or(std::nullopt);
    if (!password) {
        password = askPassword(parent, owner.login, owner.server);
        if (!password)
            return std::nullopt;
        if (readiness)
            keepInKeyring(parent, keyring, *readiness, key, *password, keyringWaitMs);
    }
    known.insert(key, *password);
    return password;
}

void forgetPasswordFor(Keyring& keyring, const PasswordOwner& owner)
{
    const QString key = keyFor(owner);
    passwordsThisRun().remove(key);
    // Not waited for: the refusal's message must not wait on a slow keyring.
    keyring.remove(key);
}

} // namespace zugpost
