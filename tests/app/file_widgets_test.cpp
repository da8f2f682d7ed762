/*
 * Drives the main window's file commands through the dialogs and message boxes that a user would
 * meet. A test hands an ordered list of steps to ModalScript, starts a command and compares what
 * the script saw with the expected texts, then checks things such as the file on disk, the window
 * title and the modified flag. The script has to exist before the command starts, because the
 * command returns only after its modal windows have closed. An answer or file step that meets the
 * wrong kind of window notes that and closes it, so the mismatch shows up in the comparison.
 */
#include "app/main_window.h"
#include "app/widgets/board_view.h"
#include "files/file_commands.h"
#include "files/game_file.h"
#include "files/games_folder.h"
#include "scratch.h"
#include "widget_helpers.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <memory>
#include <vector>

using namespace zugpost;
using namespace zugpost::test;

namespace {

using Step = std::function<void(QWidget*, QStringList&)>;

// Plays the modal windows that open one after the other, one step each, and notes what each
// one was. Steps left when the script goes out of scope are dropped, so that they cannot act
// on a later test's windows.
class ModalScript {
public:
    explicit ModalScript(std::vector<Step> steps) : m_state(std::make_shared<State>())
    {
        playNext(m_state, std::move(steps));
    }
    // A callback may still be waiting at this point. It holds its own reference to the state, so
    // it can read this flag after the script is gone.
    ~ModalScript() { m_state->over = true; }
    const QStringList& seen() const { return m_state->seen; }

private:
    // Shared by the script and the armed callbacks, whichever lives longer.
    struct State {
        QStringList seen;
        bool over = false;
    };

    // Arms one callback for the first step and leaves the rest to it, so only one step waits at a
    // time. `previous` is the window of the step before, which may still be open while the next
    // one is awaited; for the first step it is null.
    static void playNext(const std::shared_ptr<State>& state, std::vector<Step> steps,
                         QWidget* previous = nullptr)
    {
        if (steps.empty())
            return;
        const Step step = steps.front();
        steps.erase(steps.begin());
        whenModalOpens(
            [state, step, steps](QWidget* modal) {
                // Returning before the next playNext() drops this step and all those after it.
                if (state->over)
                    return;
                // Armed now, it looks for the window that this step opens or that opens next.
                playNext(state, steps, modal);
                step(modal, state->seen);
            },
            previous);
    }

    std::shared_ptr<State> m_state;
};

// Notes the text of a message box and clicks the given button, which must be one that the box
// offers.
Step answer(QMessageBox::StandardButton button)
{
    return [button](QWidget* modal, QStringList& seen) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            seen << QStringLiteral("not a message box: ") + modal->objectName();
            // The window has to close all the same, or the command that opened it would never
            // return to the test.
            modal->close();
            return;
        }
        seen << QStringLiteral("box: ") + box->text();
        box->button(button)->click();
    };
}

// Accepts the file dialog; `name` replaces the proposed file name unless it is empty.
Step acceptFile(const QString& name = QString())
{
    return [name](QWidget* modal, QStringList& seen) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            seen << QStringLiteral("not a file dialog: ") + modal->objectName();
            modal->close();
            return;
        }
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Noted before the name is replaced, so a test sees what the program proposed:
        // acceptFile("last game") still notes "SaveDialog: Club game".
        seen << dialog->objectName() + QStringLiteral(": ") + (edit ? edit->text() : QString());
        if (!name.isEmpty())
            edit->setText(name);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it, the dialog acts on it
    };
}

Step cancelFile()
{
    return [](QWidget* modal, QStringList& seen) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        seen << (dialog ? dialog->objectName() + QStringLiteral(" cancelled")
                        : QStringLiteral("not a file dialog: ") + modal->objectName());
        if (dialog)
            dialog->reject();
        else
            modal->close();
    };
}

// Reads the filters in the order shown; a dialog without the type box gives an empty list.
QStringList shownFilters(QFileDialog* dialog)
{
    QStringList shown;
    if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < types->count(); ++i)
            shown << types->itemText(i);
    return shown;
}

// The files, not folders, that the dialog lists once its folder has been read.
QStringList listedFiles(QFileDialog* dialog)
{
    auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QStringList names;
    // The file model fills in the background, so there may be no rows yet; callers wait until the
    // names they need have arrived.
    for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row) {
        const QString name = files->model()->index(row, 0, files->rootIndex()).data().toString();
        if (QFileInfo(dialog->directory().filePath(name)).isFile())
            names << name;
    }
    // Sorted, so that expectations do not depend on the order in the view.
    names.sort();
    return names;
}

