#include "app/qt_shell.h"

#include "app/desktop_notification.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/file_dialog.h"
#include "app/dialogs/games_dialog.h"
#include "app/dialogs/help_viewer.h"
#include "app/dialogs/mail_dialogs.h"
#include "app/dialogs/note_dialog.h"
#include "app/dialogs/password_store.h"
#include "app/dialogs/progress_dialog.h"
#include "app/dialogs/promotion_dialog.h"
#include "app/dialogs/time_control_dialog.h"
#include "app/translation.h"
#include "app/widgets/centring.h"
#include "app/widgets/pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace zugpost {

QtShell::QtShell(Delivery& delivery, QObject* parent)
    : QObject(parent), m_delivery(delivery), m_dragTimer(new QTimer(this)),
      m_keyring(delivery.keyring())
{
    m_dragTimer->setObjectName(QStringLiteral("dragTimer"));
    m_dragTimer->setInterval(5000);
}

QtShell::~QtShell() = default;

void QtShell::setWindow(QWidget* window, std::function<void()> repaint)
{
    m_window = window;
    m_repaint = std::move(repaint);
}

void QtShell::setBoardPlaces(BoardPlaces places)
{
    m_places = std::move(places);
}

void QtShell::repaint()
{
    if (m_repaint)
        m_repaint();
}

MsgAnswer QtShell::messageBox(const QString& text, MsgIcon icon, MsgButtons buttons,
                              const QString& detail, const QString& extraButton)
{
    repaint();
    useProgramIcon(); // a message before the main window shows comes before its icon
    QMessageBox box(m_window);
    box.setWindowTitle(QStringLiteral("Zugpost"));
    // The text may quote a file or a server: never read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    keepOnOneLine(box);
    box.setDetailedText(detail);
    box.setIcon(icon == MsgIcon::Information   ? QMessageBox::Information
                : icon == MsgIcon::Exclamation ? QMessageBox::Warning
                                               : QMessageBox::Question);
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The same keys on every desktop, whatever order its buttons stand in.
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgButtons::SaveAsOverwriteCancel:
        // Standard buttons with captions of their own, so that the desktop orders them and
        // the answer reads as the standard button it is.
        box.setStandardButtons(QMessageBox::SaveAll | QMessageBox::Discard | QMessageBox::Cancel);
        box.button(QMessageBox::SaveAll)->setText(tr("Save &As..."));
        box.button(QMessageBox::Discard)->setText(tr("&Overwrite"));
        box.button(QMessageBox::Discard)->setIcon(QIcon()); // a waste bin would say "discard"
        box.setDefaultButton(QMessageBox::SaveAll);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    QPushButton* extra =
        extraButton.isEmpty() ? nullptr : box.addButton(extraButton, QMessageBox::ActionRole);
    if (extra) {
        extra->setObjectName(QStringLiteral("cmdExtra"));
        // Beside a second button Qt finds no escape of its own: Escape stays OK.
        if (buttons == MsgButtons::Ok) {
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
        }
    }
    // Before the main window shows (a failing start-up) there is nothing to centre it over.
    if (!m_window || !m_window->isVisible())
        centreOnScreen(&box);
    const int answer = box.exec();
    if (extra && box.clickedButton() == extra)
        return MsgAnswer::Extra;
    switch (answer) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::SaveAll:
        return MsgAnswer::SaveAs;
    case QMessageBox::Discard:
        return MsgAnswer::Overwrite;
    default:
        return buttons == MsgButtons::YesNoCancel || buttons == MsgButtons::SaveAsOverwriteCancel
                   ? MsgAnswer::Cancel
               : buttons != MsgButtons::Ok ? MsgAnswer::No
                                           : MsgAnswer::Ok;
    }
}

std::optional<QString> QtShell::fileDialog(const FileDialogRequest& request, bool save)
{
    repaint();
    // Qt's file dialog writes its settings as it is destroyed, which takes longer than opening
    // the game chosen: over a window, it goes once the window has drawn that game, its
    // deletion queued behind the repaint (which Qt queues at low priority).
    const auto destroyLater = [](QFileDialog* d) {
        if (d->parent())
            QCoreApplication::postEvent(d, new QDeferredDeleteEvent, Qt::LowEventPriority - 1);
        else
            delete d;
    };
    const std::unique_ptr<QFileDialog, decltype(destroyLater)> owner(new QFileDialog(m_window),
                                                                     destroyLater);
    QFileDialog& dialog = *owner;
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setDefaultSuffix(request.defaultExtension);
    else
        addExtensionWhereNoFileIs(dialog, request.defaultExtension);
    setUpFileDialog(dialog, request.filter);
    QString folder = save || m_lastDirectory.isEmpty() ? request.folder : m_lastDirectory;
    if (folder.isEmpty())
        folder = m_lastDirectory.isEmpty() ? QDir::currentPath() : m_lastDirectory;
    dialog.setDirectory(folder);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    m_lastDirectory = QFileInfo(path).absolutePath();
    return path;
}

