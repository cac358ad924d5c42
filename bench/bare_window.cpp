// The yardstick for start-up: a bare Qt Widgets window of the main window's
// size with one line of text (so it loads fonts, as any real window does),
// started the same way as the program.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(450, 372);
    window.setWindowTitle(QStringLiteral("bare"));
    QLabel label(QStringLiteral("A bare window"), &window);
    label.move(20, 20);
    window.show();
    return app.exec();
}
