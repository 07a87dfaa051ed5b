// The main window's tables: scale and events.
#include "viewer/mainwindow/QuelmarU1.h"

#include "platform/dialogs/MessageBoxes.h"

void TQuelmarF1::LoadScale()
{
    ShowErrorMessageIfAny(::LoadScale(m_state.ScaleFileName, m_state.Scale), this);
}

void TQuelmarF1::LoadEvents()
{
    ShowErrorMessageIfAny(::LoadEvents(m_state.EventFileName, m_state.Events), this);
    ShowUnreadableEvents(m_state.EventFileName);
}

// Said once for a whole file, as it is read: a box per event would stop the
// user as many times.
void TQuelmarF1::ShowUnreadableEvents(const QString& fileName)
{
    ShowErrorMessageIfAny(UnreadableEventsText(fileName, m_state.Events), this);
}