std::optional<QString> QtShell::openFileDialog(const FileDialogRequest& request)
{
    return fileDialog(request, false);
}

std::optional<QString> QtShell::saveFileDialog(const FileDialogRequest& request)
{
    return fileDialog(request, true);
}

std::optional<QString> QtShell::chooseGame(const QList<GameSummary>& games)
{
    repaint();
    return runGamesDialog(m_window, games);
}

std::optional<int> QtShell::chooseItem(const QString& question, const QStringList& items)
{
    repaint();
    return runChoiceDialog(m_window, question, items);
}

std::optional<QString> QtShell::askTitle(const QString& proposed)
{
    repaint();
    return runTitleDialog(m_window, proposed);
}

PieceKind QtShell::askPromotion(Side side, int square)
{
    repaint();
    return runPromotionDialog(m_window, side, m_places.cell ? m_places.cell(square) : QRect());
}

NoteAnswer QtShell::askNote(const QString& offered)
{
    repaint();
    return runNoteDialog(m_window, offered);
}

std::optional<MailSetupValues> QtShell::mailSetupDialog(const MailSetupValues& initial)
{
    return runMailSetupDialog(m_window, initial);
}

std::optional<MailOptionsValues> QtShell::mailOptionsDialog(const MailOptionsRequest& request)
{
    return runMailOptionsDialog(m_window, request);
}

Delivery& QtShell::delivery()
{
    return m_delivery;
}

std::optional<QString> QtShell::password(ServerKind kind, const QString& login,
                                         const QString& server)
{
    repaint();
    return passwordFor(m_window, *m_keyring, {kind, login, server});
}

void QtShell::forgetPassword(ServerKind kind, const QString& login, const QString& server)
{
    forgetPasswordFor(*m_keyring, {kind, login, server});
}

void QtShell::runInBackground(const std::function<void()>& work, const QString& text,
                              CancelFlag& cancel)
{
    repaint();
    ProgressWait wait(m_window, text);
    // The work polls the flag and ends soon after; the window stays until it has.
    wait.setCancelHandler([&cancel] { cancel = true; });
    QObject receiver;
    QThread* thread = QThread::create(work);
    // Queued onto this thread, so that a thread ending before the wait starts still ends it.
    connect(
        thread, &QThread::finished, &receiver, [&wait] { wait.finish(); }, Qt::QueuedConnection);
    thread->start();
    wait.wait();
    thread->wait();
    delete thread;
}

void QtShell::startDragTimer()
{
    m_dragTimer->start();
}

void QtShell::stopDragTimer()
{
    m_dragTimer->stop();
}

bool QtShell::setClipboardText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->clear();
    clipboard->setText(text);
    return clipboard->text() == text;
}

QString QtShell::clipboardText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

ProgramRun QtShell::runProgram(const QString& program, const QStringList& arguments, int waitMs)
{
    repaint();
    ProgramRun run;
    // Owned by the shell, so that a program still running after the wait is not killed.
    auto* process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted(3000)) {
        run.error = process->errorString();
        delete process;
        return run;
    }
    run.started = true;
    if (process->state() != QProcess::NotRunning) {
        QEventLoop loop;
        connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (process->state() == QProcess::NotRunning) {
        run.finished = true;
        run.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
        process->deleteLater();
    } else {
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
    }
    return run;
}

bool QtShell::startProgram(const QString& commandLine, QString* error)
{
    QStringList args = QProcess::splitCommand(commandLine);
    // A program picked with Browse may have blanks in its path, and the mail options cannot
    // quote it (game files keep no double quotes): a line that names a file is that file.
    if (QFileInfo(commandLine).isFile())
        args = QStringList{commandLine};
    if (args.isEmpty()) {
        if (error)
            *error = tr("No program is named.");
        return false;
    }
    const QString program = args.takeFirst();
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    if (process.startDetached())
        return true;
    if (error)
        *error = tr("The program \"%1\" could not be started.").arg(program);
    return false;
}

void QtShell::showHelpContents(const QString& helpFile)
{
    if (!m_help) {
        m_help = new HelpViewer(helpFile, uiLanguage(), m_window);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
        // Beside the main window, or over its move list: the board stays in sight.
        placeOnScreen(m_help, [this](QSize frame, const QRect& available) {
            if (!m_window || !m_window->isVisible() || !m_places.board)
                return centredOn(frame, available, available);
            return besideOrOver(frame, m_window->frameGeometry(), m_places.board(), available);
        });
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void QtShell::showAbout()
{
    AboutDialog about(m_window);
    about.exec();
}

void QtShell::notify(const QString& summary, const QString& body)
{
    // A user at any window of ours sees the news there.
    if (QApplication::activeWindow())
        return;
    showDesktopNotification(summary, body);
}

std::optional<TimeControl> QtShell::timeControlDialog(const TimeControl& initial)
{
    return runTimeControlDialog(m_window, initial);
}

QDateTime QtShell::now()
{
    return QDateTime::currentDateTime();
}

} // namespace zugpost
