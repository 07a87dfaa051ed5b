/*
 * Turns one group's finds into dots for a frame in two cached stages. place selects the finds
 * whose age range holds the frame's age and rotates each by its plate in the frame's model. gather
 * projects those points and merges nearby ones into marks. Each stage reruns only when its key
 * changes, and a new placement bumps a serial that makes the marks stale too. hidden drops both
 * caches, so the next paint starts afresh.
 */
#include "viewer/palaeo/FossilLayer.h"

#include "viewer/palaeo/FossilTip.h"
#include "viewer/palaeo/LayerTexts.h"
#include "viewer/palaeo/PalaeoFrame.h"
#include "viewer/palaeo/PlateModel.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

FossilLayer::FossilLayer(QString id, QString name, QColor colour, std::function<const FossilFinds*()> finds)
    : MarkLayer(std::move(id), std::move(name), colour)
    , m_source(std::move(finds))
{
}

void FossilLayer::hidden()
{
    m_placedFor.reset();
    m_markedFor.reset();
    m_placed.clear();
    m_leftOut = 0;
    m_marks.begin(QRectF());
}

void FossilLayer::paintShown(QPainter& painter, const PalaeoFrame& frame)
{
    // While the source gives null, it is asked again on every paint; once it gives finds, they are
    // kept.
    if (!m_finds)
        m_finds = m_source();
    if (!m_finds) {
        hidden();
        return;
    }
    place(*m_finds, frame);
    gather(frame);

    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const ScreenMarks::Mark& mark : m_marks.marks())
        drawDot(painter, mark.centre, ScreenMarks::radiusOf(mark.count));
}

void FossilLayer::place(const FossilFinds& finds, const PalaeoFrame& frame)
{
    const double age = -frame.date;
    // Without a reconstruction the model part is null, so this key never equals a reconstructed
    // key at the same age.
    const PlaceKey key{frame.reconstruction ? frame.model : nullptr, age};
    if (m_placedFor == key)
        return;
    m_placedFor = key;
    // The serial lets gather see that m_placed changed even when the projection and drawing
    // rectangle did not.
    ++m_placedSerial;
    m_placed.clear();
    finds.selectAt(age, m_spans);
    m_leftOut = 0;
    if (!key.model) {
        // No continents at this date: nothing can be carried back.
        for (const FossilFinds::Span& span : m_spans)
            m_leftOut += int(span.count);
        return;
    }
    // modelIndex is -1 when the file has no plates for this model; every find then has a null
    // rotation and is counted as left out.
    const int modelIndex = finds.modelIndex(PlateModelKey(*key.model));
    m_carrier.reset(key.model->rotations, age);
    for (const FossilFinds::Span& span : m_spans) {
        for (std::uint32_t f = span.first; f < span.first + span.count; ++f) {
            const int find = int(f);
            const RotationMatrix* rotation = modelIndex >= 0 ? m_carrier.rotationOf(finds.plate(find, modelIndex)) : nullptr;
            if (!rotation) {
                ++m_leftOut;
                continue;
            }
            m_placed.push_back({rotation->apply(UnitVector(finds.latitude(find), finds.longitude(find))), find});
        }
    }
}

void FossilLayer::gather(const PalaeoFrame& frame)
{
    const MarkKey key{m_placedSerial, frame.projection->key(), frame.drawing};
    if (m_markedFor == key)
        return;
    m_markedFor = key;
    m_marks.begin(frame.drawing);
    for (size_t i = 0; i < m_placed.size(); ++i) {
        if (const std::optional<QPointF> unit = frame.projection->projectPoint(m_placed[i].at))
            m_marks.add(frame.toPixels.map(*unit), int(i));
    }
}

QString FossilLayer::legendText() const
{
    if (!m_finds)
        return QCoreApplication::translate("LayerTexts", "fichier illisible");
    // Both counts describe the last frame painted, so before any paint they are zero.
    QString text = FindCountText(placedCount());
    if (m_leftOut > 0)
        text += QCoreApplication::translate("LayerTexts", " (%1 sans position)").arg(GroupedNumber(m_leftOut));
    return text;
}

MarkLayer::Tip FossilLayer::tipAt(QPointF pixel) const
{
    if (!m_finds || !shown())
        return {};
    const int mark = m_marks.markAt(pixel);
    if (mark < 0)
        return {};
    const ScreenMarks::Mark& m = m_marks.mark(mark);
    const int find = m_placed[size_t(m_marks.nearestItem(mark, pixel))].find;
    // The tip carries its distance in pixels from the mark's centre, alongside the text.
    return {FossilTipText(*m_finds, find, m.count), std::hypot(m.centre.x() - pixel.x(), m.centre.y() - pixel.y())};
}
