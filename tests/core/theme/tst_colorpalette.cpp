/*
 * Checks a palette of theme colours with the shades derived from them, its stored form, its
 * comparison and the process-wide instance, and then a harmony that contains such a palette. Most
 * tests start from the five default colours or from a short list made by paletteOf. An index
 * outside the palette is expected to give black or nothing and to change nothing. The process-wide
 * palette is the one state the tests share, so the slot that expects it untouched stands first and
 * the one that replaces it puts the old value back.
 */
#include "core/theme/colorharmony.h"
#include "core/theme/colorpalette.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// Builds a palette from nothing but the given colours; an empty list gives one without colours,
// not the defaults.
ColorPalette paletteOf(const QList<QColor> &colours, const QString &name = QString())
{
    ColorPalette palette;
    palette.setColors(colours);
    palette.setName(name);
    return palette;
}

} // namespace

// Qt Test runs the slots in the order of their declaration, which the first one depends on.
class tst_ColorPalette : public QObject
{
    Q_OBJECT

private slots:
    void globalStartsWithTheDefaults()
    {
        // Runs first: nothing has touched the process-wide palette yet.
        const ColorPalette &global = ColorPalette::global();
        QCOMPARE(global.name(), QString());
        QCOMPARE(global.colors(),
                 (QList<QColor>{QColor("#71a434"), QColor("#9de34c"), QColor("#feaf3f"),
                                QColor("#268ab1"), QColor("#e3f3fe")}));
    }

    void colorOutsideThePalette_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("expected");

