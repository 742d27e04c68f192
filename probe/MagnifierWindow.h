#pragma once
// MagnifierWindow: the magnifier window, the screen around the pointer enlarged with a cross-hair.

#include <QImage>
#include <QWidget>

#include <array>

class QAction;
class QMenu;

namespace rampello::probe {

class ScreenSampler;

class MagnifierWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kImageSize = 201;
    static constexpr int kWindowSize = kImageSize + 2; // the dotted frame around the image

    explicit MagnifierWindow(ScreenSampler& screen, QWidget* parent = nullptr);
    ~MagnifierWindow() override;

    // Copies the desktop around `pointer` at `zoom` into the image and shows it.
    void repaintAround(const QPoint& pointer, double zoom);
    // Marks the zoom menu's item of `zoom`, or none when no item has it.
    void markZoom(double zoom);

    const QImage& image() const { return m_image; }
    QMenu* zoomMenu() const { return m_menu; }

signals:
    // A zoom menu item was chosen.
    void zoomChosen(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ScreenSampler& m_screen;
    QImage m_image;
    QMenu* m_menu;
    std::array<QAction*, 8> m_zoomItems{};
};

} // namespace rampello::probe