// The texts of the file columns and of the places that do not fit their space.
QStringList cutTexts(QFileDialog* dialog)
{
    QStringList cut;
    auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row) {
        for (int column = 0; column < files->header()->count(); ++column) {
            const QModelIndex index = files->model()->index(row, column, files->rootIndex());
            // The size hint is the width that the cell's content asks for; a narrower column would
            // cut it short. An empty result means that everything can be read in full.
            if (files->header()->sectionSize(column) < files->sizeHintForIndex(index).width())
                cut << index.data().toString();
        }
    }
    auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    for (int row = 0; row < places->model()->rowCount(); ++row) {
        const QModelIndex index = places->model()->index(row, 0);
        if (places->viewport()->width() < places->sizeHintForIndex(index).width())
            cut << index.data().toString();
    }
    return cut;
}

// Looks at Qt's own file dialog as a user would: its filters, what "All" lists and whether the
// texts read in full; then chooses `name` under "All".
Step chooseUnderAll(const QString& name, QStringList* filters, QStringList* firstListed,
                    QStringList* allListed, QStringList* cut)
{
    // The pointers are copied into the step, but the lists belong to the caller and must live
    // until the step has run. Each run overwrites them, so a test can use the same lists for two
    // dialogs.
    return [=](QWidget* modal, QStringList& seen) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            seen << QStringLiteral("not a file dialog: ") + modal->objectName();
            modal->close();
            return;
        }
        seen << dialog->objectName();
        // Up to five seconds for the folder to be read; the first list is taken before the filter
        // changes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !listedFiles(dialog).isEmpty(); }, 5000));
        *filters = shownFilters(dialog);
        *firstListed = listedFiles(dialog);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // A key press makes the combo box emit activated(), as a user's choice does;
        // setCurrentIndex() would not.
        types->setFocus();
        QTest::keyClick(types, Qt::Key_End); // "All", the last
        // Waits for the list to grow, so the folder must hold at least one file that only "All"
        // shows. With club.zgp and notes it grows from one name to two.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return listedFiles(dialog).size() > firstListed->size(); }, 5000));
        *allListed = listedFiles(dialog);
        *cut = cutTexts(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog*>(dialog)->accept();
    };
}

// Each test gets a started main window whose games folder is its own scratch folder, so files left
// by one test do not reach the next.
class FileWidgets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scratch folder is the games folder, where Save As proposes.
        writeFile(scratch.settingsFile(),
                  ("[files]\ngamesFolder=" + scratch.path("") + "\n").toUtf8());
        // The window was constructed before SetUp ran, so the settings file just written can reach
        // it only from here on.
        window.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QLineEdit* title() { return window.findChild<QLineEdit*>(QStringLiteral("txtTitle")); }
    void turnBoard()
    {
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("cmdTurnBoard")),
                          Qt::LeftButton);
    }
    // Runs a menu command while the steps answer the windows that it opens.
    QStringList run(Command command, std::vector<Step> steps)
    {
        // Armed before trigger(), which comes back only when the windows it opened are closed.
        const ModalScript script(std::move(steps));
        window.action(command)->trigger();
        // Returned as a copy, since the list goes away with the script at the end of this
        // function.
        return script.seen();
    }

    // Declared before window, so the scratch folder outlives it.
    ScratchEnvironment scratch;
    MainWindow window{linkedDelivery()};
};

} // namespace

TEST_F(FileWidgets, SaveAsProposesTheTitleAndSaveThenNeedsNoDialog)
{
    QTest::keyClicks(title(), "Club game");
    ASSERT_TRUE(window.game().gameModified);

    // acceptFile() without a name keeps the proposal, here the title; the file gets its extension
    // from the program.
    EXPECT_EQ(run(Command::SaveAs, {acceptFile()}), QStringList({"SaveDialog: Club game"}));
    const QString path = scratch.path("Club game.zgp");
    EXPECT_TRUE(readFile(path).startsWith("\"zugpost file starts here:\"\r\n\"Club game\"\r\n"));
    EXPECT_EQ(window.windowTitle(), "Club game - Zugpost");
    EXPECT_TRUE(window.action(Command::Save)->isEnabled());
    EXPECT_FALSE(window.game().gameModified);

    QTest::keyClicks(title(), ", round 2");
    // If a dialog did open, the step would note "SaveDialog cancelled"; the empty list proves that
    // none did.
    EXPECT_EQ(run(Command::Save, {cancelFile()}), QStringList()); // nothing may open
    EXPECT_TRUE(readFile(path).contains("\"Club game, round 2\""));
    EXPECT_FALSE(window.game().gameModified);
    // Still a single file under the old name: Save wrote to the file of the game, although the
    // title had changed.
    EXPECT_EQ(QDir(scratch.path("")).entryList({"*.zgp"}), QStringList({"Club game.zgp"}));
}

