// The main window's tables: scale and events.
#include "viewer/mainwindow/QuelmarU1.h"

void TQuelmarF1::LoadScale()
{
    ::LoadScale(ScaleFileName, Scale);
}

void TQuelmarF1::LoadEvents()
{
    ::LoadEvents(EventFileName, Events);
}
