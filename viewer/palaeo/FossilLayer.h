#pragma once

#include "viewer/palaeo/CarriedPlaces.h"
#include "viewer/palaeo/FossilFinds.h"
#include "viewer/palaeo/MarkLayer.h"
#include "viewer/palaeo/PalaeoProjection.h"
#include "viewer/palaeo/ScreenMarks.h"

#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

struct PlateModel;

// The finds of one group at the frame's date: those whose age range holds
// the date's age, each carried back by its plate in the frame's model, the
// ones close together on screen drawn as one mark sized by their number.
// A find whose plate has no rotation at that age, or that has no plate in the
// model, is left out and counted apart. The finds are asked for the first
// time the layer is painted on.
class FossilLayer : public MarkLayer {
public:
    // `finds` gives the group's finds, or null when they cannot be read.
    FossilLayer(QString id, QString name, QColor colour, std::function<const FossilFinds*()> finds);

    // Of the last frame painted: the finds carried back (where to, and
    // which), those left out, and the marks drawn.
    struct Placed {
        Vec3 at;
        int find;
    };
    const std::vector<Placed>& placed() const { return m_placed; }
    int placedCount() const { return int(m_placed.size()); }
    int leftOutCount() const { return m_leftOut; }
    const ScreenMarks& marks() const { return m_marks; }

    QString legendText() const override;
    Tip tipAt(QPointF pixel) const override;

protected:
    void paintShown(QPainter& painter, const PalaeoFrame& frame) override;
    void hidden() override;

private:
    void place(const FossilFinds& finds, const PalaeoFrame& frame);
    void gather(const PalaeoFrame& frame);

    std::function<const FossilFinds*()> m_source;
    const FossilFinds* m_finds = nullptr;

    // The finds carried back, for one model and age.
    struct PlaceKey {
        const PlateModel* model;
        double age;
        bool operator==(const PlaceKey&) const = default;
    };
    std::optional<PlaceKey> m_placedFor;
    std::vector<Placed> m_placed;
    int m_leftOut = 0;
    int m_placedSerial = 0;
    PlaceCarrier m_carrier;
    std::vector<FossilFinds::Span> m_spans;

    // The marks, for those finds, one projection and one size.
    struct MarkKey {
        int placedSerial;
        PalaeoProjection::Key projection;
        QRectF drawing;
        bool operator==(const MarkKey&) const = default;
    };
    std::optional<MarkKey> m_markedFor;
    ScreenMarks m_marks;
};
