/*
 * Drives the whole main window as a user would, with mouse clicks, key events and menu actions,
 * and compares widgets, game record and settings file with fixed values. Widgets are mostly looked
 * up by object name, so renaming one breaks the tests that ask for it. A fixture supplies a
 * started window; tests that need their own settings file, or look at what happens before or
 * during start, build the window themselves. Answers to modal windows are set up before the call
 * that opens them, since that call returns only once the window is closed. Tests that write to the
 * game record directly call sync() before they read the widgets.
 */
#include "app/dialogs/help_viewer.h"
#include "app/main_window.h"
#include "app/widgets/board_view.h"
#include "app/widgets/board_widgets.h"
#include "app/widgets/pictures.h"
#include "app/widgets/status_line.h"
#include "board_fixture.h"
#include "scratch.h"
#include "widget_helpers.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTextLayout>
#include <QToolButton>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// GoogleTest builds a new fixture for each test, so a turned board or a typed title does not carry
// over to the next one.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.start();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // window that did not appear.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Gives null when no tool button bears the name.
    QToolButton* button(const char* name)
    {
        return window.findChild<QToolButton*>(QString::fromLatin1(name));
    }

    // Stands before the window because members are built in this order and destroyed in reverse:
    // the scratch environment is in place when the window is built and outlives it.
    ScratchEnvironment scratch;
    MainWindow window{linkedDelivery()};
};

// Flattens the menu bar into one list: a menu's title, then its entries, with "-" for a separator.
// Mnemonic marks stay in the text, so a moved "&" shows as a difference too.
QStringList menuEntries(QMenuBar* bar)
{
    QStringList entries;
    for (QAction* menu : bar->actions()) {
        entries << menu->text();
        for (QAction* a : menu->menu()->actions()) {
            QString entry = a->isSeparator() ? QStringLiteral("-") : a->text();
            // An action with two shortcuts lists both, joined by "; ": Take back becomes "&Take
            // back Ctrl+T; Ctrl+Z".
            if (!a->shortcuts().isEmpty())
                entry += u' ' + QKeySequence::listToString(a->shortcuts());
            entries << entry;
        }
    }
    return entries;
}

} // namespace

// Window frames and task bars find the icon in every size it comes in, once the first frame
// is drawn.
TEST_F(MainWindowTest, WindowHasTheProgramIconInEverySize)
{
    // The wait is on the application's icon, which a widget without an icon of its own returns
    // from windowIcon().
    ASSERT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::windowIcon().isNull(); }, 3000));
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    // An empty pixmap would count as all grey, so one coloured pixel is enough to prove that
    // something was drawn.
    EXPECT_FALSE(window.windowIcon().pixmap(32).toImage().allGray()); // drawn, not left blank
}

// The pictures of the first frame come drawn when building; one drawn from its SVG costs the
// first frame milliseconds. A size that drifts from the built ones shows here.
TEST_F(MainWindowTest, FirstFrameDrawsNoPictureFromSvg)
{
    if (window.logicalDpiY() != 96 || window.devicePixelRatio() != 1)
        GTEST_SKIP() << "the pictures come drawn for 96 dpi";
    window.grab(); // every part of the window painted, whether or not it was already
    EXPECT_EQ(picturesDrawnFromSvg(), 0);
}

