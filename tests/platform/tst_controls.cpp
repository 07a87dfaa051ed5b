/*
 * Tests the platform's custom controls in two ways: through static helpers that compute glyphs,
 * segment masks, geometry and window placement, and by rendering widgets off screen into QImage
 * and checking single pixels or counts of exact colours. Data-driven cases pair a _data function
 * that fills columns with a test that fetches them. ZoneOverPicture builds one fixed scene, a
 * transparent button over a red child on a blue panel, and re-renders it on each pixel query, so
 * every check sees the widget's current state.
 */
#include "platform/controls/Colors.h"
#include "platform/controls/DotMatrix.h"
#include "platform/controls/SevenSegment.h"
#include "platform/controls/TJvTransparentButton2.h"
#include "platform/controls/TLEDDisplay.h"
#include "platform/controls/TLMDLEDLabel.h"
#include "platform/controls/TLMDShapeButton.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRxSlider.h"
#include "platform/controls/TScrewPanel.h"
#include "platform/controls/WindowPlacement.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TstControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ledDisplayText_data();
    void ledDisplayText();
    void sevenSegmentsLightTheRightSegments();
    void dotMatrixGlyphs();
    void calendarTextFitsTheDateLabel();
    void disabledLedLabelLightsNothing();
    void sliderHoldsValueAndPlacesThumb();
    void sliderRuler();
    void screwsSitInTheCorners();
    void roundButtonAnswersOnTheDiscOnly();
    void zoneShowsThroughOrFills();
    void zoneFrameFollowsPointer();
    void toolWindowBesideTheMainWindow_data();
    void toolWindowBesideTheMainWindow();
};

namespace {

// Counts pixels exactly equal to `colour`; a null area means the whole image. QRect's right() and
// bottom() are inclusive, hence the <= in the loops.
int countColour(const QImage& image, const QColor& colour, const QRect& area = {})
{
    const QRect r = area.isNull() ? image.rect() : area;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

QImage render(QWidget& w)
{
    // RGB32 has no alpha, so compared colours are opaque and match QColor(Qt::red) and similar.
    QImage image(w.size(), QImage::Format_RGB32);
    w.render(&image);
    return image;
}

} // namespace

void TstControls::ledDisplayText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<QString>("text");
    // Columns are value, digit count, leading-zero flag and expected text. Per the rows, an
    // overlong value keeps its lowest digits (12345 in four digits gives "2345") and a minus sign
    // takes one digit place (-5 in three digits gives "-05").
    QTest::newRow("zero") << qint64(0) << 4 << true << QStringLiteral("0000");
    QTest::newRow("leading zeros") << qint64(42) << 4 << true << QStringLiteral("0042");
    QTest::newRow("blank lead") << qint64(42) << 4 << false << QStringLiteral("  42");
    QTest::newRow("full") << qint64(4569) << 4 << true << QStringLiteral("4569");
    QTest::newRow("too long keeps the lowest digits") << qint64(12345) << 4 << true << QStringLiteral("2345");
    QTest::newRow("thousandths") << qint64(9) << 3 << true << QStringLiteral("009");
    QTest::newRow("negative") << qint64(-5) << 3 << true << QStringLiteral("-05");
}

void TstControls::ledDisplayText()
{
    QFETCH(qint64, value);
    QFETCH(int, digits);
    QFETCH(bool, leadingZero);
    QFETCH(QString, text);
    TLEDDisplay d;
    d.setNumDigits(digits);
    d.setLeadingZero(leadingZero);
    d.setValue(value);
    QCOMPARE(d.text(), text);
}

