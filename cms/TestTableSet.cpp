/*
 * Keeps the tool's nine table windows and its inner chart table. openTable creates a window,
 * records it in m_tables and marks its slot's button down; the window's closing signal reaches
 * onClosing, which writes the position back to the slot and clears the entry. redraw computes the
 * levels once, then paints the inner table and the windows through drawPanels, which draws one
 * picture per device size and pixel ratio and reuses the pictures of the previous redraw.
 * convertTables passes each distinct drawing of the unconverted panels through the caller's
 * conversion.
 */
#include "cms/TestTableSet.h"

#include "cms/TTestImagePanel.h"
#include "cms/TestTableWindow.h"

#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace rampello {

namespace {

// The inner table's place on the chart and its square size.
constexpr int kInnerTableLeft = 42;
constexpr int kInnerTableTop = 0;
constexpr int kInnerTableSquare = 50;

} // namespace

// The slots are fetched through m_slots on every access rather than held as a reference; the
// QObject parent is the tool, so the set goes with it.
TestTableSet::TestTableSet(QWidget* tool, QMenu* contextMenu, std::function<TTestTables&()> windowSlots)
    : QObject(tool), m_tool(tool), m_contextMenu(contextMenu), m_slots(std::move(windowSlots))
{
}

TestTableSet::~TestTableSet() = default;

ScreenSize TestTableSet::windowOuterSize(const TTableSize& TableSize) const
{
    const ScreenSize client = testTableClientSize(TableSize.WidthTestSquare, TableSize.HeightTestSquare);
    // The frame is the tool's frame geometry minus its client size, e.g. 1936 x 1079 against 1920
    // x 1050 adds 16 x 29; a hidden tool contributes no frame.
    const QSize frame =
        m_tool && m_tool->isVisible() ? m_tool->frameGeometry().size() - m_tool->size() : QSize(0, 0);
    return {client.width + frame.width(), client.height + frame.height()};
}

TestTableWindow* TestTableSet::openTable(int k, const TestTableOpening& opening)
{
    // table(k) uses at(), so a k outside 0..8 throws before any window is created.
    if (TestTableWindow* open = table(k))
        return open;
    auto* window = new TestTableWindow(m_tool, opening.TableSize, m_contextMenu);
    window->tag = k;
    window->Mon = opening.Mon;
    window->setWindowTitle(TestTableWindow::title(k));
    window->setWindowFlag(Qt::WindowStaysOnTopHint, opening.stayOnTop);
    const ScreenPoint place = openingPosition(k, opening);
    window->move(place.x, place.y);
    // The connection makes every later close of this window reach onClosing.
    connect(window, &TestTableWindow::closing, this, &TestTableSet::onClosing);
    m_tables[std::size_t(k)] = window;
    m_slots().at(std::size_t(k)).ButtonDown = true;
    window->show();
    return window;
}

TestTableWindow* TestTableSet::table(int k) const
{
    return m_tables.at(std::size_t(k));
}

uint16_t TestTableSet::openTables() const
{
    uint16_t bits = 0;
    for (int k = 0; k < kTestTableWindows; ++k)
        if (table(k))
            bits = uint16_t(bits | 1u << k);
    return bits;
}

void TestTableSet::TestTablesDef(const TestTableOpening& opening)
{
    const ScreenSize window = windowOuterSize(opening.TableSize);
    for (int k = 0; k < kTestTableWindows; ++k) {
        const ScreenPoint place = testTableGridPosition(k, opening.monitor, window);
        TTestTable& slot = m_slots().at(std::size_t(k));
        // Slots are overwritten whether or not positions are remembered.
        slot.Left = place.x;
        slot.Top = place.y;
        if (TestTableWindow* open = table(k))
            open->move(place.x, place.y);
    }
}

void TestTableSet::reopenOpenTables(const TestTableOpening& opening)
{
    // The open set is taken before the loop, because closing a table changes m_tables.
    const uint16_t open = openTables();
    for (int k = 0; k < kTestTableWindows; ++k)
        if (open & 1u << k) {
            closeTable(k);
            // openTable returns the old window unchanged unless onClosing has already cleared
            // entry k.
            openTable(k, opening);
        }
}

TTestImagePanel* TestTableSet::innerTable() const
{
    return m_inner;
}

ScreenPoint TestTableSet::openingPosition(int k, const TestTableOpening& opening) const
{
    return testTableOpeningPosition(k, m_slots().at(std::size_t(k)), opening.rememberPositions,
                                    opening.monitor, windowOuterSize(opening.TableSize));
}

void TestTableSet::closeTable(int k)
{
    if (TestTableWindow* window = table(k))
        window->close();
}

void TestTableSet::onClosing(TestTableWindow* window)
{
    const int k = window->tag;
    // A window whose tag is out of range or whose entry already holds another window is ignored.
    if (k < 0 || k >= kTestTableWindows || m_tables[std::size_t(k)] != window)
        return;
    TTestTable& slot = m_slots().at(std::size_t(k));
    slot.Left = window->pos().x();
    slot.Top = window->pos().y();
    slot.ButtonDown = false;
    m_tables[std::size_t(k)] = nullptr;
    emit tableClosed(k);
}