TEST_F(MainWindowTest, StartsWithTitleLayoutAndMenus)
{
    EXPECT_EQ(window.windowTitle(), "Zugpost 2.1");
    // The pixel values below rest on this: 1440 twips to the inch at 96 dpi make 15 twips a pixel.
    EXPECT_EQ(window.logicalDpiY(), 96);
    EXPECT_FALSE(window.action(Command::Save)->isEnabled());
    EXPECT_TRUE(window.action(Command::SaveAs)->isEnabled());

    // 15 twips a pixel: cell 0 at (1200, 1620) twips in the client area, cell 63 at (4560, 4980),
    // 480 apart.
    const auto onClient = [this](int cell) {
        // cellRect() counts from the board widget's own corner, so the widget's position is added:
        // cell 0 at (80, 12) on a board at (0, 96) gives (80, 108).
        const QRect r = window.board()->geometryNow().cellRect(cell);
        return r.translated(window.board()->pos());
    };
    EXPECT_EQ(onClient(0), QRect(80, 108, 32, 32));
    // Seven squares of 32 pixels on from cell 0 both ways: 80 + 224 = 304 and 108 + 224 = 332.
    EXPECT_EQ(onClient(63), QRect(304, 332, 32, 32));
    EXPECT_EQ(window.screen().pictures[0], piece("r"));
    // Cells run row by row from the top left, so 60 = 7 * 8 + 4 is the fifth square of the bottom
    // row, where White's king starts.
    EXPECT_EQ(window.screen().pictures[60], piece("K"));
    // The board ends at 96 + 313 = 409, the bottom of the client area, and at x = 368, where the
    // move list begins.
    EXPECT_EQ(window.board()->geometry(), QRect(0, 96, 368, 313));
    // In the board's own coordinates: the squares span x = 80 to 336, so the picture leaves a rim
    // of 16 pixels to their left and right.
    EXPECT_EQ(window.board()->geometryNow().boardPicture(), QRect(64, 0, 288, 281));
    EXPECT_EQ(window.findChild<QWidget*>("lstMoves")->geometry(), QRect(368, 64, 161, 329));
    EXPECT_EQ(window.findChild<QWidget*>("txtTitle")->geometry(), QRect(64, 64, 289, 19));
    EXPECT_EQ(button("cmdTurnBoard")->geometry(), QRect(16, 204, 25, 49));
    EXPECT_EQ(window.findChild<QWidget*>("client")->size(), QSize(539, 409));
    EXPECT_EQ(window.findChild<QWidget*>("txtMove")->geometry(), QRect(368, 11, 161, 19));
    // The five buttons stand edge to edge, 40 pixels each, and end at 200; cmdCheckMail follows
    // after a gap of 16, at 216.
    int left = 0;
    for (const char* name : {"cmdOpen", "cmdMail", "cmdMailOptions", "cmdCheck", "cmdExit"}) {
        // Fatal, because the lines after it dereference the button.
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_EQ(button(name)->geometry(), QRect(left, 0, 40, 40)) << name;
        EXPECT_FALSE(button(name)->icon().isNull()) << name;
        left += 40;
    }
    EXPECT_EQ(button("cmdCheckMail")->geometry(), QRect(216, 0, 40, 40));
    EXPECT_FALSE(button("cmdCheckMail")->icon().isNull());
    // The whole list is compared, order included, so a command added, moved or given another
    // shortcut has to be entered here as well.
    EXPECT_EQ(menuEntries(window.menuBar()), QStringList({"&File",
                                                          "&New Ctrl+N",
                                                          "&Open",
                                                          "&Save Ctrl+S",
                                                          "Save &as Ctrl+Shift+S",
                                                          "&Games... Ctrl+G",
                                                          "&Import PGN...",
                                                          "Export &PGN...",
                                                          "-",
                                                          "&Mail Setup",
                                                          "Mail S&end",
                                                          "&Check Mail F5",
                                                          "-",
                                                          "E&xit Ctrl+Q",
                                                          "&Edit",
                                                          "&Take back Ctrl+T; Ctrl+Z",
                                                          "&Paste Game Ctrl+Shift+V",
                                                          "&Copy PGN",
                                                          "Mail &Options Ctrl+O",
                                                          "&Game",
                                                          "&Resign...",
                                                          "Offer &Draw",
                                                          "&Accept Draw",
                                                          "D&ecline Draw",
                                                          "&Claim Draw",
                                                          "Claim &Win on Time",
                                                          "-",
                                                          "&Time Control...",
                                                          "&View",
                                                          "Move &Dates",
                                                          "&Coordinates",
                                                          "&Board",
                                                          "&Help",
                                                          "&Contents F1",
                                                          "-",
                                                          "&About"}));
}

