#pragma once
// A drop-down slider: a field with a combo box's look that shows a text its owner makes from the
// value, and opens a panel with a horizontal slider, as wide as asked, below it.
//
// Keys on the field: Up/Right and Down/Left step by one step, Page Up/Page Down by ten, Home/End
// go to the bounds; Alt+Down, F4 and Space open the panel. In the panel the slider takes the keys
// and Enter, Escape, Alt+Up and F4 close it; a click outside closes it as well.

#include <QWidget>

class QFrame;
class QSlider;

namespace rampello {

class DropDownSlider : public QWidget
{
    Q_OBJECT

public:
    explicit DropDownSlider(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const;
    int maximum() const;
    void setSingleStep(int step); // Page Up/Down step ten times as far
    int singleStep() const;
    int value() const;
    // Clamped to the range; valueChanged follows a change.
    void setValue(int value);

    void setText(const QString& text);
    QString text() const { return m_text; }

    // The panel's width in pixels (at least 1; never wider than the screen).
    void setDropDownWidth(int width);
    int dropDownWidth() const { return m_dropDownWidth; }

    bool isPanelOpen() const;
    void showPanel();
    void hidePanel();
    // The slider inside the panel.
    QSlider* slider() const { return m_slider; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(int value);
    void panelOpened();
    void panelClosed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The field's size for a text of the width of `text`.
    QSize sizeForText(const QString& text) const;

    QFrame* m_panel = nullptr;
    QSlider* m_slider = nullptr;
    QString m_text;
    int m_dropDownWidth = 300;
};

} // namespace rampello
