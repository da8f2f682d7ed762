#pragma once

#include "app/auto_check.h"
#include "app/qt_shell.h"
#include "app/widgets/board_widgets.h"
#include "core/context.h"
#include "program/commands.h"

#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace zugpost {

class FileLabel;

// The main window `Board`: draws the screen state and turns mouse, keyboard and menu events
// into calls of the procedures. It judges nothing itself.
class MainWindow : public QMainWindow, private SquareInput {
    Q_OBJECT
public:
    // `delivery` sends the mail (see QtShell); it outlives the window.
    explicit MainWindow(Delivery& delivery, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: settings, load handling (New), the game of `file` when one is named (a game
    // file or a saved mail, opened as Open opens it), caption, shown centred.
    void start(const QString& file = QString());

    Game& game() { return m_game; }
    Interaction& interaction() { return m_interaction; }
    Screen& screen() { return m_screen; }
    QtShell& shell() { return m_shell; }
    Context& context() { return m_cx; }

    // Draws the screen state into the controls.
    void sync();

    SquareImage* square(int k) const { return m_squares[k]; }
    QAction* action(Command command) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolBar(QWidget* client);
    void buildBoard(QWidget* client);
    void buildStatusBar();
    void buildMoveField(QWidget* panel);
    void typedMove();
    void command(Command command);
    void squarePressed(int k, const QPoint& globalPos) override;
    void squareDragged(const QPoint& globalPos) override;
    void squareReleased(int k, const QPoint& globalPos) override;
    void placeDragPicture(const QPoint& globalPos);
    // Puts the square images where the screen state has them, shown or hidden.
    void placeSquares();
    void announceLastMove();
    // The square image under the pointer, -1 for none (kHand never counts).
    int squareAt(const QPoint& globalPos) const;
    int px(int twips) const;
    // Nothing is under way that a check by itself would interrupt.
    bool quiet() const;

    int m_dpi = 96;
    int m_squarePixels = 0;
    Game m_game;
    Interaction m_interaction;
    Screen m_screen;
    QtShell m_shell;
    Context m_cx{m_game, m_interaction, m_screen, m_shell};
    AutoCheck m_autoCheck{m_cx, [this] { return quiet(); }, [this] { sync(); }};
    int m_commandsRunning = 0;

    QWidget* m_client = nullptr;
    std::array<SquareImage*, kCellCount> m_squares{};
    std::array<QLabel*, 8> m_rankLabels{};
    FileLabel* m_fileLetters = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_move = nullptr;
    QListWidget* m_moveList = nullptr;
    QStringList m_shownMoveList; // the lines m_moveList holds
    QLabel* m_dragPicture = nullptr;
    QLabel* m_position = nullptr;
    QLabel* m_chess = nullptr;
    QLabel* m_turn = nullptr;
    QAction* m_save = nullptr;
    QList<QPair<Command, QAction*>> m_actions;
    bool m_busyShown = false;
};

} // namespace zugpost
