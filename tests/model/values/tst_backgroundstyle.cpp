/*
 * Checks the background style of a component: its corner sizes kept as text, the CSS it writes,
 * its image, its stored XML form and the border it paints. Most tests set public fields directly
 * and then compare a derived value, so they show how missing, invalid or odd values are treated.
 * CSS can be asked for without a generation context, and then the image keeps its plain name; with
 * a context the published name is used. The last test checks a separate small setting, the
 * magnetism switch.
 */
#include "model/values/backgroundstyle.h"
#include "model/resources/imageresource.h"
#include "core/values/magnetismsetting.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "core/values/dropshadowvalue.h"

#include "support/testprogram.h"

#include <QtTest>

#include <QImage>
#include <QPainter>

class TestBackgroundStyle : public QObject
{
    Q_OBJECT

private slots:
    void cornerSizesRead_data();
    void cornerSizesRead();
    void cornerSizesWritten_data();
    void cornerSizesWritten();
    void maxCornerSize_data();
    void maxCornerSize();
    void newStyleIsVisibleTransparentBlack();
    void invisibleStyleWritesNothing();
    void borderOnlyWritesNoEmptyDeclaration();
    void imageReplacesColour();
    void opacity_data();
    void opacity();
    void setImageCommits();
    void applyOperationOnlyWithImage();
    void normaliseColours();
    void colourIsTheGradientsFirst();
    void legacyShadowSwitch_data();
    void legacyShadowSwitch();
    void roundTripAndOrder();
    void missingElementsKeepDefaults();
    void paintBorderRing();
    void paintBorderWithoutInside();
    void magnetism();
};

// A list of one means the same size for the four corners; otherwise there are four entries.
// "5;5;5;5" shrinks to {5}, while a text of two or three parts repeats its first value four times,
// so "5;10" gives {5, 5, 5, 5}. Parts after the fourth are dropped.
void TestBackgroundStyle::cornerSizesRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("empty") << QString() << QList<int>{0};
    QTest::newRow("all equal") << QStringLiteral("5;5;5;5") << QList<int>{5};
    QTest::newRow("two values") << QStringLiteral("5;10") << QList<int>{5, 5, 5, 5};
    QTest::newRow("five values") << QStringLiteral("1;2;3;4;5") << QList<int>{1, 2, 3, 4};
    QTest::newRow("unparsable in three") << QStringLiteral("4;x;4") << QList<int>{4, 4, 4, 4};
    // With four parts each one is read by itself, and an empty one counts as 0 instead of shifting
    // the later ones forward.
    QTest::newRow("empty part") << QStringLiteral("3;;3;3") << QList<int>{3, 0, 3, 3};
    QTest::newRow("four different") << QStringLiteral("5;5;0;0") << QList<int>{5, 5, 0, 0};
    QTest::newRow("one value") << QStringLiteral("30") << QList<int>{30};
}

void TestBackgroundStyle::cornerSizesRead()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);
    BackgroundStyle style;
    style.corner_size = text;
    QCOMPARE(style.cornerSizes(), expected);
}

// A single size is written out for four corners and a list of four is written as it is. A list of
// another length leaves the stored text alone.
void TestBackgroundStyle::cornerSizesWritten_data()
{
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << QList<int>{7} << QStringLiteral("7;7;7;7");
    QTest::newRow("four") << QList<int>{5, 5, 0, 0} << QStringLiteral("5;5;0;0");
    QTest::newRow("two keeps") << QList<int>{1, 2} << QStringLiteral("kept");
    QTest::newRow("three keeps") << QList<int>{1, 2, 3} << QStringLiteral("kept");
    QTest::newRow("none keeps") << QList<int>{} << QStringLiteral("kept");
}

void TestBackgroundStyle::cornerSizesWritten()
{
    QFETCH(QList<int>, list);
    QFETCH(QString, expected);
    BackgroundStyle style;
    // A text that no list of sizes could produce, so finding it again proves that nothing was
    // written.
    style.corner_size = QStringLiteral("kept");
    style.setCornerSizeList(list);
    QCOMPARE(style.corner_size, expected);
}

void TestBackgroundStyle::maxCornerSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("four") << QStringLiteral("1;9;3;4") << 9;
    // The result does not go below 0: the largest of these is -1, yet 0 is expected.
    QTest::newRow("negative") << QStringLiteral("-3;-2;-1;-4") << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TestBackgroundStyle::maxCornerSize()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    BackgroundStyle style;
    style.corner_size = text;
    QCOMPARE(style.maxCornerSize(), expected);
}

