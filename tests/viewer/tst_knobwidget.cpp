// The knob control under real mouse events: drags on the body and on the
// diode, the events it fires and their order, the diode's colours and
// blinking, its place on the circle, and the debug messages.
#include "platform/dialogs/MessageBoxes.h"

#include <memory>
#include "viewer/knob/TBtnRot.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

QPoint at(double degrees, double radius = 30, int centre = 40)
{
    const double a = degrees * M_PI / 180;
    return {centre + int(std::lround(radius * std::cos(a))), centre + int(std::lround(radius * std::sin(a)))};
}

// The main window's settings.
void setUp(TBtnRot& k)
{
    k.setTaille(80);
    k.setTailleDiode(15);
    k.setMargeDiode(4);
    k.setColorDiodeOff(QColor(0, 128, 128));
    k.setColorDiodeON(QColor(0, 255, 255));
}

} // namespace

class TestKnobWidget : public QObject {
    Q_OBJECT
    std::unique_ptr<TMessageBoxHook> boxes;

private Q_SLOTS:
    void init()
    {
        boxes = std::make_unique<TMessageBoxHook>();
    }
    void cleanup() { boxes.reset(); }

    void construction()
    {
        TBtnRot k;
        QCOMPARE(k.Taille(), 100);
        QCOMPARE(k.size(), QSize(100, 100));
        QCOMPARE(k.TailleDiode(), 15);
        QCOMPARE(k.ColorDiodeOff(), QColor(Qt::red));
        QCOMPARE(k.ColorDiodeON(), QColor(0, 255, 0));
        QCOMPARE(k.DiodeColor(), QColor(Qt::red));
        QCOMPARE(k.BevelBtn(), 2);
        QCOMPARE(k.TexteBtn(), QString("TexteBtn"));
        QCOMPARE(k.TexteBtnTaille(), 8);
        QVERIFY(k.Horaire());
        QVERIFY(!k.BlockMax() && !k.BlockMin() && !k.BlockZero());
        QCOMPARE(k.cursor().shape(), Qt::PointingHandCursor);

        setUp(k);
        QCOMPARE(k.size(), QSize(80, 80));
        QCOMPARE(k.DiodeRect(), QRect(61, 33, 15, 15));
        k.SetAngleBtn(M_PI / 4);
        QCOMPARE(k.DiodeRect().topLeft(), QPoint(53, 53));
        QCOMPARE(k.CaptionRotation(), 315);
        // Writing a size lays the diode out at angle 0 again.
        k.setMargeDiode(4);
        QCOMPARE(k.DiodeRect(), QRect(61, 33, 15, 15));
    }

    // A drag on the body: one OnMouseDown, one OnAngleChange per move, one
    // OnMouseUp; the diode lit while held and off after.
    void dragOnBody()
    {
        TBtnRot k;
        setUp(k);
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QSignalSpy down(&k, &TBtnRot::OnMouseDown), change(&k, &TBtnRot::OnAngleChange), up(&k, &TBtnRot::OnMouseUp);
        QStringList order;
        connect(&k, &TBtnRot::OnMouseDown, this, [&] { order << "down"; });
        connect(&k, &TBtnRot::OnAngleChange, this, [&](QObject* s) {
            QCOMPARE(s, &k);
            order << "change";
        });
        connect(&k, &TBtnRot::OnMouseUp, this, [&] { order << "up"; });

        QTest::mousePress(&k, Qt::RightButton, {}, at(300));
        QCOMPARE(k.DiodeColor(), QColor(0, 255, 255));
        QCOMPARE(down.first().at(1).value<Qt::MouseButton>(), Qt::RightButton);
        for (int d = 310; d <= 400; d += 10)
            QTest::mouseMove(&k, at(d));
        QTest::mouseRelease(&k, Qt::RightButton, {}, at(400));
        QCOMPARE(order.size(), 12);
        QCOMPARE(order.first(), QString("down"));
        QCOMPARE(order.last(), QString("up"));
        QCOMPARE(change.size(), 10);
        QCOMPARE(k.DiodeColor(), QColor(0, 128, 128));
        QCOMPARE(k.Tour(), 0); // the knob turned 100 degrees from 0, wherever the pointer was
        QVERIFY(std::fabs(k.Angle() - 100 * M_PI / 180) < 0.05);
        QCOMPARE(k.CaptionRotation(), 360 - int(std::lround(k.Angle() * 180 / M_PI)));
        QCOMPARE(k.DiodeRect().topLeft(),
                 QPoint(int(std::nearbyint(std::cos(k.Angle()) * 28.5 - 7.5)) + 40,
                        int(std::nearbyint(std::sin(k.Angle()) * 28.5 - 7.5)) + 40));
    }

