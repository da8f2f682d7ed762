#pragma once

#include <QDialog>

class QMessageBox;
class QWidget;

namespace zugpost {

// Centres a window, frame included, on the screen it is on; it keeps its size. A window whose
// frame is not known yet (not shown, or not yet framed by the window manager) is centred
// again once it is.
void centreOnScreen(QWidget* window);

// Qt wraps a message box's text beyond 500 pixels; a sentence and its question read better on
// one line where the screen has room for it. Call once the text is set.
void keepOnOneLine(QMessageBox& box);

// Pixels for a length in twips at the widget's logical dpi (15 twips a pixel at 96 dpi).
int twipsToPixels(int twips, const QWidget* widget);
int twipsToPixels(int twips, int logicalDpi);

// A dialog that centres itself when it first shows, once its window frame is known.
class CentredDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_centred = false;
};

} // namespace zugpost
