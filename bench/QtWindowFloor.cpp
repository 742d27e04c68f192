// The yardstick of Rampello's main window start: a ten-line Qt Widgets program with one window.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel window("Rampello");
    window.resize(500, 356);
    window.show();
    return application.exec();
}
