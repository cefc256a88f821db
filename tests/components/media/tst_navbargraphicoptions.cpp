/*
 * Checks the navigation bar design of the media players from three sides: as comma-separated
 * variables text, as painted pixels and as stored XML. The painting tests render through preview()
 * into a transparent picture and then read single pixels, rows and boxes of it, so an alpha of
 * zero means that nothing was painted there. A box is judged by the number of distinct colours in
 * it: one means an even fill, several mean an icon or a gradient. Functions ending in _data feed
 * the test of the same name once per row.
 */
#include "core/theme/colorpalette.h"
#include "components/media/navbargraphicoptions.h"
#include "components/media/soundplayeroptions.h"

#include "support/testprogram.h"
#include <QDomDocument>

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// The preview of options painted into a transparent picture of size.
QImage preview(const NavbarGraphicOptions &options, const QSize &size)
{
    // A new QImage has undefined contents, so the fill is needed before painting; without it
    // rowIsEmpty() would read leftovers. ARGB32 keeps an alpha value for each pixel.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    options.paintPreview(&painter, QRect(QPoint(0, 0), size));
    painter.end();
    return image;
}

// Looks at alpha alone, so a painted black pixel counts as painted. Stops at the first such pixel.
bool rowIsEmpty(const QImage &image, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, y)) != 0)
            return false;
    }
    return true;
}

// The distinct colours of the pixels in box, alpha included.
QSet<QRgb> coloursIn(const QImage &image, const QRect &box)
{
    QSet<QRgb> colours;
    // bottom() and right() of a QRect are the last row and column inside it, hence <=: a box at x
    // 6 with width 21 covers columns 6 to 26. The box has to lie within the image, as pixel() has
    // no real colour to give outside it.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

} // namespace

// The design of a media player's navigation bar: the variables text handed
// to the player, the preview the editor paints, and its stored form.
class TestNavbarGraphicOptions : public QObject
{
    Q_OBJECT

private slots:
    void flashVars_data();
    void flashVars();
    void themeColourIsResolved();
    void invalidColourKeepsItsEntry();
    void barIsCentredAndAtMost30High_data();
    void barIsCentredAndAtMost30High();
    void rightGroupNeedsRoom_data();
    void rightGroupNeedsRoom();
    void flatButtonColour();
    void storedFormKeepsDefaultsOfMissingKeys();
    void soundOptionsRoundTrip();
};

// Heights above, at and below the limit of 30. Only the last two entries differ between the rows:
// 80 is cut to navbar_height=30, while 20 and 24 pass through unchanged.
void TestNavbarGraphicOptions::flashVars_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("volumeControl");
    QTest::addColumn<QString>("expected");
    // The whole string is compared, so the order of the entries and the comma after each one count
    // too. Opaque colours are written as #rrggbb, the half transparent separator as
    // rgba(51,51,51,0.5).
    const QString head = QStringLiteral(
        "col_progress_bar=#ffffff,col_progress_bar_cursor=#ffffff,auto_show_navbar=0,"
        "is_visible=1,col_icon1=#ffffff,col_icon1_over=#888ea1,nav_bg_col_1=#000000,"
        "nav_bg_col_2=#cccccc,nav_border_col=#333333,nav_col_separator=rgba(51,51,51,0.5),"
        "nav_display_button_gradient=1,");
    QTest::newRow("defaults, tall") << 80 << true
                                    << head + "nav_display_vol_control=1,navbar_height=30,";
    QTest::newRow("exactly 30") << 30 << true << head + "nav_display_vol_control=1,navbar_height=30,";
    QTest::newRow("20 high") << 20 << true << head + "nav_display_vol_control=1,navbar_height=20,";
    QTest::newRow("24 high, no volume control")
        << 24 << false << head + "nav_display_vol_control=0,navbar_height=24,";
}

void TestNavbarGraphicOptions::flashVars()
{
    QFETCH(int, height);
    QFETCH(bool, volumeControl);
    QFETCH(QString, expected);
    NavbarGraphicOptions options;
    options.nav_display_vol_control = volumeControl;
    QCOMPARE(options.maximumBarHeight(), 30);
    // Position and width of the rectangle appear nowhere in the expected text; of the geometry
    // just the height enters it.
    QCOMPARE(options.toFlashVars(QRect(15, 40, 300, height)), expected);
}

void TestNavbarGraphicOptions::themeColourIsResolved()
{
    const ColorPalette saved = ColorPalette::global();
    ColorPalette theme;
    theme.setColors({QColor(0x12, 0x34, 0x56), Qt::green});
    ColorPalette::setGlobal(theme);
    NavbarGraphicOptions options;
    options.main_col_icon = TrelmColor(0, QPalette::NoRole, 100);
    const QString text = options.toFlashVars(QRect(0, 0, 100, 20));
    // Put back before the first check: a failing QVERIFY returns at once and would leave the
    // test's palette in place for the tests that follow.
    ColorPalette::setGlobal(saved);
    QVERIFY2(text.contains(QLatin1String(",col_icon1=#123456,")), qPrintable(text));
    QVERIFY(!text.contains(QLatin1Char('@')));
}