void TstControls::sevenSegmentsLightTheRightSegments()
{
    // 0x3F is 0x7F without bit 0x40, the one segment that 0 leaves dark compared with 8. The drawn
    // check below finds that segment in the middle.
    QCOMPARE(SevenSegment::segmentsOf(u'8'), 0x7F);
    QCOMPARE(SevenSegment::segmentsOf(u'1'), 0x06);
    QCOMPARE(SevenSegment::segmentsOf(u'0'), 0x3F);
    QCOMPARE(SevenSegment::segmentsOf(u' '), 0);

    // Drawn: the middle segment is lit for "8", not for "0".
    SevenSegmentStyle style;
    style.lit = clAqua;
    style.unlit = clRed;
    style.digitHeight = 25;
    style.digitWidth = 16;
    style.lineWidth = 3;
    for (const auto& [text, middleLit] : {std::pair{QStringLiteral("8"), true}, std::pair{QStringLiteral("0"), false}}) {
        // The image is a little larger than the 16 x 25 digit, and (10, 14) lies near its centre.
        // Lit and unlit colours are checked separately, so a segment left black (the fill) fails
        // both ways.
        QImage image(20, 29, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        SevenSegment::paint(p, image.rect(), text, style);
        p.end();
        QCOMPARE(image.pixelColor(10, 14) == clAqua, middleLit);
        QCOMPARE(image.pixelColor(10, 14) == clRed, !middleLit);
    }
}

void TstControls::dotMatrixGlyphs()
{
    // Accented letters must reuse their plain letter's glyph. A character with no glyph, such as
    // U+4E00, gives all-zero rows.
    QCOMPARE(DotMatrix::glyph(u'é'), DotMatrix::glyph(u'e'));
    QCOMPARE(DotMatrix::glyph(u'É'), DotMatrix::glyph(u'E'));
    const std::array<uint8_t, DotMatrix::Rows> blank{};
    QCOMPARE(DotMatrix::glyph(u' '), blank);
    QCOMPARE(DotMatrix::glyph(QChar(0x4E00)), blank);
    // Every letter and digit of the calendar texts has its own glyph.
    const QString used = QStringLiteral("0123456789JanvierFvrsAlMuJnAotSpbcdDhFUTR:");
    for (QChar c : used)
        QVERIFY2(DotMatrix::glyph(c) != blank, qPrintable(QString(c)));
    // Letter O and digit zero must stay distinguishable.
    QVERIFY(DotMatrix::glyph(u'O') != DotMatrix::glyph(u'0'));
}

void TstControls::calendarTextFitsTheDateLabel()
{
    // 26 characters, and each one gets a cell.
    const QString longest = QStringLiteral("31 Decembre 23h59:59 FUTUR");
    TLMDLEDLabel label;
    label.resize(401, 25);
    label.setColors(clTeal, clAqua, clTeal.darker(112));
    label.setCharCount(int(longest.size()));
    label.setCaption(longest);
    const QImage image = render(label);
    // Dots at least two pixels apart, and the last letter's dots inside.
    const QSize pitch = DotMatrix::pitch(QRect(0, 0, 396, 25), int(longest.size()));
    QVERIFY(pitch.width() >= 2 && pitch.height() >= 3);
    // Each character cell is six dot pitches wide. With a pitch width of 2 a cell is 12 pixels, so
    // the last of the 26 starts at 3 + 25 * 12 = 303 and ends at 314.
    const int charWidth = 6 * pitch.width();
    const QRect lastChar(3 + (longest.size() - 1) * charWidth, 0, charWidth, 25);
    QVERIFY(lastChar.right() < 401);
    QVERIFY(countColour(image, clAqua, lastChar) > 0);
}

void TstControls::disabledLedLabelLightsNothing()
{
    TLMDLEDLabel label;
    label.resize(401, 25);
    label.setColors(clTeal, clAqua, clTeal.darker(112));
    label.setCaption(QStringLiteral("31 Decembre 23h59:59"));
    // A lit dot shows in the lit colour while enabled; disabling must leave no pixel of that
    // colour.
    QVERIFY(countColour(render(label), clAqua) > 0);
    label.setEnabled(false);
    QCOMPARE(countColour(render(label), clAqua), 0);
}

void TstControls::sliderHoldsValueAndPlacesThumb()
{
    TRxSlider s;
    s.resize(822, 42);
    // Values outside -4550..30 are clamped to the nearest end, as the next two reads check.
    s.setRange(-4550, 30);
    s.setValue(-4569);
    QCOMPARE(s.value(), -4550);
    s.setValue(31);
    QCOMPARE(s.value(), 30);
    const QRect r(0, 0, 822, 42);
    QCOMPARE(TRxSlider::thumbCentre(r, -4550, 30, -4550), TRxSlider::track(r).left());
    QCOMPARE(TRxSlider::thumbCentre(r, -4550, 30, 30), TRxSlider::track(r).right());
    // Adding 1 turns < into <=, so this only requires the thumb never to move left as the value
    // grows.
    QVERIFY(TRxSlider::thumbCentre(r, -4550, 30, -2000) < TRxSlider::thumbCentre(r, -4550, 30, -1999) + 1);
}

void TstControls::sliderRuler()
{
    QTemporaryDir dir;
    TRxSlider s;
    // A missing file is refused and no ruler of its own is set.
    QVERIFY(!s.loadRuler(dir.filePath(QStringLiteral("missing.dat"))));
    QVERIFY(!s.hasOwnRuler());

    // A PNG named .dat is not a bitmap: refused, the built-in ruler stays.
    QImage picture(50, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(dir.filePath(QStringLiteral("png.dat")), "PNG"));
    QVERIFY(!s.loadRuler(dir.filePath(QStringLiteral("png.dat"))));
    QFile broken(dir.filePath(QStringLiteral("broken.dat")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Starts with the "BM" signature but has no valid bitmap after it.
    broken.write("BM not really a bitmap");
    broken.close();
    QVERIFY(!s.loadRuler(broken.fileName()));
    QVERIFY(!s.hasOwnRuler());

    // The same picture saved as BMP under a .dat name loads, so acceptance follows the content,
    // not the extension.
    QVERIFY(picture.save(dir.filePath(QStringLiteral("Echelle_geol.dat")), "BMP"));
    QVERIFY(s.loadRuler(dir.filePath(QStringLiteral("Echelle_geol.dat"))));
    QCOMPARE(s.ruler().size(), QSize(50, 10));
}

void TstControls::screwsSitInTheCorners()
{
    TScrewPanel::Look look;
    look.screwSize = 4;
    look.margin = 3;
    look.bevelWidth = 1;
    const QList<QPointF> c = TScrewPanel::screwCentres(QRect(0, 0, 100, 50), look);
    QCOMPARE(c.size(), 4);
    // The expected centres sit 8 pixels in from each edge (100 - 8 = 92, 50 - 8 = 42), matching
    // bevelWidth + margin + screwSize = 1 + 3 + 4.
    QCOMPARE(c[0], QPointF(8, 8));
    QCOMPARE(c[3], QPointF(92, 42));
}

void TstControls::roundButtonAnswersOnTheDiscOnly()
{
    TLMDShapeButton b;
    b.resize(30, 30);
    QSignalSpy clicked(&b, &QAbstractButton::clicked);
    // (1, 1) is a corner of the 30 x 30 square, outside the inscribed disc; (15, 15) is its
    // centre.
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(15, 15));
    QCOMPARE(clicked.count(), 1);
}

namespace {

// A zone over a red picture on a blue panel.
struct ZoneOverPicture {
    // The panel is declared first, so it exists before the children are parented to it, and it
    // deletes them. The zone is created after the picture, so it stacks above it.
    TPanel panel;
    QWidget* picture = new QWidget(&panel);
    TJvTransparentButton2* zone = new TJvTransparentButton2(&panel);
    ZoneOverPicture()
    {
        panel.resize(60, 40);
        panel.setColor(Qt::blue);
        // With no bevels, panel edges add no extra colours to the rendered pixels.
        panel.setBevels(BevelKind::None, BevelKind::None);
        picture->setGeometry(0, 0, 60, 40);
        // Without auto-fill the red Window colour would not be painted, and the panel's blue would
        // show through.
        picture->setAutoFillBackground(true);
        QPalette pal = picture->palette();
        pal.setColor(QPalette::Window, Qt::red);
        picture->setPalette(pal);
        // The zone covers x 10..49 and y 10..29 in panel coordinates.
        zone->setGeometry(10, 10, 40, 20);
    }
    // Renders the whole panel on every call so that each check sees the latest state.
    QColor at(int x, int y) { return render(panel).pixelColor(x, y); }
};

} // namespace

void TstControls::zoneShowsThroughOrFills()
{
    ZoneOverPicture z;
    QVERIFY(z.zone->Transparent());
    QCOMPARE(z.at(30, 20), QColor(Qt::red));

    // Opaque without a colour of its own: the panel's colour.
    z.zone->setTransparent(false);
    QVERIFY(z.zone->ParentColor());
    QCOMPARE(z.at(30, 20), QColor(Qt::blue));
    // (5, 5) is outside the zone, so the picture still shows there.
    QCOMPARE(z.at(5, 5), QColor(Qt::red)); // only its own rectangle

    z.zone->setColor(clTeal);
    QCOMPARE(z.at(30, 20), clTeal);
    z.zone->setTransparent(true);
    // Turning transparency back on after a colour has been set must show the picture again, not
    // the teal.
    QCOMPARE(z.at(30, 20), QColor(Qt::red));
}

void TstControls::zoneFrameFollowsPointer()
{
    ZoneOverPicture z;
    TJvTransparentButton2& zone = *z.zone;
    QCOMPARE(zone.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(zone.text().isEmpty());
    QVERIFY(!zone.isCheckable());
    QSignalSpy clicked(&zone, &QAbstractButton::clicked);
    const QColor light(255, 255, 255), dark(128, 128, 128);

    QCOMPARE(zone.CurrentFrame(), TJvTransparentButton2::Frame::None);
    // (10, 10) is the zone's top-left corner pixel and (49, 29) its bottom-right one; the frame is
    // drawn on these edges.
    QCOMPARE(z.at(10, 10), QColor(Qt::red));

    // The local position (5, 5) lies inside the zone; the other two points are the window and
    // screen positions.
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
    QCoreApplication::sendEvent(&zone, &enter);
    QCOMPARE(zone.CurrentFrame(), TJvTransparentButton2::Frame::Raised);
    // A raised frame is light at the top-left and dark at the bottom-right. Sunken swaps the two
    // colours.
    QCOMPARE(z.at(10, 10), light);
    QCOMPARE(z.at(49, 29), dark);
    QCOMPARE(z.at(30, 20), QColor(Qt::red)); // still transparent inside

    QTest::mousePress(&zone, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(zone.CurrentFrame(), TJvTransparentButton2::Frame::Sunken);
    QCOMPARE(z.at(10, 10), dark);
    QCOMPARE(z.at(49, 29), light);
    QTest::mouseRelease(&zone, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!zone.isDown()); // a plain push button: it does not stay down
    // No leave event has been sent, so the pointer still counts as inside and the frame returns to
    // raised.
    QCOMPARE(zone.CurrentFrame(), TJvTransparentButton2::Frame::Raised);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&zone, &leave);
    QCOMPARE(zone.CurrentFrame(), TJvTransparentButton2::Frame::None);
    QCOMPARE(z.at(10, 10), QColor(Qt::red));
}

void TstControls::toolWindowBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("tool");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<QRect>("at");
    // The main window centred on the screen (183 pixels free on each side).
    const QRect centred(183, 150, 914, 700);
    // The main window ends at 183 + 914 = 1097, and the tool starts 4 pixels later at 1101. The
    // left case uses the same gap: 600 - 500 - 4 = 96.
    QTest::newRow("room on the right") << centred << QSize(116, 410) << 116 << QRect(1101, 150, 116, 410);
    QTest::newRow("room only on the left") << QRect(600, 100, 600, 500) << QSize(500, 400) << 500
                                           << QRect(96, 100, 500, 400);
    // 600 pixels fit on neither side, so the tool sits against the right screen edge at 1280 - 600
    // = 680.
    QTest::newRow("no room: against the right edge") << centred << QSize(600, 644) << 600 << QRect(680, 150, 600, 644);
    // The main window leaves 500 pixels on the left and 20 on the right. The tool fits on neither
    // side, so it takes the roomier left side and goes to x = 0.
    QTest::newRow("no room, more on the left") << QRect(500, 0, 760, 600) << QSize(600, 300) << 600
                                               << QRect(0, 0, 600, 300);
    // Placed at the main window's top (600), the 500-pixel tool would reach 1100, so it is raised
    // to 1024 - 500 = 524.
    QTest::newRow("kept above the bottom") << QRect(0, 600, 600, 400) << QSize(300, 500) << 300
                                           << QRect(604, 524, 300, 500);
    QTest::newRow("wider than the screen") << centred << QSize(1400, 300) << 1400 << QRect(0, 150, 1400, 300);
    // A window that may be narrowed leaves the main window's left half in
    // sight, as far as its minimum width allows.
    QTest::newRow("narrowed to the right half") << centred << QSize(800, 644) << 480 << QRect(640, 150, 640, 644);
    // Half the screen is below the minimum of 700, so the tool takes its minimum width against the
    // right edge at 1280 - 700 = 580.
    QTest::newRow("narrowed to its minimum") << centred << QSize(800, 644) << 700 << QRect(580, 150, 700, 644);
    // Left of the main window there are 500 - 4 = 496 pixels, which meets the minimum of 400, so
    // the tool is narrowed to fit there.
    QTest::newRow("narrowed beside, on the left") << QRect(500, 0, 760, 600) << QSize(600, 300) << 400
                                                  << QRect(0, 0, 496, 300);
}

void TstControls::toolWindowBesideTheMainWindow()
{
    QFETCH(QRect, main);
    QFETCH(QSize, tool);
    QFETCH(int, minimumWidth);
    QFETCH(QRect, at);
    // The tool is passed as a rectangle at the origin; only its size matters to the expected
    // results.
    QCOMPARE(BesideMainWindow(QRect(QPoint(0, 0), tool), minimumWidth, main, QRect(0, 0, 1280, 1024)), at);
}

QTEST_MAIN(TstControls)
#include "tst_controls.moc"
