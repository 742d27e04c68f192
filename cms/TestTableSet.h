#pragma once
// The test tables of one correction tool: its nine table windows and the table inside its chart.
// It opens and places the windows, keeps their slots' positions, and redraws every open table for
// the tool's current point in one call.

#include "cms/ColourModule.h"
#include "cms/TestTableLevels.h"
#include "cms/TestTablePlacement.h"

#include "TestTable.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QWidget;

namespace rampello {

class TestTableWindow;
class TTestImagePanel;

// What opening a table window reads from the program's settings and the tool.
struct TestTableOpening
{
    int Mon = 0;
    ScreenRect monitor;   // the tool's monitor on the desktop
    TTableSize TableSize; // square size of the windows
    bool stayOnTop = true; // "Окна тестовых таблиц всегда оставлять наверху"
    bool rememberPositions = true; // "Запоминать расположение таблиц"
};

class TestTableSet : public QObject
{
    Q_OBJECT
public:
    // `tool` owns the windows; `windowSlots` gives the monitor's window slots, whose positions the
    // windows take when they open and keep when they close.
    TestTableSet(QWidget* tool, QMenu* contextMenu, std::function<TTestTables&()> windowSlots);
    ~TestTableSet() override;

    // Opens table k (0..8) titled "Тестовая таблица k+1" at its stored or grid place and shows it;
    // an open table is only returned. The caller redraws (FillScale) afterwards.
    TestTableWindow* openTable(int k, const TestTableOpening& opening);
    // Closes table k if it is open; its position goes into its slot.
    void closeTable(int k);
    TestTableWindow* table(int k) const;
    // Bit k set for every open table k, as TestsShownig keeps them.
    uint16_t openTables() const;

    // "Восстановить расположение таблиц": the nine grid places go into slots 0..8 and every open
    // table moves to its own.
    void TestTablesDef(const TestTableOpening& opening);
    // Closes every open table and opens it again in order 1..9, as a new square size needs.
    void reopenOpenTables(const TestTableOpening& opening);

    // The table inside the tool's chart: 50 x 50 squares at (42, 0).
    TTestImagePanel* createInnerTable(QWidget* chart);
    TTestImagePanel* innerTable() const;

    // Where table k opens: its slot's position when remembered, else its grid place.
    ScreenPoint openingPosition(int k, const TestTableOpening& opening) const;

    // The outer size of a table window of that square size, with the frame the tool's own window
    // has (none before it is shown).
    ScreenSize windowOuterSize(const TTableSize& TableSize) const;

    // One redraw of the tool's tables: the levels of the request, then the inner table and the
    // open windows in slot order, each with a black background and its colour-managed mark
    // cleared. Nothing is drawn, and nothing returned, when the point has no gamma; the caller
    // sets the chart marks from what is returned.
    std::optional<TestTableLevels> redraw(const TestTableRequest& request, const ColorTable& colorTable);
    // The two drawing steps of a redraw on their own: the inner table, if there is one, and the
    // open windows in slot order, each with a black background.
    void drawInnerTable(const TestTableLevels& levels);
    void drawWindows(const TestTableLevels& levels);

    // How converting one table through the colour module ended.
    struct ConvertedTable
    {
        TTestImagePanel* panel = nullptr;
        bool inner = false;
        PictureConversion result = PictureConversion::NoBitmap;
    };
    // Colour management: every open, shown table not converted since its last redraw (the windows
    // in slot order, then the inner table while `toolShown`) shows its drawing as `convert` makes
    // it, on black, or on red when the conversion failed; tables that share a drawing are
    // converted once. The drawing is rendered from the panel, never read from the screen.
    std::vector<ConvertedTable>
    convertTables(const std::function<PictureConversion(QImage& picture)>& convert, bool toolShown);

signals:
    // Table k was closed (by its close box or closeTable): the tool releases its button.
    void tableClosed(int k);

private:
    void onClosing(TestTableWindow* window);
    void drawPanels(const TestTableLevels& levels, const std::vector<TTestImagePanel*>& panels,
                    std::vector<QImage>& pictures);

    QWidget* m_tool;
    QPointer<QMenu> m_contextMenu;
    std::function<TTestTables&()> m_slots;
    std::array<QPointer<TestTableWindow>, kTestTableWindows> m_tables;
    QPointer<TTestImagePanel> m_inner;
    // The pictures of the last redraw, one per size and density, of the inner table and of the
    // windows.
    std::vector<QImage> m_innerPictures;
    std::vector<QImage> m_windowPictures;
};

} // namespace rampello