TTestImagePanel* TestTableSet::createInnerTable(QWidget* chart)
{
    // Created once; later calls return the existing panel, whatever chart is passed.
    if (!m_inner) {
        m_inner = new TTestImagePanel(chart, kInnerTableSquare, kInnerTableSquare, m_contextMenu);
        m_inner->move(kInnerTableLeft, kInnerTableTop);
        m_inner->show();
    }
    return m_inner;
}

std::optional<TestTableLevels> TestTableSet::redraw(const TestTableRequest& request,
                                                    const ColorTable& colorTable)
{
    const std::optional<TestTableLevels> levels = computeTestTableLevels(request, colorTable);
    // No gamma: nothing is drawn and the empty result goes back, so the caller leaves the chart
    // marks.
    if (!levels)
        return levels;
    drawInnerTable(*levels);
    drawWindows(*levels);
    return levels;
}

void TestTableSet::drawInnerTable(const TestTableLevels& levels)
{
    // The inner table has its own picture cache, apart from the windows'.
    if (m_inner)
        drawPanels(levels, {m_inner}, m_innerPictures);
}

void TestTableSet::drawWindows(const TestTableLevels& levels)
{
    std::vector<TTestImagePanel*> panels;
    for (const QPointer<TestTableWindow>& window : m_tables)
        if (window) {
            // The background returns to black, since a failed conversion left it red.
            window->TestImagePanel()->setBackground(Qt::black);
            panels.push_back(window->TestImagePanel());
        }
    drawPanels(levels, panels, m_windowPictures);
}

void TestTableSet::drawPanels(const TestTableLevels& levels, const std::vector<TTestImagePanel*>& panels,
                              std::vector<QImage>& pictures)
{
    // For Nothing each panel handles the layout itself, and the cached pictures stay as they are.
    if (levels.layout.kind == TestLayoutKind::Nothing) {
        for (TTestImagePanel* panel : panels)
            panel->drawTable(levels);
        return;
    }

    // Tables of one square size on screens of one density look alike: each such picture is drawn
    // once and shown by all of them. The pictures are kept between redraws and, once the panels
    // have let go of them, drawn again in place.
    for (TTestImagePanel* panel : panels)
        panel->MyCanvasPanel()->setCanvas({});
    std::vector<QImage> drawn;
    for (TTestImagePanel* panel : panels) {
        const QSize square = panel->deviceSquare();
        const qreal ratio = panel->MyCanvasPanel()->devicePixelRatioF();
        // Four by three squares in device pixels; the caption row is not part of the picture.
        const QSize size(4 * square.width(), 3 * square.height());
        const auto alike = [&](const QImage& picture) {
            return picture.size() == size && picture.devicePixelRatio() == ratio;
        };
        // First a picture already drawn in this redraw, then one kept from the last redraw; e.g.
        // the inner 50 table and two 70 windows at one ratio give two pictures.
        auto same = std::find_if(drawn.begin(), drawn.end(), alike);
        if (same == drawn.end()) {
            QImage picture;
            const auto kept = std::find_if(pictures.begin(), pictures.end(), alike);
            if (kept != pictures.end()) {
                picture = std::move(*kept);
                pictures.erase(kept);
            }
            TTestImagePanel::drawPicture(picture, square, ratio, levels);
            drawn.push_back(std::move(picture));
            same = drawn.end() - 1;
        }
        panel->showTable(levels, *same);
    }
    // Kept pictures that matched no panel this time are dropped.
    pictures = std::move(drawn);
}

std::vector<TestTableSet::ConvertedTable>
TestTableSet::convertTables(const std::function<PictureConversion(QImage& picture)>& convert, bool toolShown)
{
    std::vector<std::pair<TTestImagePanel*, bool>> panels;
    // Hidden windows and panels already converted since their last redraw are skipped.
    for (const QPointer<TestTableWindow>& window : m_tables)
        if (window && window->isVisible() && window->TestImagePanel() && !window->TestImagePanel()->isUseCMS)
            panels.emplace_back(window->TestImagePanel(), false);
    if (m_inner && toolShown && !m_inner->isUseCMS)
        panels.emplace_back(m_inner.data(), true);

    struct Done
    {
        qint64 drawing;
        QImage picture;
        PictureConversion result;
    };
    std::vector<Done> done;
    std::vector<ConvertedTable> converted;
    for (const auto& [panel, inner] : panels) {
        const QImage drawing = panel->MyCanvasPanel()->renderedPicture();
        // QImage copies that share data have the same cacheKey, so panels showing one shared
        // picture are converted once.
        auto same = std::find_if(done.begin(), done.end(),
                                 [&](const Done& one) { return one.drawing == drawing.cacheKey(); });
        if (same == done.end()) {
            // convert works on a copy, so the drawing itself stays untouched.
            QImage picture = drawing;
            const PictureConversion result = convert(picture);
            done.push_back({drawing.cacheKey(), picture, result});
            same = done.end() - 1;
        }
        converted.push_back({panel, inner, same->result});
        // On NoBitmap the canvas stays and isUseCMS stays false, so a later call tries again.
        if (same->result == PictureConversion::NoBitmap) {
            panel->setBackground(Qt::red);
            continue;
        }
        panel->MyCanvasPanel()->setCanvas(same->picture);
        // Any result other than Converted still shows the picture, but on red.
        panel->setBackground(same->result == PictureConversion::Converted ? Qt::black : Qt::red);
        panel->isUseCMS = true;
    }
    return converted;
}

} // namespace rampello
