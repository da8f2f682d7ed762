/*
 * Finds the help file that best fits the language and shows it in a text browser. helpFilePath()
 * tries names from the most to the least specific, and the constructor loads what it returns or
 * shows a message in its place.
 */
#include "app/dialogs/help_viewer.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zugpost {

QString helpFilePath(const QString& helpFile, const QString& language)
{
    // "zugpost.hlp" in German is "zugpost_de.hlp"; a regional one ("zugpost_de_AT.hlp") first.
    QStringList names;
    const QString stem = helpFile.section(u'.', 0, 0);
    const QString suffix = helpFile.mid(stem.size());
    // Each round cuts the last part off: "de_AT" gives "de", and "de" gives an empty string, which
    // ends the loop.
    for (QString part = language; !part.isEmpty(); part = part.section(u'_', 0, -2))
        names.append(stem + u'_' + part + suffix);
    names.append(helpFile);
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& name : names) {
        // Places are tried within each name, so a translation built into the program comes before
        // an untranslated file on disk.
        for (const QString& candidate :
             {dir + u'/' + name, dir + QStringLiteral("/../share/zugpost/") + name,
              QStringLiteral(":/help/") + name}) {
            if (QFileInfo::exists(candidate))
                return candidate.startsWith(u':') ? candidate
                                                  : QFileInfo(candidate).canonicalFilePath();
        }
    }
    // Reached when no candidate exists; opening this path then fails and the viewer shows its
    // message.
    return QStringLiteral(":/help/") + helpFile;
}

HelpViewer::HelpViewer(const QString& helpFile, const QString& language, QWidget* parent)
    : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setWindowTitle(tr("Zugpost Help"));
    setObjectName(QStringLiteral("frmHelp"));
    resize(560, 480);
    // Narrow enough to stand beside the board on a small screen; the text wraps.
    setMinimumWidth(160);
    m_browser->setAccessibleName(tr("Help text"));

    QFile file(helpFilePath(helpFile, language));
    if (file.open(QIODevice::ReadOnly))
        m_browser->setHtml(QString::fromUtf8(file.readAll()));
    else
        m_browser->setPlainText(tr("The help file %1 could not be opened.").arg(helpFile));
    // Anchors exist only once the text is loaded, so this comes after setHtml().
    m_browser->scrollToAnchor(QStringLiteral("contents"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
}

} // namespace zugpost
