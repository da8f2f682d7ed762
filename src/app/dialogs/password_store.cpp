#include "app/dialogs/password_store.h"

#include "app/widgets/center_form.h"

#include <QEventLoop>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>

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
// Long enough for the desktop's own unlock prompt, short enough for a keyring that hangs.
constexpr int kKeyringWaitMs = 60000;

// Runs a keyring job to its end; no value when it did not finish in time.
std::optional<QKeychain::Error> runJob(QKeychain::Job* job, QString* text = nullptr)
{
    QEventLoop loop;
    std::optional<QKeychain::Error> result;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        result = done->error();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done); read && text)
            *text = read->textData();
        loop.quit();
    });
    QTimer::singleShot(kKeyringWaitMs, &loop, &QEventLoop::quit);
    job->start();
    if (!result)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

std::optional<QString> readKeyring(const QString& key)
{
    auto* job = new QKeychain::ReadPasswordJob(kKeyringService);
    job->setKey(key);
    QString text;
    if (runJob(job, &text) == QKeychain::NoError)
        return text;
    return std::nullopt;
}

void writeKeyring(const QString& key, const QString& password)
{
    auto* job = new QKeychain::WritePasswordJob(kKeyringService);
    job->setKey(key);
    job->setTextData(password);
    runJob(job);
}

void deleteFromKeyring(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(kKeyringService);
    job->setKey(key);
    runJob(job);
}
#else
std::optional<QString> readKeyring(const QString&)
{
    return std::nullopt;
}
void writeKeyring(const QString&, const QString&) {}
void deleteFromKeyring(const QString&) {}
#endif

std::optional<QString> askPassword(QWidget* parent, const QString& login, const QString& server)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("frmPassword"));
    dialog.setWindowTitle(QStringLiteral("Zugpost"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setLabelText(QStringLiteral("Password for %1 at %2:").arg(login, server));
    dialog.adjustSize();
    CenterForm(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace

std::optional<QString> smtpPasswordFor(QWidget* parent, const QString& login, const QString& server)
{
    const QString key = keyFor(login, server);
    auto& known = passwordsThisRun();
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    std::optional<QString> password = readKeyring(key);
    if (!password) {
        password = askPassword(parent, login, server);
        if (!password)
            return std::nullopt;
        writeKeyring(key, *password);
    }
    known.insert(key, *password);
    return password;
}

void forgetSmtpPasswordFor(const QString& login, const QString& server)
{
    const QString key = keyFor(login, server);
    passwordsThisRun().remove(key);
    deleteFromKeyring(key);
}

} // namespace zugpost