// Save is offered once the game has moves and works as Save As until the game has a file; Ctrl+S
// and Ctrl+Z reach Save and Take back.
TEST_F(FileWidgets, SaveIsOfferedForAGameWithMovesAndWorksAsSaveAs)
{
    QTest::keyClicks(title(), "Club game");
    // A title alone does not enable Save; the first move below does.
    EXPECT_FALSE(window.action(Command::Save)->isEnabled());
    window.activateWindow();
    // Focus and keyboard shortcuts work only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* move = window.findChild<QLineEdit*>(QStringLiteral("txtMove"));
    move->setFocus();
    QTest::keyClicks(move, "e4");
    QTest::keyClick(move, Qt::Key_Return);
    EXPECT_TRUE(window.action(Command::Save)->isEnabled());

    {
        // Ctrl+S goes through the window itself, not through run(), so the script is set up here
        // and ends with this block.
        const ModalScript script({acceptFile()});
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(script.seen(), QStringList({"SaveDialog: Club game"}));
    }
    EXPECT_TRUE(readFile(scratch.path("Club game.zgp")).contains("\"e4\""));
    window.activateWindow(); // as the closed dialog hands it back on a desktop
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    move->setFocus();
    QTest::keyClick(move, Qt::Key_Z, Qt::ControlModifier);
    // The one half-move is gone, and the title below is unchanged: Ctrl+Z took back the move and
    // did not undo typing.
    EXPECT_EQ(window.game().record.halfMoveCount(), 0);
    EXPECT_EQ(title()->text(), "Club game");
    EXPECT_TRUE(window.action(Command::Save)->isEnabled()); // the game has its file
}

TEST_F(FileWidgets, CancelledOpenChangesNothing)
{
    QTest::keyClicks(title(), "Training");
    turnBoard();

    // Answering No leads on to the open dialog, and cancelling that must leave title, turned board
    // and modified flag as they were.
    EXPECT_EQ(run(Command::Open, {answer(QMessageBox::No), cancelFile()}),
              QStringList({"box: Save \"Training\" first?", "OpenDialog cancelled"}));
    EXPECT_EQ(title()->text(), "Training");
    EXPECT_EQ(window.windowTitle(), "Training - Zugpost");
    EXPECT_EQ(window.board()->view(), Side::Black); // still turned
    EXPECT_EQ(window.game().gamePath, "");
    EXPECT_TRUE(window.game().gameModified);
    EXPECT_FALSE(window.action(Command::Save)->isEnabled());
}

// One answer to the question before Open and what must follow from it. `saved` says whether the
// game had a file before its title was changed, `fileHasChange` whether that file holds the new
// title afterwards.
struct PromptCase {
    const char* name;
    bool saved;
    QMessageBox::StandardButton answer;
    bool saveAsShown; // and cancelled
    bool openShown;   // and cancelled
    bool fileHasChange;
};

