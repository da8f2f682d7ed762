#include "app/dialogs/help_viewer.h"
#include "app/dialogs/note_dialog.h"
#include "app/dialogs/password_store.h"
#include "app/dialogs/promotion_dialog.h"
#include "app/main_window.h"
#include "app/widgets/board_view.h"
#include "board_fixture.h"
#include "settings/mail_commands.h"
#include "widget_helpers.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <map>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// A text of an object as a screen reader gets it from Qt's accessibility interface.
QString spoken(QObject* object, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(text) : QString();
}

// The controls of a window, reached by keyboard or pointer, that have no accessible name.
QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = w->focusPolicy() != Qt::NoFocus || qobject_cast<PromotionImage*>(w);
        if (control && w->isVisibleTo(window) && spoken(w).trimmed().isEmpty())
            unnamed << w->objectName() + u'/' + QLatin1String(w->metaObject()->className());
    }
    return unnamed;
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget* control(const char* name) { return window.findChild<QWidget*>(name); }

    ScratchEnvironment scratch;
    MainWindow window{linkedDelivery()};
};

} // namespace

TEST_F(Accessibility, EveryControlOfTheMainWindowHasAName)
{
    EXPECT_EQ(unnamedControls(&window), QStringList());
    const std::pair<const char*, const char*> names[] = {
        {"cmdOpen", "Open"},        {"cmdMail", "Mail Send"},  {"cmdMailOptions", "Mail Options"},
        {"cmdCheck", "Check Mark"}, {"cmdExit", "Exit"},       {"cmdTurnBoard", "Turn the board"},
        {"txtTitle", "Title"},      {"lstMoves", "Move List"}, {"cmdCheckMail", "Check Mail"},
        {"board", "Board"},
    };
    for (const auto& [object, name] : names)
        EXPECT_EQ(spoken(control(object)), name) << object;
}

// A screen reader walks the board as a table by row and column, as it is shown; each cell reads
// as its square and piece, and the spare square stands beside the table.
TEST_F(Accessibility, TheBoardIsATableOfItsSquaresAsShown)
{
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window.board());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 8);
    EXPECT_EQ(table->columnCount(), 8);
    const auto name = [table](int row, int column) {
        QAccessibleInterface* c = table->cellAt(row, column);
        return c ? c->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(name(0, 0), "a8, black rook");
    EXPECT_EQ(name(6, 4), "e2, white pawn");
    EXPECT_EQ(name(4, 4), "e4, empty");
    EXPECT_EQ(name(7, 1), "b1, white knight");
    EXPECT_EQ(board->child(64)->text(QAccessible::Name), "spare square, empty");
    EXPECT_EQ(board->child(64)->tableCellInterface(), nullptr);
    QAccessibleTableCellInterface* e2 = table->cellAt(6, 4)->tableCellInterface();
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(e2->rowIndex(), 6);
    EXPECT_EQ(e2->columnIndex(), 4);

    playMoves(window.context(), "e2e4");
    window.sync();
    QTest::mouseClick(window.findChild<QToolButton*>("cmdTurnBoard"), Qt::LeftButton); // turned
    EXPECT_EQ(name(0, 0), "h1, white rook");
    EXPECT_EQ(name(3, 3), "e4, white pawn");
    EXPECT_EQ(name(1, 3), "e2, empty");
    EXPECT_EQ(e2->rowIndex(), 1);
    EXPECT_EQ(e2->columnIndex(), 3);
}

// The keyboard's square is the focused cell, which a screen reader reads out as it moves (the
// offscreen platform carries no events to read: the focused cell is what it would be told).
TEST_F(Accessibility, TheCursorCellIsTheFocusedOne)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.board()->setFocus();
    ASSERT_TRUE(window.board()->hasFocus());
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window.board());
    ASSERT_NE(board->focusChild(), nullptr);
    EXPECT_EQ(board->focusChild()->text(QAccessible::Name), "e2, white pawn");
    EXPECT_TRUE(board->focusChild()->state().focused);

    QTest::keyClick(window.board(), Qt::Key_Up);
    QTest::keyClick(window.board(), Qt::Key_Right);
    EXPECT_EQ(board->focusChild()->text(QAccessible::Name), "f3, empty");
    EXPECT_TRUE(board->child(cell("f3"))->state().focused);
    EXPECT_FALSE(board->child(cell("e2"))->state().focused);
    window.findChild<QWidget*>("lstMoves")->setFocus();
    EXPECT_EQ(board->focusChild(), nullptr);
    EXPECT_FALSE(board->child(cell("f3"))->state().focused);
}

// The offscreen platform has no accessibility bridge to carry events; Qt raises one whenever
// the description changes, so the description read back is what a screen reader is told.
TEST_F(Accessibility, AMoveMadeTakenBackOrReplayedIsAnnouncedOnTheMoveList)
{
    QWidget* list = control("lstMoves");
    EXPECT_EQ(spoken(list, QAccessible::Description), "");
    playMoves(window.context(), "e2e4");
    window.sync();
    EXPECT_EQ(spoken(list, QAccessible::Description), "Last move 1. e4");
    playMoves(window.context(), "e7e5");
    window.sync();
    EXPECT_EQ(spoken(list, QAccessible::Description), "Last move 1. e4, e5");
    window.action(Command::TakeBack)->trigger(); // replays the game without e5
    EXPECT_EQ(spoken(list, QAccessible::Description), "Last move 1. e4");
    answerMessageBox(QMessageBox::No); // the save question
    window.action(Command::New)->trigger();
    EXPECT_EQ(spoken(list, QAccessible::Description), "");
}

TEST_F(Accessibility, EveryControlOfTheDialogsHasAName)
{
    Context& cx = window.context();
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"Mail Setup", [&cx] { editMailSetup(cx); }},
        {"Mail Options", [&cx] { editMailOptions(cx); }},
        {"note", [this] { runNoteDialog(&window); }},
        {"password", [this] { askPassword(&window, "anna", "mail.example.org"); }},
        {"promotion", [this] { runPromotionDialog(&window, Side::White); }},
        {"About", [this] { window.action(Command::About)->trigger(); }},
    };
    std::map<std::string, QStringList> unnamed;
    QStringList sendFields;
    for (const auto& [what, open] : dialogs) {
        whenModalOpens([&, what = what](QWidget* d) {
            unnamed[what] = unnamedControls(d);
            for (const char* field : {"txtInternet", "txtFile"})
                if (QWidget* w = d->findChild<QWidget*>(field))
                    sendFields << spoken(w);
            if (auto* queen = d->findChild<PromotionImage*>("imgPromotion0"))
                QTest::mouseClick(queen, Qt::LeftButton);
            else
                d->close();
        });
        open();
        EXPECT_EQ(unnamed[what], QStringList()) << what;
    }
    window.action(Command::HelpContents)->trigger();
    auto* help = window.findChild<HelpViewer*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(unnamedControls(help), QStringList());
    help->close();

    ASSERT_EQ(sendFields.size(), 2);
    EXPECT_NE(sendFields[0], sendFields[1]);
    EXPECT_FALSE(sendFields.contains("How Would You Like To Send Your Mail"));
}
