#pragma once

#include <QString>
#include <QStringList>

namespace zugpost {

// "Zugpost (*.zgp)|*.zgp|All (*.*)|*.*" in Qt's form "Zugpost (*.zgp);;All (*.*)".
QStringList qtNameFilters(const QString& filter);

} // namespace zugpost
