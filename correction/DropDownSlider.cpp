/*
 * Implements a field drawn like a combo box whose value lives in a QSlider inside a popup QFrame.
 * Range, step and value calls go straight to that slider, and its valueChanged is re-emitted, so
 * the slider is the only store of the value. The field itself keeps only the shown text and the
 * panel width. Key and wheel input on the field drive the slider through triggerAction. An event
 * filter on the panel and the slider closes the panel on its closing keys and turns the panel's
 * Hide event into a repaint and panelClosed. A once-installed accessibility factory presents each
 * field as a combo box.
 */
#include "correction/DropDownSlider.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QSlider>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <cstdlib>

namespace rampello {
namespace {

// To assistive technology the field is a combo box whose value is the text it shows.
class AccessibleDropDownSlider : public QAccessibleWidget
{
public:
    explicit AccessibleDropDownSlider(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        // The Value text is the string given to setText, not the slider's number, so assistive
        // technology reports what the field shows.
        if (kind == QAccessible::Value)
            return static_cast<const DropDownSlider*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// Qt asks this factory about objects that need an accessible interface; returning null for
// anything that is not a DropDownSlider leaves those objects to other factories or to the default.
QAccessibleInterface* accessibleInterface(const QString&, QObject* object)
{
    if (auto* field = qobject_cast<DropDownSlider*>(object))
        return new AccessibleDropDownSlider(field);
    return nullptr;
}

} // namespace

DropDownSlider::DropDownSlider(QWidget* parent) : QWidget(parent)
{
    // A function-local static runs the lambda once per process, so the first field constructed
    // installs the factory and later fields do not install it again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleInterface);
        return true;
    }();
    (void)factoryInstalled;
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Qt::Popup makes the frame a top-level popup that Qt closes when a click lands outside it;
    // parenting it to the field ties its lifetime to the field.
    m_panel = new QFrame(this, Qt::Popup);
    m_panel->setFrameShape(QFrame::StyledPanel);
    // A click on the field that closes the panel does not open it again at once.
    m_panel->setAttribute(Qt::WA_NoMouseReplay);
    auto* layout = new QHBoxLayout(m_panel);
    layout->setContentsMargins(4, 4, 4, 4);
    m_slider = new QSlider(Qt::Horizontal, m_panel);
    m_slider->setObjectName("DropDownSliderBar");
    layout->addWidget(m_slider);
    // Applies the default width of 300 until setDropDownWidth or showPanel changes it.
    m_panel->setFixedWidth(m_dropDownWidth);
    // Both are filtered: the frame for its Hide event, and the slider because it holds focus while
    // the panel is open and so receives the closing keys.
    m_panel->installEventFilter(this);
    m_slider->installEventFilter(this);
    // setValue only forwards to the slider, so a changed value reaches listeners through this
    // connection alone.
    connect(m_slider, &QSlider::valueChanged, this, &DropDownSlider::valueChanged);
}

void DropDownSlider::setRange(int minimum, int maximum)
{
    m_slider->setRange(minimum, maximum);
}

int DropDownSlider::minimum() const
{
    return m_slider->minimum();
}

int DropDownSlider::maximum() const
{
    return m_slider->maximum();
}

void DropDownSlider::setSingleStep(int step)
{
    m_slider->setSingleStep(step);
    // Example: a single step of 5 gives a page step of 50.
    m_slider->setPageStep(step * 10);
}

int DropDownSlider::singleStep() const
{
    return m_slider->singleStep();
}

int DropDownSlider::value() const
{
    return m_slider->value();
}

void DropDownSlider::setValue(int value)
{
    m_slider->setValue(value);
}

void DropDownSlider::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // The slider takes the field's accessible name and the shown text as its description, so
    // inside the panel it is announced like the field.
    m_slider->setAccessibleName(accessibleName());
    m_slider->setAccessibleDescription(text);
    update();
}

void DropDownSlider::setDropDownWidth(int width)
{
    // Clamped to at least 1: zero or a negative width becomes 1.
    m_dropDownWidth = std::max(1, width);
    m_panel->setFixedWidth(m_dropDownWidth);
}

bool DropDownSlider::isPanelOpen() const
{
    return m_panel->isVisible();
}

void DropDownSlider::showPanel()
{
    // Showing an already open panel, or opening a disabled field, does nothing.
    if (m_panel->isVisible() || !isEnabled())
        return;
    // Below the field, its right edge at the field's, kept on the screen (above the field when
    // there is no room below).
    QScreen* display = screen();
    // The panel opens on the field's screen, also where each monitor is an X screen of its own.
    if (display)
        m_panel->setScreen(display);
    const QRect area = display ? display->availableGeometry() : QRect();
    // The width is capped by the work area when that area is known. Example: a 300-pixel panel on
    // a 250-pixel-wide area becomes 250 pixels wide.
    const int width = area.isValid() ? std::min(m_dropDownWidth, area.width()) : m_dropDownWidth;
    m_panel->setFixedWidth(width);
    m_panel->adjustSize();
    // x is the field's width minus the panel width, so the panel's right edge lines up with the
    // field's; y is the field's bottom edge.
    const QPoint below = mapToGlobal(QPoint(this->width() - width, height()));
    QRect place(below, QSize(width, m_panel->height()));
    if (area.isValid()) {
        // If the panel would run past the bottom of the area, its bottom is put one pixel above
        // the field's top.
        if (place.bottom() > area.bottom())
            place.moveBottom(mapToGlobal(QPoint(0, 0)).y() - 1);
        // QRect::right() is inclusive, hence the +1 in the highest left edge that still fits the
        // full width.
        place.moveLeft(std::clamp(place.left(), area.left(), area.right() - width + 1));
    }
    m_slider->setAccessibleName(accessibleName());
    m_panel->move(place.topLeft());
    m_panel->show();
    // Focus moves to the slider so that arrow keys in the panel move it directly and pass through
    // the filter.
    m_slider->setFocus(Qt::PopupFocusReason);
    update();
    emit panelOpened();
}

void DropDownSlider::hidePanel()
{
    // Hiding sends the Hide event that the filter turns into panelClosed, so every way of closing
    // reports alike.
    m_panel->hide(); // the Hide event says so
}

QSize DropDownSlider::sizeHint() const
{
    // The hint is measured on a fixed sample string, so the text actually shown never changes the
    // hint.
    return sizeForText(QStringLiteral("0.00000"));
}

QSize DropDownSlider::minimumSizeHint() const
{
    return sizeForText(QStringLiteral("0.0"));
}

QSize DropDownSlider::sizeForText(const QString& text) const
{
    QStyleOptionComboBox option;
    option.initFrom(this);
    // The text's advance and line height are the contents; the style adds the frame and the arrow
    // around them.
    const QSize contents(fontMetrics().horizontalAdvance(text), fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

void DropDownSlider::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = false;
    option.frame = true;
    option.currentText = m_text;
    // State_On draws the field as pressed while its panel is open.
    if (m_panel->isVisible())
        option.state |= QStyle::State_On;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DropDownSlider::mousePressEvent(QMouseEvent* event)
{
    // Buttons other than the left one get QWidget's default handling and never open the panel.
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    showPanel();
}

void DropDownSlider::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is stripped so that keypad arrows and keypad plus and minus count as plain
    // keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Down && modifiers == Qt::AltModifier) ||
        ((key == Qt::Key_F4 || key == Qt::Key_Space) && modifiers == Qt::NoModifier)) {
        showPanel();
        return;
    }
    // Any other key with a modifier, such as Ctrl+Up, is handed to QWidget and does not step the
    // value.
    if (modifiers != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Plus:
        return m_slider->triggerAction(QSlider::SliderSingleStepAdd);
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Minus:
        return m_slider->triggerAction(QSlider::SliderSingleStepSub);
    case Qt::Key_PageUp:
        return m_slider->triggerAction(QSlider::SliderPageStepAdd);
    case Qt::Key_PageDown:
        return m_slider->triggerAction(QSlider::SliderPageStepSub);
    case Qt::Key_Home:
        return m_slider->triggerAction(QSlider::SliderToMinimum);
    case Qt::Key_End:
        return m_slider->triggerAction(QSlider::SliderToMaximum);
    default:
        return QWidget::keyPressEvent(event);
    }
}

void DropDownSlider::wheelEvent(QWheelEvent* event)
{
    // One step per 120 units of vertical angleDelta. Example: 240 gives two single steps up, and
    // -120 one step down; anything below 120 in size gives 0 and is passed on.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return QWidget::wheelEvent(event);
    for (int i = 0; i < std::abs(steps); ++i)
        m_slider->triggerAction(steps > 0 ? QSlider::SliderSingleStepAdd : QSlider::SliderSingleStepSub);
    event->accept();
}

bool DropDownSlider::eventFilter(QObject* watched, QEvent* event)
{
    // The Hide event comes for every way the panel closes: hidePanel, a closing key or a click
    // outside.
    if (watched == m_panel && event->type() == QEvent::Hide) {
        update();
        emit panelClosed();
    }
    if (event->type() == QEvent::KeyPress && (watched == m_slider || watched == m_panel)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool closing = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return ||
                             key->key() == Qt::Key_Enter || key->key() == Qt::Key_F4 ||
                             (key->key() == Qt::Key_Up && modifiers == Qt::AltModifier);
        if (closing) {
            hidePanel();
            // Returning true consumes the key, so the slider does not also act on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace rampello
