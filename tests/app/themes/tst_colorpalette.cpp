/*
 * Checks how ColorPalette is written to and read from XML, when two palettes count as equal, and
 * what the shared global palette holds after it is set. The last two tests cover ColorHarmony,
 * which stores a palette inside its own element along with a name, a main colour and a rule. Where
 * a read is tested for what it clears, the target starts with other values, so leftovers would
 * show.
 */
#include "app/themes/colorharmony.h"
#include "app/themes/colorpalette.h"

#include <QtTest>

namespace {

ColorPalette paletteOf(const QList<QColor> &colours, const QString &name = QString())
{
    ColorPalette palette;
    palette.setColors(colours);
    palette.setName(name);
    return palette;
}

} // namespace

class tst_ColorPalette : public QObject
{
    Q_OBJECT

private slots:
    void writtenForm()
    {
        // Opaque red needs six digits, while the second colour's alpha of 128 is appended as hex
        // 80, giving 00ff0080. Each item ends in a comma, the last one included.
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

        // A leading # is accepted when reading although it is not written, and the gap between the
        // two commas adds no colour.
        QTest::newRow("empty items skipped")
            << "<colors val=\"#ff0000,,00ff00\"/>"
            << QList<QColor>{QColor(255, 0, 0), QColor(0, 255, 0)};
        QTest::newRow("alpha kept")
            << "<colors val=\"ff000080,\"/>" << QList<QColor>{QColor(255, 0, 0, 128)};
        QTest::newRow("no colours element") << "<name val=\"x\"/>" << QList<QColor>();
    }

    void read()
    {
        QFETCH(QString, children);
        QFETCH(QList<QColor>, colours);
        // Starting from blue shows that reading replaces the colours: the row without a colours
        // element must end up empty, not blue. Index 0 then lies past the end, and color() answers
        // black.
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
        // Names take no part in the comparison, which is why "a" and "b" are equal here.
        const QList<QColor> colours{Qt::red, Qt::green};
        QVERIFY(paletteOf(colours, "a") == paletteOf(colours, "b"));
        QVERIFY(!(paletteOf(colours) != paletteOf(colours)));
        QVERIFY(paletteOf(colours) != paletteOf({Qt::red}));
        // Qt::green is 0, 255, 0 with alpha 255, so these palettes differ by a single step of
        // alpha and by nothing else.
        QVERIFY(paletteOf(colours) != paletteOf({Qt::red, QColor(0, 255, 0, 254)}));
        // The same red in another colour model is another colour.
        QVERIFY(paletteOf({QColor(Qt::red)}) != paletteOf({QColor(Qt::red).toCmyk()}));
    }

    void setGlobal()
    {
        // The global palette is shared by the whole process, so it is kept here and put back at
        // the end for the tests that follow.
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
        // The main colour is written differently from palette entries: 16, 32, 48 becomes hex
        // 102030, and the alpha goes into its own attribute as decimal 200.
        harmony.mMainColor = QColor(16, 32, 48, 200);
        harmony.mPalette = paletteOf({Qt::red});
        harmony.mRule = 3;
        const QString xml = harmony.toXmlString(QStringLiteral("palette"), false);
        // Two names appear: the outer one belongs to the harmony, and the inner palette writes its
        // own, here empty.
        QCOMPARE(xml, QStringLiteral("<palette>\n  <name val=\"Spring\"/>\n"
                                     "  <main_color val=\"102030\" alpha=\"200\" />\n"
                                     "  <palette>\n    <name val=\"\"/>\n"
                                     "    <colors val=\"ff0000,\"/>\n  </palette>\n"
                                     "  <rule_harmony val=\"3\"/>\n</palette>\n"));
        ColorHarmony reread;
        QVERIFY(reread.fromXmlString(xml, QStringLiteral("palette")));
        QCOMPARE(reread.name(), harmony.name());
        QCOMPARE(reread.mMainColor, harmony.mMainColor);
        // Palette equality ignores names, so this line covers the colours only.
        QVERIFY(reread.mPalette == harmony.mPalette);
        QCOMPARE(reread.mRule, 3);
    }

    void emptyHarmonyReadsBackEmpty()
    {
        // A site without a harmony stores an empty main colour: reading it
        // back must not invent one, or every save would differ.
        ColorHarmony reread;
        // Red is set beforehand so that the empty stored value has to overwrite it; a reader that
        // skipped empty values would leave red behind.
        reread.mMainColor = Qt::red;
        QVERIFY(reread.fromXmlString(ColorHarmony().toXmlString(QStringLiteral("palette"), false),
                                     QStringLiteral("palette")));
        QVERIFY(!reread.mMainColor.isValid());
    }
};

QTEST_GUILESS_MAIN(tst_ColorPalette)
#include "tst_colorpalette.moc"
