/*
 * Reads each group's file from the program folder in FossilGroups order; a PalaeoError from any
 * read leaves this function, so no partly filled array is returned.
 */
#include "viewer/palaeo/FossilGroups.h"

#include "common/ProgramFolder.h"

std::array<FossilFinds, FossilGroups.size()> LoadFossilGroups(const QString& programFolder)
{
    std::array<FossilFinds, FossilGroups.size()> groups;
    for (size_t g = 0; g < FossilGroups.size(); ++g)
        groups[g] = FossilFinds::read(FullDataPath(programFolder, QString::fromUtf8(FossilGroups[g].fileName)));
    return groups;
}
