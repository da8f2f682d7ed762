// The desktop's keyring for SMTP passwords. Part of mail delivery, since the keyring library is
// only needed to send.
#include "delivery/desktop_keyring.h"

#include "delivery/secret_service.h"

#ifdef ZUGPOST_WITH_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace zugpost {

namespace {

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

    // The library would let the keyring's window appear in the middle of a write it waits for;
    // asked first, that window comes only when the player agreed to it, and is ours to take away.
    void readiness(std::function<void(KeyringReadiness)> done) override
    {
        m_prompts.readiness(std::move(done));
    }
    void prepare(std::function<void(bool)> done) override { m_prompts.prepare(std::move(done)); }
    void dismissPrompt() override { m_prompts.dismissPrompt(); }

private:
    SecretServicePrompts m_prompts;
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
    void readiness(std::function<void(KeyringReadiness)> done) override
    {
        done(KeyringReadiness::Ready);
    }
    void prepare(std::function<void(bool)> done) override { done(true); }
    void dismissPrompt() override {}
};

} // namespace

std::unique_ptr<Keyring> desktopKeyring()
{
#ifdef ZUGPOST_WITH_KEYCHAIN
    return std::make_unique<SecretServiceKeyring>();
#else
    return std::make_unique<NoKeyring>();
#endif
}

} // namespace zugpost