// GoogleTest calls this to print the parameter, so a failure shows the case by name and not as raw
// bytes.
void PrintTo(const PromptCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveFirst : public FileWidgets, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SaveFirst, AnswersDecideWhatHappensBeforeOpen)
{
    const PromptCase& c = GetParam();
    const QString path = scratch.path("club.zgp");
    QTest::keyClicks(title(), "Club game");
    if (c.saved) {
        ASSERT_TRUE(saveGame(window.context(), path));
        // saveGame() was called directly and not through a menu command, so the window is brought
        // up to date by hand.
        window.sync();
    }
    // This change is what the question is about; in the saved cases the file still holds "Club
    // game".
    QTest::keyClicks(title(), " 2");

    // Steps and expected texts grow side by side, in the order in which the windows must open:
    // question, Save As, Open. For SavedYes that is the question and the cancelled open dialog;
    // for UnsavedYesThenSaveAsCancelled it is the question and the cancelled save dialog, with no
    // open dialog after it.
    std::vector<Step> steps{answer(c.answer)};
    QStringList expected{"box: Save \"Club game 2\" first?"};
    if (c.saveAsShown) {
        steps.push_back(cancelFile());
        expected << "SaveDialog cancelled";
    }
    if (c.openShown) {
        steps.push_back(cancelFile());
        expected << "OpenDialog cancelled";
    }
    EXPECT_EQ(run(Command::Open, steps), expected);
    EXPECT_EQ(readFile(path).contains("\"Club game 2\""), c.fileHasChange);
    // A game without a file must not gain one, whatever the answer.
    EXPECT_EQ(QFileInfo::exists(path), c.saved);
    EXPECT_EQ(title()->text(), "Club game 2");
    // The game stays modified unless the change reached the file, which happens only in SavedYes.
    EXPECT_EQ(window.game().gameModified, !c.fileHasChange);
}

// The last argument makes the case name part of the test name, so the names must be unique and use
// only characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Answers, SaveFirst,
    ::testing::Values(PromptCase{"SavedYes", true, QMessageBox::Yes, false, true, true},
                      PromptCase{"SavedNo", true, QMessageBox::No, false, true, false},
                      PromptCase{"SavedCancel", true, QMessageBox::Cancel, false, false, false},
                      PromptCase{"UnsavedYesThenSaveAsCancelled", false, QMessageBox::Yes, true,
                                 false, false},
                      PromptCase{"UnsavedNo", false, QMessageBox::No, false, true, false},
                      PromptCase{"UnsavedCancel", false, QMessageBox::Cancel, false, false, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FileWidgets, ExitQuestionSavesAndCloses)
{
    QTest::keyClicks(title(), "Club game");
    const ModalScript script({answer(QMessageBox::Yes), acceptFile("last game")});
    // close() returns true only if the window accepted it, here after the save had gone through.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(script.seen(),
              QStringList({"box: Do you wish to save before exiting?", "SaveDialog: Club game"}));
    EXPECT_TRUE(readFile(scratch.path("last game.zgp")).contains("\"Club game\""));
}

// Buttons in the order of a GNOME-style desktop: Cancel, No, Yes.
class GnomeButtonOrder : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style it is given.
    GnomeButtonOrder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // Only the button layout differs; every other hint comes from Fusion.
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::GnomeLayout;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Unlike answer(), which clicks a given button, this leaves it to the message box which button the
// key stands for.
Step pressKey(Qt::Key key)
{
    return [key](QWidget* modal, QStringList& seen) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        seen << (box ? QStringLiteral("box: ") + box->text() : modal->objectName());
        pressInModal(modal, key);
    };
}

TEST_F(FileWidgets, SaveQuestionTakesReturnAsYesAndEscapeAsCancelOnEveryDesktop)
{
    // Only the name is kept, because setStyle() deletes the style that it replaces.
    const QString styleBefore = QApplication::style()->name();
    QApplication::setStyle(new GnomeButtonOrder);
    QTest::keyClicks(title(), "Club game");
    {
        // Escape must refuse the close and open nothing further.
        const ModalScript script({pressKey(Qt::Key_Escape)});
        EXPECT_FALSE(window.close());
        EXPECT_EQ(script.seen(), QStringList({"box: Do you wish to save before exiting?"}));
    }
    {
        // Return must count as Yes. The game has no file, so Save As follows, and cancelling it
        // keeps the window open.
        const ModalScript script({pressKey(Qt::Key_Return), cancelFile()});
        EXPECT_FALSE(window.close());
        EXPECT_EQ(script.seen(), QStringList({"box: Do you wish to save before exiting?",
                                              "SaveDialog cancelled"}));
    }
    // The style belongs to the whole application and would otherwise carry over into later tests.
    QApplication::setStyle(QStyleFactory::create(styleBefore));
}

TEST_F(FileWidgets, ExitAfterAFailedSaveKeepsTheWindow)
{
    QDir(scratch.path("")).mkpath("games");
    QTest::keyClicks(title(), "Club game");
    ASSERT_TRUE(saveGame(window.context(), scratch.path("games/club.zgp")));
    QTest::keyClicks(title(), " 2");
    // With its folder gone, the file of the game can no longer be written, so the save must fail.
    QDir(scratch.path("games")).removeRecursively();

    // The second step confirms the error message that the failed save brings up.
    const ModalScript script({answer(QMessageBox::Yes), answer(QMessageBox::Ok)});
    EXPECT_FALSE(window.close());
    const QStringList& seen = script.seen();
    // Ends the test here if a window is missing, as the indexing below needs both entries.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], "box: Do you wish to save before exiting?");
    EXPECT_TRUE(seen[1].startsWith("box: Cannot write")) << seen[1].toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(title()->text(), "Club game 2");
    EXPECT_TRUE(window.game().gameModified);
}

