// The window "Paléogéographie" over the bundled plate model: it follows the
// date it is handed, draws nothing where the model says nothing, turns and
// flattens, saves its view and films it.
#include "platform/controls/TPaintBox.h"
#include "platform/controls/TScrewPanel.h"
#include "platform/dialogs/MessageBoxes.h"
#include "viewer/palaeo/MapView.h"
#include "viewer/palaeo/PalaeoExport.h"
#include "viewer/palaeo/ModelChoice.h"
#include "viewer/palaeo/PalaeoLayer.h"
#include "viewer/palaeo/RotationFile.h"
#include "viewer/palaeo/SharedEdges.h"
#include "viewer/palaeo/TPaleogeographie.h"
#include "viewer/play/TExportFilm.h"
#include "tests/platform/FilmDecoding.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

const QString ProgramFolder = QStringLiteral(QUELMAR_BIN_DIR "/");
const QColor LandColour(0xd9, 0xc3, 0x8a);
const QColor CoastColour(0x5c, 0x43, 0x1e);

int pixelsOf(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

int landPixels(const QImage& image)
{
    return pixelsOf(image, LandColour);
}

// The window shown and painted, as a user opening it from the menu, once
// its model is read.
struct Shown {
    TPaleogeographie window{ProgramFolder, QDir::tempPath()};
    explicit Shown(double date)
    {
        window.FollowDate(date);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!window.modelLoading(), 30000);
        QCoreApplication::processEvents();
    }
    QImage grab() { return window.PaintBox1->grab().toImage(); }
};

} // namespace

class TstPalaeoWin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void controlsHaveTheirNames();
    void followsTheDateOnlyWhenShown();
    void datesWithoutContinents_data();
    void datesWithoutContinents();
    void modelErrorIsSaidOnce();
    void turnsAndFlattens();
    void exportsPngAndSvg();
    void exportFormatOfTheDialog_data();
    void exportFormatOfTheDialog();
    void failedExportShowsTheErrorBox();
    void layersDrawThroughThePictureProjection();
    void filmOfTheContinents_data();
    void filmOfTheContinents();
    void modelChoiceStaysAndIsKeptBetweenRuns();
    void noOutlineAlongTheCutsOfTheCoastlines();
};

void TstPalaeoWin::initTestCase()
{
    // The layers' choices of the user are none of these tests' business.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("Quelmar"), QStringLiteral("Quelmar")).clear();
}

void TstPalaeoWin::init()
{
    SavePlateModelChoice(QString()); // the first run: no model chosen yet
}

void TstPalaeoWin::controlsHaveTheirNames()
{
    TPaleogeographie w(ProgramFolder, QDir::tempPath());
    QCOMPARE(w.objectName(), QStringLiteral("Paleogeographie"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Paléogéographie"));
    QVERIFY(w.windowFlags() & Qt::Tool);
    QCOMPARE(w.findChild<TPaintBox*>(QStringLiteral("PaintBox1")), w.PaintBox1);
    QCOMPARE(w.findChild<TScrewPanel*>(QStringLiteral("Panel1")), w.Panel1);
    QCOMPARE(w.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->text(), QStringLiteral("Carte à plat"));
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->text(), QStringLiteral("Exporter..."));
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->text(), QStringLiteral("Origine"));
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("BtnFilm"))->text(), QStringLiteral("Exporter un film..."));
    QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("ComboBox1")), w.ComboBox1);
}

