#include "cms/TTestImagePanel.h"

#include "cms/TestTablePlacement.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace rampello {

namespace {

QString labelStyle(uint32_t color)
{
    // The widget's own sheet wins over the skin's: the letters keep their colours in every skin.
    return QStringLiteral("QLabel { color: #%1; background: transparent; font-weight: bold; }")
        .arg(color & 0xffffffu, 6, 16, QLatin1Char('0'));
}

// A square size in device pixels: the stripes alternate on every device pixel row, whatever the
// screen's scale.
int devicePixels(int size, qreal ratio)
{
    return int(std::lround(size * ratio));
}

} // namespace

TMyCustomControl::TMyCustomControl(QWidget* parent, QMenu* contextMenu)
    : QWidget(parent), m_contextMenu(contextMenu)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMyCustomControl::setCanvas(const QImage& picture)
{
    m_canvas = picture;
    update();
}

QImage TMyCustomControl::renderedPicture() const
{
    if (!m_canvas.isNull())
        return m_canvas;
    const qreal ratio = devicePixelRatioF();
    QImage black(QSize(devicePixels(width(), ratio), devicePixels(height(), ratio)), QImage::Format_RGB32);
    black.setDevicePixelRatio(ratio);
    black.fill(Qt::black);
    return black;
}

void TMyCustomControl::paintEvent(QPaintEvent*)
{
    if (!m_canvas.isNull() && m_canvas.devicePixelRatio() != devicePixelRatioF()) {
        // The window moved to a screen of another density: draw it again for this one.
        auto* panel = qobject_cast<TTestImagePanel*>(parentWidget());
        if (panel && panel->drawnLevels()) {
            panel->drawTable(*panel->drawnLevels());
            emit panel->redrawnForScreen();
        }
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // A picture of the device's pixel ratio at a whole device pixel is copied pixel for pixel:
    // no smoothing, no scaling.
    painter.drawImage(QPointF(0, 0), m_canvas);
}

void TMyCustomControl::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_contextMenu)
        m_contextMenu->popup(event->globalPos());
}

TTestImagePanel::TTestImagePanel(QWidget* owner, int W, int H, QMenu* contextMenu)
    : QFrame(owner), m_W(W), m_H(H)
{
    setObjectName(QStringLiteral("TTestImagePanel"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setBackground(Qt::black);

    const auto makeLabel = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(labelStyle(0));
        // The bold face comes with the style sheet: measure the start text in it.
        label->ensurePolished();
        label->adjustSize();
        label->move(0, 2);
        return label;
    };
    m_labelC = makeLabel(QStringLiteral("MM"));
    for (auto& column : m_labels)
        for (QLabel*& label : column)
            label = makeLabel(QStringLiteral("M"));
    m_canvasPanel = new TMyCustomControl(this, contextMenu);
    m_canvasPanel->move(0, kCaptionRowHeight);
    layOutHeights();
    layOutWidths();
}

void TTestImagePanel::setWidthImages(int W)
{
    m_W = W;
    layOutWidths();
}

void TTestImagePanel::setHeightImages(int H)
{
    m_H = H;
    layOutHeights();
}

void TTestImagePanel::layOutHeights()
{
    setFixedHeight(3 * m_H + kCaptionRowHeight);
    m_canvasPanel->setFixedHeight(3 * m_H);
}

void TTestImagePanel::layOutWidths()
{
    setFixedWidth(4 * m_W);
    m_canvasPanel->setFixedWidth(4 * m_W);
    const CaptionLabelLefts lefts = captionLabelLefts(
        m_W, m_labelC->width(), {m_labels[0][0]->width(), m_labels[0][1]->width(), m_labels[0][2]->width()});
    m_labelC->move(lefts.C, 2);
    for (std::size_t c = 0; c < 4; ++c)
        for (std::size_t position = 0; position < 3; ++position)
            m_labels[c][position]->move(lefts.columns[c][position], 2);
}

void TTestImagePanel::setBackground(const QColor& color)
{
    // A style sheet costs a restyle of the panel: set only when the colour changes.
    if (color == m_background)
        return;
    m_background = color;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    setStyleSheet(QStringLiteral("#TTestImagePanel { background-color: %1; }").arg(color.name()));
}

void TTestImagePanel::setCaptions(const TestTableCaptions& captions)
{
    // Each label keeps its left edge and takes the width of its new text.
    // Only changed labels are touched: restyling thirteen labels on every point step of ten tables
    // would cost more than drawing them.
    const auto set = [](QLabel* label, const CaptionLabel& caption) {
        const QString text = QString::fromStdString(caption.text);
        const QString style = labelStyle(caption.color);
        if (label->text() == text && label->styleSheet() == style)
            return;
        label->setText(text);
        label->setStyleSheet(style);
        label->ensurePolished();
        label->adjustSize();
    };
    set(m_labelC, captions.C);
    for (std::size_t c = 0; c < 4; ++c)
        for (std::size_t position = 0; position < 3; ++position)
            set(m_labels[c][position], captions.columns[c][position]);
}

void TTestImagePanel::drawTable(const TestTableLevels& levels)
{
    isUseCMS = false;
    if (levels.layout.kind == TestLayoutKind::Nothing)
        return;
    QImage picture = m_canvasPanel->Canvas();
    // Released first, so that drawing writes into the same pixels.
    m_canvasPanel->setCanvas({});
    drawPicture(picture, deviceSquare(), m_canvasPanel->devicePixelRatioF(), levels);
    showTable(levels, picture);
}

void TTestImagePanel::showTable(const TestTableLevels& levels, const QImage& picture)
{
    isUseCMS = false;
    m_levels = levels;
    m_canvasPanel->setCanvas(picture);
    setCaptions(captionsFor(levels.layout));
}

QSize TTestImagePanel::deviceSquare() const
{
    const qreal ratio = m_canvasPanel->devicePixelRatioF();
    return {devicePixels(m_W, ratio), devicePixels(m_H, ratio)};
}

void TTestImagePanel::drawPicture(QImage& picture, QSize square, qreal ratio, const TestTableLevels& levels)
{
    const QSize size(4 * square.width(), 3 * square.height());
    if (picture.size() != size || picture.format() != QImage::Format_RGB32) {
        picture = QImage(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
    }
    picture.setDevicePixelRatio(ratio);
    const PixelView view{reinterpret_cast<uint32_t*>(picture.bits()), picture.width(), picture.height(),
                         picture.bytesPerLine() / 4};
    drawTestTable(view, square.width(), square.height(), levels);
}

void TTestImagePanel::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so that the release comes back here too, wherever on the panel it began.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QFrame::mousePressEvent(event);
}

void TTestImagePanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

} // namespace rampello
