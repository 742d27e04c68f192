/*
 * Exercises a test-table window, its image panel, and the TestTableSet that opens, places, closes,
 * reopens and redraws these windows. The set receives an owner widget, the menu and a callback
 * that returns the windowSlots array. In that array it records each table's last position and its
 * ButtonDown state. A redraw computes the levels once and paints them into the inner table and
 * every open window. The expectations use the level pair 216 / 243 around G 230, and the grey G +
 * ΔY of 235.
 */
#include "cms/TestTableWindow.h"
#include "cms/TTestImagePanel.h"
#include "cms/TestTableSet.h"

#include "WidgetTestApplication.h"

#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace rampello {
namespace {

using test::widgetApplication;

// The levels of the row upper_refined_from_above of the stripe table: G 230, X1 216, X2 243.
TestTableRequest pointWithKnownPair(TestChannel channel = TestChannel::Brightness)
{
    // CurPoint 230 with gamma 2.2. Tests change only the channel, CurPoint or gamma of this
    // request.
    return {230, 255, 2.2, 5, channel, false, {}};
}

// A correction tool as the table set sees it: an owner window, the tables' menu and the windowSlots.
struct Tool
{
    // The lambda returns windowSlots through this. Members are built in declaration order, so set
    // is built last and destroyed first, and the window, menu and slots outlive it. Moving set
    // above them would hand it objects that are not yet built.
    Tool() : set(&window, &menu, [this]() -> TTestTables& { return windowSlots; }) {}

    QWidget window;
    QMenu menu;
    TTestTables windowSlots{};
    TestTableSet set;
};

TEST(TestTableWindow, HundredPixelSquaresGiveA400By320ClientArea)
{
    widgetApplication();
    QMenu menu;
    TestTableWindow window(nullptr, {100, 100}, &menu);
    // This window lives on the stack, so deleting it on close must be switched off. Tables opened
    // through the set are deleted by a deferred delete instead.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(window.size(), QSize(400, 320));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the user cannot resize it";
    TTestImagePanel* panel = window.TestImagePanel();
    // The panel fills the whole client area. The canvas sits below the 20-pixel caption row and is
    // 4 × 100 by 3 × 100.
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 400, 320));
    EXPECT_EQ(panel->MyCanvasPanel()->geometry(), QRect(0, 20, 400, 300));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(TTestImagePanel, NewSquareSizesMoveTheCellsAndTheLetters)
{
    widgetApplication();
    TTestImagePanel panel(nullptr, 50, 50, nullptr);
    const int middleWidth = panel.columnLabel(3, 1)->width();
    // A label is placed at its column centre minus half its width, rounded up. Column 4 of
    // 50-pixel squares is centred at 3.5 × 50 = 175; after setWidthImages(70) the centre moves to
    // 245.
    EXPECT_EQ(panel.columnLabel(3, 1)->x(), 175 - (middleWidth + 1) / 2);
    EXPECT_EQ(panel.columnLabel(0, 1)->y(), 2);
    EXPECT_TRUE(panel.columnLabel(0, 1)->font().bold()) << "measured in the face it is shown in";
    EXPECT_EQ(panel.Label_C()->text(), "MM");

    panel.setWidthImages(70);
    EXPECT_EQ(panel.width(), 280);
    EXPECT_EQ(panel.MyCanvasPanel()->width(), 280);
    EXPECT_EQ(panel.columnLabel(3, 1)->x(), 245 - (middleWidth + 1) / 2) << "centred on column 4 again";
    // Only the width changed, so the height is still 3 × 50 + 20 = 170; setHeightImages(100) then
    // gives 3 × 100 + 20 = 320.
    EXPECT_EQ(panel.height(), 170);

    panel.setHeightImages(100);
    EXPECT_EQ(panel.height(), 320);
    EXPECT_EQ(panel.MyCanvasPanel()->height(), 300);
}