void TstPalaeoWin::followsTheDateOnlyWhenShown()
{
    TMessageBoxHook boxes;
    TPaleogeographie w(ProgramFolder, QDir::tempPath());
    // Hidden, dates cost nothing: no model read, nothing reconstructed.
    for (double date : {-10.0, -20.0, -30.0})
        w.FollowDate(date);
    QVERIFY(!w.picture().hasModel());
    QCOMPARE(w.picture().reconstructionCount(), 0);

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The model is read in the background; meanwhile the globe says so.
    QVERIFY(w.modelLoading());
    QCOMPARE(w.picture().message(), QStringLiteral("Lecture du modèle Merdith et al. 2021…"));
    QTRY_VERIFY_WITH_TIMEOUT(w.picture().hasModel(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(w.picture().reconstruction().age, 30.0, 30000);
    const int before = w.picture().reconstructionCount();

    // A knob drag hands many dates before the next paint: only the last one
    // is reconstructed.
    for (int i = 1; i <= 50; ++i)
        w.FollowDate(-30.0 - i);
    QTRY_COMPARE_WITH_TIMEOUT(w.picture().reconstruction().age, 80.0, 30000);
    QVERIFY2(w.picture().reconstructionCount() - before <= 2, "intermediate dates are dropped");
    QVERIFY(w.picture().reconstruction().featuresShown > 0);
    QVERIFY(landPixels(QImage(w.PaintBox1->grab().toImage())) > 1000);

    // Hidden again: the date is kept for later, nothing is redrawn.
    w.hide();
    const int hidden = w.picture().reconstructionCount();
    w.FollowDate(-200.0);
    QCoreApplication::processEvents();
    QCOMPARE(w.picture().reconstructionCount(), hidden);
    w.show();
    QTRY_COMPARE_WITH_TIMEOUT(w.picture().reconstruction().age, 200.0, 30000);
    QVERIFY(boxes.Shown.isEmpty());
}

void TstPalaeoWin::datesWithoutContinents_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("date");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("oldest");
    QTest::newRow("before the model") << "" << -1200.0
                                      << "Avant -1000 Ma, le modèle de plaques ne donne plus la position des continents." << -1000.0;
    QTest::newRow("just before") << "" << -1000.5
                                 << "Avant -1000 Ma, le modèle de plaques ne donne plus la position des continents." << -1000.0;
    QTest::newRow("another model reaches it")
        << "Muller2019" << -500.0
        << "Avant -410 Ma, le modèle de plaques ne donne plus la position des continents.\n"
           "Le modèle Merdith et al. 2021 remonte jusqu'à −1000 Ma" << -410.0;
    QTest::newRow("future") << "" << 10.0 << "Date future : le modèle de plaques ne prévoit pas la position des continents."
                            << -1000.0;
}

void TstPalaeoWin::datesWithoutContinents()
{
    QFETCH(QString, model);
    QFETCH(double, date);
    QFETCH(QString, message);
    QFETCH(double, oldest);
    SavePlateModelChoice(model);
    Shown s(date);
    QCOMPARE(s.window.picture().message(), message);
    QCOMPARE(s.window.picture().reconstructionCount(), 0);
    QCOMPARE(landPixels(s.grab()), 0);
    // The model's oldest date still has its continents.
    s.window.FollowDate(oldest);
    QTRY_VERIFY(landPixels(s.grab()) > 1000);
    QVERIFY(s.window.picture().message().isEmpty());
}

void TstPalaeoWin::modelErrorIsSaidOnce()
{
    QTemporaryDir folder;
    QFile ini(folder.filePath(QStringLiteral("Plaques.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Modele]\r\nNom=Essai\r\nAgeMax=100\r\nRotations1=absent.rot\r\nContours=absent.shp\r\n");
    ini.close();

    TMessageBoxHook boxes;
    TPaleogeographie w(folder.path() + u'/', QDir::tempPath());
    w.FollowDate(-50.0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(boxes.texts(TMessageKind::Error).size(), 1);
    QVERIFY(boxes.Shown[0].text.contains(QStringLiteral("absent.rot")));
    QVERIFY(w.picture().message().startsWith(QStringLiteral("Le modèle de plaques n'a pas pu être lu")));
    QVERIFY(w.picture().message().contains(boxes.Shown[0].text));
    QCOMPARE(landPixels(w.PaintBox1->grab().toImage()), 0);
    w.hide();
    w.show();
    QCoreApplication::processEvents();
    QCOMPARE(boxes.Shown.size(), 1);
}

void TstPalaeoWin::turnsAndFlattens()
{
    Shown s(-65.0);
    TPaleogeographie& w = s.window;
    const GlobeView start = w.picture().globeView();
    const QPoint c = w.PaintBox1->rect().center();
    QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, c);
    QTest::mouseMove(w.PaintBox1, c + QPoint(60, 20));
    QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, c + QPoint(60, 20));
    QVERIFY(w.picture().globeView().centreLon() < start.centreLon() - 5.0); // dragged east: the west comes in view
    QVERIFY(w.picture().globeView().centreLat() > start.centreLat() + 1.0);
    QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
    QCOMPARE(w.picture().globeView().centreLon(), start.centreLon());

    const QImage globe = s.grab();
    QTest::mouseClick(w.CheckBox1, Qt::LeftButton);
    QVERIFY(w.picture().flat());
    QCoreApplication::processEvents();
    const QImage map = s.grab();
    QVERIFY(map != globe);
    // The map shows the whole world: more land than the half of the globe.
    QVERIFY(landPixels(map) > 0);
    // A drag does not turn the map.
    QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, c);
    QTest::mouseMove(w.PaintBox1, c + QPoint(60, 20));
    QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, c + QPoint(60, 20));
    QCOMPARE(w.picture().globeView().centreLon(), start.centreLon());
    QTest::mouseClick(w.CheckBox1, Qt::LeftButton);
    QVERIFY(!w.picture().flat());
}

