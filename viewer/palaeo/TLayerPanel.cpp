/*
 * Builds the palaeogeography layers, hands each to the picture, which owns them, and keeps plain
 * pointers in m_layers: the fossil groups first, then events, cities and the user's place. The
 * same list feeds the legend, the check-box rows, the saved choices and the tooltips. A check box
 * or colour button changes its layer, writes the choice to the settings and emits changed() so the
 * picture is painted again.
 */
#include "viewer/palaeo/TLayerPanel.h"

#include "common/DateText.h"
#include "viewer/data/Tables.h"
#include "viewer/palaeo/CitiesLayer.h"
#include "viewer/palaeo/EventPlacesLayer.h"
#include "viewer/palaeo/FossilLayer.h"
#include "viewer/palaeo/LegendLayer.h"
#include "viewer/palaeo/MyPlaceLayer.h"
#include "viewer/palaeo/PalaeoPicture.h"

#include "common/ProgramFolder.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// The first colours of the layers: apart from one another, from the land and
// from the sea.
struct LayerLook {
    const char* id;
    QColor colour;
    bool shown;
};
const LayerLook FossilLooks[] = {
    {"Dinosaures", QColor(0xd7, 0x30, 0x1f), true},
    {"Trilobites", QColor(0x6a, 0x3d, 0x9a), true},
    {"Ammonites", QColor(0x1b, 0x9e, 0x77), true},
    {"Mammiferes", QColor(0xe7, 0x29, 0x8a), true},
};
// One look per fossil group: the constructor indexes FossilLooks by the group number, so the two
// tables must stay the same length and in the same order.
static_assert(std::size(FossilLooks) == FossilGroups.size());

} // namespace

TLayerPanel::TLayerPanel(PalaeoPicture& picture, const QString& programFolder, QWidget* parent)
    : QWidget(parent)
    , m_fossils(programFolder)
{
    setObjectName(QStringLiteral("PanelCouches"));
    for (size_t g = 0; g < FossilGroups.size(); ++g) {
        // The lambda captures this and the group number, so the layer asks m_fossils for its finds
        // only when it needs them, not while the panel is built.
        auto layer = std::make_unique<FossilLayer>(QString::fromLatin1(FossilLooks[g].id),
                                                   QString::fromUtf8(FossilGroups[g].layerName), FossilLooks[g].colour,
                                                   [this, g] { return m_fossils.group(g); });
        m_layers.push_back(static_cast<MarkLayer*>(picture.addLayer(std::move(layer))));
    }
    // Each of these layers is kept by a plain pointer taken before the unique_ptr is moved into
    // the picture; the picture owns it afterwards.
    auto events = std::make_unique<EventPlacesLayer>(QStringLiteral("Evenements"), QString::fromUtf8(QT_TRANSLATE_NOOP("MarkLayer", "Événements")),
                                                     QColor(0xff, 0x8c, 0x1a));
    m_events = events.get();
    auto cities = std::make_unique<CitiesLayer>(QStringLiteral("Villes"), QString::fromUtf8(QT_TRANSLATE_NOOP("MarkLayer", "Villes d'aujourd'hui")),
                                                QColor(0x30, 0x30, 0x30));
    m_cities = cities.get();
    m_cities->setCities(ReadCities(FullDataPath(programFolder, QLatin1String(CitiesFileName))));
    // Cities start hidden; a saved choice read below can still turn them on.
    m_cities->setShown(false);
    auto mine = std::make_unique<MyPlaceLayer>(QStringLiteral("MonLieu"), QString::fromUtf8(QT_TRANSLATE_NOOP("MarkLayer", "Mon lieu")),
                                               QColor(0xff, 0xd7, 0x00));
    m_myPlace = mine.get();
    m_myPlace->setPlace(SavedMyPlace());
    // The places over the finds, the user's own place on top.
    picture.addLayer(std::move(cities));
    picture.addLayer(std::move(events));
    picture.addLayer(std::move(mine));
    m_layers.push_back(m_events);
    m_layers.push_back(m_cities);
    m_layers.push_back(m_myPlace);
    // The legend is made after all seven layers are in m_layers and lists them in that order.
    picture.addLayer(std::make_unique<LegendLayer>(std::vector<const MarkLayer*>(m_layers.begin(), m_layers.end())));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setVerticalSpacing(4);
    LabelCouches = new QLabel(this);
    LabelCouches->setObjectName(QStringLiteral("LabelCouches"));
    QFont bold = LabelCouches->font();
    bold.setBold(true);
    LabelCouches->setFont(bold);
    grid->addWidget(LabelCouches, 0, 0, 1, 2);
    // Saved choices are applied before addRow so each check box and swatch starts from the saved
    // state. A saved colour that is not valid leaves the layer's first colour.
    for (MarkLayer* layer : m_layers) {
        if (const std::optional<LayerChoice> saved = SavedLayerChoice(layer->id())) {
            layer->setShown(saved->shown);
            if (saved->colour.isValid())
                layer->setColour(saved->colour);
        }
        addRow(layer);
    }
    BtnMonLieu = new QPushButton(this);
    BtnMonLieu->setObjectName(QStringLiteral("BtnMonLieu"));
    // Placed on the row after the last layer; the empty stretched row below it keeps the rows
    // packed at the top.
    grid->addWidget(BtnMonLieu, grid->rowCount(), 0, 1, 2);
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(0, 1);
    connect(BtnMonLieu, &QPushButton::clicked, this, &TLayerPanel::myPlaceAsked);
    // Runs last because it looks up each row's check box and colour button by object name, so the
    // rows must already exist.
    retranslate();
}