// A default-constructed TrelmColor has no value to write. The name must still appear with nothing
// after the equals sign, instead of the entry being dropped.
void TestNavbarGraphicOptions::invalidColourKeepsItsEntry()
{
    NavbarGraphicOptions options;
    options.nav_border_col = TrelmColor();
    QVERIFY(options.toFlashVars(QRect(0, 0, 10, 10)).contains(QLatin1String(",nav_border_col=,")));
}

// top is half of the height left over, rounded down: (40 - 30) / 2 = 5 and (31 - 30) / 2 = 0. At
// 20 high the bar fills the whole height.
void TestNavbarGraphicOptions::barIsCentredAndAtMost30High_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::newRow("300 x 40") << QSize(300, 40) << 5 << 30;
    QTest::newRow("240 x 20") << QSize(240, 20) << 0 << 20;
    QTest::newRow("200 x 31") << QSize(200, 31) << 0 << 30;
}

// The bar's outline is drawn on its first and last rows; above and below
// it nothing is painted.
void TestNavbarGraphicOptions::barIsCentredAndAtMost30High()
{
    QFETCH(QSize, size);
    QFETCH(int, top);
    QFETCH(int, height);
    NavbarGraphicOptions options;
    const QImage image = preview(options, size);
    const QColor border(0x33, 0x33, 0x33);
    QCOMPARE(image.pixelColor(size.width() / 2, top), border);
    QCOMPARE(image.pixelColor(0, top + height / 2), border);
    for (int y = 0; y < top; ++y)
        QVERIFY2(rowIsEmpty(image, y), qPrintable(QString::number(y)));
    // Starts one row beyond top + height. For 300 x 40 this looks at rows 36 to 39; the two other
    // sizes leave no row to look at.
    for (int y = top + height + 1; y < size.height(); ++y)
        QVERIFY2(rowIsEmpty(image, y), qPrintable(QString::number(y)));
    // Inside, the upper part goes towards the end gradient colour, the
    // lower half is the start colour.
    QCOMPARE(image.pixelColor(size.width() / 2, top + height - 3), QColor(Qt::black));
}

// The starts are left columns, -1 where nothing is painted. Without volume control the ramp begins
// 30 columns before the right edge: 300 - 30 = 270, and 81 - 30 = 51, just right of the separator.
// With it the ramp begins at 300 - 24 = 276 and the speaker 21 earlier, at 255. At width 94 the
// speaker would land on 94 - 45 = 49, left of the separator, so neither is expected.
void TestNavbarGraphicOptions::rightGroupNeedsRoom_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("volumeControl");
    QTest::addColumn<int>("rampStart");
    QTest::addColumn<int>("speakerStart");
    // Bar 30 high: margin 6, icon box 21, gap 1, separator at 50.
    QTest::newRow("room, volume control") << 300 << true << 276 << 255;
    QTest::newRow("room, no volume control") << 300 << false << 270 << -1;
    QTest::newRow("too narrow for speaker and ramp") << 94 << true << -1 << -1;
    QTest::newRow("just wide enough for the ramp") << 81 << false << 51 << -1;
}

void TestNavbarGraphicOptions::rightGroupNeedsRoom()
{
    QFETCH(int, width);
    QFETCH(bool, volumeControl);
    QFETCH(int, rampStart);
    QFETCH(int, speakerStart);
    NavbarGraphicOptions options;
    options.nav_display_vol_control = volumeControl;
    // With both gradient ends black the bar's inside has a single colour, so a second colour in a
    // box must come from an icon.
    options.nav_bg_col_1.setColor(Qt::black);
    options.nav_bg_col_2.setColor(Qt::black);
    const QImage image = preview(options, QSize(width, 30));
    // Back-to-start and play are always there, left of the separator.
    QVERIFY(coloursIn(image, QRect(6, 2, 21, 26)).size() > 1);
    QVERIFY(coloursIn(image, QRect(28, 2, 21, 26)).size() > 1);
    // Columns 51 to width - 2 and rows 1 to 28: the space right of the separator, without the
    // outline, which would add a colour of its own.
    const QRect right(51, 1, width - 52, 28);
    if (rampStart < 0) {
        QCOMPARE(coloursIn(image, right).size(), 1);
        return;
    }
    // The ramp's triangle fills the lower right of its box; left of it lies
    // the bar's plain fill.
    QVERIFY(image.pixelColor(rampStart + 12, 18) != QColor(Qt::black));
    QCOMPARE(image.pixelColor(rampStart - 2, 18), QColor(Qt::black));
    const int groupStart = speakerStart < 0 ? rampStart : speakerStart;
    // At width 81 the ramp starts at 51, so no gap is left to check. At 300 with volume control
    // the box is 255 - 52 = 203 wide and covers columns 51 to 253.
    if (groupStart - 52 > 0)
        QCOMPARE(coloursIn(image, QRect(51, 1, groupStart - 52, 28)).size(), 1);
    if (speakerStart >= 0)
        QVERIFY(coloursIn(image, QRect(speakerStart, 1, 21, 28)).size() > 1);
}

