// The main window's time handlers: the knobs, the one recompute of every
// date display, the reset button and the period panels.
#include "viewer/startup/QuelmarU1.h"

void TQuelmarF1::SetKnobLimits()
{
}

void TQuelmarF1::BtnRot1AngleChange(QObject*)
{
}

void TQuelmarF1::BtnRot1MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
}

void TQuelmarF1::BtnRot3MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
}

void TQuelmarF1::LMDShapeButton1Click(QObject*)
{
}

void TQuelmarF1::ShowPeriod(double)
{
}

void TQuelmarF1::BtnNavBioClick(QObject*)
{
}

void TQuelmarF1::BtnNavPaleoClick(QObject*)
{
}
