#include "app/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace zugpost {

void showDesktopNotification(const QString& summary, const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QString desktopEntry = QStringLiteral("org.zugpost.Zugpost");
    // The service may read markup in the body: a title or a sender is plain text.
    QString plain = body.toHtmlEscaped();
    call << QStringLiteral("Zugpost") << quint32(0) << desktopEntry << summary << plain
         << QStringList() << QVariantMap{{QStringLiteral("desktop-entry"), desktopEntry}}
         << qint32(-1);
    // Sent, not called: a missing or slow service must not hold the window up.
    bus.send(call);
}

} // namespace zugpost