TLayerPanel::~TLayerPanel() = default;

void TLayerPanel::retranslate()
{
    LabelCouches->setText(tr("Couches"));
    BtnMonLieu->setText(tr("Mon lieu..."));
    BtnMonLieu->setToolTip(tr("Choisit le lieu que le globe suit à travers le temps"));
    for (const MarkLayer* layer : m_layers) {
        // checkBox() and colourButton() find widgets by names built from the layer id, so two
        // layers with one id would share a row here.
        checkBox(layer->id())->setText(layer->name());
        colourButton(layer->id())->setToolTip(colourTitle(layer));
    }
}

QString TLayerPanel::colourTitle(const MarkLayer* layer) const
{
    return tr("Couleur de la couche « %1 »").arg(layer->name());
}

void TLayerPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TLayerPanel::addRow(MarkLayer* layer)
{
    auto* grid = static_cast<QGridLayout*>(this->layout());
    // Row 0 holds the title, so the first layer lands on row 1 and each later one on the next free
    // row.
    const int row = grid->rowCount();
    auto* box = new QCheckBox(this);
    // These names are how checkBox() and colourButton() find the widgets again.
    box->setObjectName(QStringLiteral("CheckBox") + layer->id());
    box->setChecked(layer->shown());
    auto* colour = new QPushButton(this);
    colour->setObjectName(QStringLiteral("BtnCouleur") + layer->id());
    colour->setFixedSize(26, 20);
    paintSwatch(colour, layer->colour());
    grid->addWidget(box, row, 0);
    grid->addWidget(colour, row, 1);
    // Each change is saved and announced at once.
    connect(box, &QCheckBox::toggled, this, [this, layer](bool on) {
        layer->setShown(on);
        save(layer);
        Q_EMIT changed();
    });
    connect(colour, &QPushButton::clicked, this, [this, layer, colour] { chooseColour(layer, colour); });
}

void TLayerPanel::chooseColour(MarkLayer* layer, QPushButton* button)
{
    // A cancelled dialog gives an invalid colour: the layer, swatch and settings stay as they
    // were.
    const QColor chosen = QColorDialog::getColor(layer->colour(), this, colourTitle(layer));
    if (!chosen.isValid())
        return;
    layer->setColour(chosen);
    paintSwatch(button, chosen);
    save(layer);
    Q_EMIT changed();
}

void TLayerPanel::paintSwatch(QPushButton* button, const QColor& colour)
{
    QPixmap swatch(16, 10);
    swatch.fill(colour);
    button->setIcon(swatch);
}

void TLayerPanel::save(const MarkLayer* layer)
{
    SaveLayerChoice(layer->id(), {layer->shown(), layer->colour()});
}

MarkLayer* TLayerPanel::layer(const QString& id) const
{
    for (MarkLayer* layer : m_layers) {
        if (layer->id() == id)
            return layer;
    }
    return nullptr;
}

QCheckBox* TLayerPanel::checkBox(const QString& id) const
{
    return findChild<QCheckBox*>(QStringLiteral("CheckBox") + id);
}

QPushButton* TLayerPanel::colourButton(const QString& id) const
{
    return findChild<QPushButton*>(QStringLiteral("BtnCouleur") + id);
}

void TLayerPanel::setEvents(const EventTable& events)
{
    QList<EventPlacesLayer::Event> placed;
    for (int i = 0; i < events.count(); ++i) {
        const std::optional<GeoPlace> place = events.place(i);
        const std::optional<double> date = ReadDateText(events.ListBox2[i]);
        // An event is shown only when both its place and its date can be read; the others are
        // dropped.
        if (place && date)
            placed.append({*date, events.ListBox3.value(i), *place});
    }
    m_events->setEvents(std::move(placed));
    Q_EMIT changed();
}

void TLayerPanel::setMyPlace(const std::optional<MyPlace>& place)
{
    m_myPlace->setPlace(place);
    // An empty place is saved too, which forgets the one kept before.
    SaveMyPlace(place);
    Q_EMIT changed();
}

const std::optional<MyPlace>& TLayerPanel::myPlace() const
{
    return m_myPlace->place();
}

QString TLayerPanel::tipAt(QPointF pixel) const
{
    // The layers drawn last lie on top.
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it) {
        const MarkLayer::Tip tip = (*it)->tipAt(pixel);
        if (!tip.text.isEmpty())
            return tip.text;
    }
    return {};
}
