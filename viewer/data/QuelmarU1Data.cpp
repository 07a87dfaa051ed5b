// The main window's tables: scale, events and the catalogue of data sets.
#include "viewer/startup/QuelmarU1.h"

void TQuelmarF1::LoadScale()
{
    ::LoadScale(ScaleFileName, Scale);
}

void TQuelmarF1::LoadEvents()
{
    ::LoadEvents(EventFileName, Events);
}

void TQuelmarF1::LoadCatalogue()
{
}

void TQuelmarF1::SelectDataSet(QObject*)
{
}
