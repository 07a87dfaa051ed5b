#pragma once

class QRect;
class QWidget;

// Places a window, frame included, at the centre of its screen's available
// area. Windows that open centred call it each time they are about to be
// shown: a window manager may hand a hidden window back its place shifted by
// the height of its title bar, a little lower at every showing.
void CentreOnScreen(QWidget* window);

// Where a tool window of frame `frame` goes beside the main window's frame
// `main`, inside the screen's available area: to its right, else to its left,
// top edges level. Where neither side has room, against the edge of the
// screen on the roomier side (the right one when even), so that it covers as
// little of the main window as it can: a window that may be narrowed (down to
// `minimumWidth`, frame included) is narrowed so that it leaves the main
// window's left half, where the date and the knobs are, in sight. Always
// inside the screen as far as its size allows. The frame's new place and
// size.
QRect BesideMainWindow(const QRect& frame, int minimumWidth, const QRect& main, const QRect& available);

// Moves `window` there, beside `mainWindow` on the main window's screen, and
// narrows it when it must; the tool windows call it at their first showing.
void PlaceBesideMainWindow(QWidget* window, const QWidget* mainWindow);
