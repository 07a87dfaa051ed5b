// The layers of the window "Paléogéographie": their check boxes and colours
// kept between runs, what a mark says under the pointer and after a click,
// the user's own place, the events handed by the main window, the exports.
#include "platform/controls/TPaintBox.h"
#include "viewer/data/Tables.h"
#include "viewer/palaeo/FossilLayer.h"
#include "viewer/palaeo/LayerSettings.h"
#include "viewer/palaeo/MyPlaceLayer.h"
#include "viewer/palaeo/EventPlacesLayer.h"
#include "viewer/palaeo/TLayerPanel.h"
#include "viewer/palaeo/TMonLieu.h"
#include "viewer/palaeo/TPaleogeographie.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The build's output folder, where the window finds its program files.
const QString ProgramFolder = QStringLiteral(QUELMAR_BIN_DIR "/");

// A palaeogeography window shown at a date. The constructor waits until the model is read and the
// continents of that date are carried back, then paints once.
struct Shown {
    TPaleogeographie window{ProgramFolder, QDir::tempPath()};
    explicit Shown(double date)
    {
        window.FollowDate(date);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Waits up to 30 seconds for the model read in the background.
        QTRY_VERIFY_WITH_TIMEOUT(!window.modelLoading(), 30000); // read in the background
        // The continents of the date are carried back in the background too;
        // the finds are placed on them.
        QTRY_COMPARE_WITH_TIMEOUT(window.picture().reconstruction().age, -date, 30000);
        paint();
    }
    void paint()
    {
        // repaint paints at once. processEvents then lets queued work run.
        window.PaintBox1->repaint();
        QCoreApplication::processEvents();
    }
    // The cast is only right for ids of fossil layers.
    FossilLayer* fossils(const char* id) { return static_cast<FossilLayer*>(window.Panel2->layer(QLatin1String(id))); }
    // Checks the boxes of the listed layer ids, clears every other box, then repaints.
    void only(const QStringList& ids)
    {
        for (MarkLayer* layer : window.Panel2->layers())
            window.Panel2->checkBox(layer->id())->setChecked(ids.contains(layer->id()));
        paint();
    }
    // Counts the pixels of a grab of the paint box that exactly equal colour.
    int pixelsNear(const QColor& colour)
    {
        const QImage image = window.PaintBox1->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    }
};

} // namespace

class TstLayersWin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void layersHaveTheirBoxesAndAreKept();
    void hoverSaysWhatAMarkIsAndAClickKeepsIt();
    void myPlaceTypedAndKept();
    void myPlaceByAClickOnTheGlobeToday();
    void eventsOfTheMainWindowShowNearTheirDate();
    void exportsHoldTheLayersAndTheLegend();
};

