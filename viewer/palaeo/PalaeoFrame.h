#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>

class PalaeoProjection;
struct PlateModel;
struct Reconstruction;

// One painting of the palaeogeographic picture: where things go in the
// picture's pixels and what is drawn. Layers draw through it, so that they
// land where the continents are.
struct PalaeoFrame {
    QRectF area;           // the whole picture
    QRectF drawing;        // the projection's extent fits here, centred
    QRectF top, bottom;    // the bands of the date and of the model's name
    double fontPixels = 10.0; // the size of the texts
    QTransform toPixels;   // from the projection's units (y up) to pixels
    const PalaeoProjection* projection = nullptr;

    double date = 0.0;     // Ma, negative in the past
    // The model and its outlines carried back to the date; both null when no
    // continents are drawn (no model, or a date it does not reach).
    const PlateModel* model = nullptr;
    const Reconstruction* reconstruction = nullptr;
    // Changes whenever the outlines are carried back anew (another date or
    // another model): what a layer worked out from them is good while it holds.
    int reconstructionSerial = 0;

    // Pixels per unit of the projection.
    double scale() const { return toPixels.m11(); }
    QPointF pixelOf(QPointF unit) const { return toPixels.map(unit); }
};

// The geometry of a frame of `area` drawn through `projection`: the bands of
// text at the top and the bottom, the projection's extent as large as fits
// between them.
PalaeoFrame FrameOf(const QRectF& area, const PalaeoProjection& projection);
