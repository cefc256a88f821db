/*
 * Checks an angle dial from three sides: how angles are brought into 0 to 359, how pointer
 * positions turn into angles and signals, and where the knob is painted. The pointer tests fix the
 * size at 30 x 30, send events directly and read both value() and a spy on valueChanged. The
 * painting test compares two grabbed pictures instead, since the knob's place can't be asked for.
 */
#include "widgets/styled/wheel.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Sent directly: the wheel leaves presses unaccepted for its parent, which
// QTest would warn about.
void sendMouse(QWidget *widget, QEvent::Type type, const QPointF &position)
{
    // Only the left button is ever used: a move changes no button, and after a release none is
    // held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                     : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position.toPoint()), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void sendMove(QWidget *widget, const QPointF &position)
{
    sendMouse(widget, QEvent::MouseMove, position);
}

// A pixel is grey when its red, green and blue are equal. Alpha is not compared, and an image
// without pixels counts as grey.
bool isGreyImage(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return false;
        }
    return true;
}

} // namespace

class tst_Wheel : public QObject
{
    Q_OBJECT

private slots:
    void setValueNormalises_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("stored");
        QTest::newRow("quarter back") << -90 << 270;
        QTest::newRow("full turn") << 360 << 0;
        QTest::newRow("two turns and 5") << 725 << 5;
        // -400 + 720 = 320. A plain C++ remainder would keep the sign and give -40, so negative
        // angles need a further turn added.
        QTest::newRow("more than a turn back") << -400 << 320;
        // The remainder is already 0 here, and adding a turn to it would give 360, which is
        // outside the range.
        QTest::newRow("one turn back") << -360 << 0;
        QTest::newRow("last degree") << 359 << 359;
    }

    void setValueNormalises()
    {
        QFETCH(int, angle);
        QFETCH(int, stored);

        Wheel wheel;
        QSignalSpy changed(&wheel, &Wheel::valueChanged);
        wheel.setValue(angle);
        QCOMPARE(wheel.value(), stored);
        // Setting the value from code is silent even when the value changes. Pointer input, tested
        // below, does send the signal.
        QCOMPARE(changed.count(), 0);
    }

    void pressSetsAngle_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("angle");

        // The 30 x 30 dial is centred on (15, 15).
        QTest::newRow("below") << QPoint(15, 25) << 90;
        // Widget y grows downwards, so angles run clockwise: below the centre is 90 and above it
        // 270.
        QTest::newRow("above") << QPoint(15, 5) << 270;
        QTest::newRow("left") << QPoint(5, 15) << 180;
        QTest::newRow("right") << QPoint(25, 15) << 0;
        // The centre has no direction and counts as 0.
        QTest::newRow("centre") << QPoint(15, 15) << 0;
        // The offset from the centre is (10, -1), an angle of about -5.7 degrees. Cut to -5 and
        // brought into range, it gives 355; rounding to the nearest degree would give 354.
        QTest::newRow("right, slightly above") << QPoint(25, 14) << 355;
        QTest::newRow("right, slightly below") << QPoint(25, 16) << 5;
        // The offset (-10, -1) lies at about -174.3 degrees, which is cut to -174 and becomes 186.
        QTest::newRow("left, slightly above") << QPoint(5, 14) << 186;
        QTest::newRow("left, slightly below") << QPoint(5, 16) << 174;
        QTest::newRow("below right") << QPoint(25, 25) << 45;
        // Only the direction matters, not the distance: (-100, -100) lies at -135, stored as 225.
        QTest::newRow("outside, above left") << QPoint(-85, -85) << 225;
        // Truncated toward zero: less than a degree above gives 0, not 359.
        QTest::newRow("under a degree above") << QPoint(1015, 14) << 0;
    }

    void pressSetsAngle()
    {
        QFETCH(QPoint, point);
        QFETCH(int, angle);

        Wheel wheel;
        wheel.resize(30, 30);
        QSignalSpy changed(&wheel, &Wheel::valueChanged);
        sendMouse(&wheel, QEvent::MouseButtonPress, point);
        QCOMPARE(wheel.value(), angle);
        // Only a change is reported.
        QCOMPARE(changed.count(), angle == 0 ? 0 : 1);
        // The rows that expect 0 leave the spy empty, and first() must not be called on an empty
        // list.
        if (angle != 0)
            QCOMPARE(changed.first().first().toInt(), angle);
    }

    void dragTurnsContinuously()
    {
        Wheel wheel;
        wheel.resize(30, 30);
        QSignalSpy changed(&wheel, &Wheel::valueChanged);
        // This press points right, at 0, where the wheel already stands, so it sends nothing. The
        // two signals counted below come from the moves to 45 and 90, and the release adds none.
        sendMouse(&wheel, QEvent::MouseButtonPress, QPointF(25, 15));
        sendMove(&wheel, QPointF(25, 25));
        sendMove(&wheel, QPointF(25, 25)); // no change, no signal
        sendMove(&wheel, QPointF(15, 60)); // beyond the widget
        sendMouse(&wheel, QEvent::MouseButtonRelease, QPointF(15, 60));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).first().toInt(), 45);
        QCOMPARE(changed.at(1).first().toInt(), 90);
        QCOMPARE(wheel.value(), 90);
    }

    void mouseWheelDoesNothing()
    {
        Wheel wheel;
        wheel.resize(30, 30);
        // At 40 a step in either direction would show, with no end of the range near enough to
        // hide it.
        wheel.setValue(40);
        QSignalSpy changed(&wheel, &Wheel::valueChanged);
        QWheelEvent event(QPointF(15, 15), QPointF(15, 15), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&wheel, &event);
        QCOMPARE(wheel.value(), 40);
        QCOMPARE(changed.count(), 0);
    }

    void hints()
    {
        Wheel wheel;
        QCOMPARE(wheel.sizeHint(), QSize(30, 30));
        QCOMPARE(wheel.minimumSizeHint(), QSize(30, 30));
    }

    void knobPlacement_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QRect>("half");   // where the knob of this angle lies
        QTest::addColumn<QRect>("knob");

        QTest::newRow("30, right") << QSize(30, 30) << 0 << QRect(15, 0, 15, 30)
                                   << QRect(21, 13, 4, 4);
        QTest::newRow("30, down") << QSize(30, 30) << 90 << QRect(0, 15, 30, 15)
                                  << QRect(13, 21, 4, 4);
        // The expected knob is the 30 pixel one times 4/3, cut to whole pixels: 21 becomes 28, 13
        // becomes 17 and 4 becomes 5.
        QTest::newRow("40, right") << QSize(40, 40) << 0 << QRect(20, 0, 20, 40)
                                   << QRect(28, 17, 5, 5);
    }

    // The knob is where the picture of this angle differs from that of the
    // opposite angle, within the half of the dial it points to.
    void knobPlacement()
    {
        QFETCH(QSize, size);
        QFETCH(int, angle);
        QFETCH(QRect, half);
        QFETCH(QRect, knob);

        Wheel wheel;
        wheel.resize(size);
        wheel.setValue(angle);
        const QImage here = wheel.grab().toImage();
        // The sum may pass a full turn, which setValue() brings back into range.
        wheel.setValue(angle + 180);
        const QImage opposite = wheel.grab().toImage();

        // Starts as a null rectangle and grows to the bounding box of the differing pixels. The
        // search keeps to one half because the opposite picture's knob differs in the other half
        // and would stretch the box across the dial.
        QRect differs;
        // QRect's bottom() and right() are the last row and column inside it, hence the <= in both
        // loops.
        for (int y = half.top(); y <= half.bottom(); ++y)
            for (int x = half.left(); x <= half.right(); ++x)
                if (here.pixel(x, y) != opposite.pixel(x, y))
                    differs |= QRect(x, y, 1, 1);
        QCOMPARE(differs, knob);
        // The dial is drawn from its grey images.
        QVERIFY(isGreyImage(here));
    }
};

QUILLORA_TEST_MAIN(tst_Wheel)
#include "tst_wheel.moc"
