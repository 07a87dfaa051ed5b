// The main window's time handlers: the knobs, the one recompute of every
// date display, the reset button and the period panels.
#include "viewer/mainwindow/QuelmarU1.h"

#include "common/ProgramFolder.h"
#include "platform/controls/Colors.h"
#include "platform/controls/HintSwitch.h"
#include "platform/controls/TLEDDisplay.h"
#include "platform/controls/TLMDLEDLabel.h"
#include "platform/controls/TLMDStaticText.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRxSlider.h"
#include "platform/dialogs/MessageBoxes.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/palaeo/TPaleogeographie.h"
#include "viewer/spiral/SpiralGeometry.h"
#include "viewer/time/Calendar.h"
#include "viewer/time/DateDigits.h"
#include "viewer/time/KnobDate.h"
#include "viewer/time/PeriodPanels.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>

#include <exception>
#include <stdexcept>

namespace {

// Runs one guarded step of the recompute: an error stops that step only, and
// its message shows in debug mode.
template <class Step>
void guarded(bool debugMode, const char* message, Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
        if (debugMode)
            ShowMessage(QCoreApplication::translate("TQuelmarF1", message));
    }
}

// A row of the grid; a list of starts longer than the grid is an error of
// the data, reported by the recompute like any other.
const ScaleRow& scaleRow(const ScaleTable& table, int row)
{
    if (row < 0 || row >= table.StringGrid1.size())
        throw std::out_of_range("no such row in the scale table");
    return table.StringGrid1[row];
}

} // namespace

void TQuelmarF1::SetKnobLimits()
{
    BtnRot1->setAngleMax(KnobAngleMax(TimeKnob::Coarse));
    BtnRot1->setAngleMin(KnobAngleMin(TimeKnob::Coarse));
    BtnRot2->setAngleMax(KnobAngleMax(TimeKnob::Middle));
    BtnRot2->setAngleMin(KnobAngleMin(TimeKnob::Middle));
    BtnRot3->setAngleMax(KnobAngleMax(TimeKnob::Fine));
    BtnRot3->setAngleMin(KnobAngleMin(TimeKnob::Fine));
}

// The one recompute: every change of the date ends here, with the knob it
// comes from as Sender; any other Sender refreshes the displays only.
void TQuelmarF1::BtnRot1AngleChange(QObject* Sender)
{
    // 1-3. The date from the source knob. Finer knobs lag behind (they
    // blink), coarser ones follow.
    if (const std::optional<TimeKnob> source = timeKnobOf(Sender)) {
        const TBtnRot* knob = knobOf(*source);
        ApplyKnobs(m_time.turned(*source, knob->Tour(), knob->Angle()));
    }
    ShowCurrentDate();
}

void TQuelmarF1::ShowCurrentDate()
{
    // 4-6. Sign and LED digits, truncated.
    const DateDigits digits = DigitsOfDate(m_state.CurrentDate);
    Signe->setText(digits.Signe);
    LEDDisplay1->setValue(digits.Whole);
    LEDDisplay2->setValue(digits.Thousandths);
    Panel7->setAccessibleValue(DateReadout(digits));

    // 7. The date on one year; on error the label keeps its text.
    guarded(m_state.DebugMode, QT_TR_NOOP("Erreur calcul date"),
            [&] { DateLabel1->setCaption(FormatCalendarDate(CalendarValue(m_state.CurrentDate))); });
    // 8.
    if (digits.Future)
        DateLabel1->setCaption(DateLabel1->Caption() + tr(" FUTUR"));
    // 9. The gauge holds the value within its range.
    RxSlider1->setValue(GaugeValue(m_state.CurrentDate));
    // 10.
    guarded(m_state.DebugMode, QT_TR_NOOP("Erreur lecture données"), [&] { ShowPeriod(m_state.CurrentDate); });
    // 11. The marker on the spiral.
    guarded(m_state.DebugMode, QT_TR_NOOP("Erreur tracé sphère"),
            [&] { PlaceSphereOnSpiral(GLScene1.SpherePos, SpiralTurns, m_state.CurrentDate, SpiralPitch, SpiralRadius); });
    // 12. Label3 is emptied below, with the test's answer, so that the text
    // of a touched event is written once rather than emptied and written again.
    m_state.TouchedEventIndex = -1;
    // 13. The event the marker touches, if any, and its text into Label3.
    guarded(m_state.DebugMode, QT_TR_NOOP("Erreur collision sphère"), [&] { CheckCollisions(); });
    Label3->setText(m_state.TouchedEventLabel());
    // The continents follow; the window draws at its next paint, if shown.
    if (TPaleogeographie* continents = m_windows.Paleogeographie.made())
        continents->FollowDate(m_state.CurrentDate);
}

