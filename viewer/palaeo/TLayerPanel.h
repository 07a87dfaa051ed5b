#pragma once

#include "viewer/palaeo/FossilStore.h"
#include "viewer/palaeo/LayerSettings.h"
#include "viewer/palaeo/MarkLayer.h"

#include <QList>
#include <QWidget>
#include <vector>

class CitiesLayer;
class EventPlacesLayer;
class MyPlaceLayer;
class PalaeoPicture;
class QCheckBox;
class QLabel;
class QPushButton;
struct EventTable;

// The layers of the palaeogeography window and the column of their check
// boxes: the four groups of fossil finds, the events with a place, the
// cities of today and the user's own place, each on or off and in a colour
// the user may change, both kept between runs. It adds the layers and their
// legend to the picture it is given, and says what lies under the pointer.
class TLayerPanel : public QWidget {
    Q_OBJECT
public:
    TLayerPanel(PalaeoPicture& picture, const QString& programFolder, QWidget* parent = nullptr);
    ~TLayerPanel() override;

    const std::vector<MarkLayer*>& layers() const { return m_layers; }
    MarkLayer* layer(const QString& id) const;
    QCheckBox* checkBox(const QString& id) const;
    QPushButton* colourButton(const QString& id) const;
    QLabel* LabelCouches = nullptr;
    QPushButton* BtnMonLieu = nullptr; // "Mon lieu..."

    // The events of the data set in use; those with a place are shown.
    void setEvents(const EventTable& events);
    // The user's own place, kept between runs; none forgets it.
    void setMyPlace(const std::optional<MyPlace>& place);
    const std::optional<MyPlace>& myPlace() const;
    // The tooltip of the topmost thing drawn under a pixel of the picture at
    // its last paint; empty when nothing is there.
    QString tipAt(QPointF pixel) const;
    // Whether the fossil files could be read (asked once a layer needed them).
    const FossilStore& fossils() const { return m_fossils; }

Q_SIGNALS:
    // A layer was turned on or off or changed colour: the picture is to be
    // painted again.
    void changed();
    // "Mon lieu..." was pressed.
    void myPlaceAsked();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Writes the texts in the language in use: at the making and at each
    // change of language.
    void retranslate();
    QString colourTitle(const MarkLayer* layer) const;
    void addRow(MarkLayer* layer);
    void chooseColour(MarkLayer* layer, QPushButton* button);
    void paintSwatch(QPushButton* button, const QColor& colour);
    void save(const MarkLayer* layer);

    FossilStore m_fossils;
    std::vector<MarkLayer*> m_layers; // owned by the picture
    EventPlacesLayer* m_events = nullptr;
    CitiesLayer* m_cities = nullptr;
    MyPlaceLayer* m_myPlace = nullptr;
};
