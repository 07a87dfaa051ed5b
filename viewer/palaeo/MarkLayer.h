#pragma once

#include "viewer/palaeo/PalaeoLayer.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

// A layer of the palaeogeographic picture the user turns on and off, in a
// colour of the user's choice: finds, events, places. It says what the legend
// writes of it and what lies under the pointer, both of the last frame it
// painted (picking is worked out from what was drawn, never read back from
// pixels).
class MarkLayer : public PalaeoLayer {
public:
    // `id` names it in the settings; `name` is its French name, marked with
    // QT_TRANSLATE_NOOP("MarkLayer", ...): the layer is shown by its name in
    // the language in use.
    MarkLayer(QString id, QString name, QColor colour);

    const QString& id() const { return m_id; }
    QString name() const;
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour) { m_colour = colour; }
    bool shown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }

    // Draws nothing while the layer is off.
    void paint(QPainter& painter, const PalaeoFrame& frame) final;

    // The legend's words for the layer at the last frame painted ("1 204
    // trouvailles"); empty for none.
    virtual QString legendText() const { return {}; }
    // The tooltip of what the layer drew under a pixel of its last frame,
    // and how far from the pixel it lies; an empty text when nothing is there.
    struct Tip {
        QString text;
        double distance = 0.0;
    };
    virtual Tip tipAt(QPointF pixel) const = 0;

protected:
    virtual void paintShown(QPainter& painter, const PalaeoFrame& frame) = 0;
    // Called instead of paintShown while the layer is off: forget the frame.
    virtual void hidden() {}

    // A disc of the layer's colour with a dark rim.
    void drawDot(QPainter& painter, QPointF at, double radius) const;
    // A text beside a point, on a dark halo so that it reads over land and
    // sea, placed by PlaceLabel among the labels in `taken`; none when it
    // would cover one of them.
    static void drawLabel(QPainter& painter, QPointF at, double offset, const QString& text, double fontPixels,
                          const QRectF& area, std::vector<QRectF>& taken);

private:
    QString m_id, m_name;
    QColor m_colour;
    bool m_shown = true;
};
