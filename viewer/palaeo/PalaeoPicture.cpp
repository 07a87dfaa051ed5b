/*
 * The palaeogeographic picture with its state: the model held by m_model, a pending entry being
 * read or that failed, the last error, the date, the choice of flat map or globe, and the owned
 * layers. content() sorts that state into one case. That case decides the message shown, and
 * whether paint() hands a model and reconstruction to the frame. paint() draws the background, the
 * projection's outline, continents, graticule, layers, rim and texts, in that order. frameImage()
 * paints at another date without changing the date shown.
 */
#include "viewer/palaeo/PalaeoPicture.h"

#include "viewer/palaeo/ModelChoice.h"
#include "viewer/palaeo/PalaeoError.h"
#include "viewer/palaeo/PalaeoStyle.h"
#include "viewer/time/DateDigits.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The smallest font of the model's line before it is cut.
constexpr int MinModelLinePixels = 9;

} // namespace

PalaeoPicture::PalaeoPicture() = default;
PalaeoPicture::~PalaeoPicture() = default;

QString PalaeoPicture::loadModel(const QString& programFolder)
{
    try {
        // Only PalaeoError is caught here; the message is also stored so the picture can show it.
        setModel(std::make_shared<const PlateModel>(LoadPlateModel(programFolder)));
        return {};
    } catch (const PalaeoError& e) {
        setModelError(e.message());
        // The caller gets the error text, or an empty text on success.
        return e.message();
    }
}

void PalaeoPicture::setModel(std::shared_ptr<const PlateModel> model)
{
    m_model.setModel(std::move(model));
    m_modelError.clear();
    // Clearing the pending entry ends the Loading case.
    m_pending.reset();
}

void PalaeoPicture::setModelLoading(const PlateModelEntry& entry)
{
    // The model and the error are dropped while the entry is kept, so content() gives Loading and
    // modelText() names the entry.
    m_model.setModel(nullptr);
    m_modelError.clear();
    m_pending = entry;
}

void PalaeoPicture::setModelError(const QString& error, const std::optional<PlateModelEntry>& entry)
{
    // With a non-empty error, content() gives NoModel, while a given entry still lets modelText()
    // name the model that failed.
    m_model.setModel(nullptr);
    m_modelError = error;
    m_pending = entry;
}

const PalaeoProjection& PalaeoPicture::projection() const
{
    if (m_flat)
        return m_map;
    return m_globe;
}

void PalaeoPicture::dragGlobe(const QRectF& area, QPointF from, QPointF to)
{
    if (m_flat)
        return;
    // The frame's scale is pixels per unit. Dividing the drag by it gives units: a 100-pixel drag
    // at a scale of 200 passes 0.5. The y part is negated because pixel rows run down.
    const double radius = FrameOf(area, m_globe).scale();
    // An empty area gives a scale of 0; returning here avoids dividing by it.
    if (radius <= 0.0)
        return;
    m_globe.setView(m_globe.view().draggedBy((to.x() - from.x()) / radius, -(to.y() - from.y()) / radius));
}

PalaeoLayer* PalaeoPicture::addLayer(std::unique_ptr<PalaeoLayer> layer)
{
    m_layers.push_back(std::move(layer));
    // The picture owns the layer. The returned pointer stays valid while the picture lives, since
    // adding more layers moves only the unique_ptrs.
    return m_layers.back().get();
}

PalaeoPicture::Content PalaeoPicture::content() const
{
    const PlateModel* model = m_model.model();
    // Without a model, the picture is Loading only when an entry is pending and no error is
    // recorded.
    if (!model)
        return m_pending && m_modelError.isEmpty() ? Content::Loading : Content::NoModel;
    // A positive date lies in the future.
    if (m_date > 0.0)
        return Content::Future;
    // The date is turned into a positive age for the comparison: -300 against an oldest age of 250
    // is BeforeModel, while an age equal to the oldest still draws continents.
    if (-m_date > model->oldestAge)
        return Content::BeforeModel;
    return Content::Continents;
}

QString PalaeoPicture::dateText() const
{
    return DateReadout(DigitsOfDate(m_date));
}

QString PalaeoPicture::modelText() const
{
    if (const PlateModel* model = m_model.model())
        return QCoreApplication::translate("PalaeoPicture", "Modèle : ") + PlateModelTitle(*model);
    if (m_pending)
        return QCoreApplication::translate("PalaeoPicture", "Modèle : ") + PlateModelTitle(*m_pending);
    return QCoreApplication::translate("PalaeoPicture", "Aucun modèle de plaques");
}

QString PalaeoPicture::message() const
{
    switch (content()) {
    case Content::Continents:
        return {};
    case Content::Future:
        return QCoreApplication::translate("PalaeoPicture", "Date future : le modèle de plaques ne prévoit pas la position des continents.");
    case Content::BeforeModel:
    {
        // This case only arises when a model is loaded, so the dereference holds.
        const PlateModel& model = *m_model.model();
        QString text = QCoreApplication::translate("PalaeoPicture", "Avant -%1 Ma, le modèle de plaques ne donne plus la position des continents.")
                           .arg(AgeText(model.oldestAge));
        // Another model that reaches the date is suggested, passing over the current one by id.
        if (const PlateModelEntry* other = ModelReaching(m_models, -m_date, model.id))
            text += QCoreApplication::translate("PalaeoPicture", "\nLe modèle %1 remonte jusqu'à −%2 Ma").arg(other->name, AgeText(*other->oldestAge));
        return text;
    }
    case Content::Loading:
        return QCoreApplication::translate("PalaeoPicture", "Lecture du modèle %1…").arg(m_pending->name);
    case Content::NoModel:
    {
        QString text = QCoreApplication::translate("PalaeoPicture", "Le modèle de plaques n'a pas pu être lu : les continents ne sont pas dessinés.");
        if (!m_modelError.isEmpty())
            text += QStringLiteral("\n\n") + m_modelError;
        return text;
    }
    }
    return {};
}

