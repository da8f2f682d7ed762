#pragma once

#include "app/auto_check.h"
#include "app/qt_shell.h"
#include "core/context.h"
#include "core/window_values.h"
#include "program/commands.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace zugpost {

class BoardView;
class ElidedLabel;
class StatusLine;

// The main window `Board`: draws the screen state and turns mouse, keyboard and menu events
// into calls of the procedures. It judges nothing itself.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `delivery` sends the mail (see QtShell); it outlives the window.
    explicit MainWindow(Delivery& delivery, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: settings, load handling (New), the game of `file` when one is named (a game
    // file or a saved mail, opened as Open opens it), caption, shown centred at the size the
    // settings file keeps.
    void start(const QString& file = QString());

    Game& game() { return m_game; }
    Interaction& interaction() { return m_interaction; }
    Screen& screen() { return m_screen; }
    QtShell& shell() { return m_shell; }
    Context& context() { return m_cx; }

    // Draws the screen state into the controls.
    void sync();

    BoardView* board() const { return m_board; }
    QAction* action(Command command) const;
    // The View menu's entries: Coordinates, and the board's colours.
    QAction* coordinatesAction() const { return m_coordinates; }
    QAction* themeAction(BoardTheme theme) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildViewMenu(QMenu* view);
    void buildToolBar(QWidget* client);
    void buildBoard(QWidget* client);
    void buildStatusBar();
    void buildMoveField(QWidget* panel);
    // Puts the controls where the client area's size has them.
    void layOut();
    void typedMove();
    void command(Command command);
    void announceLastMove();
    void showCaption();
    // The Game menu's entries as the game allows them, each saying why.
    void syncGameMenu();
    // The cell under the pointer in this window, -1 for none (a window over the board hides it).
    int squareAt(const QPoint& globalPos) const;
    // The window's look as it stands, and storing it when it changed.
    WindowValues windowValues() const;
    void storeWindowValues();
    int px(int twips) const;
    // Nothing is under way that a check by itself would interrupt.
    bool quiet() const;

    int m_dpi = 96;
    Game m_game;
    Interaction m_interaction;
    Screen m_screen;
    QtShell m_shell;
    Context m_cx{m_game, m_interaction, m_screen, m_shell};
    AutoCheck m_autoCheck{m_cx, [this] { return quiet(); }, [this] { sync(); }};
    int m_commandsRunning = 0;

    QWidget* m_client = nullptr;
    QWidget* m_toolBar = nullptr;
    QList<QToolButton*> m_toolButtons;
    QLabel* m_moveLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_moveListLabel = nullptr;
    BoardView* m_board = nullptr;
    QToolButton* m_turn = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_move = nullptr;
    QListWidget* m_moveList = nullptr;
    StatusLine* m_status = nullptr;
    ElidedLabel* m_notice = nullptr; // under the status line: an offer, the time
    QAction* m_save = nullptr;
    QAction* m_coordinates = nullptr;
    QList<QPair<BoardTheme, QAction*>> m_themes;
    QList<QPair<Command, QAction*>> m_actions;
    WindowValues m_storedWindow; // as the settings file holds it
    bool m_busyShown = false;
    bool m_framed = false;     // the first frame is drawn
    bool m_datesShown = false; // m_moveList holds the dated list
};

} // namespace zugpost
