// Open and Take back of a long game through the real main window and its Qt shell, on the
// offscreen platform unless another is asked for: from the Open dialog's closing, or from the
// Take back command, until the window has drawn the board, the move list and the status bar.
// Each Open starts from a new game, so that the whole list and board are drawn.
// Prints one line a run and operation: "open MS", "takeback MS".
// Usage: window_bench [RUNS] [ROWS]
//        window_bench --write-game FILE ROWS (only saves the game that is opened)
#include "app/main_window.h"
#include "app/widgets/board_widgets.h"
#include "bench_game.h"
#include "delivery/direct_delivery.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace zugpost;

namespace {

[[noreturn]] void die(const char* why)
{
    std::fprintf(stderr, "window_bench: %s\n", why);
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

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--write-game") == 0) {
        const QString file = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
        fuzz::ScratchHome home; // the settings the game is played with
        bench::saveBenchGame(std::atoi(argv[3]), file);
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    fuzz::ScratchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 31;
    const int rows = argc > 2 ? std::atoi(argv[2]) : 300;
    if (runs < 1 || rows < 1)
        die("usage: window_bench [RUNS] [ROWS]");
    const QString path = home.path(QStringLiteral("game%1.zgp").arg(rows));
    bench::saveBenchGame(rows, path);

    DirectDelivery delivery;
    MainWindow window(delivery);
    window.start();
    LoopRun loop;
    QElapsedTimer clock;
    clock.start();
    loop.run([] {}, clock); // the first paint

    // Answers what the commands ask: No to saving the game taken back, and the file to open.
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::No)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->selectFile(path);
            clock.start();
            static_cast<QDialog*>(dialog)->accept(); // checks the name as a click on Open does
        }
    });
    const auto command = [&](Command c) {
        return [&, c] {
            answer.start();
            window.action(c)->trigger();
            answer.stop();
        };
    };

    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstMoves"));
    // The pawn that leaves e2 in the game, and the list's last line, which take back changes.
    PaintCount drawn;
    window.square(52)->installEventFilter(&drawn);
    list->viewport()->installEventFilter(&drawn);
    for (int i = 0; i <= runs; ++i) { // the first round warms up
        loop.run(command(Command::New), clock);

        drawn.paints = 0;
        const double open = loop.run(command(Command::Open), clock);
        if (window.game().record.upperBound() != rows || list->count() != rows)
            die("the game did not open whole");
        if (drawn.paints < 2)
            die("the window was not drawn after Open");

        drawn.paints = 0;
        const double takeBack = loop.run(
            [&] {
                clock.start();
                command(Command::TakeBack)();
            },
            clock);
        if (list->count() != rows || window.game().record.moves.last().half[1].fromSquare != -1)
            die("take back did not take back Black's move");
        if (drawn.paints < 1)
            die("the window was not drawn after Take back");

        if (i > 0)
            std::printf("open\t%.4f\ntakeback\t%.4f\n", open, takeBack);
    }
    return 0;
}
