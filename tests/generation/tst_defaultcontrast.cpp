/*
 * Gathers default text and background colour pairs from freshly made buttons, forms, a shop
 * layout, the dialog palette and a photo album, and checks each pair's contrast ratio. The _data
 * slot turns every pair into a table row, and Qt Test then runs the check slot once per row. The
 * check flattens a background onto its backdrop if the row gives one, then compares the relative
 * luminance of the two colours. An invalid backdrop colour marks a row whose background has to be
 * opaque.
 */
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmmodulebutton.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmmodulesearchengine.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmmoduleform.h"
#include "components/forms/trelmmoduleformv3.h"
#include "components/marketitems/marketproductlayout.h"
#include "components/photoalbum/photoalbumdesign.h"
#include "core/theme/globaluipalette.h"
#include "support/testprogram.h"

#include <QColor>
#include <QtTest>

#include <cmath>

// The colours the program gives what it makes before the user chooses
// any: each text reads on its background with a contrast of 4.5:1 at
// least, as a visitor with a low vision needs.
class TestDefaultContrast : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the next by name: the suffix _data has to follow the test's
    // exact name, so rename both together.
    void textReadsOnItsBackground_data();
    void textReadsOnItsBackground();
};

namespace {

// Undoes the sRGB gamma of one component in the range 0 to 1, since luminance has to be summed in
// linear light. The darkest values take the straight segment; a mid grey of 0.5 takes the power
// curve and gives about 0.21.
double channel(double value)
{
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    // The weights add up to 1, so white gives 1 and black gives 0. Alpha is not read, which is why
    // a see-through background has to go through over() first.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
           + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &first, const QColor &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    // Taking the lighter one as numerator makes the order of the arguments irrelevant. The 0.05
    // also keeps the divisor above zero: black on white gives 1.05 / 0.05 = 21, and equal colours
    // give 1.
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// colour drawn over backdrop.
QColor over(const QColor &colour, const QColor &backdrop)
{
    const double alpha = colour.alphaF();
    // The result is opaque. Black at alpha 0.5 over white gives 0.5 in each component.
    return QColor::fromRgbF(colour.redF() * alpha + backdrop.redF() * (1 - alpha),
                            colour.greenF() * alpha + backdrop.greenF() * (1 - alpha),
                            colour.blueF() * alpha + backdrop.blueF() * (1 - alpha));
}

void addState(const char *name, const ButtonStateProperties &state)
{
    // The default QColor() is invalid, which tells the check that there is no backdrop.
    QTest::newRow(name) << state.font_color.color() << state.bg.color.color() << QColor();
}

} // namespace

void TestDefaultContrast::textReadsOnItsBackground_data()
{
    // Each row has to stream its values in this order, and QFETCH finds them by these column
    // names.
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    // What a see-through background lies on, when it matters: the worst
    // of white and black for a picture.
    QTest::addColumn<QColor>("backdrop");

    TrelmDataButton button;
    // The sample content has to be filled in before the states are read, as it is what a new
    // button starts with.
    TrelmModuleButton().fillSampleContent(&button);
    addState("button", button.graphic_props.state_normal);
    addState("button under the pointer", button.graphic_props.state_over);
    addState("button of the page shown", button.graphic_props.state_active);

    TrelmDataSearchEngine search;
    TrelmModuleSearchEngine().fillSampleContent(&search);
    addState("search button", search.button_graphics.state_normal);
    addState("search button under the pointer", search.button_graphics.state_over);

    TrelmDataForm form;
    TrelmModuleFormV3().fillSampleContent(&form);
    addState("form button", form.form_button_props.state_normal);
    addState("form button under the pointer", form.form_button_props.state_over);

    TrelmDataContactForm contact;
    TrelmModuleForm().fillSampleContent(&contact);
    addState("contact form button", contact.form_button_props.state_normal);
    addState("contact form button under the pointer", contact.form_button_props.state_over);

    // Here, as with the palette and the album below, the defaults under test are those of a
    // default-constructed object.
    const MarketProductLayout shop;
    QTest::newRow("shop title band")
        << shop.prod_title_col_text.color() << shop.prod_title_col_bg.color() << QColor();
    QTest::newRow("shop price band")
        << shop.prod_price_col_text_1.color() << shop.prod_price_col_bg.color() << QColor();

    const GlobalUIPalette palette;
    QTest::newRow("dialog button") << palette.color_button_text.color()
                                   << palette.color_button_background_1.color() << QColor();
    QTest::newRow("dialog button under the pointer or the keyboard")
        << palette.color_button_text_over.color() << palette.color_button_background_1_over.color()
        << QColor();

    const PhotoAlbumDesign album;
    // One row per extreme, with picture.name() (#ffffff or #000000) keeping the row names
    // distinct.
    for (const QColor &picture : {QColor(Qt::white), QColor(Qt::black)}) {
        QTest::newRow(qPrintable(QStringLiteral("album comment over %1").arg(picture.name())))
            << album.comment_font_color.color() << album.comment_bg_color.color() << picture;
    }
}

void TestDefaultContrast::textReadsOnItsBackground()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(QColor, backdrop);
    // An invalid colour reads as black, so without this check a missing text colour could pass on
    // a light background.
    QVERIFY(text.isValid() && background.isValid());
    const QColor shown = backdrop.isValid() ? over(background, backdrop) : background;
    QVERIFY2(backdrop.isValid() || background.alpha() == 255, "a see-through background");
    const double ratio = contrast(text, shown);
    // The message rounds to two decimals while the test does not: a ratio of 4.497 fails yet
    // prints as 4.50:1.
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                          .arg(text.name(), shown.name())
                                          .arg(ratio, 0, 'f', 2)));
}

QUILLORA_TEST_MAIN(TestDefaultContrast)
#include "tst_defaultcontrast.moc"