        // Rows with role 17 expect the theme colour itself, the others one of its shades.
        QTest::newRow("theme colour itself") << 0 << 17 << QColor("#71a434");
        QTest::newRow("shade") << 0 << int(QPalette::Light) << QColor("#aaf64e");
        // The defaults have the indexes 0 to 4, so 5 is the first one outside.
        QTest::newRow("past the end, itself") << 5 << 17 << QColor(Qt::black);
        QTest::newRow("past the end, shade") << 5 << int(QPalette::Light) << QColor(Qt::black);
        // A theme cell matching no theme colour asks for index -1.
        QTest::newRow("negative, itself") << -1 << 17 << QColor(Qt::black);
        QTest::newRow("negative, shade") << -1 << int(QPalette::Dark) << QColor(Qt::black);
    }

    void colorOutsideThePalette()
    {
        QFETCH(int, index);
        QFETCH(int, role);
        QFETCH(QColor, expected);
        ColorPalette palette;
        palette.resetToDefaults();
        // Compares the channels at eight bits each. QColor's own comparison also looks at the
        // colour model, which is of no interest for a shade.
        QCOMPARE(palette.color(index, role).rgba(), expected.rgba());
        // colorAt takes no role and must give black for the same indexes. The range check protects
        // the test itself, since at() on the list may not be called with -1 or 5.
        QCOMPARE(palette.colorAt(index), index >= 0 && index < 5 ? palette.colors().at(index)
                                                                  : QColor(Qt::black));
    }

    void storedAlphaIsKept()
    {
        ColorPalette palette;
        // The stored order is red, green, blue, alpha: the last pair 80 is 128 in decimal.
        // QColor's own eight-digit names put alpha first, so the text cannot simply be handed to
        // it.
        QVERIFY(palette.fromXmlString("<palette><colors val=\"ff000080,\"/></palette>", "palette"));
        QCOMPARE(palette.color(0, QPalette::NoRole), QColor(255, 0, 0, 128));
    }

    void setColor_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("changed");
        QTest::newRow("inside") << 1 << true;
        QTest::newRow("past the end") << 7 << false;
        // Index 5 equals the count, and setting it must not append a colour.
        QTest::newRow("at the end") << 5 << false;
        QTest::newRow("negative") << -1 << false;
    }

    void setColor()
    {
        QFETCH(int, index);
        QFETCH(bool, changed);
        ColorPalette palette;
        palette.resetToDefaults();
        // Keeps the state before the call, so the rows outside the range can show that nothing at
        // all changed.
        const ColorPalette before = palette;
        palette.setColor(index, QColor(Qt::blue));
        QCOMPARE(palette.count(), 5);
        QCOMPARE(palette != before, changed);
        if (changed) {
            QCOMPARE(palette.colorAt(index), QColor(Qt::blue));
            // The shades follow the new colour.
            QCOMPARE(palette.color(index, QPalette::Dark), QColor(Qt::blue).darker(200));
        }
    }

    void defaultShades_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("lightMidlightDarkMid");

        // Light is the colour 150 % lighter, Midlight halfway between, Dark
        // half as bright, Mid two thirds: the shades Qt derives from one
        // button colour.
        QTest::newRow("#71a434") << 0 << QStringList{"#aaf64e", "#8dcd41", "#39521a", "#4b6d23"};
        QTest::newRow("#9de34c") << 1 << QStringList{"#d8ffab", "#baf17b", "#4f7126", "#699733"};
        QTest::newRow("#feaf3f") << 2 << QStringList{"#ffe4bd", "#fec97e", "#7f5720", "#a9752a"};
        QTest::newRow("#268ab1") << 3 << QStringList{"#41caff", "#33aad8", "#134558", "#195c76"};
        // The blue channel fe is 254, and half as much again goes past 255, so Light ends at
        // white. Midlight then lies halfway to white: (227 + 255) / 2 = 241, or f1, for red.
        QTest::newRow("#e3f3fe") << 4 << QStringList{"#ffffff", "#f1f9fe", "#727a7f", "#97a2a9"};
    }

    void defaultShades()
    {
        QFETCH(int, index);
        QFETCH(QStringList, lightMidlightDarkMid);
        ColorPalette palette;
        palette.resetToDefaults();
        const QHash<int, QColor> shades = palette.shades(index);
        QCOMPARE(shades.size(), 4);
        // The order must match the columns of the rows and also the order inside allShades().
        const int roles[] = {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Mid};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(shades.value(roles[i]).name(), lightMidlightDarkMid.at(i));
            QCOMPARE(palette.color(index, roles[i]).name(), lightMidlightDarkMid.at(i));
            // allShades() is one flat list with four entries per colour. Mid of the third colour,
            // for example, is at 4 * 2 + 3 = 11.
            QCOMPARE(palette.allShades().at(4 * index + i).name(), lightMidlightDarkMid.at(i));
        }
    }

    void shadesOutsideThePalette()
    {
        ColorPalette palette;
        palette.resetToDefaults();
        QVERIFY(palette.shades(5).isEmpty());
        QVERIFY(palette.shades(-1).isEmpty());
        // Five colours with four shades each.
        QCOMPARE(palette.allShades().size(), 20);
        QVERIFY(ColorPalette().allShades().isEmpty());
    }

    void writtenForm()
    {
        // The opaque colour is written with six digits and the other with eight, its alpha 128 as
        // 80. A comma follows each colour, the last one included.
        const ColorPalette palette =
            paletteOf({QColor(255, 0, 0), QColor(0, 255, 0, 128)}, QStringLiteral("Mine"));
        QCOMPARE(palette.toXmlString(QStringLiteral("palette"), false),
                 QStringLiteral("<palette>\n  <name val=\"Mine\"/>\n"
                                "  <colors val=\"ff0000,00ff0080,\"/>\n</palette>\n"));
    }

    void read_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QList<QColor>>("colours");

        // Reading is more lenient than writing: a leading # is accepted, a missing comma at the
        // end does no harm, and nothing between two commas adds no colour.
        QTest::newRow("empty items skipped")
            << "<colors val=\"#ff0000,,00ff00\"/>"
            << QList<QColor>{QColor(255, 0, 0), QColor(0, 255, 0)};
        QTest::newRow("alpha kept")
            << "<colors val=\"ff000080,\"/>" << QList<QColor>{QColor(255, 0, 0, 128)};
        // Without the element the result is an empty palette, not the defaults and not the colours
        // held before.
        QTest::newRow("no colours element") << "<name val=\"x\"/>" << QList<QColor>();
    }

    void read()
    {
        QFETCH(QString, children);
        QFETCH(QList<QColor>, colours);
        // Starts with a colour that no row expects, so one left over from before the reading is
        // noticed.
        ColorPalette palette = paletteOf({Qt::blue});
        QVERIFY(palette.fromXmlString(QStringLiteral("<palette>") + children
                                          + QStringLiteral("</palette>"),
                                      QStringLiteral("palette")));
        QCOMPARE(palette.colors(), colours);
        // The shades follow the colours read.
        if (!colours.isEmpty())
            QCOMPARE(palette.color(0, QPalette::Light), QPalette(colours.first()).light().color());
        else
            QCOMPARE(palette.color(0, QPalette::Light), QColor(Qt::black));
    }

    void equality()
    {
        const QList<QColor> colours{Qt::red, Qt::green};
        // The name takes no part in the comparison.
        QVERIFY(paletteOf(colours, "a") == paletteOf(colours, "b"));
        QVERIFY(!(paletteOf(colours) != paletteOf(colours)));
        QVERIFY(paletteOf(colours) != paletteOf({Qt::red}));
        // Qt::green is 0, 255, 0 and opaque, so the two lists differ by a single step of alpha,
        // and that has to count.
        QVERIFY(paletteOf(colours) != paletteOf({Qt::red, QColor(0, 255, 0, 254)}));
        // The same red in another colour model is another colour.
        QVERIFY(paletteOf({QColor(Qt::red)}) != paletteOf({QColor(Qt::red).toCmyk()}));
    }

    void setGlobal()
    {
        // A copy and not a reference, because the global palette is about to be replaced and this
        // value is needed to restore it at the end.
        const ColorPalette saved = ColorPalette::global();
        ColorPalette::setGlobal(paletteOf({Qt::red}, QStringLiteral("theme")));
        QCOMPARE(ColorPalette::global().colors(), QList<QColor>{QColor(Qt::red)});
        QCOMPARE(ColorPalette::global().color(0, QPalette::NoRole), QColor(Qt::red));
        // An empty palette gives the default theme colours, its name kept.
        ColorPalette::setGlobal(paletteOf({}, QStringLiteral("empty")));
        QCOMPARE(ColorPalette::global().count(), 5);
        QCOMPARE(ColorPalette::global().colors().first(), QColor(QStringLiteral("#71a434")));
        QCOMPARE(ColorPalette::global().name(), QStringLiteral("empty"));
        ColorPalette::setGlobal(saved);
    }

    void harmonyStoredForm()
    {
        ColorHarmony harmony;
        QVERIFY(!harmony.mMainColor.isValid());
        harmony.mName = QStringLiteral("Spring");
        // The harmony writes alpha as a decimal attribute beside the colour, unlike the palette,
        // which adds two hex digits. 16, 32 and 48 become 10, 20 and 30.
        harmony.mMainColor = QColor(16, 32, 48, 200);
        harmony.mPalette = paletteOf({Qt::red});
        harmony.mRule = 3;
        const QString xml = harmony.toXmlString(QStringLiteral("palette"), false);
        // The outer element and the palette inside it bear the same name here, so the reader has
        // to look for the palette among the children and not take the outer one for it.
        QCOMPARE(xml, QStringLiteral("<palette>\n  <name val=\"Spring\"/>\n"
                                     "  <main_color val=\"102030\" alpha=\"200\" />\n"
                                     "  <palette>\n    <name val=\"\"/>\n"
                                     "    <colors val=\"ff0000,\"/>\n  </palette>\n"
                                     "  <rule_harmony val=\"3\"/>\n</palette>\n"));
        ColorHarmony reread;
        QVERIFY(reread.fromXmlString(xml, QStringLiteral("palette")));
        QCOMPARE(reread.name(), harmony.name());
        QCOMPARE(reread.mMainColor, harmony.mMainColor);
        QVERIFY(reread.mPalette == harmony.mPalette);
        QCOMPARE(reread.mRule, 3);
    }

    void emptyHarmonyReadsBackEmpty()
    {
        // A site without a harmony stores an empty main colour: reading it
        // back must not invent one, or every save would differ.
        ColorHarmony reread;
        // Set beforehand so that the check below proves the reading cleared it; a fresh harmony
        // has an invalid colour anyway.
        reread.mMainColor = Qt::red;
        QVERIFY(reread.fromXmlString(ColorHarmony().toXmlString(QStringLiteral("palette"), false),
                                     QStringLiteral("palette")));
        QVERIFY(!reread.mMainColor.isValid());
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_ColorPalette)
#include "tst_colorpalette.moc"