// Samples columns 34 to 36 and rows 10 to 19, a patch wholly within the play triangle, so that no
// edge pixel blended with the bar gets in. The same patch must hold exactly the icon colour
// without the gradient and several colours with it.
void TestNavbarGraphicOptions::flatButtonColour()
{
    NavbarGraphicOptions options;
    options.nav_display_button_gradient = false;
    options.main_col_icon.setColor(QColor(0x20, 0xc0, 0x40));
    options.nav_bg_col_1.setColor(Qt::black);
    options.nav_bg_col_2.setColor(Qt::black);
    const QImage image = preview(options, QSize(300, 30));
    // Inside the play triangle, whatever the row, the one flat colour.
    const QSet<QRgb> inside = coloursIn(image, QRect(34, 10, 3, 10));
    QCOMPARE(inside, QSet<QRgb>{QColor(0x20, 0xc0, 0x40).rgba()});

    options.nav_display_button_gradient = true;
    const QImage shaded = preview(options, QSize(300, 30));
    QVERIFY(coloursIn(shaded, QRect(34, 10, 3, 10)).size() > 1);
}

// An element absent from the XML must leave its field at the value the new object started with,
// here the second background colour, the separator's alpha and the volume control.
void TestNavbarGraphicOptions::storedFormKeepsDefaultsOfMissingKeys()
{
    NavbarGraphicOptions options;
    QVERIFY(options.fromXmlString(QStringLiteral("<bar><is_visible val=\"false\"/>"
                                                 "<nav_bg_col_1><col val=\"ff0000\"/></nav_bg_col_1>"
                                                 "</bar>"),
                                  QStringLiteral("bar")));
    QVERIFY(!options.is_visible);
    QCOMPARE(options.nav_bg_col_1.color(), QColor(Qt::red));
    const NavbarGraphicOptions defaults;
    QCOMPARE(options.nav_bg_col_2, defaults.nav_bg_col_2);
    QCOMPARE(options.nav_col_separator.alphaPercent(), 50);
    QVERIFY(options.nav_display_vol_control);

    // Keys in their stored order.
    const QString written = defaults.toXmlString(QStringLiteral("bar"), false);
    QStringList keys;
    QDomDocument document;
    QVERIFY(document.setContent(written));
    // Goes through direct children only, so the col element nested in a colour is not taken for a
    // key.
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        keys << e.tagName();
    QCOMPARE(keys, (QStringList{"color_progressbar", "color_progress_cursor", "is_visible",
                                "show_navbar_automatically", "main_col_icon", "main_col_icon_over",
                                "nav_bg_col_1", "nav_bg_col_2", "nav_border_col",
                                "nav_col_separator", "nav_display_button_gradient",
                                "nav_display_vol_control"}));
}

void TestNavbarGraphicOptions::soundOptionsRoundTrip()
{
    SoundPlayerOptions options;
    options.option_loop = true;
    options.default_volume = 35;
    options.file.setTypeValue(HyperLink::WebLink);
    options.file.setUrl(QStringLiteral("https://example.org/a.mp3"));
    options.navbar_graphic.show_navbar_automatically = true;
    options.navbar_graphic.color_progressbar.setColor(QColor(1, 2, 3));
    const QString written = options.toXmlString(QStringLiteral("data"), false);
    SoundPlayerOptions read;
    QVERIFY(read.fromXmlString(written, QStringLiteral("data")));
    // Equal texts cover every stored field at once. The checks on single fields below are still
    // needed, as a field missing from both texts would go unnoticed here.
    QCOMPARE(read.toXmlString(QStringLiteral("data"), false), written);
    QVERIFY(read.option_loop && !read.option_autoplay);
    QCOMPARE(read.default_volume, 35);
    QVERIFY(read.navbar_graphic.show_navbar_automatically);
    QVERIFY(written.indexOf(QLatin1String("<file")) < written.indexOf(QLatin1String("<option_autoplay")));
    QVERIFY(written.indexOf(QLatin1String("<default_volume")) < written.indexOf(QLatin1String("<navbar_graphic")));
}

QUILLORA_TEST_MAIN(TestNavbarGraphicOptions)
#include "tst_navbargraphicoptions.moc"