TEST_F(MainWindowTest, SwitchButtonTurnsTheBoard)
{
    QTest::mouseClick(button("cmdTurnBoard"), Qt::LeftButton);
    EXPECT_EQ(window.board()->view(), Side::Black);
    // Turning swaps opposite corners: cell 0 takes the place cell 63 had, which is y = 332 on the
    // client area and 332 - 96 = 236 on the board.
    EXPECT_EQ(window.board()->geometryNow().cellRect(0).topLeft(), QPoint(304, 236));
    EXPECT_EQ(window.board()->geometryNow().cellRect(63).topLeft(), QPoint(80, 12));
    // The turn counts as a change to the game; the tests of New and of closing use it as the
    // quickest way to be asked about saving.
    EXPECT_TRUE(window.game().gameModified);
}

TEST_F(MainWindowTest, NewAfterTurnAsksThroughTheMessageBox)
{
    QTest::mouseClick(button("cmdTurnBoard"), Qt::LeftButton);
    QString asked;
    // Has to come before the trigger, which does not return while the message box is open.
    answerMessageBox(QMessageBox::No, &asked);
    window.action(Command::New)->trigger();
    EXPECT_EQ(asked, "Do you wish to save first?");
    // After New the caption is the bare name, without the version it carries at program start.
    EXPECT_EQ(window.windowTitle(), "Zugpost");
    EXPECT_EQ(window.board()->view(), Side::White);
    EXPECT_FALSE(window.game().gameModified);
}

TEST_F(MainWindowTest, CloseWithChangesCanBeCancelled)
{
    QTest::mouseClick(button("cmdTurnBoard"), Qt::LeftButton);
    answerMessageBox(QMessageBox::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    // The refused close left the window open, so it can be closed again; this time No lets it go.
    answerMessageBox(QMessageBox::No);
    EXPECT_TRUE(window.close());
}

TEST_F(MainWindowTest, TitleKeepsWhatIsTyped)
{
    auto* title = window.findChild<QLineEdit*>("txtTitle");
    QTest::keyClicks(title, "Club game");
    EXPECT_EQ(window.game().record.title, "Club game");
}

TEST_F(MainWindowTest, KeyboardFocusStartsInTheTitle)
{
    // QApplication::focusWidget() is null while no window of the program is active, so the
    // activation has to be waited for first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* title = window.findChild<QLineEdit*>("txtTitle");
    ASSERT_EQ(QApplication::focusWidget(), title);
    // The keys go to whatever holds the focus, not to the title by name. The text has blanks in
    // it, and a blank would press a button that held the focus, which the check of the board's
    // side would show.
    QTest::keyClicks(QApplication::focusWidget(), "Round 1 vs Ann");
    EXPECT_EQ(title->text(), "Round 1 vs Ann");
    EXPECT_EQ(window.board()->view(), Side::White); // the board did not turn
}

// What counts is the text a key delivers, not whether the title ends up different: Delete leaves
// the flag alone, while Return and Backspace set it even in an empty field.
TEST_F(MainWindowTest, OnlyKeysThatTypeACharacterMarkTheTitleChanged)
{
    struct Key {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text; // as X11 delivers it
        bool changes;
    };
    const Key keys[] = {
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", false},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", false},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", false},
        {"Left arrow", Qt::Key_Left, Qt::NoModifier, "", false},
        {"Letter", Qt::Key_A, Qt::NoModifier, "a", true},
        {"Blank", Qt::Key_Space, Qt::NoModifier, " ", true},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", true},
        {"Return", Qt::Key_Return, Qt::NoModifier, "\r", true},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16", true},
    };
    auto* title = window.findChild<QLineEdit*>("txtTitle");
    for (const Key& k : keys) {
        // Cleared for every row, or the first key that sets the flag would decide all rows after
        // it.
        window.game().gameModified = false;
        // The focus is set anew each time because a key such as Tab can move it away.
        title->setFocus();
        // The events are built by hand so that each key carries exactly the text of its row,
        // control characters included.
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, QString::fromLatin1(k.text));
        QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, QString::fromLatin1(k.text));
        QApplication::sendEvent(title, &press);
        QApplication::sendEvent(title, &release);
        EXPECT_EQ(window.game().gameModified, k.changes) << k.name;
    }
}

