/*
 * Checks InsertionSpot::find() as a function of the visible rectangle, the box size, the taken
 * rectangles and the last spot. One test feeds it single calls from a table, the other feeds each
 * result back as the next last spot and taken rectangle. No scene or view is built.
 */
#include "editor/scene/insertionspot.h"

#include "support/testprogram.h"

#include <QtTest>

#include <optional>

// QTest stores table cells as QVariant, so the optional must be a metatype before addColumn() and
// QFETCH use it.
Q_DECLARE_METATYPE(std::optional<QPoint>)

// Where a new component goes: in sight, on a free spot, one step past the
// last one.
class tst_InsertionSpot : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void placesFollowEachOther();
};

void tst_InsertionSpot::find_data()
{
    QTest::addColumn<QRect>("visible");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("taken");
    QTest::addColumn<std::optional<QPoint>>("last");
    QTest::addColumn<QPoint>("expected");

    const QRect sight(100, 200, 600, 400);
    const QSize box(200, 100);
    const std::optional<QPoint> none;
    QTest::newRow("empty page in sight") << sight << box << QList<QRect>() << none << QPoint(130, 230);
    QTest::newRow("scrolled page: the part in sight")
        << QRect(0, 1500, 600, 400) << box << QList<QRect>() << none << QPoint(30, 1530);
    // The point is wrapped because a cell must have exactly its column's type; a bare QPoint would
    // not match.
    QTest::newRow("one step past the last one, where free")
        << sight << box << QList<QRect>() << std::optional<QPoint>(QPoint(130, 230))
        << QPoint(150, 250);
    // The step to (150, 250) lands on the taken box. That one covers x 130 to 329, so 330 is the
    // first column beside it, and the stepped y of 250 is kept.
    QTest::newRow("past the last one, beside it where it is taken")
        << sight << box << QList<QRect>{QRect(130, 230, 200, 100)}
        << std::optional<QPoint>(QPoint(130, 230)) << QPoint(330, 250);
    QTest::newRow("a component out of the way leaves the first spot free")
        << sight << box << QList<QRect>{QRect(1000, 1000, 50, 50)} << none << QPoint(130, 230);
    QTest::newRow("last one out of sight: from the top of the sight")
        << sight << box << QList<QRect>() << std::optional<QPoint>(QPoint(130, 900))
        << QPoint(130, 230);
    // A step to (480, 480) would end the box at 680, 580: inside the sight's 700, 600, but nearer
    // to its edges than the 30 kept at the top left.
    QTest::newRow("end of the sight: from the top again")
        << sight << box << QList<QRect>{QRect(130, 230, 200, 100)}
        << std::optional<QPoint>(QPoint(460, 460)) << QPoint(330, 230);
    QTest::newRow("nothing free: one step past the last one")
        << sight << box << QList<QRect>{sight} << std::optional<QPoint>(QPoint(200, 300))
        << QPoint(220, 320);
    // From (500, 400) the step gives (520, 420), and 520 + 200 passes the right edge at 700.
    QTest::newRow("nothing free, the step leaves the sight: its first spot")
        << sight << box << QList<QRect>{sight} << std::optional<QPoint>(QPoint(500, 400))
        << QPoint(130, 230);
    QTest::newRow("larger than the sight") << sight << QSize(900, 900) << QList<QRect>() << none
                                           << QPoint(130, 230);
}

void tst_InsertionSpot::find()
{
    QFETCH(QRect, visible);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, taken);
    QFETCH(std::optional<QPoint>, last);
    QFETCH(QPoint, expected);
    QCOMPARE(InsertionSpot::find(visible, size, taken, last), expected);
}

void tst_InsertionSpot::placesFollowEachOther()
{
    // Five components placed one after the other: none on another.
    const QRect sight(0, 0, 1000, 700);
    // At most three boxes 300 wide fit side by side in 1000, so five also have to spread
    // downwards.
    const QSize box(300, 120);
    QList<QRect> taken;
    std::optional<QPoint> last;
    for (int i = 0; i < 5; ++i) {
        const QPoint spot = InsertionSpot::find(sight, box, taken, last);
        const QRect placed(spot, box);
        QVERIFY(sight.contains(placed));
        for (const QRect &other : qAsConst(taken))
            QVERIFY2(!other.intersects(placed), qPrintable(QStringLiteral("component %1").arg(i)));
        // Added only after the check, or the box would be compared with itself.
        taken.append(placed);
        last = spot;
    }
}

QUILLORA_TEST_MAIN(tst_InsertionSpot)
#include "tst_insertionspot.moc"