TEST(TTestImagePanel, DrawsTheTableAndItsLettersAndClearsTheColourManagedMark)
{
    widgetApplication();
    TTestImagePanel panel(nullptr, 50, 50, nullptr);
    // The flag is set first so that drawTable can be seen to clear it.
    panel.isUseCMS = true;
    // The left edge is taken before the draw, because the new letter text must keep it.
    const int leftOfColumn4 = panel.columnLabel(3, 2)->x();
    const auto levels = computeTestTableLevels(pointWithKnownPair(TestChannel::Red), ColorTable());
    ASSERT_TRUE(levels);
    panel.drawTable(*levels);
    EXPECT_FALSE(panel.isUseCMS);

    const QImage& canvas = panel.MyCanvasPanel()->Canvas();
    ASSERT_EQ(canvas.size(), QSize(200, 150));
    // Column 4, row 2: grey X2 on even rows, grey X1 on odd rows.
    EXPECT_EQ(canvas.pixel(160, 60), qRgb(243, 243, 243));
    EXPECT_EQ(canvas.pixel(160, 61), qRgb(216, 216, 216));
    // Column 2, red X1 / X2 with green and blue at G.
    EXPECT_EQ(canvas.pixel(60, 61), qRgb(216, 230, 230));
    EXPECT_EQ(panel.columnLabel(0, 0)->text(), "R");
    EXPECT_EQ(panel.columnLabel(0, 1)->text(), "C");
    EXPECT_EQ(panel.columnLabel(3, 2)->text(), "r");
    EXPECT_EQ(panel.columnLabel(3, 2)->x(), leftOfColumn4) << "a new text keeps the left edge";
    EXPECT_TRUE(panel.columnLabel(0, 0)->styleSheet().contains("#ff0000"));

    // The panel forwards a click anywhere on it.
    QSignalSpy clicks(&panel, &TTestImagePanel::clicked);
    panel.show();
    QTest::mouseClick(panel.columnLabel(1, 1), Qt::LeftButton);
    QTest::mouseClick(panel.MyCanvasPanel(), Qt::LeftButton);
    // A click on a child label and a click on the canvas each emit the panel's clicked signal,
    // hence two.
    EXPECT_EQ(clicks.count(), 2);
}

// The offscreen platform may nudge a window by its pretended frame.
void expectNear(const QPoint& shown, const QPoint& placed)
{
    // A shown position may differ from the placed one by at most 4 in the sum of its x and y
    // differences.
    EXPECT_LE((shown - placed).manhattanLength(), 4) << shown.x() << ", " << shown.y();
}

TEST(TestTableSet, TablesOpenOnTheirGridPlaceOrTheirStoredOneAndKeepItWhenClosed)
{
    widgetApplication();
    Tool tool;
    QSignalSpy closed(&tool.set, &TestTableSet::tableClosed);
    // Monitor 1 spans 1024 to 2304 wide and 1024 high, with 50-pixel squares and both flags on.
    const TestTableOpening opening{1, {1024, 0, 1280, 1024}, {50, 50}, true, true};

    // Nothing stored: the middle of the monitor, for a 200 x 170 window.
    EXPECT_EQ(tool.set.openingPosition(4, opening), (ScreenPoint{1024 + 540, 427}));
    TestTableWindow* window = tool.set.openTable(4, opening);
    ASSERT_TRUE(window);
    expectNear(window->pos(), {1024 + 540, 427});
    EXPECT_EQ(window->tag, 4);
    EXPECT_EQ(window->Mon, 1);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Тестовая таблица 5"));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(tool.windowSlots[4].ButtonDown);
    // Opening an index that is already open returns the existing window instead of making a second
    // one.
    EXPECT_EQ(tool.set.openTable(4, opening), window) << "an open table is only returned";

    window->move(1500, 300);
    window->close(); // its own close box
    // The close is only complete once the deferred delete runs. After that the set has forgotten
    // the window, emitted tableClosed(4), stored the window's last position, and cleared
    // ButtonDown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tool.set.table(4), nullptr);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toInt(), 4);
    EXPECT_EQ(tool.windowSlots[4].Left, 1500);
    EXPECT_EQ(tool.windowSlots[4].Top, 300);
    EXPECT_FALSE(tool.windowSlots[4].ButtonDown);

    // Reopened where it was left, unless positions are not remembered.
    window = tool.set.openTable(4, opening);
    // Reopening restores the stored place exactly, with no frame tolerance.
    EXPECT_EQ(window->pos(), QPoint(1500, 300));
    tool.set.closeTable(4);
    TestTableOpening forgetful = opening;
    forgetful.rememberPositions = false;
    forgetful.stayOnTop = false;
    // With rememberPositions off, the stored 1500, 300 is ignored and the grid centre is used
    // again.
    EXPECT_EQ(tool.set.openingPosition(4, forgetful), (ScreenPoint{1024 + 540, 427}));
    window = tool.set.openTable(4, forgetful);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);

    // Half a stored position opens on the grid.
    tool.windowSlots[8].Left = 5;
    tool.windowSlots[8].Top = kNoStoredPosition;
    // Table 9 has only Left stored, so it takes the bottom-right grid place: 1024 + 1280 − 200 =
    // 1024 + 1080 and 1024 − 170 = 854.
    EXPECT_EQ(tool.set.openingPosition(8, opening), (ScreenPoint{1024 + 1080, 854}));
}

