/*
 * Checks the value object that holds a picture's crop, size, ratio mode, rotation and quality: its
 * XML form, its equality and its short text description. Values go in through setters, are written
 * with toXmlString() and are read back with fromXmlString() under the same tag name. Fields left
 * out of the XML must come back at their defaults, even when the object read into held something
 * else. The table-driven tests pin the rounding and wrapping rules at their edges.
 */
#include "model/resources/imagecropsettings.h"

#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QtTest>

class tst_ImageCropSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWriteOnlyWhatIsSet();
    void storedFormRoundTrip();
    void cropWithoutAreaIsNotWritten();
    void rotation_data();
    void rotation();
    void equality_data();
    void equality();
    void describe_data();
    void describe();
};

void tst_ImageCropSettings::defaultsWriteOnlyWhatIsSet()
{
    const ImageCropSettings settings;
    const QDomElement root =
        XmlTestUtils::parseRoot(settings.toXmlString(QStringLiteral("tr"), false));
    // Crop, rotation and quality are missing because they are at their defaults. Size, ratio and
    // max_real_size are written even so.
    QCOMPARE(XmlTestUtils::childNames(root),
             (QStringList{QStringLiteral("size"), QStringLiteral("asp_ratio"),
                          QStringLiteral("max_real_size")}));
    const QDomElement size = root.firstChildElement(QStringLiteral("size"));
    // A size that was never set is -1 by -1, and is stored like that.
    QCOMPARE(size.attribute(QStringLiteral("width")), QStringLiteral("-1"));
    QCOMPARE(size.attribute(QStringLiteral("height")), QStringLiteral("-1"));
    QCOMPARE(root.firstChildElement(QStringLiteral("max_real_size")).attribute(QStringLiteral("val")),
             QStringLiteral("true"));

    // Read over a changed object (as an undo step does), the fields left
    // out come back at their defaults.
    ImageCropSettings back;
    // The object is filled with other values first: a reader that only sets the fields it finds
    // would leave rotation at 30 and quality at 70.
    back.setCrop(QRectF(10, 10, 40, 30));
    back.setRotation(30);
    back.setQuality(70);
    QVERIFY(back.fromXmlString(settings.toXmlString(QStringLiteral("tr"), true),
                               QStringLiteral("tr")));
    QVERIFY(back.crop().isNull());
    QCOMPARE(back.rotation(), 0);
    QCOMPARE(back.quality(), -1);
    QVERIFY(back == settings);
}

void tst_ImageCropSettings::storedFormRoundTrip()
{
    ImageCropSettings settings;
    // The fractions are exact in binary (40.125 is 40 + 1/8), so a difference after reading comes
    // from the stored form and not from the literals.
    settings.setCrop(QRectF(12.5, 3.25, 50, 40.125));
    settings.setSize(QSize(800, 600));
    settings.setAspectRatioMode(2);
    settings.setMaxRealSize(false);
    settings.setRotation(270);
    settings.setQuality(85);
    const QString xml = settings.toXmlString(QStringLiteral("tr"), true);
    // With each field away from its default all six elements appear, in this fixed order.
    QCOMPARE(XmlTestUtils::childNames(XmlTestUtils::parseRoot(xml)),
             (QStringList{QStringLiteral("crop"), QStringLiteral("size"), QStringLiteral("asp_ratio"),
                          QStringLiteral("max_real_size"), QStringLiteral("rot"),
                          QStringLiteral("quality")}));

    ImageCropSettings back;
    QVERIFY(back.fromXmlString(xml, QStringLiteral("tr")));
    QCOMPARE(back.crop(), settings.crop());
    QCOMPARE(back.size(), QSize(800, 600));
    QCOMPARE(back.aspectRatioMode(), 2);
    QVERIFY(!back.maxRealSize());
    QCOMPARE(back.rotation(), 270);
    QCOMPARE(back.quality(), 85);
}

void tst_ImageCropSettings::cropWithoutAreaIsNotWritten()
{
    ImageCropSettings settings;
    // Width 10 and height 0 make a rectangle that is empty but not null in Qt's terms, so a test
    // for null alone would still write it.
    settings.setCrop(QRectF(5, 5, 10, 0));
    const QString xml = settings.toXmlString(QStringLiteral("tr"), true);
    QVERIFY(!xml.contains(QLatin1String("crop")));
    ImageCropSettings back;
    QVERIFY(back.fromXmlString(xml, QStringLiteral("tr")));
    // The reader finds no crop element and ends up with a null crop, not with the flat rectangle.
    QVERIFY(back.crop().isNull());
}

