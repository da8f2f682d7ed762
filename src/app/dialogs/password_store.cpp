#include "app/dialogs/password_store.h"

#include "app/dialogs/progress_dialog.h"
#include "app/widgets/centring.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zugpost {

namespace {

QString keyFor(const QString& login, const QString& server)
{
    return QStringLiteral("smtp:%1@%2").arg(login, server);
}

QHash<QString, QString>& passwordsThisRun()
{
    static QHash<QString, QString> passwords;
    return passwords;
}

// Runs one keyring call behind the progress window; no value when it did not answer within
// `waitMs` or the user stopped waiting. An answer that comes later is dropped.
template <typename Result>
std::optional<Result> askKeyring(QWidget* parent, int waitMs,
                                 const std::function<void(std::function<void(Result)>)>& start)
{
    struct Pending {
        ProgressWait* wait = nullptr;
        std::optional<Result> result;
    };
    auto pending = std::make_shared<Pending>();
    ProgressWait wait(parent, QStringLiteral("Waiting for the keyring ..."));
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

} // namespace

std::optional<QString> askPassword(QWidget* parent, const QString& login, const QString& server)
{
    CentredDialog dialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setObjectName(QStringLiteral("frmPassword"));
    dialog.setWindowTitle(QStringLiteral("Zugpost"));
    auto* label = new QLabel(QStringLiteral("Password for %1 at %2:").arg(login, server), &dialog);
    label->setObjectName(QStringLiteral("lblPassword"));
    // The login and the server come from the settings file: never read as rich text.
    label->setTextFormat(Qt::PlainText);
    auto* field = new QLineEdit(&dialog);
    field->setObjectName(QStringLiteral("txtPassword"));
    field->setEchoMode(QLineEdit::Password);
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 36);
    label->setBuddy(field);
    // Cancel left of OK, as in the program's other dialogs, whatever the desktop's order.
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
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

std::optional<QString> smtpPasswordFor(QWidget* parent, Keyring& keyring, const QString& login,
                                       const QString& server, int keyringWaitMs)
{
    const QString key = keyFor(login, server);
    auto& known = passwordsThisRun();
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    std::optional<QString> password =
        askKeyring<std::optional<QString>>(parent, keyringWaitMs, [&](auto done) {
            keyring.read(key, done);
        }).value_or(std::nullopt);
    if (!password) {
        password = askPassword(parent, login, server);
        if (!password)
            return std::nullopt;
        // A keyring that does not answer in time leaves the password in memory only.
        askKeyring<bool>(parent, keyringWaitMs,
                         [&](auto done) { keyring.write(key, *password, [done] { done(true); }); });
    }
    known.insert(key, *password);
    return password;
}

void forgetSmtpPasswordFor(Keyring& keyring, const QString& login, const QString& server)
{
    const QString key = keyFor(login, server);
    passwordsThisRun().remove(key);
    // Not waited for: the refusal's message must not wait on a slow keyring.
    keyring.remove(key);
}

} // namespace zugpost
