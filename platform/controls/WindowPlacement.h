#pragma once

class QWidget;

// Places a window, frame included, at the centre of its screen's available
// area. Windows that open centred call it each time they are about to be
// shown: a window manager may hand a hidden window back its place shifted by
// the height of its title bar, a little lower at every showing.
void CentreOnScreen(QWidget* window);
