#pragma once

#include <QString>

namespace zugpost {

// Hands a notification to the desktop's notification service (org.freedesktop.Notifications on
// the session bus), without waiting for an answer: where no service runs, nothing shows and
// nothing waits.
void showDesktopNotification(const QString& summary, const QString& body);

} // namespace zugpost