    // A drag started on the diode turns as one started on the body at the
    // same place; the press is reported with the left button and the
    // release in the diode's own coordinates.
    void dragOnDiode()
    {
        TBtnRot body, diode;
        setUp(body);
        setUp(diode);
        body.SetAngleBtn(0.3);
        diode.SetAngleBtn(0.3);
        body.show();
        diode.show();
        QVERIFY(QTest::qWaitForWindowExposed(&diode));
        const QPoint onDiode = diode.DiodeRect().center();
        QSignalSpy down(&diode, &TBtnRot::OnMouseDown), up(&diode, &TBtnRot::OnMouseUp);

        QTest::mousePress(&body, Qt::LeftButton, {}, onDiode);
        QTest::mousePress(&diode, Qt::MiddleButton, {}, onDiode);
        QCOMPARE(down.first().at(1).value<Qt::MouseButton>(), Qt::LeftButton);
        QCOMPARE(down.first().at(3).toInt(), onDiode.x());
        for (int d = 30; d <= 120; d += 15) {
            QTest::mouseMove(&body, at(d));
            QTest::mouseMove(&diode, at(d));
        }
        QCOMPARE(diode.Angle(), body.Angle());
        const QPoint diodeNow = diode.DiodeRect().topLeft();
        QTest::mouseRelease(&diode, Qt::MiddleButton, {}, at(120));
        QCOMPARE(up.size(), 1);
        QCOMPARE(up.first().at(3).toInt(), at(120).x() - diodeNow.x());
        QCOMPARE(up.first().at(4).toInt(), at(120).y() - diodeNow.y());
    }

    // At a limit the knob stops, fires OnAngleChange twice and OnMouseUp
    // once, and ignores the pointer until the next press.
    void blockEndsDrag()
    {
        TBtnRot k;
        setUp(k);
        k.setBlockMax(true);
        k.setAngleMax(1.0);
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QSignalSpy change(&k, &TBtnRot::OnAngleChange), up(&k, &TBtnRot::OnMouseUp);
        QTest::mousePress(&k, Qt::LeftButton, {}, at(0));
        QTest::mouseMove(&k, at(40));
        QCOMPARE(change.size(), 1);
        QTest::mouseMove(&k, at(80)); // past 57 degrees
        QCOMPARE(change.size(), 3);
        QCOMPARE(up.size(), 1);
        QVERIFY(!k.Dragging());
        QCOMPARE(k.DiodeColor(), QColor(0, 128, 128));
        QVERIFY(std::fabs(k.Angle() - 1.0) < 1e-15);
        QTest::mouseMove(&k, at(20));
        QCOMPARE(change.size(), 3);
        QVERIFY(std::fabs(k.Angle() - 1.0) < 1e-15);
        QTest::mouseRelease(&k, Qt::LeftButton, {}, at(20)); // the real release reports too
        QCOMPARE(up.size(), 2);
    }

    void blinking()
    {
        TBtnRot k;
        setUp(k);
        k.setDiodeBlink(true);
        QVERIFY(k.DiodeBlink());
        QCOMPARE(k.DiodeColor(), QColor(0, 128, 128));
        QTRY_COMPARE_WITH_TIMEOUT(k.DiodeColor(), QColor(0, 255, 255), 500);
        QTRY_COMPARE_WITH_TIMEOUT(k.DiodeColor(), QColor(0, 128, 128), 500);
        QTRY_COMPARE_WITH_TIMEOUT(k.DiodeColor(), QColor(0, 255, 255), 500);
        k.setDiodeBlink(false);
        QCOMPARE(k.DiodeColor(), QColor(0, 128, 128));
        QTest::qWait(250);
        QCOMPARE(k.DiodeColor(), QColor(0, 128, 128));
    }

    void debugMessages()
    {
        TBtnRot k;
        k.SetAngleBtn(std::numeric_limits<double>::infinity());
        QVERIFY(boxes->Shown.isEmpty());
        k.setDebugMode(true);
        k.SetAngleBtn(std::numeric_limits<double>::infinity());
        QCOMPARE(boxes->texts(TMessageKind::Information), QStringList{"Erreur calcul teta0 dans SetAngleBtn"});
    }

    // The picture: the diode in its colour at its place, the body's face
    // inside the rim, and the corners left to the parent.
    void picture()
    {
        TBtnRot k;
        setUp(k);
        k.setColor(QColor(0xF0, 0xF0, 0xF0));
        k.SetAngleBtn(M_PI);
        QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintKnob(painter, k.look());
        painter.end();
        const QPoint diodeCentre = k.DiodeRect().center();
        QCOMPARE(diodeCentre.x() < 20, true);
        QCOMPARE(QColor(image.pixel(diodeCentre)), QColor(0, 128, 128));
        QCOMPARE(QColor(image.pixel(40, 12)), QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
    }
};

QTEST_MAIN(TestKnobWidget)
#include "tst_knobwidget.moc"
