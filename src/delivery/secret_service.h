#pragma once

#include "core/delivery.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <functional>

namespace zugpost {

// What the keyring library does not tell, asked of the desktop's Secret Service directly on the
// session bus: whether its default keyring is there and unlocked, and the window of its own that
// creates or unlocks it, which we show, wait for and can take away again.
class SecretServicePrompts : public QObject {
    Q_OBJECT
public:
    explicit SecretServicePrompts(QDBusConnection bus = QDBusConnection::sessionBus());

    // Ready also when no Secret Service answers: then nothing is known of a window.
    void readiness(std::function<void(KeyringReadiness)> done);
    // For the readiness last found: creates the default keyring or unlocks it, through the
    // service's prompt where it asks for one.
    void prepare(std::function<void(bool)> done);
    void dismissPrompt();

private slots:
    void promptCompleted(bool dismissed, const QDBusVariant& result);

private:
    void showPrompt(const QString& prompt);
    void finishPrepare(bool ready);

    QDBusConnection m_bus;
    KeyringReadiness m_readiness = KeyringReadiness::Ready;
    QString m_collection; // the default keyring's object, once found
    QString m_prompt;     // the prompt on screen, if any
    std::function<void(bool)> m_prepared;
};

} // namespace zugpost