void PalaeoPicture::paint(QPainter& painter, const QRectF& area)
{
    PalaeoFrame frame = FrameOf(area, projection());
    frame.date = m_date;
    // Outside the Continents case, the frame's model and reconstruction stay null, so layers know
    // that nothing is carried back.
    const bool continents = content() == Content::Continents;
    if (continents) {
        frame.model = m_model.model();
        // The reconstruction is taken at the positive age. The serial comes from m_model.count(),
        // so layers can compare it and reuse their own work while it holds.
        frame.reconstruction = &m_model.at(-m_date);
        frame.reconstructionSerial = m_model.count();
    }
    // The outline is mapped to pixels once and used both for the fill and for the rim drawn last.
    const QPainterPath outline = frame.toPixels.map(frame.projection->outline());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, PalaeoStyle::Background);
    painter.setPen(Qt::NoPen);
    // The sea colour appears only when continents are drawn; otherwise the outline gets a plain
    // fill.
    painter.setBrush(continents ? PalaeoStyle::Ocean : PalaeoStyle::Plain);
    painter.drawPath(outline);

    // The rim below is drawn after the layers so it covers marks cut at the edge, and the texts
    // come last, on top of everything.
    m_continents.paint(painter, frame);
    m_graticule.paint(painter, frame);
    for (const auto& layer : m_layers)
        layer->paint(painter, frame);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(PalaeoStyle::CosmeticPen(PalaeoStyle::Rim, 1.2));
    painter.drawPath(outline);
    paintTexts(painter, frame);
    painter.restore();
}

void PalaeoPicture::paintTexts(QPainter& painter, const PalaeoFrame& frame) const
{
    QFont font = painter.font();
    // The date is bold at 1.15 times the frame's text size.
    font.setPixelSize(int(std::lround(frame.fontPixels * 1.15)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(PalaeoStyle::Text);
    painter.drawText(frame.top, Qt::AlignLeft | Qt::AlignVCenter, dateText());
    font.setBold(false);
    font.setPixelSize(int(std::lround(frame.fontPixels * 0.85)));
    // The whole line on a narrow picture (a language may say it at more
    // length): a smaller font, down to a readable size, then cut.
    QString model = modelText();
    // The size is lowered one pixel at a time until the line fits or reaches 9. At a frame size of
    // 20 it starts at 17, and anything still too wide is cut with an ellipsis.
    while (font.pixelSize() > MinModelLinePixels
           && QFontMetricsF(font).horizontalAdvance(model) > frame.bottom.width())
        font.setPixelSize(font.pixelSize() - 1);
    model = QFontMetricsF(font).elidedText(model, Qt::ElideRight, frame.bottom.width());
    painter.setFont(font);
    painter.drawText(frame.bottom, Qt::AlignLeft | Qt::AlignVCenter, model);

    const QString why = message();
    if (why.isEmpty())
        return;
    font.setPixelSize(int(std::lround(frame.fontPixels)));
    painter.setFont(font);
    // The message takes 80% of the drawing's width, but no more than 26 times the text size, so
    // the lines stay short on wide pictures.
    const double width = std::min(frame.drawing.width() * 0.8, frame.fontPixels * 26.0);
    const QRectF room(frame.drawing.center().x() - width / 2.0, frame.drawing.top(), width, frame.drawing.height());
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // The wrapped text is measured with the same rectangle and flags used to draw it, so the box
    // matches the lines drawn.
    const QRectF text = painter.boundingRect(room, flags, why);
    // Padding of one text size at the sides and 0.7 of it above and below.
    const QRectF box = text.adjusted(-frame.fontPixels, -frame.fontPixels * 0.7, frame.fontPixels,
                                     frame.fontPixels * 0.7);
    painter.setPen(PalaeoStyle::CosmeticPen(PalaeoStyle::Rim, 1.0));
    painter.setBrush(PalaeoStyle::MessageBack);
    painter.drawRoundedRect(box, frame.fontPixels * 0.5, frame.fontPixels * 0.5);
    painter.setPen(PalaeoStyle::Text);
    painter.drawText(room, flags, why);
}

QImage PalaeoPicture::frameImage(double date, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A null image, as for an empty size, is returned unpainted; saving it as PNG then fails.
    if (image.isNull())
        return image;
    // The date shown is swapped for the one asked and put back after painting.
    const double shown = m_date;
    m_date = date;
    {
        // The painter lives in its own block so it ends before the date is restored and the image
        // returned.
        QPainter painter(&image);
        paint(painter, QRectF(QPointF(0, 0), size));
    }
    m_date = shown;
    return image;
}
