#include "viewer/interface/SetupZones.h"

const SetupZone& ZoneOf(InterfaceSwitch s)
{
    for (const SetupZone& zone : SetupZones)
        if (zone.governs == s)
            return zone;
    return SetupZones.front(); // every switch has its zone
}