TEST_F(MainWindowTest, HelpOpensAtItsContents)
{
    window.action(Command::HelpContents)->trigger();
    // Help is not modal: the trigger has returned while the viewer is still open, so it can be
    // looked up as a child of the window.
    auto* viewer = window.findChild<HelpViewer*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->browser()->toPlainText().contains("Making a move"));
    viewer->close();
}

// How far the centre of a window with its frame lies from the centre of the screen.
QPointF offCentre(const QWidget* w)
{
    // QRectF keeps the half pixels that QRect::center() rounds away: for a width of 100 from 0 it
    // gives 50, QRect gives 49. A window that cannot be placed exactly is off by half a pixel each
    // way, which is why callers allow 1.0 in all.
    return QRectF(w->frameGeometry()).center() -
           QRectF(QGuiApplication::primaryScreen()->geometry()).center();
}

TEST_F(MainWindowTest, AboutShowsTheProductAndNoticeOnOneLineCentredWithOkBelow)
{
    QString product;
    // A start value far off centre, so that the check below fails if the callback never ran.
    QPointF off(99, 99);
    QLabel* notice = nullptr;
    int noticeHeight = 0;
    bool noticeFits = false;
    bool okUnderTheText = false;
    // Everything is measured inside the callback, while the dialog is open; only the results are
    // compared after the trigger returns.
    whenModalOpens([&](QWidget* about) {
        product = about->findChild<QLabel*>("lblProduct")->text();
        off = offCentre(about);
        notice = about->findChild<QLabel*>("lblNotice");
        noticeHeight = notice->height();
        // With word wrap off, the notice fits when its one line is no wider than the label and no
        // higher.
        noticeFits = !notice->wordWrap() && !notice->text().isEmpty() &&
                     notice->fontMetrics().horizontalAdvance(notice->text()) <= notice->width() &&
                     notice->fontMetrics().height() <= notice->height();
        auto* ok = about->findChild<QAbstractButton*>("cmdOK");
        // bottom() is the last pixel row inside a rectangle, so this asks that OK starts below the
        // notice and ends within the dialog.
        okUnderTheText = ok->geometry().top() > notice->geometry().bottom() &&
                         ok->geometry().bottom() < about->height();
        // Comes last, since it ends the dialog and lets the trigger return.
        ok->click();
    });
    window.action(Command::About)->trigger();
    EXPECT_EQ(product, "Zugpost 2.1");
    EXPECT_LE(off.manhattanLength(), 1.0) << off.x() << ", " << off.y();
    EXPECT_EQ(noticeHeight, 17); // 255 twips
    EXPECT_TRUE(noticeFits);
    EXPECT_TRUE(okUnderTheText);
}