TEST(TestTableSet, RestoringThePlacesAndANewSizeReopenTheOpenTables)
{
    widgetApplication();
    Tool tool;
    const TestTableOpening opening{0, {0, 0, 1000, 800}, {50, 50}, true, true};
    tool.set.openTable(2, opening);
    tool.set.openTable(6, opening)->move(300, 300);
    // openTables returns one bit per open index.
    EXPECT_EQ(tool.set.openTables(), (1u << 2) | (1u << 6));

    // TestTablesDef writes the grid places of all nine tables into the slots and moves the open
    // windows there. On 1000 × 800 with a 200 × 170 window, the steps are (1000 − 200) / 2 = 400
    // across and (800 − 170) / 2 = 315 down. Table 7 therefore moves from 300, 300 to 0, 630.
    tool.set.TestTablesDef(opening);
    EXPECT_EQ(tool.windowSlots[0].Left, 0);
    EXPECT_EQ(tool.windowSlots[4].Left, 400);
    EXPECT_EQ(tool.windowSlots[4].Top, 315); // 400 - 85
    EXPECT_EQ(tool.windowSlots[8].Top, 630);
    expectNear(tool.set.table(6)->pos(), {0, 630});

    // A new square size: the same tables open again with it, on their stored places.
    const TestTableOpening larger{0, {0, 0, 1000, 800}, {100, 100}, true, true};
    // The old windows are replaced; flushing the deferred deletes lets the test see that the same
    // indices are open at the new size. They sit on the places stored by TestTablesDef, and
    // ButtonDown stays set.
    tool.set.reopenOpenTables(larger);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tool.set.openTables(), (1u << 2) | (1u << 6));
    EXPECT_EQ(tool.set.table(2)->size(), QSize(400, 320));
    expectNear(tool.set.table(6)->pos(), {0, 630});
    EXPECT_TRUE(tool.windowSlots[6].ButtonDown);
}

