#pragma once
// TTestImagePanel: the black panel one test table is drawn on, a caption row of letters above a
// 4 x 3 grid of W x H squares. The picture is drawn at the screen's own pixel density, one stripe
// row per device pixel row, and shown without any scaling.

#include "cms/TestTableDrawing.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPointer>

#include <array>
#include <optional>

class QLabel;
class QMenu;

namespace rampello {

// TMyCustomControl: the area below the caption row; it shows the drawn picture (the "canvas"
// colour management converts) pixel for pixel and offers the tables' context menu.
class TMyCustomControl : public QWidget
{
    Q_OBJECT
public:
    TMyCustomControl(QWidget* parent, QMenu* contextMenu);

    // The picture in device pixels (its devicePixelRatio is the screen's); colour management may
    // replace it with its converted copy.
    const QImage& Canvas() const { return m_canvas; }
    void setCanvas(const QImage& picture);
    // What the panel paints, as a picture in device pixels: the canvas, or black where nothing is
    // drawn yet. Colour management converts this, never the screen's pixels.
    QImage renderedPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage m_canvas;
    QPointer<QMenu> m_contextMenu;
};

class TTestImagePanel : public QFrame
{
    Q_OBJECT
public:
    TTestImagePanel(QWidget* owner, int W, int H, QMenu* contextMenu);

    int WidthImages() const { return m_W; }
    int HeightImages() const { return m_H; }
    // Set the square size and lay the panel out again (the caption letters only with the width).
    void setWidthImages(int W);
    void setHeightImages(int H);

    // Draws the table of one redraw at this panel's pixel density, sets the caption letters, and
    // clears the colour-managed mark. A layout of Nothing leaves picture and letters as they are.
    void drawTable(const TestTableLevels& levels);
    // Shows a picture drawn for `levels` elsewhere (tables of one size share one), with its
    // letters, and clears the colour-managed mark.
    void showTable(const TestTableLevels& levels, const QImage& picture);
    // One square in device pixels on the panel's screen.
    QSize deviceSquare() const;
    // Draws the table into `picture` (in place when it has the size) for squares of `square`
    // device pixels on a screen of that pixel ratio.
    static void drawPicture(QImage& picture, QSize square, qreal ratio, const TestTableLevels& levels);

    // The levels last drawn, if any.
    const std::optional<TestTableLevels>& drawnLevels() const { return m_levels; }

    // The already-colour-managed mark: set by colour management once it has replaced the picture,
    // cleared by every redraw, so that each drawing is converted once.
    bool isUseCMS = false;

    // The panel's background, black; red marks a failed colour conversion.
    void setBackground(const QColor& color);

    TMyCustomControl* MyCanvasPanel() const { return m_canvasPanel; }
    QLabel* Label_C() const { return m_labelC; }
    // Column 0..3 (R, G, B, L), position 0..2 (left, middle, right).
    QLabel* columnLabel(int column, int position) const
    {
        return m_labels[std::size_t(column)][std::size_t(position)];
    }

signals:
    // A click on the panel, any of its letters or its picture.
    void clicked();
    // The picture was drawn again by the panel itself, for a new pixel density: colour management
    // has to convert it again.
    void redrawnForScreen();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void layOutHeights();
    void layOutWidths();
    void setCaptions(const TestTableCaptions& captions);

    int m_W;
    int m_H;
    QLabel* m_labelC = nullptr;
    std::array<std::array<QLabel*, 3>, 4> m_labels{};
    TMyCustomControl* m_canvasPanel = nullptr;
    std::optional<TestTableLevels> m_levels;
    QColor m_background;
};

} // namespace rampello
