/*
 * Runs a label's font through setWidgetFontPixelSize() once per data row and checks that size and
 * weight come out as asked while family and italic survive.
 */
#include "app/shell/widgetlayouthelpers.h"

#include <QLabel>
#include <QtTest>

class tst_WidgetLayoutHelpers : public QObject
{
    Q_OBJECT

private slots:
    void fontPixelSize_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("expectedWeight");
        QTest::newRow("light stays light") << int(QFont::Light) << false << int(QFont::Light);
        // QFont::bold() is already true for demi-bold, so only comparing exact weights shows a
        // change to Bold.
        QTest::newRow("demi-bold stays") << int(QFont::DemiBold) << false << int(QFont::DemiBold);
        QTest::newRow("made bold") << int(QFont::Normal) << true << int(QFont::Bold);
    }

    void fontPixelSize()
    {
        QFETCH(int, weight);
        QFETCH(bool, bold);
        QFETCH(int, expectedWeight);
        QLabel label;
        QFont font(QStringLiteral("DejaVu Serif"));
        // With a size set in points, pixelSize() is -1, so the 11 checked below can't be left over
        // from this setup.
        font.setPointSize(15);
        font.setWeight(weight);
        font.setItalic(true);
        label.setFont(font);

        setWidgetFontPixelSize(&label, 11, bold);
        QCOMPARE(label.font().pixelSize(), 11);
        QCOMPARE(label.font().weight(), expectedWeight);
        QCOMPARE(label.font().family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(label.font().italic());
    }
};

QTEST_MAIN(tst_WidgetLayoutHelpers)
#include "tst_widgetlayouthelpers.moc"