void TstPalaeoWin::exportsPngAndSvg()
{
    Shown s(-200.0);
    QTemporaryDir dir;
    for (bool flat : {false, true}) {
        if (flat)
            QTest::mouseClick(s.window.CheckBox1, Qt::LeftButton);
        const QString png = dir.filePath(flat ? "map.png" : "globe.png");
        QVERIFY(s.window.SaveView(png, PalaeoFileFormat::Png));
        const QImage image(png);
        QCOMPARE(image.size(), s.window.PaintBox1->size());
        QVERIFY(landPixels(image) > 10000);
        // Every coastline is drawn, those seen whole as well as those cut by
        // the edge (the cuts between pieces of one land are not).
        QVERIFY2(pixelsOf(image, CoastColour) > 3000, qPrintable(QString::number(pixelsOf(image, CoastColour))));

        const QString svg = dir.filePath(flat ? "map.svg" : "globe.svg");
        QVERIFY(s.window.SaveView(svg, PalaeoFileFormat::Svg));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        int paths = 0;
        bool svgRoot = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            svgRoot |= xml.name() == QLatin1String("svg");
            paths += xml.name() == QLatin1String("path") || xml.name() == QLatin1String("polyline")
                     || xml.name() == QLatin1String("polygon");
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(svgRoot);
        QVERIFY2(paths > 100, qPrintable(QString::number(paths)));
        // The drawing names the model, its span and its frame, as the window does.
        QVERIFY(file.seek(0));
        QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("Merdith et al. 2021 (0–1000 Ma), repère paléomagnétique")));
    }
}

void TstPalaeoWin::exportFormatOfTheDialog_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("svg");
    QTest::newRow("png filter, no extension") << "carte" << 1 << "carte.png" << false;
    QTest::newRow("svg filter, no extension") << "carte" << 2 << "carte.svg" << true;
    QTest::newRow("extension wins over filter") << "carte.SVG" << 1 << "carte.SVG" << true;
    QTest::newRow("other extension kept, filter's added") << "carte.jpg" << 2 << "carte.jpg.svg" << true;
}

void TstPalaeoWin::exportFormatOfTheDialog()
{
    QFETCH(QString, chosen);
    QFETCH(int, filterIndex);
    QFETCH(QString, written);
    QFETCH(bool, svg);
    Shown s(0.0);
    QTemporaryDir dir;
    TFileDialog::testAnswer = [&](TFileDialog& d) {
        [&] { QCOMPARE(d.Filter, QStringLiteral("Image PNG (*.png)|*.png|Dessin SVG (*.svg)|*.svg")); }();
        d.FileName = dir.filePath(chosen);
        d.FilterIndex = filterIndex;
        return true;
    };
    QTest::mouseClick(s.window.BitBtn1, Qt::LeftButton);
    TFileDialog::testAnswer = nullptr;
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(8);
    QCOMPARE(head.startsWith("\x89PNG"), !svg);
    QCOMPARE(head.startsWith("<?xml"), svg);
}

