// The language of the viewer: the menu "Langue" and the window's texts
// written again at every change.
#include "viewer/mainwindow/QuelmarU1.h"

#include "common/BundledDataSet.h"
#include "common/Translations.h"
#include "platform/controls/TRxSlider.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/interface/Configuration.h"

#include <QEvent>

void TQuelmarF1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TQuelmarF1::retranslate()
{
    retranslateMenu();
    retranslateLayout();
    retranslatePlay();
    SaveDialog1.Filter = OpenDialog1.Filter = tr("Evénements personnalisés (*.cal)|*.cal");
    OpenDialog2.Filter = tr("Configurations personnalisées (*.cfg)|*.cfg");
    SaveDialog2.Filter = tr("Configurations personnalisés (*.cfg)|*.cfg");
    if (!m_captionFile.isEmpty())
        setWindowTitle(ConfigurationCaption(m_captionFile));
    // The date on one year and the other displays of the date.
    if (m_made)
        ShowCurrentDate();
}

void TQuelmarF1::Langue1Choose(Language language)
{
    if (language == CurrentLanguage())
        return;
    // Every window, made or not yet, speaks the new language from here on:
    // the toolkit tells those that exist.
    UseLanguage(language, QuelmarCatalogue);
    SaveLanguage(language);
    LoadBundledDataSetOf(language);
}

BundledDataSet TQuelmarF1::BundledSet() const
{
    return BundledDataSetOf(LanguageCode(CurrentLanguage()), m_programFolder);
}

void TQuelmarF1::LoadBundledDataSetOf(Language language)
{
    const QString code = LanguageCode(language);
    const QString scale = BundledFileInLanguage(m_state.ScaleFileName, code, m_programFolder);
    // A personal spiral keeps its own events.
    const QString events = m_state.PersonalMode ? m_state.EventFileName
                                                : BundledFileInLanguage(m_state.EventFileName, code, m_programFolder);
    RxSlider1->loadRuler(BundledSet().frieze);
    FillDataSetMenu();
    if (scale == m_state.ScaleFileName && events == m_state.EventFileName)
        return; // a data set of the user's own: shown as it is
    m_state.ScaleFileName = scale;
    m_state.EventFileName = events;
    markActiveDataSet();
    watchDataSetFiles();
    LoadScale();
    if (!m_state.PersonalMode) {
        LoadEvents();
        FreeEventSpheres();
        CreateEventSpheres();
    }
    // The third knob holds the date: the recompute from it keeps the date.
    BtnRot1AngleChange(BtnRot3);
}
