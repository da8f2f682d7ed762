#include "app/dialogs/help_viewer.h"
#include "app/main_window.h"
#include "app/widgets/board_widgets.h"
#include "app/widgets/pictures.h"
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

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QToolButton* button(const char* name)
    {
        return window.findChild<QToolButton*>(QString::fromLatin1(name));
    }

    ScratchEnvironment scratch;
    MainWindow window{linkedDelivery()};
};

QStringList menuEntries(QMenuBar* bar)
{
    QStringList entries;
    for (QAction* menu : bar->actions()) {
        entries << menu->text();
        for (QAction* a : menu->menu()->actions()) {
            QString entry = a->isSeparator() ? QStringLiteral("-") : a->text();
            if (!a->shortcuts().isEmpty())
                entry += u' ' + QKeySequence::listToString(a->shortcuts());
            entries << entry;
        }
    }
    return entries;
}

} // namespace

// Window frames and task bars find the icon in every size it comes in.
TEST_F(MainWindowTest, WindowHasTheProgramIconInEverySize)
{
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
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
    EXPECT_EQ(window.logicalDpiY(), 96);
    EXPECT_FALSE(window.action(Command::Save)->isEnabled());
    EXPECT_TRUE(window.action(Command::SaveAs)->isEnabled());

    // 15 twips a pixel: cell 0 at (1200, 1620) twips, cell 63 at (4560, 4980), 495 wide.
    EXPECT_EQ(window.square(0)->geometry(), QRect(80, 108, 33, 33));
    EXPECT_EQ(window.square(63)->geometry(), QRect(304, 332, 33, 33));
    EXPECT_EQ(window.square(0)->picture(), piece("r"));
    EXPECT_EQ(window.square(60)->picture(), piece("K"));
    EXPECT_TRUE(window.square(kSpare)->isVisible());
    EXPECT_FALSE(window.square(kHand)->isVisible());
    EXPECT_EQ(window.findChild<QWidget*>("imgBoard")->geometry(), QRect(64, 96, 288, 281));
    EXPECT_EQ(window.findChild<QWidget*>("lstMoves")->geometry(), QRect(368, 64, 161, 329));
    EXPECT_EQ(window.findChild<QWidget*>("txtTitle")->geometry(), QRect(64, 64, 289, 19));
    EXPECT_EQ(button("cmdTurnBoard")->geometry(), QRect(16, 204, 25, 49));
    EXPECT_EQ(window.findChild<QWidget*>("client")->size(), QSize(539, 409));
    int left = 0;
    for (const char* name : {"cmdOpen", "cmdMail", "cmdMailOptions", "cmdCheck", "cmdExit"}) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_EQ(button(name)->geometry(), QRect(left, 0, 40, 40)) << name;
        EXPECT_FALSE(button(name)->icon().isNull()) << name;
        left += 40;
    }
    EXPECT_EQ(button("cmdCheckMail")->geometry(), QRect(216, 0, 40, 40));
    EXPECT_FALSE(button("cmdCheckMail")->icon().isNull());
    EXPECT_EQ(window.findChild<QLabel*>("lblRank0")->text(), " 8");
    EXPECT_EQ(window.findChild<QLabel*>("lblFiles")->text(), fileLetters(Side::White));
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
                                                          "&Help",
                                                          "&Contents F1",
                                                          "-",
                                                          "&About"}));
}

TEST_F(MainWindowTest, SwitchButtonTurnsTheBoard)
{
    QTest::mouseClick(button("cmdTurnBoard"), Qt::LeftButton);
    EXPECT_EQ(window.square(0)->geometry().topLeft(), QPoint(304, 332));
    EXPECT_EQ(window.square(63)->geometry().topLeft(), QPoint(80, 108));
    EXPECT_EQ(window.findChild<QLabel*>("lblRank0")->text(), " 1");
    EXPECT_EQ(window.findChild<QLabel*>("lblFiles")->text(), fileLetters(Side::Black));
    EXPECT_TRUE(window.game().gameModified);
}

TEST_F(MainWindowTest, NewAfterTurnAsksThroughTheMessageBox)
{
    QTest::mouseClick(button("cmdTurnBoard"), Qt::LeftButton);
    QString asked;
    answerMessageBox(QMessageBox::No, &asked);
    window.action(Command::New)->trigger();
    EXPECT_EQ(asked, "Do you wish to save first?");
    EXPECT_EQ(window.windowTitle(), "Zugpost");
    EXPECT_EQ(window.square(0)->geometry().topLeft(), QPoint(80, 108));
    EXPECT_FALSE(window.game().gameModified);
}

TEST_F(MainWindowTest, CloseWithChangesCanBeCancelled)
{
    QTest::mouseClick(button("cmdTurnBoard"), Qt::LeftButton);
    answerMessageBox(QMessageBox::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* title = window.findChild<QLineEdit*>("txtTitle");
    ASSERT_EQ(QApplication::focusWidget(), title);
    QTest::keyClicks(QApplication::focusWidget(), "Round 1 vs Ann");
    EXPECT_EQ(title->text(), "Round 1 vs Ann");
    EXPECT_EQ(window.findChild<QLabel*>("lblRank0")->text(), " 8"); // the board did not turn
}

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
        window.game().gameModified = false;
        title->setFocus();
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
    auto* viewer = window.findChild<HelpViewer*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->browser()->toPlainText().contains("Making a move"));
    viewer->close();
}

// How far the centre of a window with its frame lies from the centre of the screen.
QPointF offCentre(const QWidget* w)
{
    return QRectF(w->frameGeometry()).center() -
           QRectF(QGuiApplication::primaryScreen()->geometry()).center();
}

TEST_F(MainWindowTest, AboutShowsTheProductAndNoticeOnOneLineCentredWithOkBelow)
{
    QString product;
    QPointF off(99, 99);
    QLabel* notice = nullptr;
    int noticeHeight = 0;
    bool noticeFits = false;
    bool okUnderTheText = false;
    whenModalOpens([&](QWidget* about) {
        product = about->findChild<QLabel*>("lblProduct")->text();
        off = offCentre(about);
        notice = about->findChild<QLabel*>("lblNotice");
        noticeHeight = notice->height();
        noticeFits = !notice->wordWrap() && !notice->text().isEmpty() &&
                     notice->fontMetrics().horizontalAdvance(notice->text()) <= notice->width() &&
                     notice->fontMetrics().height() <= notice->height();
        auto* ok = about->findChild<QAbstractButton*>("cmdOK");
        okUnderTheText = ok->geometry().top() > notice->geometry().bottom() &&
                         ok->geometry().bottom() < about->height();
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
        MainWindow window{linkedDelivery()};
        window.start(QStringLiteral(ZUGPOST_TEST_DATA "/club_game.zgp"));
        EXPECT_EQ(window.windowTitle(), "Zugpost (club_game.zgp)");
        EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txtTitle"))->text(), "Club game");
        EXPECT_GT(window.findChild<QListWidget*>(QStringLiteral("lstMoves"))->count(), 0);
        EXPECT_TRUE(window.isVisible());
    }
    QString shown;
    answerMessageBox(QMessageBox::Ok, &shown);
    MainWindow window{linkedDelivery()};
    window.start(scratch.path("missing.zgp"));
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
        const int black = int(qstrlen(line) - qstrlen(strchr(line, '\t'))) + 1;
        EXPECT_NEAR(text.cursorToX(black), delegate->tabStop(), 0.5) << line;
    }
}
