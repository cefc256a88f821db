/*
 * Tests the large choice buttons in two ways. The first tests ask a button where its title and
 * description go and then compare painted pixels with those of a button without texts. The last
 * one reads the theme images straight from the resources and measures their brightness, to make
 * sure that white text stays legible and that a picture is really drawn. luminance() supplies the
 * measure for it.
 */
#include "app/settings/userschoicebutton.h"

#include "support/testprogram.h"

#include <QtTest>

#include <cmath>

class TestUsersChoiceButton : public QObject
{
    Q_OBJECT

private slots:
    void textBlockIsCentredWithinTheMargins_data();
    void textBlockIsCentredWithinTheMargins();
    void paintsTheTextsInWhite();
    void themesCarryAPictureAndDarkGroundForWhiteText_data();
    void themesCarryAPictureAndDarkGroundForWhiteText();
};

namespace {

// The relative luminance of a colour, as contrast ratios are reckoned.
double luminance(const QColor &colour)
{
    // Turns a stored channel value from 0 to 1 into linear light; very dark values follow a
    // straight line, the others a power curve.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

} // namespace

void TestUsersChoiceButton::textBlockIsCentredWithinTheMargins_data()
{
    QTest::addColumn<QList<int>>("sides"); // left, top, right, bottom
    QTest::addColumn<QString>("description");
    QTest::newRow("chooser margins") << QList<int>{105, 22, 10, 10}
                                     << "Start here the creation of a web site";
    QTest::newRow("no margins, long text")
        << QList<int>{0, 0, 0, 0} << "Click here to import your sites created with the earlier version, "
                         "all of them, with their pictures and their files";
    QTest::newRow("no description") << QList<int>{105, 10, 10, 10} << "";
}

void TestUsersChoiceButton::textBlockIsCentredWithinTheMargins()
{
    QFETCH(QList<int>, sides);
    const QMargins margins(sides.at(0), sides.at(1), sides.at(2), sides.at(3));
    QFETCH(QString, description);

    UsersChoiceButton button;
    button.resize(320, 90);
    button.setTextMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
    button.setTitle("Create a web project");
    button.setDescription(description);
    QCOMPARE(button.textMargins(), margins);

    QRect title;
    QRect text;
    button.textRects(&title, &text);
    // For the chooser margins this is x 105 to 309 and y 22 to 79, as QRect counts the last pixel
    // as inside.
    const QRect content = QRect(0, 0, 320, 90).marginsRemoved(margins);
    QCOMPARE(title.left(), content.left());
    QCOMPARE(text.left(), content.left());
    QVERIFY(title.right() <= content.right());
    QVERIFY(text.right() <= content.right());
    // Title above description with a 6-pixel gap, the pair centred.
    QCOMPARE(text.bottom() - title.top() + 1, title.height() + 6 + text.height());
    // An example with the chooser margins: a title of height 18 at y 32 ends at 49, and a
    // description of height 14 runs from 56 to 69. The block is 69 - 32 + 1 = 38 = 18 + 6 + 14
    // high, and its centre (32 + 69) / 2 = 50 equals the content's. One pixel of difference is
    // allowed, because whole-number division rounds.
    const int blockCentre = (title.top() + text.bottom()) / 2;
    QVERIFY2(qAbs(blockCentre - content.center().y()) <= 1,
             qPrintable(QStringLiteral("%1 vs %2").arg(blockCentre).arg(content.center().y())));
}

void TestUsersChoiceButton::paintsTheTextsInWhite()
{
    UsersChoiceButton button;
    button.resize(320, 90);
    button.setTextMargins(105, 22, 10, 10);
    // Taken before the title is set. Only pixels that turn white between the two pictures are
    // counted, so white in the button's own background can't pass for text.
    const QImage empty = button.grab().toImage();
    button.setTitle("WWWWWWWW");
    const QImage titled = button.grab().toImage();
    QRect title;
    QRect text;
    button.textRects(&title, &text);
    int white = 0;
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x)
            if (titled.pixelColor(x, y) == Qt::white && empty.pixelColor(x, y) != Qt::white)
                ++white;
    // Only pure white counts, and smoothed letter edges are not pure white, so a modest number is
    // enough.
    QVERIFY(white > 20);
    // Nothing is drawn in the left margin, where the theme's picture goes.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 100; ++x)
            QCOMPARE(titled.pixel(x, y), empty.pixel(x, y));
}

void TestUsersChoiceButton::themesCarryAPictureAndDarkGroundForWhiteText_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("whiteText");
    QTest::addColumn<bool>("picture");
    for (const char *theme : {"button-project-long-theme", "button-project-short-theme",
                              "button-help-theme", "button-v3-theme"}) {
        for (const char *state : {"released", "hovered", "pressed"}) {
            const QString name = QStringLiteral("%1/single-%2.png").arg(theme, state);
            // The image's path serves as the row name, so a failure names the picture at fault.
            QTest::newRow(qPrintable(name)) << name << true << true;
        }
    }
    // Picture only.
    for (const char *theme : {"button-delete-theme", "button-misc-theme"}) {
        for (const char *state : {"released", "hovered", "pressed", "focused"}) {
            const QString name = QStringLiteral("%1/single-%2.png").arg(theme, state);
            QTest::newRow(qPrintable(name)) << name << false << true;
        }
    }
    // The open button's text is white until hovered or pressed.
    QTest::newRow("open released") << "button-theme/single-released.png" << true << false;
    QTest::newRow("open focused") << "button-theme/single-focused.png" << true << false;
}

void TestUsersChoiceButton::themesCarryAPictureAndDarkGroundForWhiteText()
{
    QFETCH(QString, image);
    QFETCH(bool, whiteText);
    QFETCH(bool, picture);
    const QImage art(QStringLiteral(":/mod_welcome_dialog/") + image);
    QVERIFY(!art.isNull());
    if (whiteText) {
        // The ground where the white texts go (right of the picture for the
        // big buttons): a contrast of at least 4.5 to 1 with white.
        const int from = art.width() > 200 ? 110 : 2;
        double sum = 0;
        int count = 0;
        // A border of 4 pixels is left out, so that frames and rounded corners don't affect the
        // average.
        for (int y = 4; y < art.height() - 4; ++y) {
            for (int x = from; x < art.width() - 4; ++x) {
                sum += luminance(art.pixelColor(x, y));
                ++count;
            }
        }
        // This is the mean over the whole text area, so a few bright pixels are tolerated.
        const double ground = sum / count;
        // White has luminance 1, which gives 1.05 / (ground + 0.05). A ratio of 4.5 is reached as
        // long as the ground's mean stays at or below about 0.183.
        QVERIFY2(1.05 / (ground + 0.05) >= 4.5, qPrintable(QString::number(ground)));
    }
    if (!picture)
        return;
    // A picture: near-white strokes where the theme draws it.
    const int pictureRight = art.width() > 200 ? 105 : art.width();
    // Only the first 105 columns of a wide button are searched, so bright pixels further right
    // don't count as a picture. The limit of 0.8 is strict: a grey has to be about 232 of 255 or
    // lighter.
    int strokes = 0;
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < pictureRight; ++x)
            strokes += luminance(art.pixelColor(x, y)) > 0.8 ? 1 : 0;
    }
    QVERIFY2(strokes > 20, qPrintable(QString::number(strokes)));
}

QUILLORA_TEST_MAIN(TestUsersChoiceButton)
#include "tst_userschoicebutton.moc"
