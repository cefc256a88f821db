/*
 * Checks the arithmetic behind the colour wheel without showing a widget: the mapping between a
 * place on the wheel and a hue, in both directions, and the palettes built from a main colour by a
 * numbered harmony rule. Angles and hues are passed as fractions of a turn, so the tables write
 * degrees as n / 360. Expected palettes are lists of HSV swatches compared in order and within
 * small tolerances. The last tests cover the saturation threshold of the compound rule and the way
 * black in the main colour is added to the other swatches.
 */
#include "core/theme/colorpalette.h"
#include "app/themes/colorwheel.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// One expected palette entry. Saturation and value run from 0 to 1, while the hue is in degrees
// and is compared with hsvHueF() times 360.
struct Swatch
{
    double hue; // degrees; -1 for none
    double saturation;
    double value;
};

} // namespace

// Test table columns are stored as meta types, so a list of this local type has to be declared
// before addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(QList<Swatch>)

class tst_ColorWheel : public QObject
{
    Q_OBJECT

private slots:
    void mapHue_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<double>("expected");

        QTest::newRow("eighth turn") << 0.125 << false << 21 / 360.0;
        QTest::newRow("quarter turn") << 0.25 << false << 47 / 360.0;
        QTest::newRow("half turn") << 0.5 << false << 137 / 360.0;
        QTest::newRow("full turn wraps") << 1.0 << false << 0.0;
        // 0.999 of a turn is 359.64 degrees, which rounds to 360 and so wraps to 0.
        QTest::newRow("rounds to a full turn") << 0.999 << false << 0.0;
        QTest::newRow("below zero") << -0.1 << false << 0.0;
        QTest::newRow("above one is clamped") << 1.5 << false << 0.0;
        // 44.6 degrees rounds to 45, where the hue is exactly 21. The next row's 44.4 does not,
        // and is interpolated: 21 × 44.4 / 45 = 20.72.
        QTest::newRow("within half a degree of a point") << 44.6 / 360 << false << 21 / 360.0;
        QTest::newRow("between points") << 44.4 / 360 << false << 20.72 / 360;
        // The inverse rows undo the forward ones: hue 137 leads back to half a turn and hue 21 to
        // 45 degrees.
        QTest::newRow("inverse, 137") << 137 / 360.0 << true << 0.5;
        QTest::newRow("inverse, 21") << 21 / 360.0 << true << 45 / 360.0;
    }

    void mapHue()
    {
        QFETCH(double, fraction);
        QFETCH(bool, inverse);
        QFETCH(double, expected);
        QVERIFY2(qAbs(ColorWheel::mapHue(fraction, inverse) - expected) < 1e-9,
                 qPrintable(QString::number(ColorWheel::mapHue(fraction, inverse) * 360)));
    }

    void positionOfFindsTheColourAtThatPlace()
    {
        const QColor picked = ColorWheel::colorAt(0.3, 0.6);
        // Both start at -1, a value no position has, so an output that was never written fails the
        // checks.
        double angle = -1;
        double radius = -1;
        QVERIFY(ColorWheel::positionOf(picked, &angle, &radius));
        // The tolerance leaves room for the limited precision with which QColor stores its
        // components.
        QVERIFY(qAbs(radius - 0.6) < 1e-3);
        // Measured the other way round the wheel.
        QVERIFY2(qAbs(angle - 0.7) < 1e-3, qPrintable(QString::number(angle)));
    }

    void harmonyOfRed_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QList<Swatch>>("swatches");

        // In each five-swatch row the third entry, index 2, is the main colour itself: hue 0 with
        // full saturation and value.
        QTest::newRow("analogous, coefficient 0.5")
            << 1
            << QList<Swatch>{{251.8, 1, 1}, {293.6, 1, 1}, {0, 1, 1}, {16.8, 1, 1}, {36.6, 1, 1}};
        QTest::newRow("triad") << 3
                               << QList<Swatch>{{201, 0.95, 0.7},
                                                {201, 0.9, 0.8},
                                                {0, 1, 1},
                                                {0, 0.9, 0.7},
                                                {62.33, 0.9, 1}};
        // The partner hue is 137 and not 180, because the opposite side of the wheel goes through
        // mapHue(), where half a turn gives 137.
        QTest::newRow("complementary")
            << 5 << QList<Swatch>{{0, 0.9, 1}, {0, 1, 0.7}, {0, 1, 1}, {137, 1, 0.7}, {137, 1, 1}};
        QTest::newRow("compound") << 6
                                  << QList<Swatch>{{122.11, 0.75, 0.8},
                                                   {92.33, 0.9, 1},
                                                   {0, 1, 1},
                                                   {14, 0.9, 0.8},
                                                   {14, 0.6, 0.6}};
        QTest::newRow("monochromatic")
            << 2 << QList<Swatch>{{0, 0.7, 1}, {0, 1, 0.5}, {0, 1, 1}, {0, 0.7, 0.5}, {0, 1, 0.8}};
        QTest::newRow("shades")
            << 7 << QList<Swatch>{{0, 1, 0.5}, {0, 1, 0.75}, {0, 1, 1}, {0, 1, 0.25}, {0, 1, 0.9}};
        // Rule 0 still gives one swatch, the main colour, whereas the codes in the next two rows
        // give an empty palette.
        QTest::newRow("no rule") << 0 << QList<Swatch>{{0, 1, 1}};
        QTest::newRow("unused code 4") << 4 << QList<Swatch>{};
        QTest::newRow("unknown code") << 9 << QList<Swatch>{};
    }

    void harmonyOfRed()
    {
        QFETCH(int, rule);
        QFETCH(QList<Swatch>, swatches);
        const ColorPalette palette = ColorWheel::harmonyPalette(rule, QColor(Qt::red), 0.5);
        QCOMPARE(palette.name(), QString());
        // A wrong count ends the test here, so the loop below never asks the palette for an index
        // it lacks.
        QCOMPARE(palette.count(), swatches.size());
        for (int i = 0; i < swatches.size(); ++i) {
            const QColor colour = palette.colorAt(i);
            const QString where = QStringLiteral("swatch %1: %2 %3 %4")
                                      .arg(i)
                                      .arg(colour.hsvHueF() * 360)
                                      .arg(colour.hsvSaturationF())
                                      .arg(colour.valueF());
            // Without black in the main colour, every swatch is held as CMYK.
            QCOMPARE(colour.spec(), QColor::Cmyk);
            QCOMPARE(colour.alpha(), 255);
            QVERIFY2(qAbs(colour.hsvHueF() * 360 - swatches.at(i).hue) < 0.02, qPrintable(where));
            QVERIFY2(qAbs(colour.hsvSaturationF() - swatches.at(i).saturation) < 0.005,
                     qPrintable(where));
            QVERIFY2(qAbs(colour.valueF() - swatches.at(i).value) < 0.005, qPrintable(where));
        }
    }

    void compoundSaturations()
    {
        // Qt keeps the saturation in 16 bits, where one half reads back a
        // hair above 0.5 and the fourth swatch would sit on the threshold.
        QColor main;
        main.setHsvF(0, 0.499, 1);
        const ColorPalette palette = ColorWheel::harmonyPalette(6, main, 0);
        // The compound row for full saturation expects 0.75, 0.9, 1, 0.9 and 0.6. Here the last
        // swatch rises to 0.9 while the others fall. Index 2 is the main colour, whose 0.499 lies
        // within the tolerance of 0.5.
        const double expected[] = {0.25, 0.6, 0.5, 0.6, 0.9};
        for (int i = 0; i < 5; ++i)
            QVERIFY2(qAbs(palette.colorAt(i).hsvSaturationF() - expected[i]) < 0.005,
                     qPrintable(QString::number(i)));
    }

    void blackOfTheMainColourDarkensTheOthers()
    {
        // Black is one minus the largest component: 1 - 128 / 255 = 0.498. Added to swatch 0 that
        // makes 0.998; added to swatch 3 it would make 1.248, which is over the limit.
        const QColor main(128, 0, 0);
        QVERIFY(qAbs(main.blackF() - 0.498) < 0.001);
        const ColorPalette shades = ColorWheel::harmonyPalette(7, main, 0);
        // Swatch 0 (black 0.5) takes the main colour's black on top.
        QVERIFY(qAbs(shades.colorAt(0).blackF() - 0.998) < 0.002);
        // Swatch 3 (black 0.75) would pass full black and keeps its own.
        QVERIFY(qAbs(shades.colorAt(3).blackF() - 0.75) < 0.002);
        // The main colour stands unchanged.
        QCOMPARE(shades.colorAt(2), main);

        // Without a rule the one swatch is darkened: only position 2 is spared.
        const ColorPalette alone = ColorWheel::harmonyPalette(0, main, 0);
        QCOMPARE(alone.count(), 1);
        // The swatch already has the main colour's black and receives it a second time: 2 × 0.498
        // = 0.996.
        QVERIFY(qAbs(alone.colorAt(0).blackF() - qMin(1.0, 2 * main.blackF())) < 0.002);
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_ColorWheel)
#include "tst_colorwheel.moc"
