/*
 * Paints through its owner's OnPaint callback, falling back to the palette's window colour when
 * none is set, and re-emits each press, move and release as a signal carrying the event.
 */
#include "platform/controls/TPaintBox.h"

#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent)
{
    // The owner paints every pixel: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (OnPaint)
        OnPaint(painter);
    else
        painter.fillRect(rect(), palette().window());
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT MouseDown(event);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT MouseMove(event);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    Q_EMIT MouseUp(event);
}
