/*
 * Asks the desktop's Secret Service over D-Bus whether its default keyring can be used, and has
 * the service create or unlock it if not. Control runs in two asynchronous steps: readiness()
 * stores its finding and the keyring's path, and prepare() chooses its call from them, so
 * readiness() has to finish first. If the service names a prompt, showPrompt() starts it and the
 * result comes back as a Completed signal. Paths that need a call to the service end in
 * finishPrepare(), which hands the result to the stored callback.
 */
#include "delivery/secret_service.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace zugpost {

namespace {

const QString kService = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kCollectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
// The Secret Service returns the path "/" where there is no object: no keyring under an alias, or
// no prompt needed.
const QString kNoObject = QStringLiteral("/");
// A question to the service, not to the player: it answers at once or not at all.
constexpr int kCallTimeoutMs = 5000;

} // namespace

SecretServicePrompts::SecretServicePrompts(QDBusConnection bus) : m_bus(std::move(bus)) {}

// Makes up to two chained calls, ReadAlias and then the Locked property, and answers through
// `done`. With no bus connection `done` runs before this returns, otherwise later from the event
// loop.
void SecretServicePrompts::readiness(std::function<void(KeyringReadiness)> done)
{
    // The finding is stored before `done` runs, so `done` may call prepare() straight away.
    const auto answer = [this, done](KeyringReadiness readiness) {
        m_readiness = readiness;
        done(readiness);
    };
    // Without a session bus a call would never end: no Secret Service, nothing to tell.
    if (!m_bus.isConnected())
        return answer(KeyringReadiness::Ready);
    QDBusMessage readAlias = QDBusMessage::createMethodCall(
        kService, kServicePath, kServiceInterface, QStringLiteral("ReadAlias"));
    readAlias << QStringLiteral("default");
    // As a child of this object the watcher goes with it, so no reply reaches a destroyed object.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(readAlias, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, answer](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> alias = *call;
                if (alias.isError()) // no Secret Service: nothing is known of a window
                    return answer(KeyringReadiness::Ready);
                m_collection = alias.value().path();
                if (m_collection == kNoObject)
                    return answer(KeyringReadiness::NeedsNew);
                QDBusMessage locked = QDBusMessage::createMethodCall(
                    kService, m_collection, QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("Get"));
                locked << kCollectionInterface << QStringLiteral("Locked");
                auto* get =
                    new QDBusPendingCallWatcher(m_bus.asyncCall(locked, kCallTimeoutMs), this);
                connect(get, &QDBusPendingCallWatcher::finished, this,
                        [answer](QDBusPendingCallWatcher* reply) {
                            reply->deleteLater();
                            const QDBusPendingReply<QDBusVariant> value = *reply;
                            // Only a clear "true" asks for unlocking; a failed property read
                            // counts as Ready, like a failed alias lookup.
                            answer(!value.isError() && value.value().variant().toBool()
                                       ? KeyringReadiness::NeedsUnlock
                                       : KeyringReadiness::Ready);
                        });
            });
}

void SecretServicePrompts::prepare(std::function<void(bool)> done)
{
    if (m_readiness == KeyringReadiness::Ready) {
        done(true);
        return;
    }
    // Kept in a member because the end may come from this call's reply, a failed Prompt call or
    // the Completed signal.
    m_prepared = std::move(done);
    QDBusMessage call;
    if (m_readiness == KeyringReadiness::NeedsNew) {
        call = QDBusMessage::createMethodCall(kService, kServicePath, kServiceInterface,
                                              QStringLiteral("CreateCollection"));
        // The property name carries its interface, giving
        // "org.freedesktop.Secret.Collection.Label". The second argument is the alias that
        // readiness() looks up.
        call << QVariantMap{{kCollectionInterface + QStringLiteral(".Label"),
                             QStringLiteral("Default keyring")}}
             << QStringLiteral("default");
    } else {
        call = QDBusMessage::createMethodCall(kService, kServicePath, kServiceInterface,
                                              QStringLiteral("Unlock"));
        call << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(m_collection)});
    }
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* c) {
        c->deleteLater();
        // Both answer with the thing asked for and the prompt that still has to show.
        const QDBusMessage reply = c->reply();
        // An error or a timeout is not a ReplyMessage and so ends as not ready.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
            return finishPrepare(false);
        const QString prompt = reply.arguments().at(1).value<QDBusObjectPath>().path();
        if (prompt.isEmpty() || prompt == kNoObject)
            return finishPrepare(true);
        showPrompt(prompt);
    });
}

void SecretServicePrompts::showPrompt(const QString& prompt)
{
    m_prompt = prompt;
    // Subscribed before Prompt is called, so that a quick Completed is not missed.
    m_bus.connect(kService, prompt, kPromptInterface, QStringLiteral("Completed"), this,
                  SLOT(promptCompleted(bool, QDBusVariant)));
    QDBusMessage show = QDBusMessage::createMethodCall(kService, prompt, kPromptInterface,
                                                       QStringLiteral("Prompt"));
    show << QString(); // no window of ours to stand over
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(show, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* c) {
        c->deleteLater();
        // Success only means the prompt was started. The call's timeout does not limit how long
        // the player takes to answer.
        if (c->isError())
            finishPrepare(false);
    });
}

void SecretServicePrompts::promptCompleted(bool dismissed, const QDBusVariant&)
{
    finishPrepare(!dismissed);
}

void SecretServicePrompts::dismissPrompt()
{
    if (m_prompt.isEmpty())
        return;
    // The reply is not awaited; m_prompt stays set until finishPrepare() clears it.
    m_bus.asyncCall(QDBusMessage::createMethodCall(kService, m_prompt, kPromptInterface,
                                                   QStringLiteral("Dismiss")),
                    kCallTimeoutMs);
}

void SecretServicePrompts::finishPrepare(bool ready)
{
    if (!m_prompt.isEmpty()) {
        m_bus.disconnect(kService, m_prompt, kPromptInterface, QStringLiteral("Completed"), this,
                         SLOT(promptCompleted(bool, QDBusVariant)));
        m_prompt.clear();
    }
    // After a failure the old finding stays, so prepare() can be tried again.
    if (ready)
        m_readiness = KeyringReadiness::Ready;
    // Emptied before the call, so the callback may start another prepare() and a second ending
    // finds nothing to run.
    if (const std::function<void(bool)> done = std::exchange(m_prepared, nullptr))
        done(ready);
}

} // namespace zugpost