TEST(StartUpFailure, MessageBoxBeforeTheMainWindowIsCentredOnTheScreen)
{
    ScratchEnvironment scratch;
    MainWindow window{linkedDelivery()}; // not shown yet, as when start-up fails
    QPointF off(99, 99);
    whenModalOpens([&off](QWidget* box) {
        off = offCentre(box);
        // The cast relies on the modal window being the message box opened below; the click lets
        // messageBox() return.
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    window.shell().messageBox("The settings file cannot be read.", MsgIcon::Exclamation,
                              MsgButtons::Ok);
    EXPECT_LE(off.manhattanLength(), 1.0) << off.x() << ", " << off.y();
}

// `zugpost FILE`, as a file manager starts it: the game opens before the window shows; a file
// that does not open is reported as Open reports it, and the program starts with a new game.
TEST(StartWithAFile, OpensTheGameOrReportsTheFile)
{
    ScratchEnvironment scratch;
    {
        // The inner block destroys this window before the second one is built.
        MainWindow window{linkedDelivery()};
        window.start(QStringLiteral(ZUGPOST_TEST_DATA "/club_game.zgp"));
        EXPECT_EQ(window.windowTitle(), "Club game - Zugpost");
        EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txtTitle"))->text(), "Club game");
        EXPECT_GT(window.findChild<QListWidget*>(QStringLiteral("lstMoves"))->count(), 0);
        EXPECT_TRUE(window.isVisible());
    }
    QString shown;
    // The box comes up inside start(), so its answer has to be ready before that call.
    answerMessageBox(QMessageBox::Ok, &shown);
    MainWindow window{linkedDelivery()};
    window.start(scratch.path("missing.zgp"));
    // Only the beginning is compared; the text after the file name is left open.
    EXPECT_TRUE(shown.startsWith("Cannot read \"" + scratch.path("missing.zgp") + "\""))
        << shown.toStdString();
    EXPECT_EQ(window.windowTitle(), "Zugpost 2.1");
    EXPECT_EQ(window.game().board[60].piece, piece("K"));
}

TEST_F(MainWindowTest, BlacksMoveStandsAtTheOneTabStopOfEveryLine)
{
    auto* list = window.findChild<QListWidget*>("lstMoves");
    auto* delegate = dynamic_cast<TabStopDelegate*>(list->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The mean width of the 52 letters, divided by 4, is one horizontal dialog unit. Were the
    // alphabet 364 pixels wide, the mean would be 7, the unit 1.75, and the tab stop would have to
    // lie between 87.5 and 91.
    const qreal dialogUnit = QFontMetricsF(list->font()).horizontalAdvance(letters) / 52 / 4;
    EXPECT_GE(delegate->tabStop(), 50 * dialogUnit);
    EXPECT_LE(delegate->tabStop(), 52 * dialogUnit);

    // The widest texts before the tab in each notation, with three-digit rows.
    for (const char* line :
         {"01. e2-e4+, \te7-e5+", "100. e2-e4+, \tO-O-O+", "100. O-O-O+, \tO-O-O+",
          "100. Nbxd2+, \tNbxd2+", "100. Q8xd8+, \tQhxh8+", "100. Qdxd8+, \tR1xd1+",
          "100. exd6en+, \tdxe3en+", "999. hxg6en+, \tbxc3en+"}) {
        QTextLayout layout(QString::fromLatin1(line), list->font());
        layout.setTextOption(delegate->textOption());
        layout.beginLayout();
        const QTextLine text = layout.createLine();
        layout.endLayout();
        // The index of the first character after the tab: the first line has 19 characters, 7 of
        // them from the tab on, so the tab is at 12 and Black's move at 13.
        const int black = int(qstrlen(line) - qstrlen(strchr(line, '\t'))) + 1;
        // If White's text ran past the tab stop, the tab would carry Black's move further right
        // and the two would differ by more than half a pixel.
        EXPECT_NEAR(text.cursorToX(black), delegate->tabStop(), 0.5) << line;
    }
}

// The window opens at the size the settings file keeps, never below its least, which is the
// default; the board grows square with it; closing stores the size, opening stores nothing
// (not the size it had before it took the stored one, either).
TEST(WindowSize, OpensAtTheStoredSizeNeverSmallerAndStoresIt)
{
    ScratchEnvironment scratch;
    const QByteArray kept = "[window]\nwidth= 760\nheight= 700\ncoordinates= 0\n";
    writeFile(scratch.settingsFile(), kept);
    {
        MainWindow window{linkedDelivery()};
        window.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Compared byte for byte while the window is still open, before the resize and the close
        // that do write.
        EXPECT_EQ(readFile(scratch.settingsFile()), kept);
        EXPECT_EQ(window.size(), QSize(760, 700));
        EXPECT_EQ(window.findChild<QWidget*>("client")->minimumSize(), QSize(539, 409));
        const QRect squares = window.board()->geometryNow().squares();
        // 256 is the board of the default size, 8 squares of 32 pixels.
        EXPECT_GT(squares.width(), 256);
        EXPECT_LE(qAbs(squares.width() - squares.height()), 1);
        window.resize(700, 650);
        EXPECT_TRUE(window.close());
    }
    EXPECT_TRUE(readFile(scratch.settingsFile()).contains("width= 700\nheight= 650\n"));

    // Both values lie below the least size. The client area is what gets checked, as the minimum
    // is set on it and not on the whole window.
    writeFile(scratch.settingsFile(), "[window]\nwidth= 300\nheight= 200\n");
    MainWindow small{linkedDelivery()};
    small.start();
    EXPECT_EQ(small.findChild<QWidget*>("client")->size(), QSize(539, 409));
    EXPECT_EQ(small.board()->geometry(), QRect(0, 96, 368, 313));
}

// View > Coordinates and View > Board change the board at once and are kept for the next start.
TEST(ViewMenu, CoordinatesAndColoursAreKept)
{
    ScratchEnvironment scratch;
    {
        MainWindow window{linkedDelivery()};
        window.start();
        EXPECT_TRUE(window.coordinatesAction()->isChecked());
        EXPECT_TRUE(window.themeAction(BoardTheme::Wood)->isChecked());
        window.coordinatesAction()->trigger();
        window.themeAction(BoardTheme::HighContrast)->trigger();
        EXPECT_FALSE(window.board()->coordinatesShown());
        EXPECT_EQ(window.board()->theme(), BoardTheme::HighContrast);
        // The board themes exclude one another: choosing one takes the check mark off the other.
        EXPECT_FALSE(window.themeAction(BoardTheme::Wood)->isChecked());
    }
    // Read after the first window is gone; the second window then starts from the same file.
    const QByteArray stored = readFile(scratch.settingsFile());
    EXPECT_TRUE(stored.contains("board= 3\ncoordinates= 0\n")) << stored.toStdString();
    MainWindow again{linkedDelivery()};
    again.start();
    EXPECT_FALSE(again.board()->coordinatesShown());
    EXPECT_FALSE(again.coordinatesAction()->isChecked());
    EXPECT_EQ(again.board()->theme(), BoardTheme::HighContrast);
    EXPECT_TRUE(again.themeAction(BoardTheme::HighContrast)->isChecked());
}

// The caption names the game once it has a title, as it is typed; without one it is as before.
TEST_F(MainWindowTest, CaptionNamesTheGameByItsTitle)
{
    auto* title = window.findChild<QLineEdit*>("txtTitle");
    QTest::keyClicks(title, "Club game");
    EXPECT_EQ(window.windowTitle(), "Club game - Zugpost");
    // clear() is no typing, yet the caption has to follow it as well.
    title->clear();
    EXPECT_EQ(window.windowTitle(), "Zugpost 2.1");
    // A title of nothing but blanks counts as none.
    QTest::keyClicks(title, "   ");
    EXPECT_EQ(window.windowTitle(), "Zugpost 2.1");
}

// However long the texts, none is cut off: a text too long for its room ends in "…" and is
// whole in its tool tip, and the state of the game and whose move it is keep their room first.
TEST_F(MainWindowTest, StatusBarTextsAreNeverCutOff)
{
    window.game().record.mailOptions.mailTo = "peter.lindqvist@example.org";
    playMoves(window.context(), "f2f3 e7e5 g2g4 d8h4");
    window.game().record.result.reset(); // unfinished, as an older copy's game, so the turn shows
    // After four half moves it is White's turn, so a player with Black is the one who waits.
    window.game().record.sidePlayed = Side::Black;
    window.sync();
    const auto* position = window.findChild<ElidedLabel*>("lblPosition");
    const auto* chess = window.findChild<ElidedLabel*>("lblChess");
    const auto* turn = window.findChild<ElidedLabel*>("lblTurn");
    ASSERT_TRUE(position && chess && turn);
    EXPECT_EQ(chess->text(), "Checkmate: Black wins");
    EXPECT_EQ(turn->text(), "Waiting for peter.lindqvist@example.org");
    EXPECT_TRUE(chess->textFits());
    EXPECT_TRUE(turn->textFits());
    EXPECT_FALSE(position->textFits());
    EXPECT_EQ(position->toolTip(), position->text());
    // right() is the last pixel inside a label, so right() + 1 equal to the next left() means the
    // labels touch without overlapping.
    EXPECT_EQ(position->geometry().right() + 1, chess->geometry().left());
    EXPECT_EQ(chess->geometry().right() + 1, turn->geometry().left());
    EXPECT_LE(turn->geometry().right(), turn->parentWidget()->width() - 1);

    // "Waiting for " has 12 characters, so mid(12) below is the address alone and the whole string
    // is the text expected.
    const QString longer = "Waiting for " + QString(80, u'x') + "@example.org";
    window.game().record.mailOptions.mailTo = longer.mid(12);
    window.sync();
    // Even when the turn itself has to be shortened, the state of the game stays whole.
    EXPECT_TRUE(chess->textFits());
    EXPECT_FALSE(turn->textFits());
    EXPECT_EQ(turn->toolTip(), longer);
    EXPECT_LE(turn->geometry().right(), turn->parentWidget()->width() - 1);

    window.game().record.mailOptions.mailTo = "peter.lindqvist@example.org";
    window.resize(1000, window.height()); // with room, every text is whole
    window.sync();
    EXPECT_TRUE(position->textFits());
    // The tool tip is there only for a shortened text and goes away once the text fits.
    EXPECT_TRUE(position->toolTip().isEmpty());
}

// The Game menu and the status bar follow the game: an offer enables its answers, a result
// turns everything off and takes the place of whose move it is.
TEST_F(MainWindowTest, GameMenuAndStatusFollowTheGame)
{
    const auto label = [this](const char* name) {
        return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    EXPECT_FALSE(window.action(Command::AcceptDraw)->isEnabled());
    EXPECT_EQ(window.action(Command::AcceptDraw)->toolTip(), "Your opponent offers no draw.");
    window.game().record.drawOffer = DrawOffer{Side::Black, 0, false};
    window.sync();
    EXPECT_TRUE(window.action(Command::AcceptDraw)->isEnabled());
    // While the opponent's offer stands, the player cannot make one.
    EXPECT_FALSE(window.action(Command::OfferDraw)->isEnabled());
    EXPECT_EQ(label("lblNotice"), "Your opponent offers a draw.");

    // The draw offer is still in the record here, so the checks below also show that a result
    // outweighs it.
    window.game().record.result = GameResult{Ending::Resignation, Side::Black, 0};
    window.sync();
    EXPECT_EQ(label("lblTurn"), "Game over: 1-0, Black resigned (move 1)");
    // These are all the commands of the Game menu.
    for (Command c :
         {Command::Resign, Command::OfferDraw, Command::AcceptDraw, Command::DeclineDraw,
          Command::ClaimDraw, Command::ClaimWinOnTime, Command::TimeControl})
        EXPECT_FALSE(window.action(c)->isEnabled());
    // A command that is turned off gives the reason in its tool tip.
    EXPECT_EQ(window.action(Command::Resign)->toolTip(), "The game is over.");
}
