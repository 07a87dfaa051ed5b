#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The raised and lowered frames that the panels of the windows are drawn
// with: a light edge on the top-left and a dark one on the bottom-right
// (swapped for a lowered frame).
enum class BevelKind { None, Lowered, Raised };

// Draws a frame of `width` pixels just inside `rect` and returns what is left
// inside it.
QRect PaintBevel(QPainter& painter, const QRect& rect, BevelKind kind, int width,
                 const QColor& light = QColor(255, 255, 255), const QColor& dark = QColor(128, 128, 128));
