/*
 * Exercises a size grip by sending mouse events straight to it and reading back its container's
 * size and the counts of its signals. The dragging cases are table driven: a row gives the drag
 * threshold, the size step and the pointer offsets, then the expected size and number of resizes.
 * drag() presses and moves but leaves the button down, so a caller that wants the drag to end
 * sends the release itself.
 */
#include "widgets/styled/stylizedsizegrip.h"

#include "support/testprogram.h"

#include <QSignalSpy>
#include <QtTest>

// Presses the grip at (2, 2) and moves the pointer by each offset in turn,
// with the left button held.
static void drag(StylizedSizeGrip *grip, const QList<QPoint> &offsets)
{
    const QPoint start(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &press);
    for (const QPoint &offset : offsets) {
        // Offsets count from the press point, not from the previous move: {6, 4} then {7, 4} ends
        // at (9, 6). A move changes no button, so the left button appears only among the held
        // ones.
        QMouseEvent move(QEvent::MouseMove, start + offset, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(grip, &move);
    }
}

class tst_StylizedSizeGrip : public QObject
{
    Q_OBJECT

private slots:
    void sizeHints()
    {
        QWidget window;
        StylizedSizeGrip grip(&window);
        QCOMPARE(grip.pixmap(), nullptr);
        grip.setMargin(6);
        // Without a pixmap only the margin counts, once on each side: 6 + 6 = 12. The 16 pixel
        // picture below makes it 16 + 12 = 28.
        QCOMPARE(grip.sizeHint(), QSize(12, 12));
        QPixmap picture(16, 16);
        picture.fill(Qt::darkGray);
        grip.setPixmap(picture);
        QCOMPARE(grip.sizeHint(), QSize(28, 28));
        QCOMPARE(grip.minimumSizeHint(), QSize(28, 28));
    }

    void dragging_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("resizes");

        // The distance is the sum of both axes: 6 + 4 = 10 does not exceed 10, while 7 + 4 = 11
        // does. The resize then covers all of (7, 4), not just the part past the threshold.
        QTest::newRow("within the threshold") << 10 << 1 << QList<QPoint>{{6, 4}} << QSize(300, 200) << 0;
        QTest::newRow("one pixel more applies the whole offset")
            << 10 << 1 << QList<QPoint>{{6, 4}, {7, 4}} << QSize(307, 204) << 1;
        QTest::newRow("no threshold: a press alone") << 0 << 1 << QList<QPoint>{{0, 0}} << QSize(300, 200) << 0;
        QTest::newRow("no threshold: one pixel") << 0 << 1 << QList<QPoint>{{1, 0}} << QSize(301, 200) << 1;
        // 300 + 47 = 347 becomes 340 and 200 + 33 = 233 becomes 230.
        QTest::newRow("rounded down to the step")
            << 0 << 10 << QList<QPoint>{{47, 33}} << QSize(340, 230) << 1;
        // The offsets ask for 180 x 100, which the container's minimum raises to 200 x 150.
        QTest::newRow("never below the minimum")
            << 0 << 1 << QList<QPoint>{{-120, -100}} << QSize(200, 150) << 1;
    }

    void dragging()
    {
        QFETCH(int, threshold);
        QFETCH(int, step);
        QFETCH(QList<QPoint>, moves);
        QFETCH(QSize, size);
        QFETCH(int, resizes);

        QWidget container(nullptr, Qt::Tool);
        container.setMinimumSize(200, 150);
        container.resize(300, 200);
        auto *grip = new StylizedSizeGrip(&container);
        grip->setDragThreshold(threshold);
        grip->setSizeStep(step);
        QSignalSpy started(grip, &StylizedSizeGrip::containerResizingStarted);
        QSignalSpy resized(grip, &StylizedSizeGrip::containerResized);
        QSignalSpy finished(grip, &StylizedSizeGrip::containerResizingFinished);

        drag(grip, moves);
        QCOMPARE(container.size(), size);
        QCOMPARE(resized.count(), resizes);
        // The start is reported even in the rows where no resize follows.
        QCOMPARE(started.count(), 1);

        QMouseEvent release(QEvent::MouseButtonRelease, QPoint(2, 2), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grip, &release);
        QCOMPARE(finished.count(), 1);
    }

    void rightButtonDoesNothing()
    {
        QWidget container(nullptr, Qt::Tool);
        container.resize(300, 200);
        auto *grip = new StylizedSizeGrip(&container);
        // With no threshold, only the choice of button can keep the move below from resizing.
        grip->setDragThreshold(0);
        QSignalSpy started(grip, &StylizedSizeGrip::containerResizingStarted);
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(2, 2), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grip, &press);
        QMouseEvent move(QEvent::MouseMove, QPoint(40, 40), Qt::NoButton, Qt::RightButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(grip, &move);
        QCOMPARE(started.count(), 0);
        QCOMPARE(container.size(), QSize(300, 200));
    }

    void zeroStepIsRefused()
    {
        QWidget window;
        StylizedSizeGrip grip(&window);
        // A known step goes in first, so the refused 0 can be seen to leave it in place.
        grip.setSizeStep(10);
        grip.setSizeStep(0);
        QCOMPARE(grip.sizeStep(), 10);
    }
};

QUILLORA_TEST_MAIN(tst_StylizedSizeGrip)
#include "tst_stylizedsizegrip.moc"
