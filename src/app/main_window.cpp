#include "app/main_window.h"

#include "app/widgets/board_theme.h"
#include "app/widgets/board_view.h"
#include "app/widgets/board_widgets.h"
#include "app/widgets/centring.h"
#include "app/widgets/pictures.h"
#include "app/widgets/status_line.h"
#include "app/widgets/window_layout.h"
#include "files/file_commands.h"
#include "files/game_file.h"
#include "notation/board_keys.h"
#include "notation/drop.h"
#include "notation/endings.h"
#include "notation/move_list.h"
#include "notation/pickup.h"
#include "notation/status.h"
#include "notation/typed_entry.h"
#include "program/lifecycle.h"
#include "settings/mail_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <xcb/xcb.h>

namespace zugpost {

namespace {

QLabel* navyLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(palette);
    return label;
}

// Whether a key types a character and so reaches the key handlers: printable text, Backspace,
// Enter and Ctrl combinations do; X11 also gives Tab, Escape and Delete a text of their own.
bool typesCharacter(const QKeyEvent* key)
{
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    if (text.at(0).isPrint())
        return true;
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return false;
    default:
        return key->modifiers() & Qt::ControlModifier;
    }
}

// Sends what Qt has queued for the X server, the map request of a window just shown among it,
// which Qt would send only when its event loop first waits.
void sendMapRequest()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && QGuiApplication::platformName() == QLatin1String("xcb") && x11->connection())
        xcb_flush(x11->connection());
}

} // namespace

MainWindow::MainWindow(Delivery& delivery, QWidget* parent) : QMainWindow(parent), m_shell(delivery)
{
    setObjectName(QStringLiteral("Board"));
    // Asked once: the twips of the layout stay the same pixels while the window lives.
    m_dpi = logicalDpiY();
    m_shell.setWindow(this, [this] { sync(); });
    connect(m_shell.dragTimer(), &QTimer::timeout, this, [this] {
        putHeldPieceBack(m_cx);
        sync();
    });

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    // The default size is the least: everything stands where it always did.
    m_client->setMinimumSize(defaultClientSize(m_dpi));
    m_client->installEventFilter(this);
    setCentralWidget(m_client);

    buildMenus();
    buildBoard(m_client);
    buildToolBar(m_client);
    buildStatusBar();
    m_shell.setBoardPlaces(
        {[this] { return QRect(m_board->mapToGlobal(QPoint(0, 0)), m_board->size()); },
         [this](int cell) {
             const QRect local = m_board->geometryNow().cellRect(cell);
             return QRect(m_board->mapToGlobal(local.topLeft()), local.size());
         }});
    resize(minimumSizeHint());
}

MainWindow::~MainWindow()
{
    if (m_busyShown)
        QApplication::restoreOverrideCursor();
}

int MainWindow::px(int twips) const
{
    return twipsToPixels(twips, m_dpi);
}

