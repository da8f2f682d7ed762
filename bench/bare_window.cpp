// The floor for the start-up figure: the least a Qt Widgets program with the main window's
// make-up pays before its window maps. A window of the same size with a menu bar holding one
// menu, a list box with a few lines and a line edit, so that it starts the font system and the
// menu bar's desktop lookup as every real program does; nothing of the program itself.
// Usage: bare_window WIDTH HEIGHT
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &app, &QCoreApplication::quit);

    auto* client = new QWidget(&window);
    auto* layout = new QVBoxLayout(client);
    auto* edit = new QLineEdit(client);
    edit->setPlaceholderText(QStringLiteral("Title"));
    auto* list = new QListWidget(client);
    list->addItems({QStringLiteral("1. e4, \te5"), QStringLiteral("2. Nf3, \tNc6")});
    layout->addWidget(edit);
    layout->addWidget(list);
    window.setCentralWidget(client);

    const int width = argc > 2 ? std::atoi(argv[1]) : 640;
    const int height = argc > 2 ? std::atoi(argv[2]) : 480;
    window.setFixedSize(width > 0 ? width : 640, height > 0 ? height : 480);
    window.show();
    edit->setFocus();
    return app.exec();
}