// A new style counts as visible although its colour is fully transparent, because that colour is
// valid. It therefore writes a background declaration, in contrast to a style whose colours are
// invalid.
void TestBackgroundStyle::newStyleIsVisibleTransparentBlack()
{
    BackgroundStyle style;
    QVERIFY(style.isVisible());
    QCOMPARE(style.css(nullptr, QSize(100, 50)), QStringLiteral("background:rgba(0,0,0,0);"));
    QCOMPARE(style.border_color.color(), QColor(150, 150, 150, 255));
    QVERIFY(!style.shadow().mEnabled);
    QCOMPARE(style.opacity, 100);
}

void TestBackgroundStyle::invisibleStyleWritesNothing()
{
    BackgroundStyle style;
    // Both gradient colours must be made invalid to get an invisible style, as a new one starts
    // with valid colours. The opacity of 50 shows that even a reduced opacity is not written then.
    style.gradient.col1.setColor(QColor());
    style.gradient.col2.setColor(QColor());
    style.opacity = 50;
    QVERIFY(!style.isVisible());
    QCOMPARE(style.css(nullptr, QSize(10, 10)), QString());
}

// A border makes the style visible, but css() does not describe the border. The text stays empty
// at full opacity, and from 99 downwards it holds the opacity declarations alone.
void TestBackgroundStyle::borderOnlyWritesNoEmptyDeclaration()
{
    BackgroundStyle style;
    style.gradient.col1.setColor(QColor());
    style.gradient.col2.setColor(QColor());
    style.border_size = 1;
    QVERIFY(style.isVisible());
    QCOMPARE(style.css(nullptr, QSize(10, 10)), QString());
    style.opacity = 99;
    QCOMPARE(style.css(nullptr, QSize(10, 10)),
             QStringLiteral("filter:alpha(opacity=99);-moz-opacity:0.99;opacity:0.99;"));
}

void TestBackgroundStyle::imageReplacesColour()
{
    BackgroundStyle style;
    style.setColor(Qt::red);
    style.setImage(QStringLiteral("sky.jpg"));
    // These ids are set after setImage(), which clears the published id and gives a new
    // modification id; set earlier they would be lost.
    style.image().setPublishedId(QStringLiteral("sky 0.jpg"));
    style.image().setModificationId(QStringLiteral("m1"));
    QCOMPARE(style.css(nullptr, QSize(10, 10)), QStringLiteral("background-image:url('sky.jpg');"));

    GlobalHTMLGenerationContext run(nullptr, nullptr);
    HTMLGenerationContext page(&run, QStringLiteral("index.wpml"));
    // With a context the published name replaces the image name, its blank is written as %20 and
    // the modification id follows as "?v=m1". The red colour appears in neither form.
    QCOMPARE(style.css(&page, QSize(10, 10)), QStringLiteral("background-image:url('sky%200.jpg?v=m1');"));
    style.opacity = 70;
    QCOMPARE(style.css(&page, QSize(10, 10)),
             QStringLiteral("background-image:url('sky%200.jpg?v=m1');"
                            "filter:alpha(opacity=70);-moz-opacity:0.70;opacity:0.70;"));
}

// Full opacity adds nothing to the background. Below it the fraction is written with two decimals,
// so 5 percent must become 0.05 and not 0.5.
void TestBackgroundStyle::opacity_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("expected");
    QTest::newRow("opaque") << 100 << QStringLiteral("background:rgba(0,0,0,0);");
    QTest::newRow("99") << 99 << QStringLiteral("background:rgba(0,0,0,0);filter:alpha(opacity=99);-moz-opacity:0.99;opacity:0.99;");
    QTest::newRow("5") << 5 << QStringLiteral("background:rgba(0,0,0,0);filter:alpha(opacity=5);-moz-opacity:0.05;opacity:0.05;");
}

void TestBackgroundStyle::opacity()
{
    QFETCH(int, percent);
    QFETCH(QString, expected);
    BackgroundStyle style;
    style.setOpacity(percent);
    QCOMPARE(style.css(nullptr, QSize(10, 10)), expected);
}

// Choosing another image drops the published id of the old one, gives the new one a modification
// id and leaves no uncommitted change behind.
void TestBackgroundStyle::setImageCommits()
{
    BackgroundStyle style;
    style.image().setPublishedId(QStringLiteral("old.png"));
    style.setImage(QStringLiteral("new.png"));
    QCOMPARE(style.image().imageName(), QStringLiteral("new.png"));
    QVERIFY(!style.image().modificationId().isEmpty());
    QVERIFY(style.image().publishedId().isEmpty());
    QVERIFY(!style.image().isModified());
}

