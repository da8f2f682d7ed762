#pragma once

#include "core/shell.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>

class QTimer;
class QWidget;

namespace zugpost {

class HelpViewer;

// The shell on the desktop: Qt message boxes and dialogs, the drag timer, clipboard, processes.
class QtShell : public QObject, public Shell {
    Q_OBJECT
public:
    // `delivery` sends the mail and gives the keyring; it outlives the shell.
    explicit QtShell(Delivery& delivery, QObject* parent = nullptr);
    ~QtShell() override;

    // The window that owns the dialogs, and how it draws the procedures' screen state before a
    // dialog opens over it.
    void setWindow(QWidget* window, std::function<void()> repaint);
    // Where the board and its cells stand on the screen, for the windows that open beside them.
    struct BoardPlaces {
        std::function<QRect()> board;
        std::function<QRect(int cell)> cell;
    };
    void setBoardPlaces(BoardPlaces places);
    QTimer* dragTimer() const { return m_dragTimer; }

    MsgAnswer messageBox(const QString& text, MsgIcon icon, MsgButtons buttons,
                         const QString& detail = QString(),
                         const QString& extraButton = QString()) override;
    std::optional<QString> openFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> chooseGame(const QList<GameSummary>& games) override;
    std::optional<int> chooseItem(const QString& question, const QStringList& items) override;
    std::optional<QString> askTitle(const QString& proposed) override;
    PieceKind askPromotion(Side side, int square) override;
    NoteAnswer askNote(const QString& offered) override;
    std::optional<MailSetupValues> mailSetupDialog(const MailSetupValues& initial) override;
    std::optional<MailOptionsValues> mailOptionsDialog(const MailOptionsRequest& request) override;
    Delivery& delivery() override;
    std::optional<QString> password(ServerKind kind, const QString& login,
                                    const QString& server) override;
    void forgetPassword(ServerKind kind, const QString& login, const QString& server) override;
    void runInBackground(const std::function<void()>& work, const QString& text,
                         CancelFlag& cancel) override;
    void startDragTimer() override;
    void stopDragTimer() override;
    bool setClipboardText(const QString& text) override;
    QString clipboardText() override;
    ProgramRun runProgram(const QString& program, const QStringList& arguments,
                          int waitMs) override;
    bool startProgram(const QString& commandLine, QString* error) override;
    void showHelpContents(const QString& helpFile) override;
    void showAbout() override;
    void notify(const QString& summary, const QString& body) override;
    std::optional<TimeControl> timeControlDialog(const TimeControl& initial) override;
    QDateTime now() override;

private:
    std::optional<QString> fileDialog(const FileDialogRequest& request, bool save);
    void repaint();

    Delivery& m_delivery;
    QWidget* m_window = nullptr;
    std::function<void()> m_repaint;
    BoardPlaces m_places;
    QTimer* m_dragTimer;
    QString m_lastDirectory;
    QPointer<HelpViewer> m_help;
    std::unique_ptr<Keyring> m_keyring;
};

} // namespace zugpost