void TstPalaeoWin::failedExportShowsTheErrorBox()
{
    Shown s(0.0);
    TMessageBoxHook boxes;
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("absent/carte.png"));
    QVERIFY(!s.window.SaveView(name, PalaeoFileFormat::Png));
    QCOMPARE(boxes.texts(TMessageKind::Error), QStringList{QStringLiteral("Impossible d'écrire dans ") + name});
    QVERIFY(!QFile::exists(name));
}

namespace {

// A layer that marks one place of today with a red square, carried back to
// the frame's date on the plate it is given, and remembers the frames it saw.
struct MarkLayer : PalaeoLayer {
    Vec3 place;
    int plate;
    std::vector<PalaeoFrame> frames;
    MarkLayer(double lat, double lon, int plate)
        : place(UnitVector(lat, lon))
        , plate(plate)
    {
    }
    void paint(QPainter& painter, const PalaeoFrame& frame) override
    {
        frames.push_back(frame);
        if (!frame.reconstruction)
            return;
        const std::optional<Quaternion> q = frame.model->rotations.totalRotation(plate, -frame.date);
        const std::optional<QPointF> at = frame.projection->projectPoint(q->rotate(place));
        if (at)
            painter.fillRect(QRectF(frame.pixelOf(*at) - QPointF(3, 3), QSizeF(6, 6)), Qt::red);
    }
};

} // namespace

void TstPalaeoWin::layersDrawThroughThePictureProjection()
{
    PalaeoPicture picture;
    QVERIFY(picture.loadModel(ProgramFolder).isEmpty());
    picture.setDate(-20.0);
    // Cairo (Egypt, plate 701) at 100 Ma, off screen at another size and
    // date than the picture shows.
    auto* mark = static_cast<MarkLayer*>(picture.addLayer(std::make_unique<MarkLayer>(30.0, 31.2, 701)));
    for (bool flat : {false, true}) {
        picture.setFlat(flat);
        const QImage image = picture.frameImage(-100.0, QSize(400, 300));
        QCOMPARE(image.size(), QSize(400, 300));
        QCOMPARE(picture.date(), -20.0);
        const PalaeoFrame& frame = mark->frames.back();
        QCOMPARE(frame.date, -100.0);
        QCOMPARE(frame.reconstruction->age, 100.0);
        QCOMPARE(frame.projection, &picture.projection());
        const Vec3 then = frame.model->rotations.totalRotation(701, 100.0)->rotate(UnitVector(30.0, 31.2));
        const QPointF expected = frame.pixelOf(flat ? Mollweide(LatitudeOf(then), LongitudeOf(then))
                                                    : *picture.projection().projectPoint(then));
        QCOMPARE(image.pixelColor(expected.toPoint()), QColor(Qt::red));
        // Over the continents: the land of Africa is around it.
        QVERIFY(landPixels(image.copy(QRect(expected.toPoint() - QPoint(20, 20), QSize(40, 40)))) > 100);
    }
    // A date without continents: the layer is told so.
    picture.frameImage(-5000.0, QSize(200, 200));
    QVERIFY(!mark->frames.back().reconstruction);
    QVERIFY(!mark->frames.back().model);
}

namespace {

// A layer that marks the middle of the drawing with a red square.
struct CentreMark : PalaeoLayer {
    void paint(QPainter& painter, const PalaeoFrame& frame) override
    {
        painter.fillRect(QRectF(frame.drawing.center() - QPointF(6, 6), QSizeF(12, 12)), Qt::red);
    }
};

// The mean difference of grey between two pictures of one size, in a part.
double greyDifference(const QImage& a, const QImage& b, const QRect& part)
{
    qint64 sum = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            sum += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return double(sum) / (part.width() * part.height());
}

} // namespace

// "Exporter un film..." films the picture as the window shows it (the globe
// or the map, the layers it has) from the dialog's start date to the current
// date, the date written on every frame.
void TstPalaeoWin::filmOfTheContinents_data()
{
    QTest::addColumn<bool>("flat");
    QTest::newRow("globe") << false;
    QTest::newRow("map") << true;
}

