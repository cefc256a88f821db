/*
 * Shows the wheel widget offscreen, sends it mouse events and inspects both the colours it reports
 * and the pixels it draws. Each test makes its own widget through showCircle() and gives positions
 * as offsets from the widget's own centre through at(), so the cases do not depend on window
 * coordinates. Picks by mouse emit colorChanged, while the setters stay silent. The drawing test
 * compares images grabbed in sequence, so the order of its setter calls matters.
 */
#include "app/themes/colorwheel.h"
#include "app/themes/harmonycirclewidget.h"

#include "support/testprogram.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QMargins)

// The theme editor's colour wheel, driven with mouse events and drawn
// offscreen.
class tst_HarmonyCircleWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<HarmonyCircleWidget> m_circle;

    // Replaces any earlier widget and waits until the new one is exposed, so that clicks and grabs
    // meet a widget that is really on screen.
    void showCircle(const QSize &size, const QMargins &margins = QMargins())
    {
        m_circle = std::make_unique<HarmonyCircleWidget>();
        m_circle->setContentsMargins(margins);
        m_circle->resize(size);
        m_circle->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_circle.get()));
    }

    // The y axis points down as in widget coordinates, so at(0, -90) lies above the centre.
    QPoint at(double dx, double dy) const
    {
        return (m_circle->center() + QPointF(dx, dy)).toPoint();
    }