// A knob taken by the pointer stops time running on its own.
void TQuelmarF1::BtnRot1MouseDown(QObject* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    StopPlay();
    if (auto* knob = qobject_cast<TBtnRot*>(Sender)) {
        knob->setBevelBtn(1);
        knob->setShowHint(false);
    }
}

// The knobs that lagged behind the released one are brought to the date.
void TQuelmarF1::BtnRot3MouseUp(QObject* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (auto* knob = qobject_cast<TBtnRot*>(Sender)) {
        knob->setBevelBtn(2);
        knob->setShowHint(true);
    }
    if (const std::optional<TimeKnob> released = timeKnobOf(Sender))
        ApplyKnobs(m_time.released(*released));
}

void TQuelmarF1::LMDShapeButton1Click(QObject*)
{
    StopPlay();
    ApplyKnobs(m_time.reset());
    ShowCurrentDate();
}

void TQuelmarF1::GoToDate(double date)
{
    StopPlay();
    ApplyKnobs(m_time.goTo(date));
    ShowCurrentDate();
}

// The period panels for a date: only what a found period gives is written;
// before the first period only the text is emptied.
void TQuelmarF1::ShowPeriod(double date)
{
    if (m_state.Scale.ListBox1.isEmpty())
        return;
    const std::optional<int> found = PeriodRows.FindPeriodRow(m_state.Scale.ListBox1, date);
    if (!found) {
        Label1->clear();
        return;
    }
    const int r = *found;
    const ScaleRow& row = scaleRow(m_state.Scale, r);

    ShowPeriodText(r);
    // Painted with the next frame: an immediate repaint would paint every
    // pending change of the window inside the recompute.
    LMDStaticTextBio->setCaption(row[ColLabelBio]);
    LMDStaticTextPaleo->setCaption(row[ColLabelPaleo]);

    // Every panel shows this row, whatever another field holds: a colour
    // that does not read is white, a picture that does not read is none.
    PanelColor->setColor(PeriodColour(row[ColCouleur]).value_or(clBtnFace));

    const bool bio = !row[ColLienBio].isEmpty();
    const bool paleo = !row[ColLienPaleo].isEmpty();
    BtnNavBio->setEnabled(bio);
    SetShowHint(BtnNavBio, bio);
    BtnNavPaleo->setEnabled(paleo);
    SetShowHint(BtnNavPaleo, paleo);
    if (bio || paleo)
        m_state.LinkRow = r;

    if (!row[ColImageBio].isEmpty())
        LoadPanelPicture(Panel2, Image1, row[ColImageBio]);
    else
        ClearPanelPicture(Image1);
    if (!row[ColImagePaleo].isEmpty())
        LoadPanelPicture(Panel3, Image2, row[ColImagePaleo]);
    else
        ClearPanelPicture(Image2);
}

// The lines are joined by a carriage return; a Qt label breaks lines at line
// feeds, so that is what it is given.
void TQuelmarF1::ShowPeriodText(int row)
{
    Label1->setText(PeriodText(scaleRow(m_state.Scale, row)).replace(u'\r', u'\n'));
}

void TQuelmarF1::LoadPanelPicture(TPanel* panel, QLabel* image, const QString& name)
{
    m_pictures.LoadPanelPicture(panel, image, name);
}

void TQuelmarF1::ClearPanelPicture(QLabel* image)
{
    m_pictures.ClearPanelPicture(image);
}

void TQuelmarF1::OpenPeriodLink(int column)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString link = m_state.PeriodLink(column);
    OpenDocument(FullDataPath(m_programFolder, link), tr("%1 introuvable !").arg(m_programFolder + link));
    QGuiApplication::restoreOverrideCursor();
}

void TQuelmarF1::BtnNavBioClick(QObject*)
{
    OpenPeriodLink(ColLienBio);
}

void TQuelmarF1::BtnNavPaleoClick(QObject*)
{
    OpenPeriodLink(ColLienPaleo);
}
