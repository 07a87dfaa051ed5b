#pragma once

#include "viewer/palaeo/GlobeView.h"
#include "viewer/palaeo/PlateModel.h"
#include "viewer/palaeo/Reconstruction.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// The Earth at one date as the palaeogeography window shows it and exports
// it: the continents of the plate model carried back to the date, filled and
// outlined, on a globe the user turns or on the flat whole-world map, with
// the graticule, the date and the model's name. Where the model says nothing
// (before its oldest age, in the future, or without a model) the globe is
// plain and a French message says why.
//
// Setting the date costs nothing: the outlines are reconstructed when the
// picture is painted, once per date, and projected once per date, view and
// size. Dates set faster than the picture is painted are simply dropped.
class PalaeoPicture {
public:
    enum class Content { Continents, BeforeModel, Future, NoModel };

    PalaeoPicture();
    ~PalaeoPicture();
    PalaeoPicture(const PalaeoPicture&) = delete;
    PalaeoPicture& operator=(const PalaeoPicture&) = delete;

    // Reads the plate model file of the program folder and the files it
    // names. Returns the French text of the failure (the picture then has no
    // model), or an empty text.
    QString loadModel(const QString& programFolder);
    void setModel(std::unique_ptr<PlateModel> model);
    bool hasModel() const { return m_model != nullptr; }

    void setDate(double date) { m_date = date; }
    double date() const { return m_date; }
    void setFlat(bool flat) { m_flat = flat; }
    bool flat() const { return m_flat; }
    void setGlobeView(const GlobeView& view) { m_view = view; }
    const GlobeView& globeView() const { return m_view; }
    // Turns the globe as the pointer drags it from `from` to `to`, in the
    // pixels of a picture painted in `area`; the flat map does not turn.
    void dragGlobe(const QRectF& area, QPointF from, QPointF to);

    Content content() const;
    QString dateText() const;
    QString modelText() const;
    // Why no continents are drawn; empty when they are.
    QString message() const;

    void paint(QPainter& painter, const QRectF& area);

    // How often the outlines were reconstructed and projected so far, and
    // the reconstruction drawn last.
    int reconstructionCount() const { return m_reconstructions; }
    int projectionCount() const { return m_projections; }
    const Reconstruction& reconstruction() const { return m_reconstruction; }

    // The default view: centred on Africa, which stays near the middle of
    // the reference frame at every age of the model.
    static GlobeView initialView() { return GlobeView(10.0, 15.0); }

private:
    struct Frame {
        QRectF drawing;    // the globe's disc or the map's ellipse fits here
        QTransform toPixels; // from the projections' units (y up) to pixels
        QRectF top, bottom; // the text bands
        double fontPixels;
    };
    Frame frameOf(const QRectF& area) const;
    void prepare(const Frame& frame);

    std::unique_ptr<PlateModel> m_model;
    std::unique_ptr<PlateReconstructor> m_reconstructor;
    QString m_modelError;
    double m_date = 0.0;
    bool m_flat = false;
    GlobeView m_view = initialView();

    // The work kept from the last paint, and what it was made for.
    Reconstruction m_reconstruction;
    bool m_reconstructed = false;
    struct Key {
        double age;
        bool flat;
        double lat, lon;
        QRectF area;
        bool continents;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> m_projected;
    // In pixels: the globe's disc or the map's ellipse, the land (features
    // of one area, then the others), the coastlines (cut by the edge of the
    // view, then whole rings) and the graticule.
    QPainterPath m_outline;
    std::vector<QPolygonF> m_landAreas;
    std::vector<QPainterPath> m_landPaths;
    std::vector<QPolygonF> m_coast, m_coastRings, m_graticule;
    std::vector<std::vector<Vec3>> m_graticuleLines;
    int m_reconstructions = 0;
    int m_projections = 0;
};
