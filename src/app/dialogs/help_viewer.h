#pragma once

#include <QDialog>

class QTextBrowser;

namespace zugpost {

// Where the help file lies, in the language given where there is one: beside the program, in
// its installed data folder, or built in.
QString helpFilePath(const QString& helpFile, const QString& language);

// The help viewer: shows the help file, opened at its contents page.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    HelpViewer(const QString& helpFile, const QString& language, QWidget* parent = nullptr);
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

} // namespace zugpost