void TstLayersWin::initTestCase()
{
    // Test mode moves the standard locations to test folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TstLayersWin::init()
{
    // Clears the stored settings before every test, so no test inherits another's layer choices or
    // place.
    QSettings(QStringLiteral("Quelmar"), QStringLiteral("Quelmar")).clear();
}

void TstLayersWin::layersHaveTheirBoxesAndAreKept()
{
    {
        Shown s(-70.0);
        // Expected box labels in panel order. The layer ids used below, such as "Villes", differ
        // from these labels.
        const QStringList names{u"Dinosaures et oiseaux"_qs, u"Trilobites"_qs, u"Ammonites"_qs, u"Mammifères"_qs,
                                u"Événements"_qs, u"Villes d'aujourd'hui"_qs, u"Mon lieu"_qs};
        QStringList shown;
        for (MarkLayer* layer : s.window.Panel2->layers()) {
            QCheckBox* box = s.window.Panel2->checkBox(layer->id());
            QVERIFY(box);
            shown << box->text();
            QVERIFY(s.window.Panel2->colourButton(layer->id()));
        }
        QCOMPARE(shown, names);
        QVERIFY(s.window.findChild<QPushButton*>(u"BtnMonLieu"_qs));
        // The finds of the date drawn, read when first needed.
        QVERIFY(s.window.Panel2->fossils().loaded());
        QVERIFY(s.fossils("Ammonites")->placedCount() > 100);
        s.window.Panel2->checkBox(u"Ammonites"_qs)->setChecked(false);
        s.window.Panel2->checkBox(u"Villes"_qs)->setChecked(true);
        s.window.Panel2->layer(u"Trilobites"_qs)->setColour(Qt::cyan);
        // Only the colour is saved by hand here. Unchecking Ammonites and checking Villes are kept
        // through the boxes alone, as the next window shows.
        SaveLayerChoice(u"Trilobites"_qs, {true, Qt::cyan});
        s.paint();
        // An unchecked layer places nothing after the next paint.
        QCOMPARE(s.fossils("Ammonites")->placedCount(), 0);
    }
    // The next run starts as the last one left.
    TPaleogeographie again(ProgramFolder, QDir::tempPath());
    QVERIFY(!again.Panel2->checkBox(u"Ammonites"_qs)->isChecked());
    QVERIFY(!again.Panel2->layer(u"Ammonites"_qs)->shown());
    QVERIFY(again.Panel2->layer(u"Villes"_qs)->shown());
    QCOMPARE(again.Panel2->layer(u"Trilobites"_qs)->colour(), QColor(Qt::cyan));
    // Hidden, nothing is read.
    QVERIFY(!again.Panel2->fossils().loaded());
}

void TstLayersWin::hoverSaysWhatAMarkIsAndAClickKeepsIt()
{
    Shown s(-70.0);
    s.only({u"Dinosaures"_qs});
    const FossilLayer* dinosaurs = s.fossils("Dinosaures");
    QVERIFY(dinosaurs->marks().count() > 0);
    // The largest mark: many finds under one dot.
    int largest = 0;
    for (int m = 0; m < dinosaurs->marks().count(); ++m)
        if (dinosaurs->marks().mark(m).count > dinosaurs->marks().mark(largest).count)
            largest = m;
    const QPoint at = dinosaurs->marks().mark(largest).centre.toPoint();
    QTest::mouseMove(s.window.PaintBox1, at);
    // QTRY, because the tip need not appear within the move itself.
    QTRY_VERIFY(s.window.LabelInfo->isVisible());
    QVERIFY(s.window.LabelInfo->text().contains(u"Cette marque réunit"));
    QVERIFY(s.window.LabelInfo->text().contains(u"Lieu actuel : "));
    // Away from every mark the tip goes.
    const QPoint corner(2, 2);
    QTest::mouseMove(s.window.PaintBox1, corner);
    QTRY_VERIFY(!s.window.LabelInfo->isVisible());
    // A click keeps it, through moves, until the next click.
    QTest::mouseClick(s.window.PaintBox1, Qt::LeftButton, {}, at);
    QVERIFY(s.window.LabelInfo->isVisible());
    const QString kept = s.window.LabelInfo->text();
    QTest::mouseMove(s.window.PaintBox1, corner);
    QCoreApplication::processEvents();
    QVERIFY(s.window.LabelInfo->isVisible());
    QCOMPARE(s.window.LabelInfo->text(), kept);
    QTest::mouseClick(s.window.PaintBox1, Qt::LeftButton, {}, corner);
    QVERIFY(!s.window.LabelInfo->isVisible());
}

void TstLayersWin::myPlaceTypedAndKept()
{
    {
        Shown s(-200.0);
        s.only({u"MonLieu"_qs});
        // A zero timer fills the dialog once the click below has opened it.
        QTimer::singleShot(0, [&s] {
            auto* dialog = s.window.findChild<TMonLieu*>();
            QVERIFY(dialog);
            dialog->EditNom->setText(u"Paris"_qs);
            // The latitude is typed with a comma and the longitude with a point. Both must be
            // read.
            dialog->EditLatitude->setText(u"48,8566"_qs);
            dialog->EditLongitude->setText(u"2.3522"_qs);
            QTest::mouseClick(dialog->BtnOk, Qt::LeftButton);
        });
        QTest::mouseClick(s.window.Panel2->BtnMonLieu, Qt::LeftButton);
        s.paint();
        auto* mine = static_cast<MyPlaceLayer*>(s.window.Panel2->layer(u"MonLieu"_qs));
        QCOMPARE(mine->drawn().size(), size_t(1));
        QVERIFY2(mine->drawn()[0].label.startsWith(u"Paris, il y a 200 Ma : "), qPrintable(mine->drawn()[0].label));
        QVERIFY(mine->drawn()[0].label.endsWith(u"° N"));
    }
    // Read after the window is gone, so the place was stored when OK was clicked.
    const std::optional<MyPlace> kept = SavedMyPlace();
    QVERIFY(kept);
    QCOMPARE(kept->name, u"Paris"_qs);
    QCOMPARE(kept->place.latitude, 48.8566);
    QCOMPARE(kept->place.longitude, 2.3522);

    // A place that cannot be read keeps the dialog open and says why.
    TMonLieu dialog;
    // With false the globe button is disabled, as checked next.
    dialog.setPlace(kept, false);
    QVERIFY(!dialog.BtnGlobe->isEnabled());
    // 95 is beyond the 90 degrees a latitude can reach.
    dialog.EditLatitude->setText(u"95"_qs);
    dialog.BtnOkClick();
    QVERIFY(!dialog.LabelErreur->text().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TstLayersWin::myPlaceByAClickOnTheGlobeToday()
{
    // At date 0 the dialog's globe button is enabled, unlike at -200 above.
    Shown s(0.0);
    s.only({u"MonLieu"_qs});
    QTimer::singleShot(0, [&s] {
        auto* dialog = s.window.findChild<TMonLieu*>();
        QVERIFY(dialog && dialog->BtnGlobe->isEnabled());
        QTest::mouseClick(dialog->BtnGlobe, Qt::LeftButton);
    });
    QTest::mouseClick(s.window.Panel2->BtnMonLieu, Qt::LeftButton);
    // The centre of the globe is the centre of the view.
    const PalaeoFrame frame = FrameOf(QRectF(s.window.PaintBox1->rect()), s.window.picture().projection());
    // pixelOf maps the projection's origin, the globe centre, to a pixel of the paint box.
    QTest::mouseClick(s.window.PaintBox1, Qt::LeftButton, {}, frame.pixelOf(QPointF(0, 0)).toPoint());
    const std::optional<MyPlace>& place = s.window.Panel2->myPlace();
    QVERIFY(place);
    QVERIFY(std::abs(place->place.latitude - s.window.picture().globeView().centreLat()) < 1.0);
    QVERIFY(std::abs(place->place.longitude - s.window.picture().globeView().centreLon()) < 1.0);
    QVERIFY(!s.window.LabelInfo->isVisible()); // that click was the place, not a tip
}

void TstLayersWin::eventsOfTheMainWindowShowNearTheirDate()
{
    Shown s(-66.0);
    s.only({u"Evenements"_qs});
    // The first view is centred on Africa.
    EventTable events;
    // Ages come as text with a French decimal comma, like the main window's lists.
    events.ListBox2 = QStringList{u"-66,5"_qs, u"-300"_qs, u"-66"_qs};
    events.ListBox3 = QStringList{u"En Afrique"_qs, u"Trop ancien"_qs, u"Sans lieu"_qs};
    events.Places = {GeoPlace{0.0, 20.0}, GeoPlace{0.0, 25.0}, std::nullopt};
    s.window.SetEvents(events);
    s.paint();
    auto* layer = static_cast<EventPlacesLayer*>(s.window.Panel2->layer(u"Evenements"_qs));
    // The event with no place is dropped, leaving two.
    QCOMPARE(layer->events().size(), 2);
    // -300 is far from -66, and -66.5 is within 1 Ma of it.
    QCOMPARE(layer->drawn().size(), size_t(1));
    QCOMPARE(layer->drawn()[0].label, u"En Afrique"_qs);
    QTest::mouseMove(s.window.PaintBox1, layer->drawn()[0].at.toPoint());
    QTRY_VERIFY(s.window.LabelInfo->isVisible());
    QVERIFY(s.window.LabelInfo->text().startsWith(u"En Afrique\nIl y a 66,5 Ma"));
}

void TstLayersWin::exportsHoldTheLayersAndTheLegend()
{
    Shown s(-70.0);
    s.only({u"Ammonites"_qs});
    // Pure green, so pixels can be counted by exact equality.
    s.window.Panel2->layer(u"Ammonites"_qs)->setColour(QColor(0, 255, 0));
    s.paint();
    QTemporaryDir dir;
    const QString png = dir.filePath(u"calques.png"_qs);
    QVERIFY(s.window.SaveView(png, PalaeoFileFormat::Png));
    const QImage image(png);
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            green += image.pixelColor(x, y) == QColor(0, 255, 0);
    QVERIFY2(green > 100, qPrintable(QString::number(green)));
    // The film paints the same layers at any size and date.
    const QImage frame = const_cast<PalaeoPicture&>(s.window.picture()).frameImage(-100.0, QSize(320, 240));
    int greenFrame = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            greenFrame += frame.pixelColor(x, y) == QColor(0, 255, 0);
    QVERIFY(greenFrame > 10);

    const QString svg = dir.filePath(u"calques.svg"_qs);
    QVERIFY(s.window.SaveView(svg, PalaeoFileFormat::Svg));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The SVG writes the layer's colour as hex text.
    QVERIFY(text.contains("#00ff00"));
}

QTEST_MAIN(TstLayersWin)
#include "tst_layerswin.moc"
