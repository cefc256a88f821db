/*
 * Exercises a gauge through its child labels: one direct child, the track, holds another label,
 * the fill, and the other direct children carry the scale texts. The helpers tell them apart by
 * that nesting alone, so the tests need no access to private members. Tests set a maximum and a
 * value, then check that the fill takes value / maximum of the track's width. Others look at
 * resizing, hidden labels, replaced images and the texts derived from the maximum.
 */
#include "widgets/styled/gauge.h"

#include "support/testprogram.h"

#include <QLabel>
#include <QLayout>
#include <QtTest>

namespace {

// Finds the direct child label that has a label inside it. fill() uses the result unchecked, so
// the gauge must keep this nesting.
QLabel *track(Gauge &gauge)
{
    for (QLabel *label : gauge.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (label->findChild<QLabel *>())
            return label;
    return nullptr;
}

QLabel *fill(Gauge &gauge)
{
    return track(gauge)->findChild<QLabel *>();
}

// The texts come in child order, so the expected lists depend on the order in which the gauge
// creates its labels.
QStringList scaleTextsOf(Gauge &gauge)
{
    QStringList texts;
    for (QLabel *label : gauge.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (label != track(gauge))
            texts.append(label->text());
    return texts;
}

} // namespace

class tst_Gauge : public QObject
{
    Q_OBJECT

private slots:
    void fillWidth_data()
    {
        QTest::addColumn<quint64>("maximum");
        QTest::addColumn<quint64>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("filled");

        QTest::newRow("quarter") << quint64(1000) << quint64(250) << 200 << 50;
        QTest::newRow("full") << quint64(1000) << quint64(1000) << 200 << 200;
        QTest::newRow("empty") << quint64(1000) << quint64(0) << 200 << 0;
        // 100 * 1 / 3 is 33.33, and the fraction is dropped.
        QTest::newRow("truncated") << quint64(3) << quint64(1) << 100 << 33;
        QTest::newRow("above the maximum") << quint64(1000) << quint64(5000) << 200 << 200;
        // The value is the largest 64-bit number. Multiplied by the width of 200 it would wrap, so
        // it has to be limited to the maximum first.
        QTest::newRow("far above the maximum") << quint64(1) << ~quint64(0) << 200 << 200;
        // With a maximum of zero there is nothing to divide by, and the fill stays empty.
        QTest::newRow("no maximum") << quint64(0) << quint64(10) << 200 << 0;
        QTest::newRow("terabytes") << (quint64(4) << 40) << (quint64(1) << 40) << 200 << 50;
    }

    void fillWidth()
    {
        QFETCH(quint64, maximum);
        QFETCH(quint64, value);
        QFETCH(int, width);
        QFETCH(int, filled);

        Gauge gauge;
        gauge.resize(width, 40);
        // The gauge is not shown here, so its layout is run by hand to give the track its width
        // before it is measured.
        gauge.layout()->activate();
        gauge.setMax(maximum);
        gauge.setValue(value);

        QCOMPARE(track(gauge)->width(), width);
        QCOMPARE(fill(gauge)->geometry(), QRect(0, 0, filled, track(gauge)->height()));
    }

    void resizeLaysOutAgain()
    {
        Gauge gauge;
        gauge.setMax(1000);
        gauge.setValue(500);
        gauge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gauge));
        QCOMPARE(track(gauge)->height(), 16);

        gauge.resize(300, gauge.height());
        // A shown widget may be laid out later, through the event loop, hence the waiting
        // comparison. Afterwards 300 * 500 / 1000 gives 150.
        QTRY_COMPARE(track(gauge)->width(), 300);
        QCOMPARE(fill(gauge)->size(), QSize(150, 16));
    }

    void firstLayoutWithoutMaximum()
    {
        Gauge gauge;
        gauge.resize(120, 40);
        gauge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gauge));
        QCOMPARE(fill(gauge)->width(), 0);
    }

    void scaleTexts_data()
    {
        QTest::addColumn<quint64>("maximum");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("one megabyte") << quint64(1048576)
                                      << QStringList{"0 B", "512.00 kB", "1024.00 kB"};
        // The middle text is half the maximum in whole bytes: 5 / 2 gives 2.
        QTest::newRow("odd") << quint64(5) << QStringList{"0 B", "2 B", "5 B"};
    }

    void scaleTexts()
    {
        QFETCH(quint64, maximum);
        QFETCH(QStringList, texts);

        Gauge gauge;
        QCOMPARE(scaleTextsOf(gauge), (QStringList{QString(), QString(), QString()}));
        gauge.setMax(maximum);
        QCOMPARE(scaleTextsOf(gauge), texts);
    }

    void labelsHidden()
    {
        Gauge gauge;
        gauge.resize(200, 40);
        gauge.setMax(100);
        gauge.setValue(25);
        gauge.setLabelsVisible(false);
        // isHidden() tells what was asked for each label. isVisible() would be false for all of
        // them, as the gauge itself is never shown.
        for (QLabel *label : gauge.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            QCOMPARE(label->isHidden(), label != track(gauge));
        QCOMPARE(fill(gauge)->width(), 50);
    }

    void ownImages()
    {
        Gauge gauge;
        QCOMPARE(track(gauge)->pixmap(Qt::ReturnByValue).size(), QSize(1, 16));
        QCOMPARE(fill(gauge)->pixmap(Qt::ReturnByValue).size(), QSize(1, 16));
        QPixmap other(2, 10);
        other.fill(Qt::red);
        gauge.setBackgroundPixmap(other);
        gauge.setForegroundPixmap(other);
        QCOMPARE(track(gauge)->pixmap(Qt::ReturnByValue).size(), QSize(2, 10));
        QCOMPARE(fill(gauge)->pixmap(Qt::ReturnByValue).size(), QSize(2, 10));
    }
};

QUILLORA_TEST_MAIN(tst_Gauge)
#include "tst_gauge.moc"
