// Shows one test-table window on the X screen, as the correction tool does, for the screen tests:
//   test_table_window X Y SQUARE CURPOINT GAMMA CHANNEL
// opens table 1 at X, Y (in the screen's units) with SQUARE x SQUARE squares, draws the table of
// point CURPOINT at target GAMMA for CHANNEL (r, g, b or l), prints "shown" and runs until ended.

#include "cms/TestTableSet.h"
#include "cms/TestTableWindow.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    using namespace rampello;
    QApplication application(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr, "usage: test_table_window X Y SQUARE CURPOINT GAMMA CHANNEL\n");
        return 2;
    }
    const std::string channelName = argv[6];
    const TestChannel channel = channelName == "r"   ? TestChannel::Red
                                : channelName == "g" ? TestChannel::Green
                                : channelName == "b" ? TestChannel::Blue
                                                     : TestChannel::Brightness;
    QWidget tool;
    QMenu menu;
    TTestTables windowSlots{};
    windowSlots[0].Left = std::stoi(argv[1]);
    windowSlots[0].Top = std::stoi(argv[2]);
    TestTableSet tables(&tool, &menu, [&]() -> TTestTables& { return windowSlots; });
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int square = std::stoi(argv[3]);
    tables.openTable(
        0, TestTableOpening{
               0, {screen.x(), screen.y(), screen.width(), screen.height()}, {square, square}, true, true});
    tables.redraw(TestTableRequest{std::stoi(argv[4]), 255, std::stod(argv[5]), 5, channel, false, {}},
                  ColorTable());
    QTimer::singleShot(0, [] {
        std::printf("shown\n");
        std::fflush(stdout);
    });
    return application.exec();
}
