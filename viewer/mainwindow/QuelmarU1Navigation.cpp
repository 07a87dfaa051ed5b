// The main window's ways of moving the date from the keyboard: the keys of
// the knobs, of the present and of the period starts, and "Aller à...".
// Every one ends in the one recompute, as a turn of a knob does.
#include "viewer/mainwindow/QuelmarU1.h"

#include "platform/controls/TLMDShapeButton.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/time/PeriodSteps.h"
#include "viewer/time/TimeKeys.h"
#include "viewer/windows/AllerA.h"

#include <QKeyEvent>

bool TQuelmarF1::FormKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    const std::optional<TimeKeyCommand> command = TimeKeyCommandOf(Key, Shift);
    if (!command)
        return false;
    StopPlay();
    switch (command->kind) {
    case TimeKeyCommand::Turn: {
        // The knob fires its angle change and its release, as after a drag:
        // the recompute and the knobs brought to the date follow.
        TBtnRot* knob = command->knob == TimeKnob::Coarse ? BtnRot1
            : command->knob == TimeKnob::Middle           ? BtnRot2
                                                          : BtnRot3;
        knob->TurnBy(command->turns);
        break;
    }
    case TimeKeyCommand::Present:
        LMDShapeButton1Click(LMDShapeButton1);
        break;
    case TimeKeyCommand::PreviousPeriod:
    case TimeKeyCommand::NextPeriod: {
        const std::optional<double> start = command->kind == TimeKeyCommand::PreviousPeriod
            ? PreviousPeriodStart(m_state.Scale.ListBox1, m_state.CurrentDate)
            : NextPeriodStart(m_state.Scale.ListBox1, m_state.CurrentDate);
        if (start)
            GoToDate(*start);
        break;
    }
    }
    return true;
}

void TQuelmarF1::keyPressEvent(QKeyEvent* event)
{
    if (FormKeyDown(event->key(), event->modifiers()))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

void TQuelmarF1::Allera1Click(QObject*)
{
    StopPlay();
    if (TAllerA* goTo = m_windows.AllerA.get())
        goTo->exec();
}
