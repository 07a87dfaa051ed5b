#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// What a screen reader is told of one of the program's own controls. They
// paint what they show, so the toolkit cannot read it by itself: each says
// its role, a name for when its window gave it none, and the value it shows.
class TAccessibleControl {
public:
    virtual ~TAccessibleControl() = default;
    virtual QAccessible::Role AccessibleRole() const = 0;
    virtual QString AccessibleValue() const = 0;
    // Used when the control has no accessible name; the hint comes next.
    virtual QString AccessibleDefaultName() const { return {}; }
};

// Makes the own controls readable. Each control calls it when it is made; the
// reader is installed once.
void InstallAccessibleControls();

// Tells a screen reader, if one listens, that what a control shows changed.
void NotifyAccessibleValue(QWidget* control);
