/*
 * Checks a box that holds one angle in two children, a Wheel and a QSpinBox, and has to keep them
 * equal. The tests find the children by type, change the angle through the box, the keyboard or
 * the mouse, then compare the other side and count the box's own valueChanged signals. Spies are
 * created after any preparing setValue(), because that call sends a signal as well.
 */
#include "widgets/styled/wheel.h"
#include "widgets/styled/wheelspinbox.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Searches the box's descendants by type and gives null if there is none. The tests use the result
// unchecked, so they depend on the box creating the child in its constructor.
Wheel *wheelOf(WheelSpinBox &box)
{
    return box.findChild<Wheel *>();
}

QSpinBox *spinBoxOf(WheelSpinBox &box)
{
    return box.findChild<QSpinBox *>();
}

// Sends one upward turn at the widget's centre directly to the widget, wherever the real pointer
// is.
void turnMouseWheel(QWidget *widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent event(centre, widget->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class tst_WheelSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void setValueShowsInBoth_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("shown");
        QTest::newRow("past a turn") << 370 << 10;
        QTest::newRow("quarter back") << -90 << 270;
        // -400 + 720 = 320, the same normalising that the Wheel itself does.
        QTest::newRow("more than a turn back") << -400 << 320;
        QTest::newRow("plain") << 45 << 45;
    }

    void setValueShowsInBoth()
    {
        QFETCH(int, angle);
        QFETCH(int, shown);

        WheelSpinBox box;
        QSignalSpy changed(&box, &WheelSpinBox::valueChanged);
        box.setValue(angle);
        QCOMPARE(box.value(), shown);
        QCOMPARE(wheelOf(box)->value(), shown);
        QCOMPARE(spinBoxOf(box)->value(), shown);
        // Two children are updated, yet the box reports the change once. Unlike Wheel::setValue(),
        // the box's setter does send a signal.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), shown);

        // The same angle again is reported again.
        box.setValue(shown);
        QCOMPARE(changed.count(), 2);
        // A child left blocked would no longer pass on what the user does with it.
        QVERIFY(!wheelOf(box)->signalsBlocked());
        QVERIFY(!spinBoxOf(box)->signalsBlocked());
    }

    void spinBox()
    {
        WheelSpinBox box;
        QSpinBox *spin = spinBoxOf(box);
        QCOMPARE(spin->suffix(), QStringLiteral("\u00b0"));
        QCOMPARE(spin->minimum(), 0);
        // The range stops at 359 because 360 would be a second way to write 0.
        QCOMPARE(spin->maximum(), 359);
        QCOMPARE(spin->font().pixelSize(), 11);
    }

    void stepUpWraps()
    {
        WheelSpinBox box;
        box.setValue(359);
        QSignalSpy changed(&box, &WheelSpinBox::valueChanged);
        // One step past the maximum lands on 0 rather than stopping at 359, and the step down
        // below returns the same way.
        QTest::keyClick(spinBoxOf(box), Qt::Key_Up);
        QCOMPARE(spinBoxOf(box)->value(), 0);
        QCOMPARE(wheelOf(box)->value(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 0);

        QTest::keyClick(spinBoxOf(box), Qt::Key_Down);
        QCOMPARE(box.value(), 359);
        QCOMPARE(wheelOf(box)->value(), 359);
    }

    void typedDigitsCountOnEnter()
    {
        WheelSpinBox box;
        box.show();
        QApplication::setActiveWindow(&box);
        // Keyboard focus is only given inside an active window, so the test waits for that before
        // it sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QSpinBox *spin = spinBoxOf(box);
        spin->setFocus();
        // Selects the shown text so that the typed digits replace it instead of being added to it.
        spin->findChild<QLineEdit *>()->selectAll();

        QSignalSpy changed(&box, &WheelSpinBox::valueChanged);
        QTest::keyClicks(spin, QStringLiteral("45"));
        // Had unfinished input counted, the first key would already have reported 4.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(wheelOf(box)->value(), 0);
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 45);
        QCOMPARE(wheelOf(box)->value(), 45);
    }

    void draggingTheWheelReportsOnce()
    {
        WheelSpinBox box;
        Wheel *wheel = wheelOf(box);
        // The box is never shown here, so the test sets the wheel's size itself. With the centre
        // at (15, 15), the press at (15, 25) lies straight below it and means 90.
        wheel->resize(30, 30);
        QSignalSpy changed(&box, &WheelSpinBox::valueChanged);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(15, 25), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(wheel, &press);
        // The spin box takes over the new angle too, but that must not cause a second report.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 90);
        QCOMPARE(spinBoxOf(box)->value(), 90);
    }

    void mouseWheelChangesNothing()
    {
        WheelSpinBox box;
        box.setValue(40);
        box.show();
        // The events go to visible widgets, as they would when a user scrolls over the box.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy changed(&box, &WheelSpinBox::valueChanged);
        turnMouseWheel(spinBoxOf(box));
        turnMouseWheel(wheelOf(box));
        QCOMPARE(box.value(), 40);
        QCOMPARE(wheelOf(box)->value(), 40);
        QCOMPARE(changed.count(), 0);
    }

    void attributesSkipTheWheel()
    {
        WheelSpinBox box;
        box.setWidgetAttribute(Qt::WA_MacSmallSize, true);
        QVERIFY(box.testAttribute(Qt::WA_MacSmallSize));
        QVERIFY(spinBoxOf(box)->testAttribute(Qt::WA_MacSmallSize));
        // The attribute reaches the box and its spin box but leaves the wheel out. Clearing it
        // below has to reach the spin box in the same way.
        QVERIFY(!wheelOf(box)->testAttribute(Qt::WA_MacSmallSize));
        box.setWidgetAttribute(Qt::WA_MacSmallSize, false);
        QVERIFY(!spinBoxOf(box)->testAttribute(Qt::WA_MacSmallSize));
    }

    void wheelSize()
    {
        WheelSpinBox box;
        box.setWheelSize(QSize(40, 40));
        // Equal minimum and maximum sizes fix the wheel's size, so a layout can neither stretch
        // nor shrink it.
        QCOMPARE(wheelOf(box)->minimumSize(), QSize(40, 40));
        QCOMPARE(wheelOf(box)->maximumSize(), QSize(40, 40));
    }
};

QUILLORA_TEST_MAIN(tst_WheelSpinBox)
#include "tst_wheelspinbox.moc"
