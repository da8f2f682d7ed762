#include "app/main_window.h"

#include "app/widgets/board_widgets.h"
#include "app/widgets/centring.h"
#include "app/widgets/pictures.h"
#include "files/file_commands.h"
#include "files/game_file.h"
#include "notation/drop.h"
#include "notation/move_list.h"
#include "notation/pickup.h"
#include "notation/status.h"
#include "notation/typed_entry.h"
#include "program/lifecycle.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <xcb/xcb.h>

namespace zugpost {

using namespace geometry;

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

MainWindow::MainWindow(Delivery& delivery, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      m_shell(delivery)
{
    setObjectName(QStringLiteral("Board"));
    // Each asks the screen: once is enough, the window keeps its size.
    m_dpi = logicalDpiY();
    m_squarePixels = px(kSquareSize);
    m_shell.setWindow(this, [this] { sync(); });
    connect(m_shell.dragTimer(), &QTimer::timeout, this, [this] {
        putHeldPieceBack(m_cx);
        sync();
    });

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(px(kClientWidth), px(kClientHeight));
    setCentralWidget(m_client);

    buildMenus();
    buildBoard(m_client);
    buildToolBar(m_client);
    buildStatusBar();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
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
        {"menu_f", "menu_fn", "&New", Command::New, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        // Ctrl+O is Mail Options.
        {"menu_f", "menu_fo", "&Open", Command::Open, {}},
        {"menu_f", "menu_fs", "&Save", Command::Save, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"menu_f",
         "menu_fa",
         "Save &as",
         Command::SaveAs,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {"menu_f", "menu_fg", "&Games...", Command::Games, {QKeySequence(Qt::CTRL | Qt::Key_G)}},
        {"menu_f", "menu_fi", "&Import PGN...", Command::ImportPgn, {}},
        {"menu_f", "menu_fp", "Export &PGN...", Command::ExportPgn, {}},
        {"menu_f", "menu_fdash1", "-", Command::Exit, {}},
        {"menu_f", "menu_fm", "&Mail Setup", Command::MailSetup, {}},
        {"menu_f", "menu_fe", "Mail S&end", Command::MailSend, {}},
        {"menu_f", "menu_fc", "&Check Mail", Command::CheckMail, {QKeySequence(Qt::Key_F5)}},
        {"menu_f", "menu_fdash2", "-", Command::Exit, {}},
        {"menu_f", "menu_fx", "E&xit", Command::Exit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        // Ctrl+Z as well, the undo key of every other program.
        {"menu_e",
         "menu_et",
         "&Take back",
         Command::TakeBack,
         {QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"menu_e",
         "menu_ep",
         "&Paste Game",
         Command::PasteGame,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}},
        {"menu_e", "menu_ec", "&Copy PGN", Command::CopyPgn, {}},
        {"menu_e",
         "menu_eo",
         "Mail &Options",
         Command::MailOptions,
         {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {"menu_h", "menu_hc", "&Contents", Command::HelpContents, {QKeySequence(Qt::Key_F1)}},
        {"menu_h", "menu_hdash1", "-", Command::Exit, {}},
        {"menu_h", "menu_ha", "&About", Command::About, {}},
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("menu_f"));
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("menu_e"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("menu_h"));

    for (const Entry& e : entries) {
        QMenu* menu = qstrcmp(e.menu, "menu_f") == 0   ? file
                      : qstrcmp(e.menu, "menu_e") == 0 ? edit
                                                       : help;
        if (qstrcmp(e.caption, "-") == 0) {
            menu->addSeparator()->setObjectName(QString::fromLatin1(e.name));
            continue;
        }
        QAction* action = menu->addAction(QString::fromLatin1(e.caption));
        action->setObjectName(QString::fromLatin1(e.name));
        action->setShortcuts(e.shortcuts);
        const Command command = e.command;
        connect(action, &QAction::triggered, this, [this, command] { this->command(command); });
        m_actions.append({command, action});
        if (command == Command::Save)
            m_save = action;
    }
}

void MainWindow::buildToolBar(QWidget* client)
{
    auto* panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("pnlToolBar"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, px(kClientWidth), px(kToolbarHeight));
    panel->setAutoFillBackground(true);

    struct Button {
        const char* name;
        const char* picture;
        const char* spoken; // the accessible name of a button that shows only a picture
        const char* tip;
        Command command;
    };
    const Button buttons[] = {
        {"cmdOpen", "open", "Open", "Open a game", Command::Open},
        {"cmdMail", "mail", "Mail Send", "Send the game by mail", Command::MailSend},
        {"cmdMailOptions", "mailoptions", "Mail Options", "Mail options for this game",
         Command::MailOptions},
        {"cmdCheck", "check", "Check Mark", "Mark or unmark check on the last move",
         Command::CheckMark},
        {"cmdExit", "exit", "Exit", "Exit Zugpost", Command::Exit},
        {"cmdCheckMail", "checkmail", "Check Mail", "Check for moves that arrived by mail (F5)",
         Command::CheckMail},
    };
    int left = 0;
    for (const Button& b : buttons) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(b.name));
        // Apart from the others, which stand where they always stood.
        if (b.command == Command::CheckMail)
            left += px(kToolButtonGap);
        button->setGeometry(left, 0, px(kToolButton), px(kToolButton));
        button->setIconSize(QSize(px(480), px(480)));
        button->setIcon(pictureIcon(QString::fromLatin1(b.picture)));
        button->setToolTip(QString::fromLatin1(b.tip));
        button->setAccessibleName(QString::fromLatin1(b.spoken));
        button->setAccessibleDescription(button->toolTip());
        button->setAutoRaise(true);
        const Command command = b.command;
        connect(button, &QToolButton::clicked, this, [this, command] { this->command(command); });
        left += px(kToolButton);
    }
    buildMoveField(panel);
}

// Moves can be typed as well as dragged: "Nf3", "O-O", "e2e4" and Return.
void MainWindow::buildMoveField(QWidget* panel)
{
    auto* label = new QLabel(QStringLiteral("&Move:"), panel);
    label->setObjectName(QStringLiteral("lblMove"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(px(kMoveLabelLeft), px(kMoveFieldTop), px(kMoveLabelWidth),
                       px(kMoveFieldHeight));
    m_move = new QLineEdit(panel);
    m_move->setObjectName(QStringLiteral("txtMove"));
    m_move->setGeometry(px(kMoveFieldLeft), px(kMoveFieldTop), px(kMoveFieldWidth),
                        px(kMoveFieldHeight));
    m_move->setPlaceholderText(QStringLiteral("e.g. Nf3 (Ctrl+M)"));
    m_move->setToolTip(
        QStringLiteral("Type a move (Nf3, exd5, O-O, e8=Q or e2e4) and press Return"));
    label->setBuddy(m_move);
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
    auto* board = new BoardPicture(client);
    board->setObjectName(QStringLiteral("imgBoard"));
    board->setGeometry(px(kBoardPictureLeft), px(kBoardPictureTop), px(kBoardPictureWidth),
                       px(kBoardPictureHeight));

    for (int k = 0; k < kCellCount; ++k) {
        m_squares[k] = new SquareImage(k, *this, client);
    }

    for (int j = 0; j < 8; ++j) {
        auto* label = new QLabel(client);
        label->setObjectName(QStringLiteral("lblRank%1").arg(j));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(px(kRankLabelLeft), px(kRankLabelTop + kSquareStep * j),
                           px(kRankLabelSize), px(kRankLabelSize));
        m_rankLabels[j] = label;
    }
    m_fileLetters = new FileLabel(px(kSquareStep), client);
    m_fileLetters->setObjectName(QStringLiteral("lblFiles"));
    m_fileLetters->setGeometry(px(kFileLettersLeft), px(kFileLettersTop), px(kFileLettersWidth),
                               px(kFileLettersHeight));

    auto* turn = new QToolButton(client);
    turn->setObjectName(QStringLiteral("cmdTurnBoard"));
    turn->setGeometry(px(kTurnButtonLeft), px(kTurnButtonTop), px(kTurnButtonWidth),
                      px(kTurnButtonHeight));
    turn->setIconSize(turn->size() - QSize(4, 4));
    turn->setIcon(pictureIcon(QStringLiteral("switch")));
    turn->setToolTip(QStringLiteral("Turn the board"));
    turn->setAccessibleName(turn->toolTip());
    connect(turn, &QToolButton::clicked, this, [this] { command(Command::Switch); });

    navyLabel(QStringLiteral("Title:"), client)->move(px(kTitleLabelLeft), px(kTitleLabelTop));
    m_title = new QLineEdit(client);
    m_title->setObjectName(QStringLiteral("txtTitle"));
    m_title->setGeometry(px(kTitleLeft), px(kTitleTop), px(kTitleWidth), px(kTitleHeight));
    m_title->setAccessibleName(QStringLiteral("Title"));
    m_title->installEventFilter(this);
    connect(m_title, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_game.record.title = text; });

    navyLabel(QStringLiteral("Move List:"), client)
        ->move(px(kMoveListLabelLeft), px(kMoveListLabelTop));
    m_moveList = new QListWidget(client);
    m_moveList->setObjectName(QStringLiteral("lstMoves"));
    m_moveList->setGeometry(px(kMoveListLeft), px(kMoveListTop), px(kMoveListWidth),
                            px(kMoveListHeight));
    m_moveList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every line has the font's height: no need to measure hundreds of them on a refill.
    m_moveList->setUniformItemSizes(true);
    m_moveList->setAccessibleName(QStringLiteral("Move List"));
    m_moveList->installEventFilter(this);
    m_moveList->setItemDelegate(new TabStopDelegate(m_moveList->font(), this));
    m_moveList->raise(); // the list covers the right part of the spare square

    m_dragPicture = new QLabel(client);
    m_dragPicture->setObjectName(QStringLiteral("dragPicture"));
    m_dragPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragPicture->resize(m_squarePixels, m_squarePixels);
    m_dragPicture->hide();
}

// Whose move it is and what happened last, below the board; the window grows by its height.
void MainWindow::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("status"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(px(kStatusBarHeight));
    m_position = new QLabel(bar);
    m_position->setObjectName(QStringLiteral("lblPosition"));
    m_position->setTextFormat(Qt::PlainText);
    m_turn = new QLabel(bar);
    m_turn->setObjectName(QStringLiteral("lblTurn"));
    m_turn->setTextFormat(Qt::PlainText);
    m_turn->setContentsMargins(0, 0, px(90), 0);
    m_position->setContentsMargins(px(45), 0, 0, 0);
    m_chess = new QLabel(bar);
    m_chess->setObjectName(QStringLiteral("lblChess"));
    m_chess->setTextFormat(Qt::PlainText);
    QPalette red = m_chess->palette();
    red.setColor(QPalette::WindowText, QColor(160, 0, 0));
    m_chess->setPalette(red);
    bar->addWidget(m_position, 1);
    bar->addPermanentWidget(m_chess);
    bar->addPermanentWidget(m_turn);
}

QAction* MainWindow::action(Command command) const
{
    for (const auto& entry : m_actions)
        if (entry.first == command)
            return entry.second;
    return nullptr;
}

void MainWindow::start(const QString& file)
{
    startUp(m_cx);
    windowLoaded(m_cx);
    // Opened before the window shows, so that it is drawn once, with the game.
    if (!file.isEmpty())
        loadGame(m_cx, QFileInfo(file).absoluteFilePath());
    setWindowTitle(m_screen.caption); // the frame has it from the start
    placeSquares();                   // placed, they are neither sized to a guess nor shown in vain
    centreOnScreen(this);
    show();
    // The board, texts and move list are put in once the window has asked to be mapped:
    // nothing is painted before the window system exposes it, so the first frame shows them
    // all the same, and the map does not wait for their text layout.
    sendMapRequest();
    // The bold face, loaded from the font system, is first needed there too.
    QFont bold = m_turn->font();
    bold.setBold(true);
    m_turn->setFont(bold);
    m_chess->setFont(bold);
    sync();
    // Once the window has asked to be mapped: the X server then maps it before it takes in the
    // icon's pixels.
    useProgramIcon();
    m_title->setFocus(); // typing a title must not reach the buttons
    m_autoCheck.follow(m_game.mailSetup.incoming, /*startUp=*/true);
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

void MainWindow::squarePressed(int k, const QPoint& globalPos)
{
    if (m_interaction.replay.running)
        return;
    pickUp(m_cx, k);
    sync();
    placeDragPicture(globalPos);
}

void MainWindow::squareDragged(const QPoint& globalPos)
{
    placeDragPicture(globalPos);
}

void MainWindow::squareReleased(int k, const QPoint& globalPos)
{
    if (m_interaction.replay.running)
        return;
    m_dragPicture->hide();
    mouseRelease(m_cx, k, squareAt(globalPos));
    sync();
}

int MainWindow::squareAt(const QPoint& globalPos) const
{
    // A window standing over the board, ours or another program's, hides the squares under it.
    if (QApplication::topLevelAt(globalPos) != this)
        return -1;
    auto* square =
        qobject_cast<SquareImage*>(m_client->childAt(m_client->mapFromGlobal(globalPos)));
    return square && square->index() != kHand ? square->index() : -1;
}

void MainWindow::placeDragPicture(const QPoint& globalPos)
{
    if (m_screen.dragImage < 0) {
        m_dragPicture->hide();
        return;
    }
    m_dragPicture->setPixmap(
        piecePicture(m_screen.dragPicture, m_squarePixels, devicePixelRatioF()));
    const QPoint centre = m_client->mapFromGlobal(globalPos);
    m_dragPicture->move(centre - QPoint(m_dragPicture->width() / 2, m_dragPicture->height() / 2));
    m_dragPicture->show();
    m_dragPicture->raise();
}

void MainWindow::placeSquares()
{
    for (int k = 0; k < kCellCount; ++k) {
        const Place at = imagePlace(k, m_game.record.sidePlayed);
        const QRect place(px(at.left), px(at.top), m_squarePixels, m_squarePixels);
        if (m_squares[k]->geometry() != place)
            m_squares[k]->setGeometry(place);
        // The hand is no square: a held piece is drawn at the pointer.
        m_squares[k]->setVisible(k != kHand);
    }
}

void MainWindow::sync()
{
    placeSquares();
    const LastMove last = lastMove(m_game.record);
    for (int k = 0; k < kCellCount; ++k) {
        SquareImage* square = m_squares[k];
        square->setPicture(m_screen.pictures[k]);
        square->setTinted(k == last.from || k == last.to);
        square->setHint(m_screen.hints[k]);
    }
    const GameStatus status = gameStatus(m_game, m_interaction.hand);
    m_position->setText(m_screen.statusMessage.isEmpty() ? status.position
                                                         : m_screen.statusMessage);
    m_chess->setText(status.chess);
    m_turn->setText(status.turn);
    for (int j = 0; j < 8; ++j)
        m_rankLabels[j]->setText(rankLabel(j, m_game.record.sidePlayed));
    m_fileLetters->setText(fileLetters(m_game.record.sidePlayed));
    if (m_title->text() != m_game.record.title)
        m_title->setText(m_game.record.title);

    // Only a refill scrolls: a user reading earlier moves keeps the place over other redraws.
    if (m_shownMoveList != m_screen.moveList) {
        m_shownMoveList = m_screen.moveList;
        m_moveList->clear();
        m_moveList->addItems(m_shownMoveList);
        if (m_screen.moveListTop >= 0 && m_screen.moveListTop < m_moveList->count())
            m_moveList->scrollToItem(m_moveList->item(m_screen.moveListTop),
                                     QAbstractItemView::PositionAtTop);
        announceLastMove();
    }

    if (windowTitle() != m_screen.caption)
        setWindowTitle(m_screen.caption);
    m_save->setEnabled(saveOffered(m_game, m_screen));
    if (m_dragPicture->isVisible() && m_screen.dragImage < 0)
        m_dragPicture->hide();

    if (m_screen.busy != m_busyShown) {
        m_busyShown = m_screen.busy;
        if (m_busyShown)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    }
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
    m_moveList->setAccessibleDescription(last.isEmpty() ? QString()
                                                        : QStringLiteral("Last move ") + last);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_interaction.replay.running || !mayCloseWindow(m_cx)) {
        sync();
        event->ignore();
        return;
    }
    m_shell.stopDragTimer();
    event->accept();
    QCoreApplication::quit();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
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
