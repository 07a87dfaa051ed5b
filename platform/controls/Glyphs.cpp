/*
 * Paints the program's small pictures into images with antialiasing. The icons are laid out on a
 * 16-unit grid scaled by size/16, so any size keeps the proportions, and icon() turns an image
 * into an icon. Each picture starts from a transparent image, except the logo, which fills its own
 * background.
 */
#include "platform/controls/Glyphs.h"

#include "platform/controls/Colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace {

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

namespace Glyphs {

QImage Padlock(bool closed, int size)
{
    QImage image = blank(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal s = size / 16.0;
    // The shackle: closed, both legs enter the body; open, it is lifted and
    // its right leg stands free above the body.
    p.setPen(QPen(QColor(90, 90, 90), 1.8 * s));
    p.setBrush(Qt::NoBrush);
    // Closed, the shackle's top sits at 5 units and its legs reach 8, below the body's top edge at
    // 7.5. Open, it is lifted to 3 and the right leg stops at 5, short of the body.
    const qreal legTop = closed ? 5 : 3;
    QPainterPath shackle;
    shackle.moveTo(4.5 * s, 8 * s);
    shackle.lineTo(4.5 * s, legTop * s);
    // This is a circle of radius 3.5 centred at the leg top. Starting at 180 degrees and sweeping
    // -180, it runs over the top from the left leg to the right one.
    shackle.arcTo(QRectF(4.5 * s, (legTop - 3.5) * s, 7 * s, 7 * s), 180, -180);
    shackle.lineTo(11.5 * s, (closed ? 8 : 5) * s);
    p.drawPath(shackle);
    // The body.
    QLinearGradient gold(0, 7 * s, 0, 15 * s);
    gold.setColorAt(0, QColor(255, 220, 90));
    gold.setColorAt(1, QColor(200, 140, 20));
    p.setPen(QPen(QColor(120, 80, 0), 1 * s));
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(2.5 * s, 7.5 * s, 11 * s, 7.5 * s), 1.2 * s, 1.2 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 0));
    p.drawEllipse(QPointF(8 * s, 10.5 * s), 1.2 * s, 1.2 * s);
    p.drawRect(QRectF(7.5 * s, 10.5 * s, 1 * s, 2.8 * s));
    return image;
}

QImage Help(int size)
{
    QImage image = blank(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 40, 120), 1));
    p.setBrush(QColor(40, 100, 210));
    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // Three quarters of the size, at least 6 pixels: 12 pixels at size 16.
    f.setPixelSize(qMax(6, size * 3 / 4));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

QImage Link(int size)
{
    QImage image = blank(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal s = size / 16.0;
    p.setPen(QPen(QColor(80, 80, 80), 1 * s));
    p.setBrush(Qt::white);
    QPolygonF page({{2.5 * s, 1.5 * s}, {9.5 * s, 1.5 * s}, {12.5 * s, 4.5 * s}, {12.5 * s, 14.5 * s}, {2.5 * s, 14.5 * s}});
    p.drawPolygon(page);
    p.setPen(QPen(QColor(150, 150, 150), 1 * s));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(4.5 * s, (6 + 2.5 * i) * s), QPointF(10.5 * s, (6 + 2.5 * i) * s));
    // The arrow: "go to the page".
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 140, 60));
    p.drawPolygon(QPolygonF({{7 * s, 9 * s}, {11 * s, 9 * s}, {11 * s, 7 * s}, {15.5 * s, 11 * s},
                             {11 * s, 15 * s}, {11 * s, 13 * s}, {7 * s, 13 * s}}));
    return image;
}

QImage ProgramLogo(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(clTeal);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal h = size.height();
    // A spiral of time on the left, growing outwards ...
    p.setPen(QPen(clAqua, 1.6));
    QPainterPath spiral;
    const QPointF c(h * 0.55, h * 0.5);
    for (int i = 0; i <= 180; ++i) {
        // 181 points span three full turns (t up to 6π) while the radius grows from 1 to 1 +
        // 0.42h; at h = 48 the spiral ends about 21 pixels from the centre.
        const qreal t = i / 180.0 * 3 * 2 * M_PI;
        const qreal r = 1.0 + (h * 0.42) * i / 180.0;
        const QPointF pt = c + QPointF(r * qCos(t), r * qSin(t));
        i == 0 ? spiral.moveTo(pt) : spiral.lineTo(pt);
    }
    p.drawPath(spiral);
    p.setPen(Qt::NoPen);
    p.setBrush(clRed);
    // The spiral ends at angle 6π, on the centre's right at radius 1 + 0.42h, so the red dot at
    // 0.43h sits at its outer end.
    p.drawEllipse(c + QPointF(h * 0.43, 0), 2.5, 2.5);
    // ... and the name beside it.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(int(h * 0.36));
    p.setFont(f);
    p.setPen(clAqua);
    // The name starts just right of the spiral's square, at 1.05h, in a font 0.36h high.
    p.drawText(QRectF(h * 1.05, 0, size.width() - h * 1.05, h), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quelmar"));
    return image;
}

QIcon icon(const QImage& image)
{
    return QIcon(QPixmap::fromImage(image));
}

} // namespace Glyphs
