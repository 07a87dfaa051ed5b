#pragma once

class QPoint;
class QRect;
class QWidget;

// Places a window, frame included, at the centre of its screen's available
// area. Windows that open centred call it each time they are about to be
// shown: a window manager may hand a hidden window back its place shifted by
// the height of its title bar, a little lower at every showing.
void CentreOnScreen(QWidget* window);

// Where a tool window of frame size `frame` goes beside the main window's
// frame `main`, inside the screen's available area: to its right, else to its
// left, top edges level. Where neither side has room, against the edge of
// the screen on the roomier side (the right one when even), so that it covers
// as little of the main window as it can, and never its left part, where the
// date and the knobs are. Always inside the screen as far as its size allows.
QPoint BesideMainWindow(const QRect& frame, const QRect& main, const QRect& available);

// Moves `window` there, beside `mainWindow` on the main window's screen; the
// tool windows call it at their first showing.
void PlaceBesideMainWindow(QWidget* window, const QWidget* mainWindow);
