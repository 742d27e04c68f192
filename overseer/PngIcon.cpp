/*
 * Supplies a QIcon whose engine reads PNG renders lazily. A requested size is mapped to one of the
 * listed square sides, the file for that side is read once with format detection off, and the
 * pixmap is cached per side for later requests. paint converts the logical rectangle to device
 * pixels before calling pixmap, which scales down a render larger than what was asked for.
 */
#include "PngIcon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>

namespace {

class PngIconEngine final : public QIconEngine
{
public:
    PngIconEngine(QString pattern, QList<int> sizes)
        : m_pattern(std::move(pattern)), m_sizes(std::move(sizes))
    {
        // The sides are sorted ascending, so in sideFor find_if yields the smallest covering side
        // and back() the largest.
        std::sort(m_sizes.begin(), m_sizes.end());
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A 16x16 rectangle on a device with a pixel ratio of 2 asks for a 32x32 pixmap.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

    // The smallest render that covers `size`, else the largest, scaled down to fit `size`.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (m_sizes.isEmpty() || size.isEmpty())
            return {};
        const QPixmap& render = renderOf(sideFor(size));
        if (render.width() <= size.width() && render.height() <= size.height())
            return render;
        return render.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (m_sizes.isEmpty())
            return {};
        // The side is also capped by both requested dimensions: with sides {16, 32}, a request of
        // 24x20 maps to 32 and is reported as 20x20.
        const int side = std::min({sideFor(size), size.width(), size.height()});
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : m_sizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    // The clone copies the pattern, the sizes and the renders already cached.
    QIconEngine* clone() const override { return new PngIconEngine(*this); }
    QString key() const override { return QStringLiteral("PngIconEngine"); }

private:
    int sideFor(const QSize& size) const
    {
        // The longer dimension decides: with sides {16, 32, 48}, 40x20 picks 48, and 64x64 finds
        // no covering side and falls back to 48.
        const int wanted = std::max(size.width(), size.height());
        const auto covering =
            std::find_if(m_sizes.begin(), m_sizes.end(), [&](int side) { return side >= wanted; });
        return covering != m_sizes.end() ? *covering : m_sizes.back();
    }

    const QPixmap& renderOf(int side)
    {
        // operator[] inserts a null pixmap for a side not yet seen; a read that fails leaves it
        // null, so the next request reads the file again.
        QPixmap& render = m_renders[side];
        if (render.isNull()) {
            QImageReader reader(m_pattern.arg(side), "png");
            reader.setAutoDetectImageFormat(false); // the built-in reader, no plug-in asked
            render = QPixmap::fromImage(reader.read());
        }
        return render;
    }

    QString m_pattern;
    QList<int> m_sizes;
    std::map<int, QPixmap> m_renders;
};

} // namespace

QIcon pngIcon(const QString& pattern, const QList<int>& sizes)
{
    // The QIcon takes ownership of the engine it is given.
    return QIcon(new PngIconEngine(pattern, sizes));
}
