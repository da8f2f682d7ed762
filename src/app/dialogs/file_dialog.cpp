/*
 * Turns filter strings of the form "name|patterns|name|patterns" into Qt's name filters and adapts
 * a QFileDialog to them. The inner widgets of Qt's own dialog are found by their object names;
 * where one is not found, the step that needs it is left out.
 */
#include "app/dialogs/file_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

namespace zugpost {

namespace {

// Every entry as Qt matches it: "*.*" would hide the names without a dot, which the common
// dialogs of old listed under "All (*.*)".
QStringList matchingFilters(const QString& filter)
{
    QStringList filters = qtNameFilters(filter);
    for (QString& f : filters)
        f.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    return filters;
}

// Qt's own dialog opens too small for its columns: "210 bytes" reads "210...tes".
void sizeToRead(QFileDialog& dialog)
{
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (files) {
        QHeaderView* header = files->header();
        // With the last column no longer stretched, the name column takes the width that the
        // others leave.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (places && splitter && splitter->count() == 2) {
        int widest = 0;
        for (int row = 0; row < places->model()->rowCount(); ++row)
            widest = qMax(widest, places->sizeHintForIndex(places->model()->index(row, 0)).width());
        // With a widest entry of 120 pixels and a frame of 1, this is 120 + 2 + 8 = 130, and the
        // splitter gets 130 and 520.
        const int placesWidth = widest + 2 * places->frameWidth() + 8;
        places->setMinimumWidth(placesWidth);
        splitter->setSizes({placesWidth, 4 * placesWidth});
    }

    const QFontMetrics metrics = dialog.fontMetrics();
    QSize size(metrics.averageCharWidth() * 125, metrics.lineSpacing() * 28);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    // The minimum size hint is applied last, so it wins even over the limit of nine tenths of the
    // screen.
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
}

} // namespace

QStringList qtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts go in pairs: a last name without patterns is dropped, and an empty filter, which
    // splits into one empty part, gives no entries.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        // "Text|*.txt;*.log" becomes "Text (*.txt *.log)", while a name that already has a bracket
        // is kept whole and its patterns part is not used.
        filters << (name.contains(u'(') ? name : name + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
}

void setUpFileDialog(QFileDialog& dialog, const QString& filter, int selectedEntry)
{
    const QStringList matching = matchingFilters(filter);
    dialog.setNameFilters(matching);
    if (selectedEntry > 0 && selectedEntry < matching.size())
        dialog.selectNameFilter(matching[selectedEntry]);
    // Only Qt's own dialog has these widgets; the desktop's shows the names without patterns.
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!types)
        return;
    const QStringList shown = qtNameFilters(filter);
    // Both lists come from the same filter in the same order, so entry i here is entry i of the
    // filters set above.
    for (int i = 0; i < types->count() && i < shown.size(); ++i)
        types->setItemText(i, shown[i]);
    sizeToRead(dialog);
}

void addExtensionWhereNoFileIs(QFileDialog& dialog, const QString& extension)
{
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name || extension.isEmpty())
        return;
    // With the extension "zgp", "game1" stays "game1" if that file is in the folder shown and
    // becomes "game1.zgp" if not. The answer depends on name and folder, so a change of either
    // asks again.
    const auto choose = [&dialog, name, extension] {
        const bool there = QFileInfo::exists(dialog.directory().filePath(name->text().trimmed()));
        dialog.setDefaultSuffix(there ? QString() : extension);
    };
    QObject::connect(name, &QLineEdit::textChanged, &dialog, choose);
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, choose);
    choose();
}

} // namespace zugpost
