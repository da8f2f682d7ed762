// Timings through the real main window and its Qt shell, on the offscreen platform unless
// QT_QPA_PLATFORM names another. Each runs from the end of the user's action (Open clicked in
// the file dialog, the mouse button let go, the command chosen) until the window has drawn
// what changed.
//
// Reads lines "SERIES RUNS" and answers each with RUNS lines "SERIES<tab>KEY=MS<tab>..." and a
// line "done", so that a driver can take runs in batches until it has enough; "SERIES 0" only
// makes the files the series opens, in a scratch folder, and uses them once where the program
// may keep something of them (File > Games, the received mail). The series:
//   open         Open of a 300-row game, after New
//   edit         in games of 600 and of 4,000 half-moves (300 and 2,000 rows): a move (from the
//                button let go), the check mark on it, and Take back of it (move600, check600,
//                takeback600, move4000, ...)
//   games        File > Games with 10,000 games in the folder, to the Games window's first paint
//   mail         Open of a received mail that goes on from a game in the folder, with the 10,000
//                games (mail10000) and with an empty folder (mail0), in turn
//   import4000, import20000   File > Import PGN of a game of that many half-moves
//   mbox         Open of an mbox of 50,000 messages, one of which holds the game
//   board        the window made 1600 x 1200 from its default size (resize), and one step of a
//                drag (drag), with the board's area it drew again against the two places of
//                the held piece (dragshare, 1 when nothing else was drawn); a first paint at a
//                size not drawn before (newsize), the pictures drawn from their SVG
// Usage: window_bench
//        window_bench --write-game FILE ROWS (only saves the game of ROWS rows)
#include "app/main_window.h"
#include "app/widgets/board_view.h"
#include "bench_game.h"
#include "delivery/direct_delivery.h"
#include "mail/smtp_message.h"
#include "settings/settings_file.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string>

using namespace zugpost;

namespace {

constexpr int kShortRows = 300;
constexpr int kLongRows = 2000;
constexpr int kFolderGames = 10000;
// The game the received mail goes on from: the last file of the folder by name, so that a
// search through the files in their order reads every one of them first.
const QString kCopyTitle = QStringLiteral("Game 9999");
constexpr int kMboxMessages = 50000;
const QSize kLargeWindow(1600, 1200);

[[noreturn]] void die(const QString& why)
{
    std::fprintf(stderr, "window_bench: %s\n", qPrintable(why));
    std::exit(2);
}

// Runs `step` from the event loop, as a menu command runs, and reads `clock` once the loop
// has handled what the step posted at normal and low priority: the window's repaint among
// them, queued at low priority.
class LoopRun : public QObject {
public:
    double run(const std::function<void()>& step, const QElapsedTimer& clock)
    {
        m_clock = &clock;
        QTimer::singleShot(0, this, [this, step] {
            step();
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        });
        m_loop.exec();
        return m_milliseconds;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_milliseconds = double(m_clock->nsecsElapsed()) / 1e6;
        m_loop.quit();
        return true;
    }

private:
    QEventLoop m_loop;
    const QElapsedTimer* m_clock = nullptr;
    double m_milliseconds = 0;
};

// Counts the paints of the widgets it watches, to make sure a timing included the drawing.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// What the board draws again, in pixels.
class PaintArea : public QObject {
public:
    qint64 pixels = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += qint64(r.width()) * r.height();
        }
        return false;
    }
};

// Watches the whole program for the first paint of the Games window's list; once that paint
// is done (the loop has moved on to what was posted at low priority), reads the clock and
// closes the window.
class GamesWindowPaint : public QObject {
public:
    double milliseconds = -1;
    int listed = -1;

    void arm(const QElapsedTimer& clock)
    {
        m_clock = &clock;
        milliseconds = -1;
        m_armed = true;
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (m_armed && event->type() == QEvent::Paint && widget && widget->parentWidget() &&
            widget->parentWidget()->objectName() == QLatin1String("lstGames")) {
            m_armed = false;
            qApp->removeEventFilter(this);
            if (auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget()))
                listed = view->model()->rowCount();
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        }
        return false;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        milliseconds = double(m_clock->nsecsElapsed()) / 1e6;
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        return true;
    }

