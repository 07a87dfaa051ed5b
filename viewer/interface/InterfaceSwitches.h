#pragma once

#include <array>

// One part of the main window that an interface configuration shows or hides,
// in the order of the configuration file.
enum class InterfaceSwitch {
    Frise,          // the time bar
    BoutonStrati,   // the button that opens the scale window
    Ere,            // the period text
    CouleurEre,     // the period colour
    Date1An,        // the date on one year (enabled or not), with its help button
    Evenement,      // the name of the touched event
    AffichageBio,   // the biosphere picture, its title and link button
    AffichagePaleo, // the palaeogeography picture, its title and link button
};

inline constexpr std::array<InterfaceSwitch, 8> AllInterfaceSwitches = {
    InterfaceSwitch::Frise,      InterfaceSwitch::BoutonStrati, InterfaceSwitch::Ere,
    InterfaceSwitch::CouleurEre, InterfaceSwitch::Date1An,      InterfaceSwitch::Evenement,
    InterfaceSwitch::AffichageBio, InterfaceSwitch::AffichagePaleo,
};

// The eight parts of the main window that an interface configuration shows
// or hides, each with its companions; true is shown (for the date on one
// year: enabled).
struct InterfaceSwitches {
    bool Frise = true;
    bool BoutonStrati = true;
    bool Ere = true;
    bool CouleurEre = true;
    bool Date1An = true;
    bool Evenement = true;
    bool AffichageBio = true;
    bool AffichagePaleo = true;

    bool& operator[](InterfaceSwitch s)
    {
        switch (s) {
        case InterfaceSwitch::Frise: return Frise;
        case InterfaceSwitch::BoutonStrati: return BoutonStrati;
        case InterfaceSwitch::Ere: return Ere;
        case InterfaceSwitch::CouleurEre: return CouleurEre;
        case InterfaceSwitch::Date1An: return Date1An;
        case InterfaceSwitch::Evenement: return Evenement;
        case InterfaceSwitch::AffichageBio: return AffichageBio;
        case InterfaceSwitch::AffichagePaleo: break;
        }
        return AffichagePaleo;
    }
    bool operator[](InterfaceSwitch s) const { return (*const_cast<InterfaceSwitches*>(this))[s]; }

    bool operator==(const InterfaceSwitches&) const = default;
};
