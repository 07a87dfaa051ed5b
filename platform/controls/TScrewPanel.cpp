/*
 * Draws a raised, filled plate and, unless hidden or sized zero or less, a shaded screw head in
 * each corner. Every setting lives in one Look passed to the static paint and screwCentres, so the
 * same plate can be drawn outside the widget. Setters change the Look and repaint.
 */
#include "platform/controls/TScrewPanel.h"

#include "platform/controls/Bevel.h"
#include "platform/controls/Colors.h"

#include <QPainter>

TScrewPanel::TScrewPanel(QWidget* parent) : QWidget(parent)
{
    m_look.color = clBtnFace;
    InstallAccessibleControls();
}

void TScrewPanel::setScrewSize(int size)
{
    m_look.screwSize = size;
    update();
}

void TScrewPanel::setMargin(int margin)
{
    m_look.margin = margin;
    update();
}

void TScrewPanel::setShowScrews(bool show)
{
    m_look.showScrews = show;
    update();
}

QList<QPointF> TScrewPanel::screwCentres(const QRect& rect, const Look& look)
{
    // Centres sit bevel + margin + radius in from each side; with the defaults 1 + 3 + 4 = 8, a
    // 100×50 panel gets centres at (8,8), (92,8), (8,42) and (92,42).
    const qreal d = look.bevelWidth + look.margin + look.screwSize;
    const QRectF r = QRectF(rect).adjusted(d, d, -d, -d);
    return {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
}

void TScrewPanel::paint(QPainter& painter, const QRect& rect, const Look& look)
{
    painter.fillRect(rect, look.color);
    PaintBevel(painter, rect, BevelKind::Raised, look.bevelWidth);
    if (!look.showScrews || look.screwSize <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const qreal r = look.screwSize;
    for (const QPointF& c : screwCentres(rect, look)) {
        // The gradient's focus lies a third of the radius up and to the left of the centre,
        // lighting the head from the top left.
        QRadialGradient shade(c - QPointF(r / 3, r / 3), r * 1.5);
        shade.setColorAt(0, QColor(250, 250, 250));
        shade.setColorAt(1, QColor(130, 130, 130));
        painter.setPen(QPen(QColor(90, 90, 90), 0.8));
        painter.setBrush(shade);
        painter.drawEllipse(c, r, r);
        // The slot, at a slant as screws are never turned square.
        painter.setPen(QPen(QColor(70, 70, 70), qMax<qreal>(1, r / 3)));
        // s points up and to the right, so the slot runs from lower left to upper right, 0.6 of
        // the radius each way.
        const QPointF s(r * 0.6, -r * 0.6);
        painter.drawLine(c - s, c + s);
    }
    painter.restore();
}

void TScrewPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), m_look);
}