void MainWindow::buildMenus()
{
    struct Entry {
        const char* menu;
        const char* name;
        const char* caption;
        Command command;
        QList<QKeySequence> shortcuts;
    };
    const Entry entries[] = {
        {"menu_f",
         "menu_fn",
         QT_TR_NOOP("&New"),
         Command::New,
         {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        // Ctrl+O is Mail Options.
        {"menu_f", "menu_fo", QT_TR_NOOP("&Open"), Command::Open, {}},
        {"menu_f",
         "menu_fs",
         QT_TR_NOOP("&Save"),
         Command::Save,
         {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"menu_f",
         "menu_fa",
         QT_TR_NOOP("Save &as"),
         Command::SaveAs,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {"menu_f",
         "menu_fg",
         QT_TR_NOOP("&Games..."),
         Command::Games,
         {QKeySequence(Qt::CTRL | Qt::Key_G)}},
        {"menu_f", "menu_fi", QT_TR_NOOP("&Import PGN..."), Command::ImportPgn, {}},
        {"menu_f", "menu_fp", QT_TR_NOOP("Export &PGN..."), Command::ExportPgn, {}},
        {"menu_f", "menu_fdash1", "-", Command::Exit, {}},
        {"menu_f", "menu_fm", QT_TR_NOOP("&Mail Setup"), Command::MailSetup, {}},
        {"menu_f", "menu_fe", QT_TR_NOOP("Mail S&end"), Command::MailSend, {}},
        {"menu_f",
         "menu_fc",
         QT_TR_NOOP("&Check Mail"),
         Command::CheckMail,
         {QKeySequence(Qt::Key_F5)}},
        {"menu_f", "menu_fdash2", "-", Command::Exit, {}},
        {"menu_f",
         "menu_fx",
         QT_TR_NOOP("E&xit"),
         Command::Exit,
         {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        // Ctrl+Z as well, the undo key of every other program.
        {"menu_e",
         "menu_et",
         QT_TR_NOOP("&Take back"),
         Command::TakeBack,
         {QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"menu_e",
         "menu_ep",
         QT_TR_NOOP("&Paste Game"),
         Command::PasteGame,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}},
        {"menu_e", "menu_ec", QT_TR_NOOP("&Copy PGN"), Command::CopyPgn, {}},
        {"menu_e",
         "menu_eo",
         QT_TR_NOOP("Mail &Options"),
         Command::MailOptions,
         {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {"menu_g", "menu_gr", QT_TR_NOOP("&Resign..."), Command::Resign, {}},
        {"menu_g", "menu_go", QT_TR_NOOP("Offer &Draw"), Command::OfferDraw, {}},
        {"menu_g", "menu_ga", QT_TR_NOOP("&Accept Draw"), Command::AcceptDraw, {}},
        {"menu_g", "menu_gd", QT_TR_NOOP("D&ecline Draw"), Command::DeclineDraw, {}},
        {"menu_g", "menu_gc", QT_TR_NOOP("&Claim Draw"), Command::ClaimDraw, {}},
        {"menu_g", "menu_gw", QT_TR_NOOP("Claim &Win on Time"), Command::ClaimWinOnTime, {}},
        {"menu_g", "menu_gdash1", "-", Command::Exit, {}},
        {"menu_g", "menu_gt", QT_TR_NOOP("&Time Control..."), Command::TimeControl, {}},
        {"menu_v", "menu_vd", QT_TR_NOOP("Move &Dates"), Command::MoveDates, {}},
        {"menu_h",
         "menu_hc",
         QT_TR_NOOP("&Contents"),
         Command::HelpContents,
         {QKeySequence(Qt::Key_F1)}},
        {"menu_h", "menu_hdash1", "-", Command::Exit, {}},
        {"menu_h", "menu_ha", QT_TR_NOOP("&About"), Command::About, {}},
    };
    QHash<QByteArray, QMenu*> menus;
    for (const auto& [name, caption] : {std::pair{"menu_f", QT_TR_NOOP("&File")},
                                        {"menu_e", QT_TR_NOOP("&Edit")},
                                        {"menu_g", QT_TR_NOOP("&Game")},
                                        {"menu_v", QT_TR_NOOP("&View")},
                                        {"menu_h", QT_TR_NOOP("&Help")}}) {
        QMenu* menu = menuBar()->addMenu(tr(caption));
        menu->setObjectName(QString::fromLatin1(name));
        menus.insert(name, menu);
    }
    // The Game menu says why a command can or cannot be given now.
    menus.value("menu_g")->setToolTipsVisible(true);
    QMenu* view = menus.value("menu_v");

    for (const Entry& e : entries) {
        QMenu* menu = menus.value(e.menu);
        if (qstrcmp(e.caption, "-") == 0) {
            menu->addSeparator()->setObjectName(QString::fromLatin1(e.name));
            continue;
        }
        QAction* action = menu->addAction(tr(e.caption));
        action->setObjectName(QString::fromLatin1(e.name));
        action->setShortcuts(e.shortcuts);
        const Command command = e.command;
        connect(action, &QAction::triggered, this, [this, command] { this->command(command); });
        m_actions.append({command, action});
        if (command == Command::Save)
            m_save = action;
        if (command == Command::MoveDates)
            action->setCheckable(true);
    }
    buildViewMenu(view);
}

// How the board looks: its coordinates, its colours. Each choice is stored at once.
void MainWindow::buildViewMenu(QMenu* view)
{
    m_coordinates = view->addAction(tr("&Coordinates"));
    m_coordinates->setObjectName(QStringLiteral("menu_vc"));
    m_coordinates->setCheckable(true);
    m_coordinates->setChecked(true);
    connect(m_coordinates, &QAction::toggled, this, [this](bool shown) {
        m_board->setCoordinatesShown(shown);
        storeWindowValues();
    });

    QMenu* colours = view->addMenu(tr("&Board"));
    colours->setObjectName(QStringLiteral("menu_vb"));
    auto* group = new QActionGroup(this);
    for (BoardTheme theme : {BoardTheme::Wood, BoardTheme::GreenAndCream, BoardTheme::BlueGrey,
                             BoardTheme::HighContrast}) {
        QAction* action = colours->addAction(boardThemeCaption(theme));
        action->setObjectName(QStringLiteral("menu_vb%1").arg(storedNumber(theme)));
        action->setCheckable(true);
        action->setChecked(theme == BoardTheme::Wood);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, theme] {
            m_board->setTheme(theme);
            storeWindowValues();
        });
        m_themes.append({theme, action});
    }
}

QAction* MainWindow::themeAction(BoardTheme theme) const
{
    for (const auto& entry : m_themes)
        if (entry.first == theme)
            return entry.second;
    return nullptr;
}

void MainWindow::buildToolBar(QWidget* client)
{
    auto* panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("pnlToolBar"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    m_toolBar = panel;

    struct Button {
        const char* name;
        const char* picture;
        const char* spoken; // the accessible name of a button that shows only a picture
        const char* tip;
        Command command;
    };
    const Button buttons[] = {
        {"cmdOpen", "open", QT_TR_NOOP("Open"), QT_TR_NOOP("Open a game"), Command::Open},
        {"cmdMail", "mail", QT_TR_NOOP("Mail Send"), QT_TR_NOOP("Send the game by mail"),
         Command::MailSend},
        {"cmdMailOptions", "mailoptions", QT_TR_NOOP("Mail Options"),
         QT_TR_NOOP("Mail options for this game"), Command::MailOptions},
        {"cmdCheck", "check", QT_TR_NOOP("Check Mark"),
         QT_TR_NOOP("Mark or unmark check on the last move"), Command::CheckMark},
        {"cmdExit", "exit", QT_TR_NOOP("Exit"), QT_TR_NOOP("Exit Zugpost"), Command::Exit},
        {"cmdCheckMail", "checkmail", QT_TR_NOOP("Check Mail"),
         QT_TR_NOOP("Check for moves that arrived by mail (F5)"), Command::CheckMail},
    };
    for (const Button& b : buttons) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setIconSize(QSize(px(480), px(480)));
        button->setIcon(pictureIcon(QString::fromLatin1(b.picture)));
        button->setToolTip(tr(b.tip));
        button->setAccessibleName(tr(b.spoken));
        button->setAccessibleDescription(button->toolTip());
        button->setAutoRaise(true);
        const Command command = b.command;
        connect(button, &QToolButton::clicked, this, [this, command] { this->command(command); });
        m_toolButtons.append(button);
    }
    buildMoveField(panel);
}

// Moves can be typed as well as dragged: "Nf3", "O-O", "e2e4" and Return.
void MainWindow::buildMoveField(QWidget* panel)
{
    m_moveLabel = new QLabel(tr("&Move:"), panel);
    m_moveLabel->setObjectName(QStringLiteral("lblMove"));
    m_moveLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_move = new QLineEdit(panel);
    m_move->setObjectName(QStringLiteral("txtMove"));
    m_move->setPlaceholderText(tr("e.g. Nf3 (Ctrl+M)"));
    m_move->setToolTip(tr("Type a move (Nf3, exd5, O-O, e8=Q or e2e4) and press Return"));
    m_moveLabel->setBuddy(m_move);
    m_move->installEventFilter(this);
    connect(m_move, &QLineEdit::returnPressed, this, &MainWindow::typedMove);
    auto* focus = new QAction(this);
    focus->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(focus, &QAction::triggered, this, [this] {
        m_move->setFocus(Qt::ShortcutFocusReason);
        m_move->selectAll();
    });
    addAction(focus);
}

void MainWindow::typedMove()
{
    // A refused text stays, selected, to be corrected or typed over.
    if (enterTypedMove(m_cx, m_move->text()))
        m_move->clear();
    else
        m_move->selectAll();
    sync();
}

void MainWindow::buildBoard(QWidget* client)
{
    m_board = new BoardView(m_screen, client);
    connect(m_board, &BoardView::pressed, this, [this](int cell) {
        if (m_interaction.replay.running)
            return;
        pickUp(m_cx, cell);
        sync();
    });
    connect(m_board, &BoardView::released, this, [this](int pressed, const QPoint& globalPos) {
        if (m_interaction.replay.running)
            return;
        mouseRelease(m_cx, pressed, squareAt(globalPos));
        sync();
    });
    connect(m_board, &BoardView::cursorStep, this, [this](CursorStep step) {
        moveCursor(m_cx, step);
        sync();
    });
    connect(m_board, &BoardView::selectKey, this, [this] {
        pressAtCursor(m_cx);
        sync();
    });
    connect(m_board, &BoardView::escapeKey, this, [this] {
        if (m_interaction.hand.holding && !m_interaction.replay.running)
            putHeldPieceBack(m_cx);
        sync();
    });

    m_turn = new QToolButton(client);
    m_turn->setObjectName(QStringLiteral("cmdTurnBoard"));
    m_turn->setIcon(pictureIcon(QStringLiteral("switch")));
    m_turn->setToolTip(tr("Turn the board"));
    m_turn->setAccessibleName(m_turn->toolTip());
    connect(m_turn, &QToolButton::clicked, this, [this] { command(Command::Switch); });

    m_titleLabel = navyLabel(tr("Title:"), client);
    m_title = new QLineEdit(client);
    m_title->setObjectName(QStringLiteral("txtTitle"));
    m_title->setAccessibleName(tr("Title"));
    m_title->installEventFilter(this);
    connect(m_title, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_game.record.title = text;
        showCaption();
    });

    m_moveListLabel = navyLabel(tr("Move List:"), client);
    m_moveList = new QListWidget(client);
    m_moveList->setObjectName(QStringLiteral("lstMoves"));
    m_moveList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every line has the font's height: no need to measure hundreds of them on a refill.
    m_moveList->setUniformItemSizes(true);
    m_moveList->setAccessibleName(tr("Move List"));
    m_moveList->installEventFilter(this);
    m_moveList->setItemDelegate(new TabStopDelegate(m_moveList->font(), this));

    // Tab goes from the title to the board and on to the move list.
    setTabOrder(m_title, m_board);
    setTabOrder(m_board, m_moveList);
}

// Whose move it is and what happened last, below the board, and under it what waits for the
// user (a draw offer, the time); the window grows by its height.
void MainWindow::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("status"));
    bar->setSizeGripEnabled(false);
    // Two lines: the status line, and under it what waits for the user (a draw offer, the
    // time), each of the height one line of the font needs, at the least the usual one.
    const int line = qMax(px(kStatusBarHeightTwips), bar->fontMetrics().height() + 4);
    bar->setFixedHeight(2 * line);
    auto* lines = new QWidget(bar);
    auto* column = new QVBoxLayout(lines);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_status = new StatusLine(lines);
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->position()->setContentsMargins(px(45), 0, 0, 0);
    m_status->turn()->setContentsMargins(0, 0, px(90), 0);
    m_status->chess()->setContentsMargins(px(90), 0, px(90), 0);
    QPalette red = m_status->chess()->palette();
    red.setColor(QPalette::WindowText, QColor(160, 0, 0));
    m_status->chess()->setPalette(red);
    m_notice = new ElidedLabel(lines);
    m_notice->setObjectName(QStringLiteral("lblNotice"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setContentsMargins(px(45), 0, px(90), 0);
    column->addWidget(m_status);
    column->addWidget(m_notice);
    bar->addWidget(lines, 1);
}

void MainWindow::layOut()
{
    const ClientLayout l = layoutClient(m_client->size(), m_dpi);
    m_toolBar->setGeometry(l.toolBar);
    int left = 0;
    for (QToolButton* button : m_toolButtons) {
        // Check Mail apart from the others, which stand where they always stood.
        if (button->objectName() == QLatin1String("cmdCheckMail"))
            left += l.toolButtonGap;
        button->setGeometry(QRect(QPoint(left, 0), l.toolButton));
        left += l.toolButton.width();
    }
    m_moveLabel->setGeometry(l.moveLabel);
    m_move->setGeometry(l.moveField);
    m_titleLabel->move(l.titleLabel.topLeft());
    m_title->setGeometry(l.title);
    m_moveListLabel->move(l.moveListLabel.topLeft());
    m_moveList->setGeometry(l.moveList);
    m_board->setGeometry(l.board);
    m_turn->setGeometry(l.turnButton);
    m_turn->setIconSize(l.turnButton.size() - QSize(4, 4));
}

QAction* MainWindow::action(Command command) const
{
    for (const auto& entry : m_actions)
        if (entry.first == command)
            return entry.second;
    return nullptr;
}

WindowValues MainWindow::windowValues() const
{
    WindowValues values;
    const QSize size = isMaximized() || isFullScreen() ? normalGeometry().size() : this->size();
    values.width = size.width();
    values.height = size.height();
    values.boardTheme = m_board->theme();
    values.coordinates = m_board->coordinatesShown();
    return values;
}

void MainWindow::storeWindowValues()
{
    const WindowValues values = windowValues();
    if (values == m_storedWindow)
        return;
    writeWindowSettings(m_shell, values);
    m_storedWindow = values;
}

void MainWindow::start(const QString& file)
{
    m_storedWindow = startUp(m_cx);
    windowLoaded(m_cx);
    // Opened before the window shows, so that it is drawn once, with the game.
    if (!file.isEmpty())
        loadGame(m_cx, QFileInfo(file).absoluteFilePath());
    m_board->setTheme(m_storedWindow.boardTheme);
    m_board->setCoordinatesShown(m_storedWindow.coordinates);
    {
        // What the file holds needs no storing, least of all with the size before the resize.
        const QSignalBlocker quiet(m_coordinates);
        m_coordinates->setChecked(m_storedWindow.coordinates);
    }
    if (QAction* theme = themeAction(m_storedWindow.boardTheme))
        theme->setChecked(true);
    // Built at its final size: nothing is laid out twice. A size the settings keep never makes
    // the window smaller than its least.
    resize(QSize(m_storedWindow.width, m_storedWindow.height).expandedTo(minimumSizeHint()));
    showCaption(); // the frame has it from the start
    centreOnScreen(this);
    show();
    // The board, texts and move list are put in once the window has asked to be mapped:
    // nothing is painted before the window system exposes it, so the first frame shows them
    // all the same, and the map does not wait for their text layout.
    sendMapRequest();
    // The bold face, loaded from the font system, is first needed there too.
    QFont bold = m_status->turn()->font();
    bold.setBold(true);
    m_status->setEmphasisFont(bold);
    sync();
    m_title->setFocus(); // typing a title must not reach the buttons
    m_autoCheck.follow(m_game.mailSetup.incoming, /*startUp=*/true);
    // The games folder is read once the first frame is up, which it must not delay.
    QTimer::singleShot(0, this, [this] {
        remindOfDeadlines(m_cx);
        sync();
    });
}

bool MainWindow::quiet() const
{
    return m_commandsRunning == 0 && isVisible() && !QApplication::activeModalWidget() &&
           !QApplication::activePopupWidget() && !m_interaction.hand.holding &&
           m_screen.dragImage < 0 && !m_interaction.replay.running;
}

void MainWindow::command(Command command)
{
    if (command == Command::Exit) {
        close();
        return;
    }
    if (command == Command::CheckMail) {
        m_autoCheck.abandon();
        m_autoCheck.resume();
    }
    ++m_commandsRunning;
    runCommand(m_cx, command);
    --m_commandsRunning;
    m_autoCheck.follow(m_game.mailSetup.incoming);
    sync();
}

int MainWindow::squareAt(const QPoint& globalPos) const
{
    // A window standing over the board, ours or another program's, hides the squares under it.
    if (QApplication::topLevelAt(globalPos) != this ||
        m_client->childAt(m_client->mapFromGlobal(globalPos)) != m_board)
        return -1;
    return m_board->geometryNow().cellAt(m_board->mapFromGlobal(globalPos));
}

void MainWindow::showCaption()
{
    const QString caption = windowCaption(m_screen.caption, m_game.record.title);
    if (windowTitle() != caption)
        setWindowTitle(caption);
}

void MainWindow::sync()
{
    m_board->refresh(m_game.record.sidePlayed);
    const GameStatus status = gameStatus(m_game, m_interaction.hand, m_shell.now());
    m_status->setTexts(m_screen.statusMessage.isEmpty() ? status.position : m_screen.statusMessage,
                       status.chess, status.turn);
    m_notice->setText(status.notice);
    m_notice->setToolTip(m_notice->textFits() ? QString() : status.notice);
    syncGameMenu();
    if (m_title->text() != m_game.record.title)
        m_title->setText(m_game.record.title);

    // Only a change scrolls: a user reading earlier moves keeps the place over other redraws.
    // The lines that did not change stay, so a move costs the same in a game of any length.
    // Switching to or from the dated list draws it whole.
    if (m_screen.showMoveDates != m_datesShown) {
        m_datesShown = m_screen.showMoveDates;
        m_moveList->clear();
        m_screen.moveListChangedFrom = 0;
    }
    const QStringList& lines = m_datesShown ? m_screen.datedMoveList : m_screen.moveList;
    const int shown = m_moveList->count();
    if (m_screen.moveListChangedFrom < lines.size() || shown != lines.size()) {
        for (int i = shown - 1; i >= lines.size(); --i)
            delete m_moveList->takeItem(i);
        for (int i = qMax(m_screen.moveListChangedFrom, 0); i < qMin(shown, int(lines.size())); ++i)
            m_moveList->item(i)->setText(lines[i]);
        if (shown < lines.size())
            m_moveList->addItems(lines.mid(shown));
        m_screen.moveListChangedFrom = int(lines.size());
        if (m_screen.moveListTop >= 0 && m_screen.moveListTop < m_moveList->count())
            m_moveList->scrollToItem(m_moveList->item(m_screen.moveListTop),
                                     QAbstractItemView::PositionAtTop);
        announceLastMove();
    }

    showCaption();
    m_save->setEnabled(saveOffered(m_game, m_screen));

    if (m_screen.busy != m_busyShown) {
        m_busyShown = m_screen.busy;
        if (m_busyShown)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    }
}

void MainWindow::syncGameMenu()
{
    const GameMenuState menu = gameMenuState(m_game, m_shell.now());
    for (const auto& [command, state] : {std::pair{Command::Resign, &menu.resign},
                                         {Command::OfferDraw, &menu.offerDraw},
                                         {Command::AcceptDraw, &menu.acceptDraw},
                                         {Command::DeclineDraw, &menu.declineDraw},
                                         {Command::ClaimDraw, &menu.claimDraw},
                                         {Command::ClaimWinOnTime, &menu.claimWinOnTime},
                                         {Command::TimeControl, &menu.timeControl}}) {
        QAction* entry = action(command);
        entry->setEnabled(state->enabled);
        entry->setToolTip(state->why);
        entry->setStatusTip(state->why);
    }
    action(Command::MoveDates)->setChecked(m_screen.showMoveDates);
}

void MainWindow::announceLastMove()
{
    // The list's description changes with its last line ("1. e4, e5"), which raises an
    // accessibility event: a screen reader tells a move made, taken back or replayed.
    static const QRegularExpression leadingZeros(QStringLiteral("^0+(?=\\d)"));
    QString last = m_screen.moveList.isEmpty() ? QString() : m_screen.moveList.last();
    last.replace(QStringLiteral(", \t"), QStringLiteral(", ")).remove(leadingZeros);
    if (last.endsWith(QStringLiteral(", ")))
        last.chop(2);
    m_moveList->setAccessibleDescription(last.isEmpty() ? QString() : tr("Last move %1").arg(last));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_interaction.replay.running || !mayCloseWindow(m_cx)) {
        sync();
        event->ignore();
        return;
    }
    m_shell.stopDragTimer();
    storeWindowValues();
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // The icon's pixels reach the X server after the first frame, which does not show them.
    if (!m_framed) {
        m_framed = true;
        QTimer::singleShot(0, this, &useProgramIcon);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        layOut();
    // Ctrl+Z takes back a move, unless the title has typing of its own to undo; a typed move is
    // retyped sooner than undone.
    if (event->type() == QEvent::ShortcutOverride && (watched == m_title || watched == m_move) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) &&
        (watched == m_move || !m_title->isUndoAvailable()))
        return true; // left to the shortcut
    if (event->type() == QEvent::KeyPress && (watched == m_title || watched == m_moveList)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (typesCharacter(key)) {
            const QChar typed = key->text().at(0);
            const QChar passed =
                watched == m_title ? titleKeyFilter(m_cx, typed) : moveListKeyFilter(m_cx, typed);
            if (passed.isNull())
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zugpost
