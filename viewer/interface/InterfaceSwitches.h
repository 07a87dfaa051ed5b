#pragma once

// The eight parts of the main window that an interface configuration shows
// or hides, each with its companions; true is shown (for the date on one
// year: enabled).
struct InterfaceSwitches {
    bool Frise = true;          // the time bar
    bool BoutonStrati = true;   // the button that opens the scale window
    bool Ere = true;            // the period text
    bool CouleurEre = true;     // the period colour
    bool Date1An = true;        // the date on one year, with its help button
    bool Evenement = true;      // the name of the touched event
    bool AffichageBio = true;   // the biosphere picture, its title and link button
    bool AffichagePaleo = true; // the palaeogeography picture, its title and link button

    bool operator==(const InterfaceSwitches&) const = default;
};
