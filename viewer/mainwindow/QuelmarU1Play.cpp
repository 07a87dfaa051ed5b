// Time running on its own: the play button beside "0", "Fichier" >
// "Lecture" and the Space key, the speed and the direction. The date moves
// through the owner of the date like every other way of moving it; the
// window only starts the clock's ticks and shows each date.
#include "viewer/mainwindow/QuelmarU1.h"

#include "platform/controls/TLMDShapeButton.h"
#include "viewer/knob/TBtnRot.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTimer>

namespace {

// A tick at most every 15 ms: more than the screen shows. A tick that comes
// late shows the date of its own moment; ticks are never queued.
constexpr int TickMs = 15;

const QString PlayGlyph = QStringLiteral("\u25B6");
const QString PauseGlyph = QStringLiteral("\u275A\u275A");

} // namespace

TBtnRot* TQuelmarF1::knobOf(TimeKnob knob) const
{
    return knob == TimeKnob::Coarse ? BtnRot1 : knob == TimeKnob::Middle ? BtnRot2 : BtnRot3;
}

std::optional<TimeKnob> TQuelmarF1::timeKnobOf(const QObject* sender) const
{
    if (sender == BtnRot1)
        return TimeKnob::Coarse;
    if (sender == BtnRot2)
        return TimeKnob::Middle;
    if (sender == BtnRot3)
        return TimeKnob::Fine;
    return std::nullopt;
}

void TQuelmarF1::ApplyKnobs(const KnobSync& sync)
{
    for (const TimeKnob knob : {TimeKnob::Coarse, TimeKnob::Middle, TimeKnob::Fine}) {
        TBtnRot* control = knobOf(knob);
        if (const std::optional<double> angle = sync.angle[size_t(knob)])
            control->SetAngleBtn(*angle);
        if (const std::optional<bool> blink = sync.blink[size_t(knob)])
            control->setDiodeBlink(*blink);
    }
}

void TQuelmarF1::buildPlayControls()
{
    m_playTimer = new QTimer(this);
    m_playTimer->setObjectName(QStringLiteral("PlayTimer"));
    m_playTimer->setTimerType(Qt::PreciseTimer);
    m_playTimer->setInterval(TickMs);
    connect(m_playTimer, &QTimer::timeout, this, &TQuelmarF1::PlayTimerTick);

    auto* speeds = new QActionGroup(this);
    for (const double speed : PlaySpeeds) {
        QAction* item = VitesseLecture1->addAction(PlaySpeedText(speed));
        item->setProperty("speed", speed); // its text is written again in another language
        item->setObjectName(QStringLiteral("Vitesse%1").arg(QString::number(speed).remove(u'.')));
        item->setCheckable(true);
        item->setChecked(speed == m_time.player().speed());
        item->setActionGroup(speeds);
        connect(item, &QAction::triggered, this, [this, speed] { SetPlaySpeed(speed); });
    }
    VitesseLecture1->addSeparator();
    auto* directions = new QActionGroup(this);
    for (const PlayDirection direction : {PlayDirection::Forward, PlayDirection::Backward}) {
        QAction* item = VitesseLecture1->addAction(PlayDirectionText(direction));
        item->setProperty("direction", int(direction));
        item->setObjectName(direction == PlayDirection::Forward ? QStringLiteral("SensPresent1")
                                                                : QStringLiteral("SensPasse1"));
        item->setCheckable(true);
        item->setChecked(direction == m_time.player().direction());
        item->setActionGroup(directions);
        connect(item, &QAction::triggered, this, [this, direction] { SetPlayDirection(direction); });
    }
    // The button's own menu: the same choices under the pointer.
    BtnLecture->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(BtnLecture, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { VitesseLecture1->popup(BtnLecture->mapToGlobal(at)); });
    ShowPlaying(false);
}

void TQuelmarF1::Lecture1Click(QObject*)
{
    if (m_time.playing()) {
        StopPlay();
        return;
    }
    // At the end of the dial the direction leads to, nothing to play.
    if (!m_time.play())
        return;
    m_playTimer->start();
    ShowPlaying(true);
}

void TQuelmarF1::PlayTimerTick()
{
    if (const std::optional<KnobSync> sync = m_time.playStep()) {
        ApplyKnobs(*sync);
        ShowCurrentDate();
    }
    if (!m_time.playing())
        StopPlay();
}

void TQuelmarF1::StopPlay()
{
    m_time.stop();
    if (m_playTimer->isActive()) {
        m_playTimer->stop();
        ShowPlaying(false);
    }
}

void TQuelmarF1::SetPlaySpeed(double speed)
{
    m_time.player().setSpeed(speed);
    ShowPlaying(m_time.playing());
}

void TQuelmarF1::SetPlayDirection(PlayDirection direction)
{
    m_time.player().setDirection(direction);
    ShowPlaying(m_time.playing());
}

void TQuelmarF1::ShowPlaying(bool playing)
{
    const QString how = PlaySpeedText(m_time.player().speed()) + QStringLiteral(", ")
        + PlayDirectionText(m_time.player().direction()).toLower();
    const QString name = playing ? tr("Pause") : tr("Lecture");
    BtnLecture->setText(playing ? PauseGlyph : PlayGlyph);
    BtnLecture->setToolTip(tr("%1 (%2)\nClavier : barre d'espace ; clic droit : vitesse et sens").arg(name, how));
    BtnLecture->setAccessibleName(name);
    Lecture1->setChecked(playing);
}

void TQuelmarF1::retranslatePlay()
{
    for (QAction* item : VitesseLecture1->actions()) {
        if (const QVariant speed = item->property("speed"); speed.isValid())
            item->setText(PlaySpeedText(speed.toDouble()));
        else if (const QVariant direction = item->property("direction"); direction.isValid())
            item->setText(PlayDirectionText(PlayDirection(direction.toInt())));
    }
    ShowPlaying(m_playTimer->isActive());
}