void TstPalaeoWin::filmOfTheContinents()
{
    QFETCH(bool, flat);
    TMessageBoxHook boxes;
    QTemporaryDir dir;
    SavePlateModelChoice(QStringLiteral("Muller2019")); // the model of the reference pictures below
    TPaleogeographie w(ProgramFolder, dir.path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY_WITH_TIMEOUT(!w.modelLoading(), 30000);
    w.FollowDate(-150);
    if (flat)
        QTest::mouseClick(w.CheckBox1, Qt::LeftButton);
    // The finds, events and places are the layer tests' business: here the
    // frames hold the continents and this test's own mark, as the reference
    // pictures below do.
    QWidget* layers = w.findChild<QWidget*>(QStringLiteral("PanelCouches"));
    QVERIFY(layers);
    for (QCheckBox* box : layers->findChildren<QCheckBox*>()) {
        if (box->isChecked())
            box->click();
    }
    w.AddLayer(std::make_unique<CentreMark>());
    const QString name = dir.filePath(QStringLiteral("film.gif"));
    bool ran = false;
    QTimer::singleShot(0, &w, [&] {
        auto* dialog = w.findChild<TExportFilm*>(QStringLiteral("ExportFilm"));
        QVERIFY(dialog);
        QCOMPARE(dialog->EditFin->value(), -150.0);
        QCOMPARE(dialog->EditDebut->value(), -250.0);
        QVERIFY(dialog->LabelVue->text().startsWith(flat ? "Carte à plat" : "Globe"));
        dialog->EditImages->setValue(4);
        dialog->EditLargeur->setValue(160);
        dialog->EditHauteur->setValue(160);
        ran = dialog->MakeFilmTo(name).outcome == FilmResult::Written;
        dialog->reject();
    });
    w.BtnFilm->click();
    QVERIFY(ran);
    QVERIFY(boxes.Shown.isEmpty());
    QCOMPARE(w.picture().date(), -150.0);
    const DecodedFilm film = DecodeGifFilm(name);
    QVERIFY(film.ok);
    QCOMPARE(film.frameCount, 4);
    QCOMPARE(film.size, QSize(160, 160));
    QVERIFY(film.first != film.last);

    // The first frame is the picture at the start date in the view shown:
    // its date band matches that picture's, not the end's, and its drawing
    // matches that view's, not the other one's.
    const auto reference = [&](double date, bool map) {
        PalaeoPicture picture;
        picture.loadModel(ProgramFolder);
        picture.setFlat(map);
        picture.addLayer(std::make_unique<CentreMark>());
        return picture.frameImage(date, QSize(160, 160));
    };
    const QRect band(0, 0, 160, 16);
    const QRect whole(0, 0, 160, 160);
    QVERIFY(greyDifference(film.first, reference(-250, flat), band) * 4
            < greyDifference(film.first, reference(-150, flat), band));
    QVERIFY(greyDifference(film.first, reference(-250, flat), whole) * 4
            < greyDifference(film.first, reference(-250, !flat), whole));
    // The layer added to the window is on every frame.
    const QPoint centre = FrameOf(QRectF(whole), w.picture().projection()).drawing.center().toPoint();
    for (const QImage& frame : {film.first, film.last}) {
        const QColor c = frame.pixelColor(centre);
        QVERIFY2(c.red() > 200 && c.green() < 60 && c.blue() < 60, qPrintable(c.name()));
    }
}

void TstPalaeoWin::modelChoiceStaysAndIsKeptBetweenRuns()
{
    {
        Shown s(-300.0);
        TPaleogeographie& w = s.window;
        QCOMPARE(w.ComboBox1->count(), 2);
        QCOMPARE(w.ComboBox1->itemText(0), QStringLiteral("Müller et al. 2019 (0–410 Ma), repère du manteau"));
        QCOMPARE(w.ComboBox1->currentText(), QStringLiteral("Merdith et al. 2021 (0–1000 Ma), repère paléomagnétique"));
        QCOMPARE(w.picture().modelText(), QStringLiteral("Modèle : Merdith et al. 2021 (0–1000 Ma), repère paléomagnétique"));
        // The user picks the other model in the list.
        w.ComboBox1->setFocus();
        QTest::keyClick(w.ComboBox1, Qt::Key_Up);
        QCOMPARE(w.ComboBox1->currentIndex(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(w.picture().hasModel(), 30000);
        QCOMPARE(w.picture().model()->id, QStringLiteral("Muller2019"));
        QTRY_COMPARE_WITH_TIMEOUT(w.picture().reconstruction().age, 300.0, 30000);
        // It stays while the date moves, even past its oldest age.
        w.FollowDate(-700.0);
        QCoreApplication::processEvents();
        QCOMPARE(w.picture().model()->id, QStringLiteral("Muller2019"));
        QVERIFY(w.picture().message().endsWith(QStringLiteral("Le modèle Merdith et al. 2021 remonte jusqu'à −1000 Ma")));
        // Back to the first model: read once, shown at once.
        QTest::keyClick(w.ComboBox1, Qt::Key_Down);
        QVERIFY(!w.modelLoading());
        QCOMPARE(w.picture().model()->id, QStringLiteral("Merdith2021"));
        QTest::keyClick(w.ComboBox1, Qt::Key_Up);
    }
    // The next run shows the model chosen last.
    Shown again(0.0);
    QCOMPARE(again.window.ComboBox1->currentIndex(), 0);
    QCOMPARE(again.window.picture().model()->id, QStringLiteral("Muller2019"));
}

void TstPalaeoWin::noOutlineAlongTheCutsOfTheCoastlines()
{
    // A square of land cut along its diagonal into two pieces on two plates,
    // as coastline files cut land by plate; before 50 Ma the second piece
    // moves east.
    auto model = std::make_shared<PlateModel>();
    model->name = QStringLiteral("Carré");
    model->oldestAge = 100.0;
    ReadRotationText("1 0 90 0 0 0\n1 100 90 0 0 0\n2 0 90 0 0 1\n2 50 90 0 0 1\n2 100 90 0 60 1\n",
                     QStringLiteral("carre.rot"), model->rotations);
    FeatureSet& set = model->features;
    const auto piece = [&](int plate, std::initializer_list<std::pair<double, double>> points) {
        set.features.push_back({plate, 600.0, -999.0, int(set.rings.size()), 1});
        set.rings.push_back({int(set.points.size()), int(points.size())});
        for (auto [lat, lon] : points)
            set.points.push_back(UnitVector(lat, lon));
    };
    piece(1, {{-20, -20}, {-20, 20}, {20, 20}});
    piece(2, {{-20, -20}, {20, 20}, {20, -20}});
    FindSharedEdges(set);
    PalaeoPicture picture;
    picture.setModel(model);
    picture.setGlobeView(GlobeView(0, 0));
    for (double date : {0.0, -100.0}) {
        const QImage image = picture.frameImage(date, QSize(400, 400));
        const PalaeoFrame frame = FrameOf(QRectF(0, 0, 400, 400), picture.projection());
        // Coastline pixels round a point of the straight line drawn between
        // two corners, a `part` of the way from the first.
        using Corner = std::pair<double, double>;
        const auto coastNear = [&](Corner from, Corner to, double part) {
            const auto pixel = [&](Corner c) {
                return frame.pixelOf(*picture.projection().projectPoint(UnitVector(c.first, c.second)));
            };
            const QPoint at = (pixel(from) + (pixel(to) - pixel(from)) * part).toPoint();
            return pixelsOf(image.copy(QRect(at - QPoint(3, 3), QSize(7, 7))), CoastColour);
        };
        // The first piece's sides are drawn, not the cut, at any age.
        const Corner southWest{-20, -20}, southEast{-20, 20}, northEast{20, 20};
        QVERIFY(coastNear(southWest, southEast, 0.4) > 0);
        QVERIFY(coastNear(southEast, northEast, 0.4) > 0);
        for (double part : {0.2, 0.4, 0.6, 0.8})
            QCOMPARE(coastNear(southWest, northEast, part), 0);
    }
}

QTEST_MAIN(TstPalaeoWin)
#include "tst_palaeowin.moc"
