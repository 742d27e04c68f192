/*
 * Shows one test picture in a borderless window owned by the correction tool. The window holds a
 * PictureArea above a strip with the profile list and the depth label, and "?" and "X" lie over
 * its top-right corner. After the caller loads the TestPicture, showLoaded turns its 8-bit
 * FreeImage result into a QImage, refills the list from profileItems and rebuilds the popup width
 * and the window mask. Slot keys and Ctrl+Y are only passed on through the callbacks; Escape and
 * "X" close the viewer, which closes its notes, reports its slot and hands activation back to the
 * tool. The notes window follows the viewer's frame and sends key presses back to the tool.
 */
#include "cms/TestPictureViewer.h"

#include "cms/ExternalTests.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringDecoder>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <cstring>

namespace rampello {
namespace {

// The picture, drawn from its top-left corner; a window cut to the screen shows what fits.
class PictureArea : public QWidget
{
public:
    // Keeps a reference to the viewer's m_image, so whatever showLoaded assigns there is what the
    // next paint draws; the viewer owns the image.
    explicit PictureArea(const QImage& image)
        : m_image(image)
    {
        // Every pixel of the dirty rectangle is painted below, so Qt need not clear the background
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        // Black covers whatever part of the rectangle lies beyond the image, since drawImage
        // paints only the part of the source rectangle that the image has.
        painter.fillRect(event->rect(), Qt::black);
        painter.drawImage(event->rect().topLeft(), m_image, event->rect());
    }

private:
    const QImage& m_image;
};

// A null bitmap or a failed 32-bit conversion gives a null QImage; the format keeps alpha only
// when the FreeImage picture reports transparency.
QImage imageOf(FIBITMAP* bitmap)
{
    if (!bitmap)
        return {};
    const FreeImageBitmap rgba(FreeImage_ConvertTo32Bits(bitmap));
    if (!rgba)
        return {};
    // Copying row by row through each library's own scan-line pointer turns the order over: with
    // height 100, image row 0 takes FreeImage row 99 and row 99 takes row 0.
    const int width = int(FreeImage_GetWidth(rgba.get()));
    const int height = int(FreeImage_GetHeight(rgba.get()));
    QImage image(width, height, FreeImage_IsTransparent(bitmap) ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // A QImage that could not be allocated is null, and the copy into its scan lines is then
    // skipped.
    if (image.isNull())
        return {};
    // FreeImage keeps its rows bottom-up, in the byte order of QImage's 32-bit formats.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), FreeImage_GetScanLine(rgba.get(), height - 1 - y), std::size_t(width) * 4);
    return image;
}

} // namespace

// slotKey counts from 1, so a slotKey of 1 gives Key_F1 and 12 gives Key_F12; slotGroup picks the
// modifier from the table in its order.
QKeySequence TestPictureViewer::keyOfSlot(int slot)
{
    static const Qt::KeyboardModifiers groups[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier,
                                                   Qt::ControlModifier | Qt::ShiftModifier};
    return QKeySequence(QKeyCombination(groups[int(slotGroup(slot))], Qt::Key(Qt::Key_F1 + slotKey(slot) - 1)));
}

TestPictureViewer::TestPictureViewer(int NumImageTest, const std::string& fullFileNameImage, QWidget* tool)
    : QWidget(tool, Qt::Window | Qt::FramelessWindowHint)
    , m_slot(NumImageTest)
    , m_tool(tool)
    , m_picture(fullFileNameImage)
{
    // Closing destroys the viewer; the `closed` call in closeEvent is the owner's notice of it.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TestPictureViewer%1").arg(NumImageTest));
    setWindowTitle(QString::fromStdString(std::filesystem::path(fullFileNameImage).filename().string()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window is as wide as its picture, however narrow: the strip gives way.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    // The area draws the viewer's own m_image by reference; the filter lets the viewer turn
    // presses on the picture into window drags.
    m_area = new PictureArea(m_image);
    m_area->installEventFilter(this);
    layout->addWidget(m_area, 1);

    auto* strip = new QWidget;
    strip->setFixedHeight(kStripHeight);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_profiles = new QComboBox;
    m_profiles->setObjectName("ProfileList");
    m_profiles->setAccessibleName(tr("Профили"));
    // Ignored policy and a 1-pixel minimum let the list shrink to any picture width; its popup is
    // widened separately in CalcWidthDropDown.
    m_profiles->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_profiles->setMinimumWidth(1);
    m_depth = new QLabel;
    m_depth->setObjectName("DepthLabel");
    m_depth->setFixedWidth(kDepthWidth);
    m_depth->setAlignment(Qt::AlignCenter);
    row->addWidget(m_profiles, 1);
    row->addWidget(m_depth);
    layout->addWidget(strip);
    // The tooltip repeats the current item, so a text cut short by a narrow window can still be
    // read.
    connect(m_profiles, &QComboBox::currentTextChanged, m_profiles, &QComboBox::setToolTip);

    // The buttons sit outside the layout, over the picture, and resizeEvent places them; "?" stays
    // hidden until loadDescription reads a file.
    m_help = new QToolButton(this);
    m_help->setText(QStringLiteral("?"));
    m_help->setObjectName("ButtonHelp");
    m_help->setAccessibleName(tr("Описание теста"));
    m_help->setToolTip(tr("Описание теста"));
    m_help->setVisible(false);
    m_close = new QToolButton(this);
    m_close->setText(QStringLiteral("X"));
    m_close->setObjectName("ButtonClose");
    m_close->setAccessibleName(tr("Закрыть"));
    m_close->setToolTip(tr("Закрыть"));
    connect(m_help, &QToolButton::clicked, this, &TestPictureViewer::toggleNotes);
    connect(m_close, &QToolButton::clicked, this, &QWidget::close);

    // One action per slot: the window's shortcut fires while the viewer is active, and the slot
    // reaches keyPressed only when a handler is set; with none the key does nothing.
    for (int slot = 0; slot < kTestImageSlots; ++slot) {
        auto* action = new QAction(this);
        action->setShortcut(keyOfSlot(slot));
        connect(action, &QAction::triggered, this, [this, slot] {
            if (keyPressed)
                keyPressed(slot);
        });
        addAction(action);
    }
    // Ctrl+Y reaches the owner the same way, through moduleKeyPressed.
    auto* module = new QAction(this);
    module->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    connect(module, &QAction::triggered, this, [this] {
        if (moduleKeyPressed)
            moduleKeyPressed();
    });
    addAction(module);
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
}

TestPictureViewer::~TestPictureViewer() = default;

// An unmanaged showing gives one item: with the module off only the title and a space, with no
// transform enabled that text after it, and any error in parentheses. A managed one gives a line
// per item; for instance an input of transform 1 described as sRGB, reported by the decoder, with
// 48 bits per pixel reads "Вх(1): sRGB (Встроенный), 48 bpp".
QStringList TestPictureViewer::profileItems(const PictureShowing& showing)
{
    const auto bpp = [](const std::optional<unsigned>& bits) {
        return bits ? QStringLiteral(", %1 bpp").arg(*bits) : QString();
    };
    if (!showing.isUseCMS) {
        switch (showing.unmanaged) {
        case PictureUnmanaged::ModuleOff:
            return {tr("Профиль не используется") + QLatin1Char(' ')};
        case PictureUnmanaged::NoTransformEnabled:
            return {tr("Профиль не используется") + QLatin1Char(' ') + tr("Ни одна трансформация не включена")};
        default:
            break;
        }
        QString mess;
        switch (showing.unmanaged) {
        case PictureUnmanaged::Input1:
            mess = tr("Ошибка: вх. профиль трансф. 1");
            break;
        case PictureUnmanaged::Output1:
            mess = tr("Ошибка: вых. профиль трансф. 1");
            break;
        case PictureUnmanaged::Input2:
            mess = tr("Ошибка: вх. профиль трансф. 2");
            break;
        case PictureUnmanaged::Output2:
            mess = tr("Ошибка: вых. профиль трансф. 2");
            break;
        case PictureUnmanaged::Transform1:
            mess = tr("Ошибка трансформации 1");
            break;
        // Reached for Transform2, since the two earlier cases have already returned.
        default:
            mess = tr("Ошибка трансформации 2");
            break;
        }
        return {tr("Профиль не используется") + QStringLiteral(" (") + mess + QLatin1Char(')')};
    }
    QStringList items;
    for (const PictureProfileItem& item : showing.items) {
        const QString number = QStringLiteral("(%1): ").arg(item.transform);
        const QString description = QString::fromStdString(item.description);
        switch (item.kind) {
        case PictureProfileItem::Kind::Input: {
            // The file name is the source unless the profile is the picture's own, which shows its
            // mark instead; one read from the PNG chunk adds an asterisk.
            QString source = QString::fromStdString(item.fileName);
            if (item.inner == InnerProfileSource::Decoder)
                source = tr("Встроенный");
            else if (item.inner == InnerProfileSource::PngChunk)
                source = tr("Встроенный") + QLatin1Char('*');
            items << tr("Вх") + number + description + QStringLiteral(" (") + source + QLatin1Char(')') +
                         bpp(item.bitsPerPixel);
            break;
        }
        case PictureProfileItem::Kind::Output:
            items << tr("Вых") + number + description + QStringLiteral(" (") +
                         QString::fromStdString(item.fileName) + QLatin1Char(')') + bpp(item.bitsPerPixel);
            break;
        // A device-link output repeats no description, file or depth.
        case PictureProfileItem::Kind::LinkOutput:
            items << tr("Вых") + number + tr("То же (профиль связи с устройством)");
            break;
        }
    }
    return items;
}

void TestPictureViewer::showLoaded()
{
    // Call after the picture's LoadImageCMS; this reads only what that call left in showing().
    const PictureShowing& showing = m_picture.showing();
    m_image = imageOf(showing.picture.get());
    // The area takes exactly the image's size, 0 by 0 for a null image.
    m_area->setFixedSize(m_image.size());
    m_area->update();
    {
        // Blocking signals keeps the tooltip connection from firing for each intermediate text of
        // the refill; the tooltip is set once afterwards.
        const QSignalBlocker block(m_profiles);
        m_profiles->clear();
        m_profiles->addItems(profileItems(showing));
        // An empty managed list has no current item (-1).
        m_profiles->setCurrentIndex(m_profiles->count() > 0 ? 0 : -1);
        m_profiles->setToolTip(m_profiles->currentText());
    }
    m_depth->setText(QStringLiteral("%1 bpc").arg(showing.bitsPerChannel));
    CalcWidthDropDown();
    // The mask depends on the new pixels, so it is rebuilt for every picture.
    updateMask();
}

bool TestPictureViewer::loadDescription(const QString& path)
{
    QFile file(path);
    const bool read = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = read ? file.readAll() : QByteArray();
    // A failed read keeps the previous description and hides "?".
    const bool ok = read && file.error() == QFile::NoError;
    if (ok) {
        // UTF-8 when the bytes are valid UTF-8, else Windows-1251: descriptions made on Windows.
        auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        m_description = utf8(bytes);
        // A stateless decoder reports invalid UTF-8 through hasError after the whole buffer; only
        // then is Windows-1251 tried, and Latin-1 when this Qt build has no such codec.
        if (utf8.hasError()) {
            auto cp1251 = QStringDecoder("windows-1251");
            m_description = cp1251.isValid() ? QString(cp1251(bytes)) : QString::fromLatin1(bytes);
        }
    }
    m_help->setVisible(ok);
    return ok;
}

QRect TestPictureViewer::pictureRect() const
{
    return m_area->geometry();
}

void TestPictureViewer::CalcWidthDropDown()
{
    // The popup list is at least as wide as the widest item plus 4 pixels and never narrower than
    // the combo: a widest text of 340 in a 200-pixel combo gives 344.
    const QFontMetrics metrics(m_profiles->view()->font());
    int widest = 0;
    for (int i = 0; i < m_profiles->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(m_profiles->itemText(i)));
    m_profiles->view()->setMinimumWidth(std::max(widest + 4, m_profiles->width()));
}

void TestPictureViewer::updateMask()
{
    // Without a compositing manager only a window shape makes pixels see-through.
    bool clear = false;
    // The scan stops at the first see-through pixel; setting the alpha byte to 255 compares colour
    // only.
    for (int y = 0; y < m_image.height() && !clear; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
        for (int x = 0; x < m_image.width() && !clear; ++x)
            clear = (row[x] | 0xff000000u) == kClearColour;
    }
    // With no such pixel any earlier mask is removed, so a new picture is shown whole.
    if (!clear) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    // The picture sits at the window's top left; the strip below it and the buttons stay whole.
    // (In the mask image the matching pixels are 0, which a region from a bitmap leaves out.)
    QRegion region(QBitmap::fromImage(m_image.createMaskFromColor(kClearColour, Qt::MaskInColor)));
    // The strip starts right below the picture and spans the wider of window and picture, so it
    // stays whole whatever the mask cuts from the picture.
    region += QRect(0, m_image.height(), std::max(width(), m_image.width()), kStripHeight);
    region += m_help->geometry();
    region += m_close->geometry();
    setMask(region);
}

void TestPictureViewer::resizeEvent(QResizeEvent* event)
{
    // Button places, the depth width and the mask's strip and button parts all follow the window
    // width, so each resize redoes them.
    QWidget::resizeEvent(event);
    // 75 pixels at the right of the strip, less below a narrow picture.
    m_depth->setFixedWidth(std::min(kDepthWidth, width() / 2));
    const int size = 17;
    // Two 17-pixel squares 2 pixels from the top: in a 300-pixel window "X" covers x 281 to 297
    // and "?" covers 262 to 278.
    m_close->setGeometry(width() - size - 2, 2, size, size);
    m_help->setGeometry(width() - 2 * size - 4, 2, size, size);
    // Raising keeps both buttons above the layout's widgets.
    m_close->raise();
    m_help->raise();
    updateMask();
    CalcWidthDropDown();
}

void TestPictureViewer::toggleNotes()
{
    // m_notes is a QPointer and the notes delete themselves on close, so after any close it is
    // null and the next press opens a new window with the current description.
    if (m_notes) {
        m_notes->close();
        if (m_tool)
            m_tool->activateWindow();
        return;
    }
    // The notes belong to the tool, not to the viewer.
    m_notes = new TestPictureNotes(this, m_tool, m_description);
    placeNotes();
    m_notes->show();
}

void TestPictureViewer::placeNotes()
{
    if (!m_notes)
        return;
    const QRect frame = frameGeometry();
    // Placed right against the viewer's frame, with the same top and height, keeping the notes'
    // own width.
    m_notes->setGeometry(frame.right() + 1, frame.top(), m_notes->width(), frame.height());
}

void TestPictureViewer::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The notes follow every move of the viewer.
    placeNotes();
}

void TestPictureViewer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Activating the viewer brings its notes up too; TestPictureNotes does the same in the other
    // direction.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_notes)
        m_notes->raise();
}

bool TestPictureViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area) {
        // Only the mouse cases below are mouse events.
        const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
        // Any button press starts a move. The system move is tried first; where the platform
        // refuses it, the viewer stores the pointer's offset from its frame corner and follows
        // MouseMove itself.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The window manager moves the window where it can; else the viewer follows the mouse.
            if (windowHandle() && windowHandle()->startSystemMove())
                return true;
            m_dragging = true;
            m_dragOffset = mouse()->globalPosition().toPoint() - frameGeometry().topLeft();
            return true;
        case QEvent::MouseMove:
            if (m_dragging) {
                QPoint to = mouse()->globalPosition().toPoint() - m_dragOffset;
                // Snaps to the edges of the work area within 10 pixels.
                if (const QScreen* screen = this->screen()) {
                    const QRect area = screen->availableGeometry();
                    const QRect frame(to, frameGeometry().size());
                    // Left is checked before right and top before bottom: with a work area from 0
                    // to 1919, a frame whose right edge would land at 1912 is moved so that it
                    // ends at 1919.
                    if (std::abs(frame.left() - area.left()) < 10)
                        to.setX(area.left());
                    else if (std::abs(frame.right() - area.right()) < 10)
                        to.setX(area.right() - frame.width() + 1);
                    if (std::abs(frame.top() - area.top()) < 10)
                        to.setY(area.top());
                    else if (std::abs(frame.bottom() - area.bottom()) < 10)
                        to.setY(area.bottom() - frame.height() + 1);
                }
                move(to);
            }
            // Moves are consumed only during a manual drag; any other move reaches the area.
            return m_dragging;
        case QEvent::MouseButtonRelease:
            // A release always ends a manual drag and is consumed.
            m_dragging = false;
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TestPictureViewer::closeEvent(QCloseEvent* event)
{
    // Notes close first, then the owner learns the slot, then the tool is activated; being deleted
    // on close, the viewer is gone after this.
    if (m_notes)
        m_notes->close();
    if (closed)
        closed(m_slot);
    if (m_tool)
        m_tool->activateWindow();
    event->accept();
}

TestPictureNotes::TestPictureNotes(TestPictureViewer* viewer, QWidget* tool, const QString& text)
    : QWidget(tool, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , ParentForm(viewer)
    , GrandParentForm(tool)
    , m_memo(new QPlainTextEdit(text))
{
    // A frameless window kept above others and owned by the tool; it deletes itself on close,
    // which clears the viewer's QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TestPictureNotes");
    resize(300, 190);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // As tall as its viewer, however low.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    m_memo->setReadOnly(true);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setAccessibleName(tr("Описание теста"));
    // The filter sends keystrokes in the read-only text to the tool.
    m_memo->installEventFilter(this);
    layout->addWidget(m_memo);
}

void TestPictureNotes::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Activating the notes raises their viewer, so neither is left behind other windows.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && ParentForm)
        ParentForm->raise();
}

bool TestPictureNotes::eventFilter(QObject* watched, QEvent* event)
{
    // Any key pressed in the text activates and focuses the tool and is swallowed, so the notes
    // keep no keyboard input.
    if (watched == m_memo && event->type() == QEvent::KeyPress && GrandParentForm) {
        GrandParentForm->activateWindow();
        GrandParentForm->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace rampello
