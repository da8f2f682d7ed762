/*
 * Asks for a comment to go with a mail and tells three outcomes apart: send with this note, cancel
 * the mail, or the close box. Each way out ends exec() with its own result code, which
 * runNoteDialog turns into the NoteAnswer. Line breaks are plain newlines while the text is edited
 * and CR LF outside.
 */
#include "app/dialogs/note_dialog.h"

#include "app/widgets/centring.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace zugpost {

namespace {

// Builds on QDialog's own codes, 0 for rejected and 1 for accepted, so CancelMail becomes 2. The
// close box goes through QDialog's reject and thus gives ClosedByCloseBox without any code here.
enum NoteResult { ClosedByCloseBox = QDialog::Rejected, Confirmed = QDialog::Accepted, CancelMail };

class NoteDialog : public CentredDialog {
    Q_DECLARE_TR_FUNCTIONS(Note)

public:
    NoteDialog(QWidget* parent, const QString& offered)
        : CentredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    {
        setWindowTitle(tr("Would You Like To Add Any Comments?"));
        setObjectName(QStringLiteral("frmNote"));

        m_note = new QPlainTextEdit(this);
        m_note->setObjectName(QStringLiteral("txtNote"));
        m_note->setAccessibleName(tr("Comments"));
        m_note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves on to the buttons instead of going into the text.
        m_note->setTabChangesFocus(true);
        // The copy is needed because replace() changes the string it is called on. "a\r\nb" is
        // edited as "a\nb", and note() gives "a\r\nb" back.
        m_note->setPlainText(
            QString(offered).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        m_note->moveCursor(QTextCursor::End);
        const QFontMetrics metrics = m_note->fontMetrics();
        m_note->setFixedSize(metrics.averageCharWidth() * 60, metrics.lineSpacing() * 10);

        auto* cancel = new QPushButton(tr("&Cancel Mail"), this);
        cancel->setObjectName(QStringLiteral("cmdCancel"));
        auto* ok = new QPushButton(tr("&OK"), this);
        ok->setObjectName(QStringLiteral("cmdOK"));
        ok->setDefault(true); // not Cancel Mail, which as the first button would be
        connect(cancel, &QPushButton::clicked, this, [this] { done(CancelMail); });
        connect(ok, &QPushButton::clicked, this, [this] { done(Confirmed); });
        // Return makes a new line of the note; Ctrl+Return sends it.
        for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
            auto* send = new QShortcut(QKeySequence(Qt::CTRL | key), this);
            connect(send, &QShortcut::activated, ok, &QPushButton::click);
        }

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(cancel);
        buttons->addWidget(ok);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_note);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
    }

    // Line breaks as the message writes them.
    QString note() const { return m_note->toPlainText().replace(u'\n', QStringLiteral("\r\n")); }

protected:
    // Escape means "do not send" here, as Cancel Mail does; only the close box keeps the
    // previous note.
    void keyPressEvent(QKeyEvent* event) override
    {
        // QDialog would answer Escape with reject, the same result as the close box. Returning
        // here keeps the event from reaching it.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            done(CancelMail);
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    QPlainTextEdit* m_note;
};

} // namespace

// The note is read only when confirmed, while the dialog still exists.
NoteAnswer runNoteDialog(QWidget* parent, const QString& offered)
{
    NoteDialog dialog(parent, offered);
    switch (dialog.exec()) {
    case Confirmed:
        return NoteAnswer::send(dialog.note());
    case CancelMail:
        return NoteAnswer::cancelMail();
    default:
        return NoteAnswer::closeBox();
    }
}

} // namespace zugpost
