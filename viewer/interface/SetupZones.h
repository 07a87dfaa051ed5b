#pragma once

#include "viewer/interface/InterfaceSwitches.h"

#include <QRect>
#include <array>

// The eight click zones of the interface setup window, laid over the picture
// of the main window, one per switch. Rectangles are in the coordinates of
// the panel that holds the picture, whose top-left corner is at PictureOrigin.

// How a zone is filled while its part is hidden.
enum class ZoneFill {
    Teal, // the teal of the displays
    Face, // the face colour of the panel under it
};

struct SetupZone {
    const char* name;
    InterfaceSwitch governs;
    QRect rect;
    ZoneFill fill;
};

inline constexpr QPoint PictureOrigin{2, 2};
inline constexpr QSize PictureSize{500, 380};

inline constexpr std::array<SetupZone, 8> SetupZones = {{
    {"JvTransparentButton21", InterfaceSwitch::Ere, QRect(238, 30, 169, 35), ZoneFill::Teal},
    {"JvTransparentButton22", InterfaceSwitch::BoutonStrati, QRect(416, 30, 39, 12), ZoneFill::Face},
    {"JvTransparentButton23", InterfaceSwitch::CouleurEre, QRect(460, 30, 14, 36), ZoneFill::Face},
    {"JvTransparentButton24", InterfaceSwitch::Date1An, QRect(239, 70, 235, 13), ZoneFill::Teal},
    {"JvTransparentButton25", InterfaceSwitch::Evenement, QRect(239, 88, 235, 10), ZoneFill::Teal},
    {"JvTransparentButton26", InterfaceSwitch::Frise, QRect(30, 103, 445, 22), ZoneFill::Face},
    {"JvTransparentButton27", InterfaceSwitch::AffichageBio, QRect(21, 147, 173, 96), ZoneFill::Teal},
    {"JvTransparentButton28", InterfaceSwitch::AffichagePaleo, QRect(21, 262, 173, 97), ZoneFill::Teal},
}};

// The zone of a switch.
const SetupZone& ZoneOf(InterfaceSwitch s);
