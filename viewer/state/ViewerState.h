#pragma once

#include "viewer/data/Tables.h"
#include "viewer/interface/InterfaceSwitches.h"
#include "viewer/interface/UnlockSecret.h"

#include <QString>
#include <QStringList>

struct DataSetFiles;

// The state of the viewer that several of its concerns share: the date, the
// tables of the data set, the files in use, the command line's switches,
// personal mode, the event the marker touches, the parts of the window shown
// and the lock. The main window owns it and hands each concern the part it
// uses; the controls only show it. Plain data, so that it is read and tested
// without a display.
//
// The knobs keep their own angles: the date is what they stand for, and the
// recompute brings the two together.
class ViewerState {
public:
    // ---- Time -----------------------------------------------------------------
    // The current date in Ma: negative in the past, 0 the present.
    double CurrentDate = 0;
    // The row of the scale table whose pages the two link buttons open.
    int LinkRow = 0;

    // ---- The data set ----------------------------------------------------------
    ScaleTable Scale;     // ListBox1 and StringGrid1
    EventTable Events;    // ListBox2 and ListBox3
    QStringList ListBox4; // the catalogue's data-set names
    QString ScaleFileName;
    QString EventFileName;

    // ---- The command line ----------------------------------------------------
    // The configuration applied at the first showing, or empty.
    QString ConfigFileName;
    // Error messages of the recompute and of the knobs shown.
    bool DebugMode = false;

    // ---- Events ----------------------------------------------------------------
    // The event the marker touches, -1 for none.
    int TouchedEventIndex = -1;
    // The event list is the user's own ("Personnalisée" checked), and it has
    // changed since it was last saved or opened.
    bool PersonalMode = false;
    bool PersonalModified = false;

    // ---- Interface -------------------------------------------------------------
    // The parts of the main window shown (the date on one year: enabled).
    InterfaceSwitches Interface;
    // Changing and saving the interface wait for the unlock password.
    bool Locked = true;
    UnlockSecret UnlockPassword;

    // The files of the start, always the data set of the data folder
    // (`folder` ends with its separator), not an entry of the catalogue.
    void UseStartFiles(const QString& folder);
    // The files of a data set of the catalogue, as stored there.
    void UseDataSetFiles(const QString& folder, const DataSetFiles& files);

    // An event's text as the labels under the date and under the 3D view show
    // it, after a space; empty for no event (a negative index).
    QString EventLabel(int index) const;
    // The text of the touched event, as its label shows it.
    QString TouchedEventLabel() const { return EventLabel(TouchedEventIndex); }

    // The page a link button opens, stored in `column` of LinkRow; empty
    // when the row is not in the table.
    QString PeriodLink(int column) const;
};
