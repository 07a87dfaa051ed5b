#pragma once

#include "viewer/palaeo/ContinentsLayer.h"
#include "viewer/palaeo/GlobeView.h"
#include "viewer/palaeo/GraticuleLayer.h"
#include "viewer/palaeo/MapView.h"
#include "viewer/palaeo/PalaeoFrame.h"
#include "viewer/palaeo/ReconstructedModel.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// The Earth at one date as the palaeogeography window shows it and exports
// it: on a globe the user turns or on the flat whole-world map, the
// continents of the plate model carried back to the date, the graticule,
// then the layers added over them, and the date and the model's name. Where
// the model says nothing (before its oldest age, in the future, or without a
// model, or while the model is being read) the globe is plain and a French
// message says why, naming another model of the list that reaches the date
// if there is one.
//
// Setting the date costs nothing: the outlines are reconstructed when the
// picture is painted, once per date, and projected once per date, view and
// size. Dates set faster than the picture is painted are simply dropped.
class PalaeoPicture {
public:
    enum class Content { Continents, BeforeModel, Future, NoModel, Loading };

    PalaeoPicture();
    ~PalaeoPicture();
    PalaeoPicture(const PalaeoPicture&) = delete;
    PalaeoPicture& operator=(const PalaeoPicture&) = delete;

    // Reads the first model of the plate model file of the program folder
    // and the files it names, here and now. Returns the French text of the
    // failure (the picture then has no model), or an empty text.
    QString loadModel(const QString& programFolder);
    void setModel(std::shared_ptr<const PlateModel> model);
    // No model yet: the one of the entry is being read.
    void setModelLoading(const PlateModelEntry& entry);
    // No model: it could not be read, for the reason given.
    void setModelError(const QString& error, const std::optional<PlateModelEntry>& entry = std::nullopt);
    bool hasModel() const { return m_model.model() != nullptr; }
    const PlateModel* model() const { return m_model.model(); }
    // The models of the plate model file: the message of a date the model
    // shown does not reach names one of them that does.
    void setModelList(std::vector<PlateModelEntry> models) { m_models = std::move(models); }

    void setDate(double date) { m_date = date; }
    double date() const { return m_date; }
    void setFlat(bool flat) { m_flat = flat; }
    bool flat() const { return m_flat; }
    void setGlobeView(const GlobeView& view) { m_globe.setView(view); }
    const GlobeView& globeView() const { return m_globe.view(); }
    // Turns the globe as the pointer drags it from `from` to `to`, in the
    // pixels of a picture painted in `area`; the flat map does not turn.
    void dragGlobe(const QRectF& area, QPointF from, QPointF to);
    // The projection the picture is drawn through: the globe or the map.
    const PalaeoProjection& projection() const;

    // Adds a layer, drawn over the continents and the graticule, after the
    // layers added before it.
    PalaeoLayer* addLayer(std::unique_ptr<PalaeoLayer> layer);

    Content content() const;
    QString dateText() const;
    QString modelText() const;
    // Why no continents are drawn; empty when they are.
    QString message() const;

    void paint(QPainter& painter, const QRectF& area);
    // The picture at another date, painted off screen at a size; the date
    // shown stays as it was.
    QImage frameImage(double date, QSize size);

    // How often the outlines were reconstructed and projected so far, and
    // the reconstruction drawn last.
    int reconstructionCount() const { return m_model.count(); }
    int projectionCount() const { return m_continents.projectionCount(); }
    const Reconstruction& reconstruction() const { return m_model.last(); }

    // The default view: centred on Africa, which stays near the middle of
    // the reference frame at every age of the model.
    static GlobeView initialView() { return GlobeView(10.0, 15.0); }

private:
    void paintTexts(QPainter& painter, const PalaeoFrame& frame) const;

    ReconstructedModel m_model;
    QString m_modelError;
    std::optional<PlateModelEntry> m_pending; // the model being read, or that could not be
    std::vector<PlateModelEntry> m_models;
    double m_date = 0.0;
    bool m_flat = false;
    GlobeProjection m_globe{initialView()};
    MapProjection m_map;
    ContinentsLayer m_continents;
    GraticuleLayer m_graticule;
    std::vector<std::unique_ptr<PalaeoLayer>> m_layers;
};