void tst_ImageCropSettings::rotation_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("stored");
    QTest::newRow("within a turn") << 90 << 90;
    // Whole turns are dropped: 450 - 360 = 90.
    QTest::newRow("more than a turn") << 450 << 90;
    QTest::newRow("a whole turn") << 360 << 0;
    QTest::newRow("negative keeps its sign") << -90 << -90;
    // The remainder keeps the sign of the given angle, as with C++'s % operator: -400 % 360 is
    // -40, not 320.
    QTest::newRow("negative, more than a turn") << -400 << -40;
}

void tst_ImageCropSettings::rotation()
{
    QFETCH(int, given);
    QFETCH(int, stored);
    ImageCropSettings settings;
    settings.setRotation(given);
    QCOMPARE(settings.rotation(), stored);
}

void tst_ImageCropSettings::equality_data()
{
    QTest::addColumn<QRectF>("crop");
    QTest::addColumn<QRectF>("otherCrop");
    QTest::addColumn<QSize>("otherSize");
    QTest::addColumn<bool>("equal");

    // Crops are compared after rounding to hundredths: 10.001 and 10.004 both become 10.00 and
    // count as equal.
    const QRectF crop(10.001, 20, 30, 40);
    const QSize size(100, 50);
    QTest::newRow("same") << crop << crop << size << true;
    QTest::newRow("within a hundredth") << crop << QRectF(10.004, 20, 30, 40) << size << true;
    // These lie closer together than the equal pair above, 0.002 against 0.003, yet differ: 10.004
    // rounds to 10.00 and 10.006 to 10.01. What counts is the rounded value, not the distance.
    QTest::newRow("across a hundredth")
        << QRectF(10.004, 20, 30, 40) << QRectF(10.006, 20, 30, 40) << size << false;
    QTest::newRow("height differs") << crop << QRectF(10.001, 20, 30, 41) << size << false;
    QTest::newRow("one crop null") << crop << QRectF() << size << false;
    QTest::newRow("both null") << QRectF() << QRectF() << size << true;
    QTest::newRow("size differs") << crop << crop << QSize(100, 51) << false;
}

void tst_ImageCropSettings::equality()
{
    QFETCH(QRectF, crop);
    QFETCH(QRectF, otherCrop);
    QFETCH(QSize, otherSize);
    QFETCH(bool, equal);

    ImageCropSettings a;
    a.setCrop(crop);
    // The left side keeps this size in each row, so a row with another size differs by size alone.
    a.setSize(QSize(100, 50));
    ImageCropSettings b;
    b.setCrop(otherCrop);
    b.setSize(otherSize);
    QCOMPARE(a == b, equal);
    // Both operators are checked, so that one can't change without the other.
    QCOMPARE(a != b, !equal);

    // Every other field counts as well.
    b = a;
    b.setMaxRealSize(false);
    QVERIFY(a != b);
    // Starting again from a leaves quality as the only difference; otherwise the flag changed
    // above would already make the two unequal.
    b = a;
    b.setQuality(50);
    QVERIFY(a != b);
}

void tst_ImageCropSettings::describe_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("maxRealSize");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QString>("expected");

    // Each part of the text ends in a space, the last one too, so the expected strings keep
    // theirs.
    QTest::newRow("defaults") << QSize(-1, -1) << 0 << true << 0 << QStringLiteral("(-1x-1) ");
    // A ratio mode other than 0 is named with its number, a cleared maxRealSize adds its own word,
    // and a rotation other than 0 comes last.
    QTest::newRow("everything")
        << QSize(800, 600) << 1 << false << 90
        << QStringLiteral("(800x600) keepRatio 1 noLimiteIsMaxSize rot=90 ");
    QTest::newRow("ratio only") << QSize(20, 10) << 2 << true << 0
                                << QStringLiteral("(20x10) keepRatio 2 ");
}

void tst_ImageCropSettings::describe()
{
    QFETCH(QSize, size);
    QFETCH(int, mode);
    QFETCH(bool, maxRealSize);
    QFETCH(int, rotation);
    QFETCH(QString, expected);

    ImageCropSettings settings;
    settings.setSize(size);
    settings.setAspectRatioMode(mode);
    settings.setMaxRealSize(maxRealSize);
    settings.setRotation(rotation);
    QCOMPARE(settings.describe(), expected);
}

QUILLORA_TEST_GUILESS_MAIN(tst_ImageCropSettings)
#include "tst_imagecropsettings.moc"