private:
    const QElapsedTimer* m_clock = nullptr;
    bool m_armed = false;
};

class Bench {
public:
    explicit Bench(const fuzz::ScratchHome& home) : m_home(home), m_window(m_delivery)
    {
        m_emptyFolder = home.path(QStringLiteral("games-empty"));
        QDir().mkpath(m_emptyFolder);
        useGamesFolder(m_emptyFolder);
        m_window.start();
        m_loop.run([] {}, m_clock); // the first paint
        m_list = m_window.findChild<QAbstractItemView*>(QStringLiteral("lstMoves"));
        if (!m_list)
            die(QStringLiteral("no move list"));
        // The board and the move list, which every series changes.
        m_window.board()->installEventFilter(&m_drawn);
        m_window.board()->installEventFilter(&m_boardArea);
        m_list->viewport()->installEventFilter(&m_drawn);

        // Answers what the commands ask: No to saving the game, and the file to open.
        m_answer.setInterval(0);
        QObject::connect(&m_answer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QAbstractButton* no = box->button(QMessageBox::No);
                if (!no) // a message: the run went wrong
                    die(QStringLiteral("the program said: ") + box->text());
                no->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialog->selectFile(m_file);
                m_clock.start();
                static_cast<QDialog*>(dialog)->accept(); // checks the name as a click on Open does
            }
        });

        const auto one = [](const QString& key, const std::function<double()>& timing) {
            return [key, timing](int) { return field(key, timing()); };
        };
        m_series = {
            {QStringLiteral("open"),
             {[this] { gameFile(kShortRows); },
              one(QStringLiteral("open"), [this] { return open300(); })}},
            {QStringLiteral("edit"),
             {[this] {
                  gameFile(kShortRows);
                  gameFile(kLongRows);
              },
              [this](int) { return edit(kShortRows) + u'\t' + edit(kLongRows); }}},
            // Listed, and the mail opened, once before: whatever the program keeps of the
            // folder is as warm as after any earlier use.
            {QStringLiteral("games"),
             {[this] {
                  fullFolder();
                  games();
              },
              one(QStringLiteral("games"), [this] { return games(); })}},
            {QStringLiteral("mail"),
             {[this] {
                  fullFolder();
                  answerFile();
                  receivedMail(true);
              },
              [this](int index) {
                  return receivedMail(index % 2 == 0) + u'\t' + receivedMail(index % 2 != 0);
              }}},
            {QStringLiteral("import4000"),
             {[this] { pgnFile(4000); },
              one(QStringLiteral("import"), [this] { return importPgn(4000); })}},
            {QStringLiteral("import20000"),
             {[this] { pgnFile(20000); },
              one(QStringLiteral("import"), [this] { return importPgn(20000); })}},
            {QStringLiteral("mbox"),
             {[this] { mboxFile(); }, one(QStringLiteral("mbox"), [this] { return mbox(); })}},
            {QStringLiteral("board"),
             {[this] { resizeTo(kLargeWindow); }, [this](int index) { return boardRun(index); }}},
        };
    }

    bool has(const QString& series) const { return m_series.count(series) != 0; }

    // Makes the files `series` opens, and uses them once where the program may keep something
    // of them. (Runs make missing files too, but do not warm anything.)
    void prepare(const QString& series) { m_series.at(series).prepare(); }

    // One run of `series`, as "KEY=MS" fields parted by tabs.
    QString run(const QString& series, int index) { return m_series.at(series).run(index); }

