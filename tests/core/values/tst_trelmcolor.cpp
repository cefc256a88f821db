#include "core/theme/colorpalette.h"
#include "core/values/trelmcolor.h"
#include "core/serialization/xmlmappingcontext.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// A record holding one colour member, as page and component records do.
class ColourOwner : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override { mapObject(ctx, QStringLiteral("color"), &color); }

    TrelmColor color;
};

} // namespace

Q_DECLARE_METATYPE(TrelmColor)

class tst_TrelmColor : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        const TrelmColor fresh;
        QVERIFY(!fresh.isThemeColor());
        QVERIFY(!fresh.isValid());
        QCOMPARE(fresh.alphaPercent(), 100);
        QCOMPARE(fresh.toString(), QString());

        const TrelmColor halfRed(QColor(255, 0, 0, 128));
        QCOMPARE(halfRed.alphaPercent(), 50);
        QCOMPARE(halfRed.color(), QColor(255, 0, 0, 128));

        const TrelmColor invalid{QColor()};
        QCOMPARE(invalid.alphaPercent(), 0);
        QVERIFY(!invalid.isValid());

        TrelmColor value(2, 9, 40);
        QVERIFY(value.isThemeColor());
        value.setColor(QColor(Qt::blue));
        QVERIFY(!value.isThemeColor());
        QCOMPARE(value.alphaPercent(), 40); // a valid colour keeps the percent
        value.setColor(QColor());
        QCOMPARE(value.alphaPercent(), 0);
    }

    void opacity_data()
    {
        QTest::addColumn<double>("alphaF");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("alpha");

        QTest::newRow("opaque") << 1.0 << 100 << 255;
        QTest::newRow("half") << 0.5 << 50 << 128;
        QTest::newRow("rounded up at a half") << 0.125 << 13 << 33;
        QTest::newRow("transparent") << 0.0 << 0 << 0;
    }

    void opacity()
    {
        QFETCH(double, alphaF);
        QFETCH(int, percent);
        QFETCH(int, alpha);
        TrelmColor value{QColor(Qt::green)};
        value.setAlphaF(alphaF);
        QCOMPARE(value.alphaPercent(), percent);
        QCOMPARE(value.alpha(), alpha);
        QCOMPARE(value.alphaF(), percent / 100.0);
        QVERIFY(qAbs(value.color().alphaF() - alphaF) < 1e-4);
    }

    void toText_data()
    {
        QTest::addColumn<TrelmColor>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("theme index alone") << TrelmColor(2, QPalette::NoRole, 100) << QStringLiteral("@2");
        QTest::newRow("role and percent") << TrelmColor(2, 9, 50) << QStringLiteral("@2-9:50");
        QTest::newRow("percent 99") << TrelmColor(0, QPalette::NoRole, 99) << QStringLiteral("@0:99");
        QTest::newRow("percent above 100 not written") << TrelmColor(1, QPalette::NoRole, 150) << QStringLiteral("@1");
        QTest::newRow("opaque red") << TrelmColor(QColor(255, 0, 0)) << QStringLiteral("ff0000");
        QTest::newRow("alpha 254") << TrelmColor(QColor(255, 0, 0, 254)) << QStringLiteral("ff0000fe");
        QTest::newRow("half red") << TrelmColor(QColor(255, 0, 0, 128)) << QStringLiteral("ff000080");
        QTest::newRow("invalid") << TrelmColor(QColor()) << QString();
    }

    void toText()
    {
        QFETCH(TrelmColor, value);
        QFETCH(QString, text);
        QCOMPARE(value.toString(), text);
    }

    void fromThemeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("percent");

        QTest::newRow("full form") << QStringLiteral("@2-9:50") << 2 << 9 << 50;
        QTest::newRow("at alone") << QStringLiteral("@") << 0 << 17 << 100;
        QTest::newRow("empty percent") << QStringLiteral("@3:") << 3 << 17 << 0;
        QTest::newRow("empty role") << QStringLiteral("@3-") << 3 << 0 << 100;
        QTest::newRow("first dash splits") << QStringLiteral("@-2") << 0 << 2 << 100;
        QTest::newRow("last colon splits") << QStringLiteral("@1:2:3") << 0 << 17 << 3;
        // Opacity is a percentage: what lies beyond is held at its bounds.
        QTest::newRow("percent above 100") << QStringLiteral("@1:150") << 1 << 17 << 100;
        QTest::newRow("percent far out of range") << QStringLiteral("@1:900000000") << 1 << 17 << 100;
        QTest::newRow("negative percent") << QStringLiteral("@1:-20") << 1 << 17 << 0;
    }

    void fromThemeText()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(int, role);
        QFETCH(int, percent);

        TrelmColor value{QColor(Qt::red)};
        QVERIFY(value.fromString(text));
        QVERIFY(value.isThemeColor());
        QCOMPARE(value.themeIndex(), index);
        QCOMPARE(value.paletteRole(), role);
        QCOMPARE(value.alphaPercent(), percent);

        // The fixed colour is kept underneath the reference.
        value.setColor(QColor(Qt::red));
        QCOMPARE(value.color(), QColor(Qt::red));
    }

    void fromHexText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("rgba");

        QTest::newRow("six digits") << QStringLiteral("ff0000") << qRgba(255, 0, 0, 255);
        QTest::newRow("hash, capitals") << QStringLiteral("#FF0000") << qRgba(255, 0, 0, 255);
        QTest::newRow("eight digits") << QStringLiteral("ff000080") << qRgba(255, 0, 0, 128);
        QTest::newRow("seven digits") << QStringLiteral("ff00008") << qRgba(255, 0, 0, 255);
        QTest::newRow("three digits") << QStringLiteral("f00") << qRgba(255, 255, 255, 255);
    }

    void fromHexText()
    {
        QFETCH(QString, text);
        QFETCH(QRgb, rgba);

        // A transparent percent stays: the text form does not carry it.
        TrelmColor value(3, 2, 0);
        QVERIFY(value.fromString(text));
        QVERIFY(!value.isThemeColor());
        QCOMPARE(value.color().rgba(), rgba);
        QCOMPARE(value.alphaPercent(), 0);
        QCOMPARE(value.alphaF(), 0.0);
    }

    void emptyTextChangesNothing()
    {
        TrelmColor value(1, 9, 30);
        QVERIFY(!value.fromString(QString()));
        QCOMPARE(value.toString(), QStringLiteral("@1-9:30"));
    }

    void resolution_data()
    {
        QTest::addColumn<TrelmColor>("value");
        QTest::addColumn<QColor>("expected");

        const QColor firstTheme(QStringLiteral("#71a434"));
        QColor halfFourth(QStringLiteral("#268ab1"));
        halfFourth.setAlpha(128);
        QColor shade = QPalette(firstTheme).color(QPalette::Base);

        QTest::newRow("theme colour") << TrelmColor(0, QPalette::NoRole, 100) << firstTheme;
        QTest::newRow("half opacity") << TrelmColor(3, QPalette::NoRole, 50) << halfFourth;
        QTest::newRow("palette role") << TrelmColor(0, QPalette::Base, 100) << shade;
        QTest::newRow("index out of range") << TrelmColor(40, QPalette::NoRole, 50) << QColor(0, 0, 0, 128);
        QTest::newRow("role out of range") << TrelmColor(0, 55, 100) << QColor(Qt::black);
        QTest::newRow("negative role") << TrelmColor(0, -3, 100) << QColor(Qt::black);
        QTest::newRow("fixed colour") << TrelmColor(QColor(1, 2, 3, 4)) << QColor(1, 2, 3, 4);
    }

    void resolution()
    {
        QFETCH(TrelmColor, value);
        QFETCH(QColor, expected);
        QCOMPARE(value.color(), expected);
    }

    void followsTheTheme()
    {
        ColorPalette &palette = ColorPalette::global();
        const QList<QColor> saved = palette.colors();
        const TrelmColor value(1, QPalette::NoRole, 100);
        palette.setColors({QColor(Qt::red), QColor(Qt::yellow)});
        QCOMPARE(value.color(), QColor(Qt::yellow));
        palette.setColors(saved);
        QCOMPARE(value.color(), QColor(QStringLiteral("#9de34c")));
    }

    void equality()
    {
        const TrelmColor theme(0, QPalette::NoRole, 100);
        const TrelmColor fixed(QColor(QStringLiteral("#71a434")));
        QVERIFY(theme == fixed);
        QVERIFY(!(theme != fixed));
        // The stored forms differ.
        QVERIFY(static_cast<const XmlMapping &>(theme) != fixed);
        QVERIFY(!theme.isEqual(fixed));
        QVERIFY(TrelmColor(QColor(255, 0, 0, 254)) != TrelmColor(QColor(255, 0, 0)));
    }

    void writtenForm_data()
    {
        QTest::addColumn<TrelmColor>("value");
        QTest::addColumn<QString>("xml");

        QTest::newRow("new colour") << TrelmColor() << QStringLiteral("<dump>\n  <color>\n    <col val=\"\"/>\n  </color>\n</dump>\n");
        QTest::newRow("theme") << TrelmColor(2, 9, 50) << QStringLiteral("<dump>\n  <color>\n    <col val=\"@2-9:50\"/>\n  </color>\n</dump>\n");
        QTest::newRow("fixed") << TrelmColor(QColor(255, 0, 0, 128)) << QStringLiteral("<dump>\n  <color>\n    <col val=\"ff000080\"/>\n  </color>\n</dump>\n");
    }

    void writtenForm()
    {
        QFETCH(TrelmColor, value);
        QFETCH(QString, xml);
        ColourOwner owner;
        owner.color = value;
        QCOMPARE(owner.toXmlString(QStringLiteral("dump"), false), xml);
    }

    void readForm_data()
    {
        QTest::addColumn<TrelmColor>("before");
        QTest::addColumn<QString>("colorElement");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("percent");

        QTest::newRow("theme") << TrelmColor() << QStringLiteral("<color><col val=\"@2-9:50\"/></color>") << QStringLiteral("@2-9:50") << 50;
        QTest::newRow("fixed") << TrelmColor() << QStringLiteral("<color><col val=\"00ff00\"/></color>") << QStringLiteral("00ff00") << 100;
        // An empty text is how an invalid colour is written.
        QTest::newRow("empty col is an invalid colour") << TrelmColor(1, 9, 30) << QStringLiteral("<color><col val=\"\"/></color>") << QString() << 0;
        QTest::newRow("missing col keeps the value") << TrelmColor(1, 9, 30) << QStringLiteral("<color/>") << QStringLiteral("@1-9:30") << 30;
        QTest::newRow("missing element keeps the value") << TrelmColor(4, 2, 80) << QString() << QStringLiteral("@4-2:80") << 80;
        QTest::newRow("old plain colour") << TrelmColor() << QStringLiteral("<color val=\"0000ff\"/>") << QStringLiteral("0000ff") << 100;
        QTest::newRow("old plain colour with alpha") << TrelmColor() << QStringLiteral("<color val=\"0000ff\" alpha=\"128\"/>") << QStringLiteral("0000ff80") << 100;
        QTest::newRow("old val wins over col") << TrelmColor() << QStringLiteral("<color val=\"0000ff\"><col val=\"@1\"/></color>") << QStringLiteral("0000ff") << 100;
        QTest::newRow("empty old val, col read") << TrelmColor() << QStringLiteral("<color val=\"\"><col val=\"@1\"/></color>") << QStringLiteral("@1") << 100;
        QTest::newRow("empty old val alone") << TrelmColor(QColor(Qt::red)) << QStringLiteral("<color val=\"\"/>") << QString() << 0;
    }

    void readForm()
    {
        QFETCH(TrelmColor, before);
        QFETCH(QString, colorElement);
        QFETCH(QString, text);
        QFETCH(int, percent);

        ColourOwner owner;
        owner.color = before;
        QVERIFY(owner.fromXmlString(QStringLiteral("<dump>") + colorElement + QStringLiteral("</dump>"), QStringLiteral("dump")));
        QCOMPARE(owner.color.toString(), text);
        QCOMPARE(owner.color.alphaPercent(), percent);
    }

    void hugeOpacityReadFromAFile()
    {
        ColourOwner owner;
        QVERIFY(owner.fromXmlString(QStringLiteral("<dump><color><col val=\"@1:900000000\"/></color></dump>"),
                                    QStringLiteral("dump")));
        QCOMPARE(owner.color.alpha(), 255);
        QCOMPARE(owner.color.color().alpha(), 255);
    }

    void storedValueReadsBackAsWritten_data()
    {
        QTest::addColumn<TrelmColor>("value");
        QTest::addColumn<TrelmColor>("ownerDefault");

        QTest::newRow("invalid over a fixed default") << TrelmColor(QColor()) << TrelmColor(QColor(Qt::white));
        QTest::newRow("invalid over a theme default") << TrelmColor(QColor()) << TrelmColor(2, 17, 100);
        QTest::newRow("fixed over a theme default") << TrelmColor(QColor(1, 2, 3, 4)) << TrelmColor(2, 17, 100);
        QTest::newRow("theme over a fixed default") << TrelmColor(0, 9, 40) << TrelmColor(QColor(Qt::white));
    }

    void storedValueReadsBackAsWritten()
    {
        QFETCH(TrelmColor, value);
        QFETCH(TrelmColor, ownerDefault);
        ColourOwner owner;
        owner.color = value;
        ColourOwner read;
        read.color = ownerDefault;
        QVERIFY(read.fromXmlString(owner.toXmlString(QStringLiteral("dump"), true), QStringLiteral("dump")));
        QCOMPARE(read.color.isValid(), value.isValid());
        QCOMPARE(read.color.toString(), value.toString());
        QVERIFY(read.color == value);
    }

    void roundTrip()
    {
        ColourOwner owner;
        owner.color = TrelmColor(3, 4, 70);
        ColourOwner copy;
        copy.copyFrom(&owner);
        QCOMPARE(copy.color.toString(), QStringLiteral("@3-4:70"));
        QVERIFY(copy == owner);
    }
};


QUILLORA_TEST_GUILESS_MAIN(tst_TrelmColor)
#include "tst_trelmcolor.moc"