private slots:
    // Qt Test runs this after every table row as well, so no row inherits colours or black from
    // the one before.
    void cleanup() { m_circle.reset(); }

    void geometry_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QPointF>("centre");
        // The radius is 0.45 of the shorter side: 0.45 × 200 = 90. The centre follows whole pixels
        // from 0 to 299 and 0 to 199, which gives 149 and 99. In the next row the margins leave
        // the same 300 by 200 area, and the centre moves by the left and top margins to 159 and
        // 119.
        QTest::newRow("300x200") << QSize(300, 200) << QMargins() << 90.0 << QPointF(149, 99);
        QTest::newRow("contents 300x200") << QSize(320, 230) << QMargins(10, 20, 10, 10) << 90.0
                                          << QPointF(159, 119);
        // 0.45 × 101 = 45.45, rounded to 45; 0.45 × 111 = 49.95 gives 50.
        QTest::newRow("101 wide") << QSize(101, 300) << QMargins() << 45.0 << QPointF(50, 149);
        QTest::newRow("111 high") << QSize(300, 111) << QMargins() << 50.0 << QPointF(149, 55);
    }

    void geometry()
    {
        QFETCH(QSize, size);
        QFETCH(QMargins, margins);
        QFETCH(double, radius);
        QFETCH(QPointF, centre);
        showCircle(size, margins);
        QCOMPARE(m_circle->radius(), radius);
        QCOMPARE(m_circle->center(), centre);
        QCOMPARE(m_circle->sizeHint(), QSize(150, 150));
        QCOMPARE(m_circle->minimumSizeHint(), QSize(50, 50));
    }

    void pick_data()
    {
        QTest::addColumn<QPointF>("offset");
        // A hue of -1 in the table means that the hue is not compared in that row.
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        // Straight above the centre is a quarter turn of the wheel, which
        // the wheel gives hue 47; half a turn gives 137.
        // The centre is white, whatever hue the colour keeps.
        QTest::newRow("centre") << QPointF(0, 0) << -1 << 0;
        // A position beyond the rim keeps its direction and is held at full saturation, so this
        // equals a click on the right edge of the wheel.
        QTest::newRow("far right") << QPointF(1000, 0) << 0 << 255;
        QTest::newRow("up at the rim") << QPointF(0, -90) << 47 << 255;
        QTest::newRow("left at the rim") << QPointF(-90, 0) << 137 << 255;
        QTest::newRow("down at the rim") << QPointF(0, 90) << 235 << 255;
        QTest::newRow("far below") << QPointF(0, 5000) << 235 << 255;
        // 45 of the radius of 90 is half the way out: 0.5 × 255 = 127.5, stored as 128. The check
        // allows a difference of 1 for pixel rounding.
        QTest::newRow("half way right") << QPointF(45, 0) << 0 << 128;
    }

    void pick()
    {
        QFETCH(QPointF, offset);
        QFETCH(int, hue);
        QFETCH(int, saturation);
        showCircle(QSize(300, 200));
        QSignalSpy picked(m_circle.get(), &HarmonyCircleWidget::colorChanged);
        QTest::mouseClick(m_circle.get(), Qt::LeftButton, Qt::NoModifier,
                          at(offset.x(), offset.y()));
        // A click is a press and a release, yet it must report just one pick.
        QCOMPARE(picked.count(), 1);
        const QColor colour = picked.at(0).at(0).value<QColor>();
        QCOMPARE(colour, m_circle->color());
        if (hue >= 0)
            QCOMPARE(colour.hsvHue(), hue);
        QVERIFY2(qAbs(colour.hsvSaturation() - saturation) <= 1,
                 qPrintable(QString::number(colour.hsvSaturation())));
        QCOMPARE(colour.value(), 255);
        QCOMPARE(colour.alpha(), 255);
        // The colours are compared by rgba() because QColor's == also compares the colour model,
        // and the same white held as HSV would count as different.
        if (offset == QPointF(0, 0))
            QCOMPARE(colour.rgba(), QColor(Qt::white).rgba());
        if (offset == QPointF(1000, 0))
            QCOMPARE(colour.rgba(), QColor(Qt::red).rgba());
    }

    void dragPicksAlongTheWay()
    {
        showCircle(QSize(300, 200));
        QSignalSpy picked(m_circle.get(), &HarmonyCircleWidget::colorChanged);
        QTest::mousePress(m_circle.get(), Qt::LeftButton, Qt::NoModifier, at(90, 0));
        // A move event names no button as its cause; the one held down goes into the buttons
        // argument, which is how a drag differs from mere hovering.
        QMouseEvent move(QEvent::MouseMove, at(-90, 0), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(m_circle.get(), &move);
        QTest::mouseRelease(m_circle.get(), Qt::LeftButton, Qt::NoModifier, at(-90, 0));
        // One pick comes from the press at the right rim and one from the move to the left. The
        // release at the same place adds none.
        QCOMPARE(picked.count(), 2);
        QCOMPARE(m_circle->color().hsvHue(), 137);
    }

    void settersNeitherEmitNorPick()
    {
        showCircle(QSize(200, 200));
        QSignalSpy picked(m_circle.get(), &HarmonyCircleWidget::colorChanged);
        m_circle->setColor(QColor(Qt::blue));
        m_circle->setHarmonyColors({QColor(Qt::green)});
        m_circle->setBlack(0.25);
        // Because the setters are silent, code that answers colorChanged by setting the wheel
        // again does not start a loop.
        QCOMPARE(picked.count(), 0);
        QCOMPARE(m_circle->color(), QColor(Qt::blue));
        QCOMPARE(m_circle->harmonyColors(), QList<QColor>{QColor(Qt::green)});
        QCOMPARE(m_circle->black(), 0.25);
    }

    // A wheel pixel well away from the markers, drawn without and with the
    // black level, and by a disabled widget whatever it was given.
    void drawing()
    {
        showCircle(QSize(220, 220));
        // The offset is about 67 pixels long and the radius is 99 at this size, so the point lies
        // well inside the wheel.
        const QPoint wheelPoint = at(-30, -60);
        // The main colour's marker lies at the right rim for red, with its
        // line from the centre; blue puts both elsewhere.
        const QPoint onRedLine = at(40, 0);
        m_circle->setHarmonyColors({QColor(Qt::green)});
        m_circle->setColor(QColor(Qt::blue));
        // Black is set after the colour before each grab, so the level in each image does not
        // depend on what setColor() leaves behind.
        m_circle->setBlack(0.0);
        const QImage unmarked = m_circle->grab().toImage();
        m_circle->setColor(QColor(Qt::red));
        m_circle->setBlack(0.0);
        const QImage plain = m_circle->grab().toImage();
        m_circle->setBlack(0.5);
        const QImage half = m_circle->grab().toImage();
        m_circle->setBlack(1.0);
        const QImage full = m_circle->grab().toImage();

        // The antialiased line darkens the rows on either side of it.
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            darkest = qMin(darkest, plain.pixelColor(onRedLine + QPoint(0, dy)).lightness());
        // The blue image shows the same spot without the line. The line counts as drawn only if it
        // falls below three quarters of that lightness, which is more than antialiasing noise.
        QVERIFY2(darkest < unmarked.pixelColor(onRedLine).lightness() * 3 / 4,
                 qPrintable(QString::number(darkest)));
        // Half black is an overlay of alpha 127: 128/255 of each component.
        const QColor before = plain.pixelColor(wheelPoint);
        const QColor darkened = half.pixelColor(wheelPoint);
        // A component of 200, for example, should become 200 × 128 / 255 = 100, give or take 1 for
        // rounding in the blend.
        for (const auto &component : {std::make_pair(before.red(), darkened.red()),
                                      std::make_pair(before.green(), darkened.green()),
                                      std::make_pair(before.blue(), darkened.blue())}) {
            QVERIFY2(qAbs(component.first * 128 / 255 - component.second) <= 1,
                     qPrintable(QStringLiteral("%1 -> %2").arg(component.first).arg(component.second)));
        }
        QCOMPARE(full.pixelColor(wheelPoint), QColor(Qt::black));

        m_circle->setEnabled(false);
        const QImage disabled = m_circle->grab().toImage();
        m_circle->setColor(QColor(Qt::blue));
        m_circle->setHarmonyColors({QColor(Qt::yellow), QColor(Qt::cyan)});
        m_circle->setBlack(0.8);
        // Colour, markers and black have all changed since the first disabled grab, so any of them
        // leaking into the drawing would break the equality.
        QCOMPARE(m_circle->grab().toImage(), disabled);
        // Grey, undarkened, without markers.
        for (const QPoint &point : {wheelPoint, onRedLine}) {
            // Black was still 1.0 when the widget was disabled, so a grey matching the undarkened
            // wheel shows that the overlay is left out. The point on the red line is compared with
            // the image that had no line there, which shows that the marker is gone too.
            const QColor grey = disabled.pixelColor(point);
            QCOMPARE(grey.red(), grey.green());
            QCOMPARE(grey.green(), grey.blue());
            QVERIFY2(qAbs(grey.red() - qGray(unmarked.pixel(point))) <= 2,
                     qPrintable(QString::number(grey.red())));
        }

        // A disabled wheel takes no picks.
        QSignalSpy picked(m_circle.get(), &HarmonyCircleWidget::colorChanged);
        // The same kind of click picks a colour on an enabled wheel. The spy is created after the
        // setters, so it counts this click alone.
        QTest::mouseClick(m_circle.get(), Qt::LeftButton, Qt::NoModifier, wheelPoint);
        QCOMPARE(picked.count(), 0);
    }
};

QUILLORA_TEST_MAIN(tst_HarmonyCircleWidget)
#include "tst_harmonycirclewidget.moc"
