#include "app/main_window.h"
#include "app/module_delivery.h"
#include "core/report_error.h"

#include <QApplication>
#include <exception>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zugpost"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Mail delivery stays unloaded until the first send.
    zugpost::ModuleDelivery delivery;
    zugpost::MainWindow board(delivery);
    try {
        // A file manager hands over the file to open (a game, or a saved mail).
        const QStringList arguments = QApplication::arguments();
        board.start(arguments.size() > 1 ? arguments.at(1) : QString());
    } catch (const std::exception& failure) {
        zugpost::ReportError(board.shell(), QString::fromLocal8Bit(failure.what()),
                             QStringLiteral("main"));
        return 1;
    }
    return app.exec();
}