// Without an image the style does not pass its image reference on: the reset finds no match and
// creates no id. With an image, the same call lets one operation collect the name and another
// remove the reference.
void TestBackgroundStyle::applyOperationOnlyWithImage()
{
    BackgroundStyle style;
    ResourceReferenceOperation reset(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    style.applyOperation(&reset);
    QVERIFY(!reset.hasMatched());
    QVERIFY(style.image().modificationId().isEmpty());

    style.setImage(QStringLiteral("a.png"));
    ResourceReferenceOperation collect(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    style.applyOperation(&collect);
    QCOMPARE(collect.extraResults(), QStringList{QStringLiteral("a.png")});

    ImageResource target(QStringLiteral("a.png"));
    ResourceReferenceOperation remove;
    remove.initRemoveReference(&target);
    remove.setOwnerName(QStringLiteral("p.wpml"));
    style.applyOperation(&remove);
    QVERIFY(remove.hasMatched());
    // Removal works on the style itself: the matching image is taken out, not just reported.
    QVERIFY(!style.image().hasImage());
}

// An invalid colour becomes a valid, fully transparent black, while a valid one such as the blue
// is left as it is.
void TestBackgroundStyle::normaliseColours()
{
    BackgroundStyle style;
    style.gradient.col1.setColor(QColor());
    style.gradient.col2.setColor(Qt::blue);
    style.border_color.setColor(QColor());
    style.normaliseColours();
    QCOMPARE(style.gradient.col1.color(), QColor(0, 0, 0, 0));
    QVERIFY(style.gradient.col1.isValid());
    QCOMPARE(style.gradient.col2.color(), QColor(Qt::blue));
    QCOMPARE(style.border_color.color(), QColor(0, 0, 0, 0));
}

// The plain colour has no field of its own. setColor() writes the first gradient colour and leaves
// the second at its default.
void TestBackgroundStyle::colourIsTheGradientsFirst()
{
    BackgroundStyle style;
    style.setColor(QColor(10, 20, 30));
    QCOMPARE(style.color(), QColor(10, 20, 30));
    QCOMPARE(style.gradient.col1.color(), QColor(10, 20, 30));
    QCOMPARE(style.gradient.col2.color(), QColor(0, 0, 0, 0));
}

// The older has_shadow element can switch the shadow on but not off: either of the two being true
// is enough, as "on, legacy off" shows.
void TestBackgroundStyle::legacyShadowSwitch_data()
{
    QTest::addColumn<QString>("shadowEnabled");
    QTest::addColumn<QString>("hasShadow");
    QTest::addColumn<bool>("expected");
    QTest::newRow("off, legacy on") << "false" << "true" << true;
    QTest::newRow("off, legacy off") << "false" << "false" << false;
    QTest::newRow("on, legacy off") << "true" << "false" << true;
    QTest::newRow("off, no legacy") << "false" << QString() << false;
}

void TestBackgroundStyle::legacyShadowSwitch()
{
    QFETCH(QString, shadowEnabled);
    QFETCH(QString, hasShadow);
    QFETCH(bool, expected);
    QString xml = QStringLiteral("<bg><shadow><enabled val=\"%1\"/></shadow>").arg(shadowEnabled);
    // An empty column stands for a file without the older element, which differs from one that
    // holds "false".
    if (!hasShadow.isEmpty())
        xml += QStringLiteral("<has_shadow val=\"%1\"/>").arg(hasShadow);
    xml += QStringLiteral("</bg>");
    BackgroundStyle style;
    QVERIFY(style.fromXmlString(xml, QStringLiteral("bg")));
    QCOMPARE(style.shadow().mEnabled, expected);
    // The older element is only read. Once the style is written again, the state is kept in the
    // shadow element alone.
    QVERIFY(!style.toXmlString(QStringLiteral("bg"), false).contains(QLatin1String("has_shadow")));
}

// The values set here differ from the defaults, so a field that was not stored or not read would
// be noticed when comparing.
void TestBackgroundStyle::roundTripAndOrder()
{
    BackgroundStyle style;
    style.setImage(QStringLiteral("a.png"));
    style.opacity = 40;
    style.setCornerSizes(1, 2, 3, 4);
    style.border_size = 3;
    style.border_color.setColor(Qt::green);
    style.gradient.has_gradient = true;
    style.gradient.col2.setColor(Qt::white);
    style.shadow().mEnabled = true;
    const QString xml = style.toXmlString(QStringLiteral("background"), false);

    QDomDocument document;
    QVERIFY(document.setContent(xml));
    QStringList children;
    // Walks the direct children only, so the order of the elements is fixed by this test but not
    // what lies inside gradient or shadow.
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName();
    QCOMPARE(children, (QStringList{"bg_image", "opacity", "corner_size", "border_size", "border_color",
                                    "gradient", "shadow"}));

    BackgroundStyle read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("background")));
    QCOMPARE(read.image().imageName(), QStringLiteral("a.png"));
    // The modification id must survive storing; a new one on reading would make an unchanged image
    // look changed.
    QCOMPARE(read.image().modificationId(), style.image().modificationId());
    QCOMPARE(read.opacity, 40);
    QCOMPARE(read.corner_size, QStringLiteral("1;2;3;4"));
    QCOMPARE(read.border_size, 3);
    QCOMPARE(read.border_color.color(), QColor(Qt::green));
    QVERIFY(read.gradient == style.gradient);
    QVERIFY(read.shadow().mEnabled);
}

