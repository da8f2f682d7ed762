// The floor for the start-up figure: a bare Qt Widgets window and nothing else.
// Usage: bare_window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    const int width = argc > 2 ? std::atoi(argv[1]) : 640;
    const int height = argc > 2 ? std::atoi(argv[2]) : 480;
    window.setFixedSize(width > 0 ? width : 640, height > 0 ? height : 480);
    window.show();
    return app.exec();
}
