/*
 * Points a viewer state at its scale and event files, and reads labels and period links from the
 * loaded data.
 */
#include "viewer/state/ViewerState.h"

#include "common/DataKeys.h"
#include "common/ProgramFolder.h"
#include "viewer/data/Catalogue.h"

void ViewerState::UseStartFiles(const QString& folder)
{
    ScaleFileName = folder + QLatin1String(DefaultScaleFileName);
    EventFileName = folder + QLatin1String(DefaultEventFileName);
}

void ViewerState::UseDataSetFiles(const QString& folder, const DataSetFiles& files)
{
    ScaleFileName = FullDataPath(folder, files.Echelle);
    EventFileName = FullDataPath(folder, files.Evenement);
}

QString ViewerState::EventLabel(int index) const
{
    // A negative index, such as -1 for no event, gives an empty label rather than a lone space.
    if (index < 0)
        return {};
    return QStringLiteral(" ") + Events.ListBox3.value(index);
}

QString ViewerState::PeriodLink(int column) const
{
    // A LinkRow outside the grid, or a column outside 0 .. ScaleColumnCount - 1, gives an empty
    // string.
    if (LinkRow < 0 || LinkRow >= Scale.StringGrid1.size() || column < 0 || column >= ScaleColumnCount)
        return {};
    return Scale.StringGrid1.at(LinkRow)[size_t(column)];
}
