// The main window's tables: scale and events.
#include "viewer/mainwindow/QuelmarU1.h"

void TQuelmarF1::LoadScale()
{
    ::LoadScale(m_state.ScaleFileName, m_state.Scale);
}

void TQuelmarF1::LoadEvents()
{
    ::LoadEvents(m_state.EventFileName, m_state.Events);
}