private:
    static QString field(const QString& key, double ms)
    {
        return key + u'=' + QString::number(ms, 'f', 4);
    }

    // Runs `trigger`, the user's choice of a command, answering its questions with `file` and
    // No. The time from the file dialog's accept, or from the choice when it asks for no file,
    // until drawn.
    double act(const std::function<void()>& trigger, const QString& file = QString())
    {
        m_file = file;
        m_drawn.paints = 0;
        return m_loop.run(
            [&] {
                m_clock.start();
                m_answer.start();
                trigger();
                m_answer.stop();
            },
            m_clock);
    }

    // A command of the menus.
    double command(Command c, const QString& file = QString())
    {
        QAction* action = m_window.action(c);
        if (!action)
            die(QStringLiteral("no menu command %1").arg(int(c)));
        return act([action] { action->trigger(); }, file);
    }

    // The check mark's tool button.
    double checkMark()
    {
        auto* button = m_window.findChild<QAbstractButton*>(QStringLiteral("cmdCheck"));
        if (!button)
            die(QStringLiteral("no check mark button"));
        return act([button] { button->click(); });
    }

    int lines() const { return m_list->model()->rowCount(); }

    void expectDrawn(const char* what)
    {
        if (m_drawn.paints < 1)
            die(QStringLiteral("the window was not drawn after ") + QLatin1String(what));
    }

    void useGamesFolder(const QString& folder)
    {
        writeSetting(m_window.shell(), QStringLiteral("files"), QStringLiteral("gamesFolder"),
                     folder);
    }

    // The file `name` in the scratch folder, made by `make` when it is not there yet.
    QString fixture(const QString& name, const std::function<QByteArray()>& make)
    {
        const QString path = m_home.path(name);
        if (!QFileInfo::exists(path)) {
            const QByteArray bytes = make();
            bench::writeFile(path, bytes);
            std::fprintf(stderr, "window_bench: made %s, %.0f kB\n", qPrintable(name),
                         double(bytes.size()) / 1e3);
        }
        return path;
    }

    QString gameFile(int rows)
    {
        const QString path = m_home.path(QStringLiteral("game%1.zgp").arg(rows));
        if (!QFileInfo::exists(path))
            bench::saveBenchGame(rows, path);
        return path;
    }

    QString fullFolder()
    {
        const QString folder = m_home.path(QStringLiteral("games%1").arg(kFolderGames));
        if (!QFileInfo::exists(folder))
            bench::writeGamesFolder(folder, kFolderGames);
        return folder;
    }

    // The opponent's answer to the game kept in the folder as kCopyTitle: that game and one
    // half-move more, as Mail Send sends it.
    QByteArray answerMail()
    {
        bench::Session s;
        bench::playGame(s.cx, bench::rowsOfFolderGame(kFolderGames - 1));
        bench::playNext(s.cx);
        s.game.record.title = kCopyTitle;
        return buildSmtpMessage(bench::mailRequest(s.cx));
    }

    void expectAnswerOpened()
    {
        const Game& g = m_window.game();
        if (g.record.halfMoveCount() != 2 * bench::rowsOfFolderGame(kFolderGames - 1) + 1)
            die(QStringLiteral("the received game did not open whole"));
    }

    double open300()
    {
        command(Command::New);
        const double ms = command(Command::Open, gameFile(kShortRows));
        if (m_window.game().record.upperBound() != kShortRows || lines() != kShortRows)
            die(QStringLiteral("the game did not open whole"));
        if (m_drawn.paints < 2)
            die(QStringLiteral("the window was not drawn after Open"));
        return ms;
    }

    // The centre of a cell of the board on the screen.
    QPoint cellOnScreen(int cell) const
    {
        BoardView* board = m_window.board();
        return board->mapToGlobal(board->geometryNow().cellRect(cell).center());
    }

    void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& global)
    {
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseMove;
        QMouseEvent event(type, widget->mapFromGlobal(global), global, Qt::LeftButton,
                          press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    // The next move of the game through the mouse: the button pressed on the piece (drawn before
    // the timing starts), then let go over the target square; the time from letting go.
    double move()
    {
        const bench::HalfMoveCells next =
            bench::benchHalfMove(m_window.game().record.halfMoveCount());
        BoardView* board = m_window.board();
        const QPoint grip = cellOnScreen(next.from);
        const QPoint drop = cellOnScreen(next.to);
        m_loop.run([&] { sendMouse(board, QEvent::MouseButtonPress, grip); }, m_clock);
        m_drawn.paints = 0;
        return m_loop.run(
            [&] {
                m_clock.start();
                sendMouse(board, QEvent::MouseButtonRelease, drop);
            },
            m_clock);
    }

    QString edit(int rows)
    {
        command(Command::Open, gameFile(rows));
        const Game& g = m_window.game();
        if (g.record.halfMoveCount() != 2 * rows)
            die(QStringLiteral("the game of %1 rows did not open whole").arg(rows));
        const QString halfMoves = QString::number(2 * rows);

        const double moved = move();
        if (g.record.halfMoveCount() != 2 * rows + 1 || lines() != rows + 1)
            die(QStringLiteral("the move was not made"));
        expectDrawn("a move");

        const auto marked = [&g] {
            return g.record.moves.last().of(Side::White).notation.endsWith(u'+');
        };
        const double checked = checkMark();
        if (!marked())
            die(QStringLiteral("the check mark was not set"));
        expectDrawn("the check mark");
        checkMark();
        if (marked())
            die(QStringLiteral("the check mark was not taken off"));

        const double takenBack = command(Command::TakeBack);
        if (g.record.halfMoveCount() != 2 * rows || lines() != rows)
            die(QStringLiteral("Take back did not take back the move"));
        expectDrawn("Take back");
        return field(QStringLiteral("move") + halfMoves, moved) + u'\t' +
               field(QStringLiteral("check") + halfMoves, checked) + u'\t' +
               field(QStringLiteral("takeback") + halfMoves, takenBack);
    }

    double games()
    {
        useGamesFolder(fullFolder());
        m_gamesPaint.arm(m_clock);
        command(Command::Games);
        useGamesFolder(m_emptyFolder);
        if (m_gamesPaint.milliseconds < 0)
            die(QStringLiteral("the Games window was not drawn"));
        if (m_gamesPaint.listed != kFolderGames)
            die(QStringLiteral("the Games window listed %1 games").arg(m_gamesPaint.listed));
        return m_gamesPaint.milliseconds;
    }

    QString answerFile()
    {
        return fixture(QStringLiteral("answer.eml"), [this] { return answerMail(); });
    }

    QString pgnFile(int halfMoves)
    {
        return fixture(QStringLiteral("game%1.pgn").arg(halfMoves),
                       [halfMoves] { return bench::pgnOfBenchGame(halfMoves).toUtf8(); });
    }

    QString mboxFile()
    {
        return fixture(QStringLiteral("mail%1.mbox").arg(kMboxMessages),
                       [this] { return bench::mboxWith(kMboxMessages, answerMail()); });
    }

    QString receivedMail(bool withGames)
    {
        const QString folder = withGames ? fullFolder() : m_emptyFolder;
        const QString mail = answerFile();
        useGamesFolder(folder);
        command(Command::New);
        const double ms = command(Command::Open, mail);
        useGamesFolder(m_emptyFolder);
        expectAnswerOpened();
        expectDrawn("a received mail");
        // With the folder, the answer is tied to the copy it goes on from.
        const QString home = QFileInfo(m_window.game().gamePath).completeBaseName();
        if (home != (withGames ? kCopyTitle : QString()))
            die(QStringLiteral("the received game was tied to \"%1\"").arg(home));
        return field(
            withGames ? QStringLiteral("mail%1").arg(kFolderGames) : QStringLiteral("mail0"), ms);
    }

    double importPgn(int halfMoves)
    {
        const QString pgn = pgnFile(halfMoves);
        command(Command::New);
        const double ms = command(Command::ImportPgn, pgn);
        const Game& g = m_window.game();
        if (g.record.halfMoveCount() != halfMoves)
            die(QStringLiteral("the import of %1 half-moves gave %2")
                    .arg(halfMoves)
                    .arg(g.record.halfMoveCount()));
        expectDrawn("an import");
        return ms;
    }

    double mbox()
    {
        const QString path = mboxFile();
        command(Command::New);
        const double ms = command(Command::Open, path);
        expectAnswerOpened();
        expectDrawn("an mbox");
        return ms;
    }

    // The window made `size`, to drawn; dies when the board was not drawn. (A board picture of
    // a new size may be drawn again once its SVG is drawn.)
    double resizeTo(const QSize& size)
    {
        m_boardArea.paints = 0;
        const double ms = m_loop.run(
            [&] {
                m_clock.start();
                m_window.resize(size);
            },
            m_clock);
        if (m_window.size() != size)
            die(QStringLiteral("the window did not take the size %1 x %2")
                    .arg(size.width())
                    .arg(size.height()));
        if (m_boardArea.paints < 1)
            die(QStringLiteral("a resize did not draw the board"));
        return ms;
    }

    QString boardRun(int index)
    {
        command(Command::New);
        resizeTo(m_window.minimumSizeHint());
        const double resized = resizeTo(kLargeWindow);

        // A step of a drag: the knight held over f3, then moved by a few pixels.
        BoardView* board = m_window.board();
        const int g1 = bench::cellOf("g1"), f3 = bench::cellOf("f3");
        m_loop.run([&] { sendMouse(board, QEvent::MouseButtonPress, cellOnScreen(g1)); }, m_clock);
        m_loop.run([&] { sendMouse(board, QEvent::MouseMove, cellOnScreen(f3)); }, m_clock);
        const BoardGeometry g = board->geometryNow();
        const QRect before = board->heldPieceRect(g);
        m_boardArea.pixels = 0;
        m_boardArea.paints = 0;
        const double dragged = m_loop.run(
            [&] {
                m_clock.start();
                sendMouse(board, QEvent::MouseMove, cellOnScreen(f3) + QPoint(3, 2));
            },
            m_clock);
        const QRect after = board->heldPieceRect(g);
        if (m_boardArea.paints < 1 || after == before)
            die(QStringLiteral("the held piece was not drawn where it went"));
        const double places =
            double(before.width()) * before.height() + double(after.width()) * after.height();
        const double share = double(m_boardArea.pixels) / places;
        m_loop.run([&] { sendMouse(board, QEvent::MouseButtonRelease, cellOnScreen(g1)); },
                   m_clock);

        // A height a few pixels less each run gives pieces of a size not drawn before; the
        // board's picture of that size is drawn meanwhile, and is let come before the next run.
        const double newSize = resizeTo(kLargeWindow - QSize(0, 10 * (index % 40 + 1)));
        QEventLoop settle;
        QTimer::singleShot(400, &settle, &QEventLoop::quit);
        settle.exec();
        return field(QStringLiteral("resize"), resized) + u'\t' +
               field(QStringLiteral("newsize"), newSize) + u'\t' +
               field(QStringLiteral("drag"), dragged) + u'\t' +
               field(QStringLiteral("dragshare"), share);
    }

    const fuzz::ScratchHome& m_home;
    DirectDelivery m_delivery;
    MainWindow m_window;
    QString m_emptyFolder;
    LoopRun m_loop;
    QElapsedTimer m_clock;
    QTimer m_answer;
    QString m_file; // what the next file dialog is answered with
    PaintCount m_drawn;
    PaintArea m_boardArea;
    GamesWindowPaint m_gamesPaint;
    QAbstractItemView* m_list = nullptr;
    struct Series {
        std::function<void()> prepare;
        std::function<QString(int)> run;
    };
    std::map<QString, Series> m_series;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--write-game") == 0) {
        const QString file = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
        fuzz::ScratchHome home; // the settings the game is played with
        bench::saveBenchGame(std::atoi(argv[3]), file);
        return 0;
    }
    if (argc != 1)
        die(QStringLiteral("usage: window_bench, then lines \"SERIES RUNS\" on its input"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static fuzz::ScratchHome home; // static: removed also when a run fails
    QApplication app(argc, argv);
    Bench bench(home);
    std::map<std::string, int> runsSoFar; // of each series
    for (std::string line; std::getline(std::cin, line);) {
        const QStringList words = QString::fromStdString(line).split(u' ', Qt::SkipEmptyParts);
        bool number = false;
        const int runs = words.size() == 2 ? words[1].toInt(&number) : 0;
        if (!number || runs < 0 || !bench.has(words[0]))
            die(QStringLiteral("cannot read \"%1\"").arg(QString::fromStdString(line)));
        if (runs == 0)
            bench.prepare(words[0]);
        for (int i = 0; i < runs; ++i) {
            const QString fields = bench.run(words[0], runsSoFar[words[0].toStdString()]++);
            std::printf("%s\t%s\n", qPrintable(words[0]), qPrintable(fields));
        }
        std::printf("done\n");
        std::fflush(stdout);
    }
    return 0;
}