TEST(TestTableSet, ARedrawDrawsTheInnerTableAndEveryOpenWindow)
{
    widgetApplication();
    Tool tool;
    QWidget chart(&tool.window);
    chart.resize(600, 400);
    TTestImagePanel* inner = tool.set.createInnerTable(&chart);
    // The inner table takes the 200 × 170 size of 50-pixel squares inside the chart.
    EXPECT_EQ(inner->geometry(), QRect(42, 0, 200, 170));
    const TestTableOpening opening{0, {0, 0, 1024, 768}, {70, 70}, true, true};
    TestTableWindow* second = tool.set.openTable(1, opening);
    TestTableWindow* ninth = tool.set.openTable(8, opening);
    // Both are spoilt on purpose, so the redraw can be seen to clear the colour-managed mark and
    // reset the background to black.
    second->TestImagePanel()->isUseCMS = true;
    second->TestImagePanel()->setBackground(Qt::red);

    const auto levels = tool.set.redraw(pointWithKnownPair(), ColorTable());
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->pair.roundedX1, 216);
    EXPECT_EQ(levels->pair.roundedX2, 243);
    EXPECT_FALSE(second->TestImagePanel()->isUseCMS);
    EXPECT_EQ(second->TestImagePanel()->palette().color(QPalette::Window), QColor(Qt::black));
    for (TTestImagePanel* panel : {inner, second->TestImagePanel(), ninth->TestImagePanel()}) {
        const QImage& canvas = panel->MyCanvasPanel()->Canvas();
        const int W = panel->WidthImages();
        EXPECT_EQ(canvas.size(), QSize(4 * W, 3 * W));
        // Column 4, row 2 (grey X2 / X1), and column 3, row 3 (grey G + ΔY).
        EXPECT_EQ(canvas.pixel(3 * W + 2, W + 2), qRgb(243, 243, 243));
        EXPECT_EQ(canvas.pixel(3 * W + 2, W + 3), qRgb(216, 216, 216));
        EXPECT_EQ(canvas.pixel(2 * W + 2, 2 * W + 2), qRgb(235, 235, 235));
    }

    // Tables of one size show one picture; the next point redraws it for all of them.
    EXPECT_EQ(second->TestImagePanel()->MyCanvasPanel()->Canvas().cacheKey(),
              ninth->TestImagePanel()->MyCanvasPanel()->Canvas().cacheKey());
    TestTableRequest next = pointWithKnownPair();
    next.CurPoint = 45; // row offset_first_candidate_is_X1_as_SZ_covers_it: X1 17, X2 60
    ASSERT_TRUE(tool.set.redraw(next, ColorTable()));
    for (TTestImagePanel* panel : {inner, second->TestImagePanel(), ninth->TestImagePanel()}) {
        const QImage& canvas = panel->MyCanvasPanel()->Canvas();
        const int W = panel->WidthImages();
        EXPECT_EQ(canvas.pixel(3 * W + 2, W + 2), qRgb(60, 60, 60));
        EXPECT_EQ(canvas.pixel(3 * W + 2, W + 3), qRgb(17, 17, 17));
    }

    // No gamma for the point: nothing changes.
    const QImage before = ninth->TestImagePanel()->MyCanvasPanel()->Canvas().copy();
    TestTableRequest noGamma = pointWithKnownPair();
    noGamma.gamma = 0;
    noGamma.CurPoint = 0;
    // With a gamma of 0 no levels are computed; redraw returns empty and leaves every canvas as it
    // was.
    EXPECT_FALSE(tool.set.redraw(noGamma, ColorTable()));
    EXPECT_EQ(ninth->TestImagePanel()->MyCanvasPanel()->Canvas(), before);
}

TEST(TestTableSet, TheWindowShowsItsPicturePixelForPixel)
{
    widgetApplication();
    Tool tool;
    TestTableWindow* window =
        tool.set.openTable(0, TestTableOpening{0, {0, 0, 1024, 768}, {50, 50}, true, true});
    tool.set.redraw(pointWithKnownPair(TestChannel::Green), ColorTable());
    const QImage shown = window->grab().toImage();
    const qreal ratio = window->devicePixelRatioF();
    // grab returns device pixels, so the picture is the 200 × 170 client area scaled by the pixel
    // ratio.
    ASSERT_EQ(shown.size(), QSize(200, 170) * ratio);
    // Column 4 of the window at device pixels: the caption row, then rows alternating every
    // device pixel row between grey X2 and grey X1.
    const int x = int(160 * ratio);
    const int top = int(20 * ratio);
    // The stripes alternate on each device pixel row, not on each logical row. At ratio 1, canvas
    // rows 60 to 89 of column 4 go 243, 216, 243, …, shifted down by the caption row.
    for (int y = int(60 * ratio); y < int(90 * ratio); ++y)
        ASSERT_EQ(shown.pixel(x, top + y), (y % 2 == 0 ? qRgb(243, 243, 243) : qRgb(216, 216, 216)))
            << "row " << y;
}

} // namespace
} // namespace rampello
