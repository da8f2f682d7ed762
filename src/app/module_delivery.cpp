/*
 * Finds the delivery library, loads it through its single entry point and passes mail and keyring
 * calls on to it. The outcome of the one load, good or bad, is kept for the life of the process
 * and shared by sends, inbox checks and keyring calls. When it failed, sends and checks throw with
 * the reason, while keyring calls still answer, with neutral values.
 */
#include "app/module_delivery.h"

#include "delivery/delivery_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <stdexcept>

namespace zugpost {

namespace {

const QString kModuleFile = QStringLiteral("zugpost-delivery.so");

// Either `module` is set, or `failure` says why not; a failure noted for the first path may stand
// beside a module found at the second.
struct Loaded {
    const DeliveryModule* module = nullptr;
    QString failure;
};

// Beside the program in the build folder, where the install puts it otherwise.
Loaded load()
{
    const QString here = QCoreApplication::applicationDirPath();
    Loaded loaded;
    for (const QString& path :
         {here + u'/' + kModuleFile,
          QDir::cleanPath(here + QStringLiteral("/" ZUGPOST_DELIVERY_FROM_BIN "/") +
                          kModuleFile)}) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(path); // stays loaded: QLibrary unloads only when asked to
        // resolve() loads the library first, so a null entry means either that it would not load
        // or that it lacks the symbol; errorString() tells which.
        const auto entry = reinterpret_cast<const DeliveryModule* (*)()>(
            library.resolve("zugpost_delivery_module"));
        if (!entry) {
            loaded.failure = library.errorString();
            continue;
        }
        const DeliveryModule* module = entry();
        // Checked before `delivery` is touched, since a module of another version may lay out the
        // struct differently.
        if (module->version != kDeliveryModuleVersion) {
            loaded.failure =
                QCoreApplication::translate("Delivery", "%1 belongs to another version of Zugpost")
                    .arg(path);
            continue;
        }
        loaded.module = module;
        return loaded;
    }
    // Still empty only when neither path exists; otherwise the last failure met is the one told.
    if (loaded.failure.isEmpty())
        loaded.failure =
            QCoreApplication::translate("Delivery", "%1 is not installed").arg(kModuleFile);
    return loaded;
}

// Loaded once, by whichever thread asks first.
const Loaded& loadedModule()
{
    // Initialising a local static is thread-safe, so a second caller waits for the first. A
    // failure is kept as well: a module installed later is found only after a restart.
    static const Loaded loaded = load();
    return loaded;
}

// Loads the real keyring when it is first used; without the module there is none.
class ModuleKeyring : public Keyring {
public:
    void read(const QString& key, std::function<void(std::optional<QString>)> done) override
    {
        if (Keyring* k = real())
            k->read(key, std::move(done));
        else
            done(std::nullopt);
    }
    void write(const QString& key, const QString& password, std::function<void()> done) override
    {
        if (Keyring* k = real())
            k->write(key, password, std::move(done));
        else
            done();
    }
    void remove(const QString& key) override
    {
        if (Keyring* k = real())
            k->remove(key);
    }
    void readiness(std::function<void(KeyringReadiness)> done) override
    {
        // Without a module the callback still runs, at once and inside the call, so a caller
        // waiting for it is not left hanging.
        if (Keyring* k = real())
            k->readiness(std::move(done));
        else
            done(KeyringReadiness::Ready);
    }
    void prepare(std::function<void(bool)> done) override
    {
        if (Keyring* k = real())
            k->prepare(std::move(done));
        else
            done(true);
    }
    void dismissPrompt() override
    {
        if (Keyring* k = real())
            k->dismissPrompt();
    }

private:
    Keyring* real()
    {
        // Asks the module for its keyring once and keeps it; null means there is no keyring to
        // pass the call to.
        if (!m_real && loadedModule().module)
            m_real = loadedModule().module->delivery->keyring();
        return m_real.get();
    }

    std::unique_ptr<Keyring> m_real;
};

// The module's delivery; throws, saying why, when there is none.
Delivery& moduleDelivery()
{
    const Loaded& loaded = loadedModule();
    if (!loaded.module)
        throw std::runtime_error(
            QCoreApplication::translate("Delivery", "Mail delivery is missing: %1")
                .arg(loaded.failure)
                .toStdString());
    return *loaded.module->delivery;
}

} // namespace

SmtpOutcome ModuleDelivery::sendSmtp(const SmtpRequest& request)
{
    return moduleDelivery().sendSmtp(request);
}

ImapOutcome ModuleDelivery::fetchImap(const ImapRequest& request)
{
    return moduleDelivery().fetchImap(request);
}

std::unique_ptr<Keyring> ModuleDelivery::keyring()
{
    // Makes only the wrapper, so asking for a keyring does not load the module yet.
    return std::make_unique<ModuleKeyring>();
}

} // namespace zugpost
