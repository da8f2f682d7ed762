#include "app/dialogs/password_store.h"

#include "app/dialogs/progress_dialog.h"
#include "app/widgets/center_form.h"

#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>

#ifdef ZUGPOST_WITH_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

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

#ifdef ZUGPOST_WITH_KEYCHAIN
const QString kKeyringService = QStringLiteral("zugpost");

class SecretServiceKeyring : public Keyring {
public:
    void read(const QString& key, std::function<void(std::optional<QString>)> done) override
    {
        auto* job = new QKeychain::ReadPasswordJob(kKeyringService);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, [done](QKeychain::Job* finished) {
            auto* read = static_cast<QKeychain::ReadPasswordJob*>(finished);
            done(read->error() == QKeychain::NoError ? std::optional<QString>(read->textData())
                                                     : std::nullopt);
        });
        job->start();
    }

    void write(const QString& key, const QString& password, std::function<void()> done) override
    {
        auto* job = new QKeychain::WritePasswordJob(kKeyringService);
        job->setKey(key);
        job->setTextData(password);
        QObject::connect(job, &QKeychain::Job::finished, [done](QKeychain::Job*) { done(); });
        job->start();
    }

    void remove(const QString& key) override
    {
        auto* job = new QKeychain::DeletePasswordJob(kKeyringService);
        job->setKey(key);
        job->start(); // deletes itself when it ends
    }
};
#endif

class NoKeyring : public Keyring {
public:
    void read(const QString&, std::function<void(std::optional<QString>)> done) override
    {
        done(std::nullopt);
    }
    void write(const QString&, const QString&, std::function<void()> done) override { done(); }
    void remove(const QString&) override {}
};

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

std::optional<QString> askPassword(QWidget* parent, const QString& login, const QString& server)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("frmPassword"));
    dialog.setWindowTitle(QStringLiteral("Zugpost"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setLabelText(QStringLiteral("Password for %1 at %2:").arg(login, server));
    // The login and the server come from the settings file: never read as rich text.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog.adjustSize();
    CenterForm(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace

std::unique_ptr<Keyring> desktopKeyring()
{
#ifdef ZUGPOST_WITH_KEYCHAIN
    return std::make_unique<SecretServiceKeyring>();
#else
    return std::make_unique<NoKeyring>();
#endif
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
