#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;

namespace zugpost {

// "Zugpost (*.zgp)|*.zgp|All (*.*)|*.*" in Qt's form "Zugpost (*.zgp);;All (*.*)".
QStringList qtNameFilters(const QString& filter);

// Sets up a file dialog for a filter in the form above. Qt shows the desktop's own dialog where
// the platform theme offers one (a portal, the GTK theme) and its own otherwise; its own is
// sized so that its columns and places read in full. The filter names read as given, and "*.*"
// lists every file, names without a dot too. `selectedEntry` counts the filter's entries from 0.
void setUpFileDialog(QFileDialog& dialog, const QString& filter, int selectedEntry = 0);

// For opening: the extension goes on a name typed without one only where the name as typed is
// no file, so that files whose names have no dot open as they are. (Qt adds a default suffix
// to every such name; the desktop's own dialogs only choose files that are there.)
void addExtensionWhereNoFileIs(QFileDialog& dialog, const QString& extension);

} // namespace zugpost