TEST_F(FileWidgets, LaunchQuestionAnsweredNo)
{
    const QString path = scratch.path("launch.zgp");
    // The command "mailer --compose" comes from the game file, which is why opening it raises a
    // question.
    writeFile(path, "\"zugpost file starts here:\"\r\n\"Club game\"\r\n1\r\n0\r\n"
                    "1,\"\",\"\",1,\"mailer --compose\",1,1,0,0\r\n"
                    "\"zugpost file ends here:\"\r\n");

    const QStringList seen = run(Command::Open, {acceptFile(path), answer(QMessageBox::No)});
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[1].contains("mailer --compose")) << seen[1].toStdString();
    EXPECT_TRUE(seen[1].endsWith("May that program be started after mail is sent?"));
    // The game opens all the same, but No switches the launch off.
    EXPECT_EQ(window.game().record.mailOptions.launchAfterSend, 0);
    EXPECT_EQ(title()->text(), "Club game");
    EXPECT_EQ(window.windowTitle(), "Club game - Zugpost");
    EXPECT_TRUE(window.action(Command::Save)->isEnabled());
    // Switching the launch off does not mark the game as modified.
    EXPECT_FALSE(window.game().gameModified);
}

TEST_F(FileWidgets, FileDialogsListEveryFileUnderAllAndReadInFull)
{
    const QDir games(gamesFolder(window.shell())); // where both dialogs open
    writeFile(games.filePath("club.zgp"), QByteArray(210, 'x'));
    // Without an extension it appears only under "All", which is what makes the two lists differ.
    // It is also no valid game, so choosing it ends in the error box.
    writeFile(games.filePath("notes"), "Not a game\r\n");
    QStringList filters, first, all, cut;

    // A name without a dot opens as it is.
    EXPECT_EQ(
        run(Command::Open, {chooseUnderAll(QStringLiteral("notes"), &filters, &first, &all, &cut),
                            answer(QMessageBox::Ok)}),
        QStringList({"OpenDialog", "box: Data file is not valid."}));
    EXPECT_EQ(filters, QStringList({"Zugpost games and mail (*.zgp *.eml *.mbox *.txt)",
                                    "Zugpost (*.zgp)", "All (*.*)"}));
    EXPECT_EQ(first, QStringList({"club.zgp"}));
    EXPECT_EQ(all, QStringList({"club.zgp", "notes"}));
    EXPECT_EQ(cut, QStringList());

    // Save As adds the extension to a name typed without one.
    QTest::keyClicks(title(), "Club game");
    EXPECT_EQ(run(Command::SaveAs,
                  {chooseUnderAll(QStringLiteral("round 2"), &filters, &first, &all, &cut)}),
              QStringList({"SaveDialog"}));
    EXPECT_EQ(filters, QStringList({"Zugpost (*.zgp)", "All (*.*)"}));
    // The save dialog, too, lists existing files of other kinds under "All".
    EXPECT_EQ(all, QStringList({"club.zgp", "notes"}));
    EXPECT_EQ(cut, QStringList());
    EXPECT_TRUE(QFileInfo::exists(games.filePath("round 2.zgp")));
}

TEST_F(FileWidgets, OpenGivesTheExtensionOnlyToANameThatIsNoFile)
{
    writeFile(scratch.path("club.zgp"), "game");
    writeFile(scratch.path("notes"), "text");
    // There is no file "club", so the extension is added; "notes" exists under just that name and
    // is returned unchanged.
    for (const auto& [typed, chosen] : {std::pair{"club", "club.zgp"}, {"notes", "notes"}}) {
        const ModalScript script({acceptFile(scratch.path(QString::fromLatin1(typed)))});
        EXPECT_EQ(window.shell().openFileDialog(
                      {gameFileFilter(), kGameFileExtension, QString(), scratch.path(QString())}),
                  scratch.path(QString::fromLatin1(chosen)))
            << typed;
    }
}