// Reading changes only what the XML mentions, so a file with nothing but an opacity still gets the
// grey border colour and a border size of 0.
void TestBackgroundStyle::missingElementsKeepDefaults()
{
    BackgroundStyle read;
    QVERIFY(read.fromXmlString(QStringLiteral("<bg><opacity val=\"80\"/></bg>"), QStringLiteral("bg")));
    QCOMPARE(read.opacity, 80);
    QCOMPARE(read.border_color.color(), QColor(150, 150, 150, 255));
    QCOMPARE(read.border_size, 0);
    QVERIFY(read.corner_size.isEmpty());
}

namespace {

QImage paintedBorder(const BackgroundStyle &style, const QRect &rect)
{
    // The image is 10 pixels larger each way than the rectangle. A new QImage has undefined
    // content, so it must be filled before a pixel can be called clear.
    QImage image(rect.width() + 10, rect.height() + 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.paintBorder(&painter, rect);
    return image;
}

} // namespace

// With a border of 4 on a 20 by 20 rectangle, (10, 1) lies in the top edge and (1, 10) in the left
// one, while (10, 10) lies in the open middle.
void TestBackgroundStyle::paintBorderRing()
{
    BackgroundStyle style;
    style.border_size = 4;
    style.border_color.setColor(Qt::red);
    style.corner_size = QStringLiteral("30");
    const QImage image = paintedBorder(style, QRect(0, 0, 20, 20));
    // The ring is painted, the inside stays clear.
    QCOMPARE(QColor(image.pixel(10, 1)), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(1, 10)), QColor(Qt::red));
    QCOMPARE(qAlpha(image.pixel(10, 10)), 0);
    // Radius limited to 6: the outermost corner pixel stays clear.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);

    // Each copy lacks one of the two things a border needs, a valid colour or a size above 0, and
    // must paint nothing.
    BackgroundStyle noColour = style;
    noColour.border_color.setColor(QColor());
    QCOMPARE(qAlpha(paintedBorder(noColour, QRect(0, 0, 20, 20)).pixel(10, 1)), 0);
    BackgroundStyle noBorder = style;
    noBorder.border_size = 0;
    QCOMPARE(qAlpha(paintedBorder(noBorder, QRect(0, 0, 20, 20)).pixel(10, 1)), 0);
}

// Two borders of 10 do not fit into 16 pixels, so no inside is left and the whole rectangle is
// filled. The corner pixel (0, 15) is painted too, so the corner size of 8 does not round it off.
void TestBackgroundStyle::paintBorderWithoutInside()
{
    BackgroundStyle style;
    style.border_size = 10;
    style.border_color.setColor(Qt::blue);
    style.corner_size = QStringLiteral("8");
    const QImage image = paintedBorder(style, QRect(0, 0, 16, 16));
    for (const QPoint &p : {QPoint(8, 8), QPoint(1, 1), QPoint(14, 14), QPoint(0, 15)})
        QCOMPARE(QColor(image.pixel(p)), QColor(Qt::blue));
}

// The setting is on by default. It is therefore stored as off, since only then does reading it
// back prove that the value came from the XML.
void TestBackgroundStyle::magnetism()
{
    MagnetismSetting setting;
    QVERIFY(setting.isEnabled());
    setting.setEnabled(false);
    const QString xml = setting.toXmlString(QStringLiteral("ide_settings"), false);
    QVERIFY(xml.contains(QLatin1String("<inter_comp_magnetism val=\"false\"")));
    MagnetismSetting read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("ide_settings")));
    QVERIFY(!read.isEnabled());
}

QUILLORA_TEST_MAIN(TestBackgroundStyle)
#include "tst_backgroundstyle.moc"
