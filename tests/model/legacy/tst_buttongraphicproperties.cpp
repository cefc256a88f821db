/*
 * Checks the look of a button: three states, normal, over and active, that have their own
 * background, pictogram and text look, and the corner, link, label style and shadow that they
 * share. The tests write and read it as XML, including old elements that are read but not written
 * back, ask which state's look applies, and collect the images for generation or for a search.
 * Where a personalized flag of the over or active state is off, that part is borrowed from the
 * normal state, and the expected values of several tests rest on this. Image names and colours
 * that differ by state show which state an answer came from.
 */
#include "model/legacy/buttongraphicproperties.h"

#include "core/values/richtextstyle.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "support/generationrun.h"
#include "support/testprogram.h"
#include "core/values/dropshadowvalue.h"

#include <QtTest>

class TestButtonGraphicProperties : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void storedRoundTrip();
    void deriveStateColors_data();
    void deriveStateColors();
    void stateDefaults();
    void writtenOrder();
    void copyKeepsStyleAndShadow();
    void emptyElementKeepsDefaults();
    void invalidNormalBackground_data();
    void invalidNormalBackground();
    void legacyElements_data();
    void legacyElements();
    void stateSelection_data();
    void stateSelection();
    void pictogramNotFoundLeavesOutputs();
    void textLookKeepsFont();
    void sizing_data();
    void sizing();
    void registeredImages_data();
    void registeredImages();
    void collectionCoversAllStates();
};

namespace {

// Each state's background image and pictogram named after the state.
void nameStateImages(ButtonGraphicProperties &look)
{
    // The names follow the order of state(): 0 is normal, 1 is over and 2 is active.
    const char *names[] = {"normal", "over", "active"};
    for (int index = 0; index < 3; ++index) {
        look.state(index)->bg.image.setImageName(QLatin1String(names[index]) + QStringLiteral("-bg.png"));
        look.state(index)->picto.setImageName(QLatin1String(names[index]) + QStringLiteral("-picto.png"));
    }
}

// Lets a test hand over just the child elements it is about; whatever is left out has to come from
// the defaults.
QString wrapped(const QString &children)
{
    return QStringLiteral("<graphic_props>") + children + QStringLiteral("</graphic_props>");
}

} // namespace

void TestButtonGraphicProperties::defaults()
{
    const ButtonGraphicProperties look;
    QCOMPARE(look.button_style, 0);
    QVERIFY(!look.isStyle2());
    QVERIFY(look.enabled_over);
    QVERIFY(!look.enabled_active);
    QCOMPARE(look.state_normal.picto_percent_size, 60);
    QVERIFY(look.state_normal.chain_colors);
    QVERIFY(!look.state_normal.font_underline);
    // With the defaults, the over state shows its own background and text, while the active state
    // borrows its background, pictogram and text from the normal one.
    QVERIFY(look.state_normal.personalized_bg && look.state_over.personalized_text);
    QVERIFY(!look.state_active.personalized_bg);
    QVERIFY(!look.state_active.personalized_picto);
    QVERIFY(!look.state_active.personalized_text);
}

void TestButtonGraphicProperties::storedRoundTrip()
{
    ButtonGraphicProperties look;
    look.button_style = 2;
    // This and the flags set below are the opposite of their defaults, so a value that was not
    // written or not read would come back as the default and show up.
    look.enabled_over = false;
    look.link.setTypeValue(7);
    look.link.setUrl(QStringLiteral("news"));
    look.state_normal.bg.color = TrelmColor(QColor(0x33, 0x66, 0x99));
    // This colour refers to the theme. Its index is checked after reading, since a plain colour in
    // its place could look the same and yet no longer follow the theme.
    look.state_normal.font_color = TrelmColor(1, QPalette::Light, 50);
    look.state_over.font_underline = true;
    look.state_active.personalized_bg = true;
    const QString xml = look.toXmlString(QStringLiteral("graphic_props"), true);
    QVERIFY(xml.indexOf(QLatin1String("<state_normal")) < xml.indexOf(QLatin1String("<state_over")));
    QVERIFY(xml.indexOf(QLatin1String("<state_over")) < xml.indexOf(QLatin1String("<state_active")));

    ButtonGraphicProperties read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("graphic_props")));
    // Writing the object again and comparing the whole text also covers the fields that are not
    // checked one by one below.
    QCOMPARE(read.toXmlString(QStringLiteral("graphic_props"), true), xml);
    QVERIFY(read.isStyle2());
    QCOMPARE(read.state_normal.bg.color.color(), QColor(0x33, 0x66, 0x99));
    QCOMPARE(read.state_normal.font_color.themeIndex(), 1);
    QVERIFY(read.state_over.font_underline);
    QVERIFY(read.state_active.personalized_bg);
}

// The derived colours start from #336699, whose brightness is 153. darker(150) divides that by
// 1.5, giving 102, and lighter(150) multiplies it by 1.5, giving about 229. In the aqua look the
// border keeps the base colour and the inner border is white at 40 percent opacity, whatever the
// base is.
void TestButtonGraphicProperties::deriveStateColors_data()
{
    QTest::addColumn<bool>("aqua");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("innerBorder");
    QTest::addColumn<QColor>("relief");
    const QColor c(0x33, 0x66, 0x99);
    QColor glare(Qt::white);
    glare.setAlphaF(0.4);
    QTest::newRow("aqua") << true << c << glare << c.lighter(150);
    QTest::newRow("other looks") << false << c.darker(150) << c.lighter(120) << c.darker(150);
}

void TestButtonGraphicProperties::deriveStateColors()
{
    QFETCH(bool, aqua);
    QFETCH(QColor, border);
    QFETCH(QColor, innerBorder);
    QFETCH(QColor, relief);
    ButtonStateProperties state;
    state.bg.color = TrelmColor(QColor(0x33, 0x66, 0x99));
    // The border starts as a theme colour, so the check below shows that deriving replaces it with
    // a plain one instead of just changing its shade.
    state.border_color = TrelmColor(2, QPalette::Dark, 100);
    ButtonGraphicProperties::deriveStateColors(state, aqua);
    QVERIFY(!state.border_color.isThemeColor());
    QCOMPARE(state.border_color.color(), border);
    // rgba() includes the alpha value, which matters for the half-transparent white of the aqua
    // look.
    QCOMPARE(state.inner_border_color.color().rgba(), innerBorder.rgba());
    QCOMPARE(state.bg_3d_color.color(), relief);
}

void TestButtonGraphicProperties::stateDefaults()
{
    const ButtonGraphicProperties look;
    QCOMPARE(look.state_normal.bg.color.color(), QColor(QStringLiteral("#575f7d")));
    QCOMPARE(look.state_over.bg.color.color(), QColor(QStringLiteral("#eb8015")));
    QCOMPARE(look.state_active.bg.color.color(), QColor(QStringLiteral("#eb8015")));
    QCOMPARE(look.state_normal.font_color.color(), QColor(Qt::white));
    QCOMPARE(look.state_active.font_color.color(), QColor(Qt::white));
    // An invalid border colour means that none has been set or derived. legacyElements relies on
    // this to see that the colours were not recomputed.
    QVERIFY(!look.state_normal.border_color.color().isValid());
    QCOMPARE(look.state_normal.bg_3d_color.color().rgba(), QColor::fromRgbF(0, 0, 0, 0.5).rgba());
    QCOMPARE(look.corner, 30);
    QCOMPARE(look.textStyle().fontSize(), 12.0);
    QCOMPARE(look.textStyle().alignment(), int(Qt::AlignHCenter));
    QVERIFY(!look.shadow().mEnabled);
    // The addresses are compared: state() points at the members themselves, so a change made
    // through it changes the button.
    QCOMPARE(look.state(0), &look.state_normal);
    QCOMPARE(look.state(1), &look.state_over);
    QCOMPARE(look.state(2), &look.state_active);
}

void TestButtonGraphicProperties::writtenOrder()
{
    ButtonGraphicProperties look;
    look.shadow().mEnabled = true;
    look.textStyle().setFamily(QStringLiteral("Liberation Serif"));
    const QString xml = look.toXmlString(QStringLiteral("graphic_props"), true);
    const QStringList order = {"<corner", "<link", "<text-style", "<text-margin", "<shadow",
                               "<button_style", "<state_normal", "<state_over", "<state_active",
                               "<enabled_over", "<enabled_active"};
    // A name that is not found gives -1, which is not greater than any earlier position, so a
    // missing element fails just like a misplaced one. Starting at -1 makes this hold for the
    // first name too.
    int previous = -1;
    for (const QString &name : order) {
        const int at = xml.indexOf(name);
        QVERIFY2(at > previous, qPrintable(name));
        previous = at;
    }
    const QStringList stateOrder = {"<bg", "<picto", "<picto_percent_size", "<border_color",
                                    "<bg_3d_color", "<inner_border_color", "<chain_colors",
                                    "<font_color", "<font_shadow", "<font_underline",
                                    "<personalized_bg", "<personalized_picto",
                                    "<personalized_text"};
    const QString normal = xml.mid(xml.indexOf("<state_normal"));
    previous = -1;
    for (const QString &name : stateOrder) {
        // Some names begin other names: <bg also starts <bg_3d_color, and <picto starts
        // <picto_percent_size. A blank or a closing bracket must therefore follow the name, or the
        // wrong element could be found.
        const int at = normal.indexOf(name + QLatin1Char(' ')) >= 0
                           ? normal.indexOf(name + QLatin1Char(' '))
                           : normal.indexOf(name + QLatin1Char('>'));
        QVERIFY2(at > previous, qPrintable(name));
        previous = at;
    }

    // A saved button keeps its label style and its shadow.
    ButtonGraphicProperties read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("graphic_props")));
    QVERIFY(read.shadow().mEnabled);
    QCOMPARE(read.textStyle().family(), QStringLiteral("Liberation Serif"));
}

void TestButtonGraphicProperties::copyKeepsStyleAndShadow()
{
    ButtonGraphicProperties look;
    look.shadow().mEnabled = true;
    look.textStyle().setBold(true);
    ButtonGraphicProperties copy(look);
    // The object exists before the assignment, so the next line uses the assignment operator and
    // not the copy constructor, which is tested just above.
    ButtonGraphicProperties assigned;
    assigned = look;
    // The original is changed after both copies were made. If they shared its label style, they
    // would lose their bold setting here.
    look.textStyle().setBold(false);
    QVERIFY(copy.shadow().mEnabled && copy.textStyle().isBold());
    QVERIFY(assigned.shadow().mEnabled && assigned.textStyle().isBold());
}

void TestButtonGraphicProperties::emptyElementKeepsDefaults()
{
    ButtonGraphicProperties read;
    QVERIFY(read.fromXmlString(wrapped(QString()), QStringLiteral("graphic_props")));
    const ButtonGraphicProperties fresh;
    // Comparing line by line makes a failure name the element that differs. The sizes are compared
    // first, because at() must not go past the end of the shorter list.
    const QStringList readLines = read.toXmlString(QStringLiteral("graphic_props"), false).split('\n');
    const QStringList freshLines = fresh.toXmlString(QStringLiteral("graphic_props"), false).split('\n');
    QCOMPARE(readLines.size(), freshLines.size());
    for (int line = 0; line < readLines.size(); ++line)
        QCOMPARE(readLines.at(line), freshLines.at(line));
}

// An invalid background colour is turned into a transparent one when the normal state is read; in
// the over and active states it stays invalid.
void TestButtonGraphicProperties::invalidNormalBackground_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("madeTransparent");
    QTest::newRow("normal") << "state_normal" << true;
    QTest::newRow("over") << "state_over" << false;
    QTest::newRow("active") << "state_active" << false;
}

void TestButtonGraphicProperties::invalidNormalBackground()
{
    QFETCH(QString, state);
    QFETCH(bool, madeTransparent);
    ButtonStateProperties invalid;
    invalid.bg.color = TrelmColor();
    ButtonGraphicProperties read;
    // The same object is written under the element name of the row, so it can play any of the
    // three states.
    QVERIFY(read.fromXmlString(wrapped(invalid.toXmlString(state, false)),
                               QStringLiteral("graphic_props")));
    const int index = state == "state_normal" ? 0 : state == "state_over" ? 1 : 2;
    // Transparent is a valid colour with alpha 0. An invalid QColor gives opaque black from
    // rgba(), so the comparison below cannot pass for a colour that was left invalid.
    const QColor colour = read.state(index)->bg.color.color();
    if (madeTransparent)
        QCOMPARE(colour.rgba(), QColor(0, 0, 0, 0).rgba());
    else
        QVERIFY(!colour.isValid());
}

void TestButtonGraphicProperties::legacyElements_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("recomputed");
    const QString aqua = QStringLiteral("<has_3d_effect val=\"true\"/>");
    // The old 3D element stands for style 2, but a button_style element after it decides, even
    // with the value 0.
    QTest::newRow("3d effect") << aqua << 2 << 30 << false << false;
    QTest::newRow("3d effect, style 0")
        << aqua + QStringLiteral("<button_style val=\"0\"/>") << 0 << 30 << false << false;
    // A false value in the old shadow element does not switch off a shadow that was already read;
    // a true one, also written as 1, switches it on.
    QTest::newRow("shadow false keeps shadow")
        << QStringLiteral("<shadow><enabled val=\"true\"/></shadow><has_shadow val=\"false\"/>")
        << 0 << 30 << true << false;
    QTest::newRow("has shadow 1") << QStringLiteral("<has_shadow val=\"1\"/>") << 0 << 30 << true
                                  << false;
    // Shape 3 sets the corner to 50 and shape 1 sets it to 100. Shape 9 leaves the corner as read,
    // 12 in its row. In all three rows the state colours are derived anew, which does not happen
    // in the rows without a shape.
    QTest::newRow("shape 3 on aqua")
        << QStringLiteral("<button_style val=\"2\"/><but_shape_type val=\"3\"/>") << 2 << 50
        << false << true;
    QTest::newRow("shape 1") << QStringLiteral("<but_shape_type val=\"1\"/>") << 0 << 100 << false
                             << true;
    QTest::newRow("shape 9")
        << QStringLiteral("<corner val=\"12\"/><but_shape_type val=\"9\"/>") << 0 << 12 << false
        << true;
}

void TestButtonGraphicProperties::legacyElements()
{
    QFETCH(QString, children);
    QFETCH(int, style);
    QFETCH(int, corner);
    QFETCH(bool, shadow);
    QFETCH(bool, recomputed);
    ButtonGraphicProperties read;
    QVERIFY(read.fromXmlString(wrapped(children), QStringLiteral("graphic_props")));
    QCOMPARE(read.button_style, style);
    QCOMPARE(read.corner, corner);
    QCOMPARE(read.shadow().mEnabled, shadow);
    for (int index = 0; index < 3; ++index) {
        const ButtonStateProperties *state = read.state(index);
        const QColor base = state->bg.color.color();
        if (recomputed) {
            // These are the colours of the other looks, and they are expected for the row with
            // style 2 as well: a shape element does not bring in the aqua colours.
            QCOMPARE(state->border_color.color(), base.darker(150));
            QCOMPARE(state->inner_border_color.color(), base.lighter(120));
            QCOMPARE(state->bg_3d_color.color(), base.darker(150));
        } else {
            QVERIFY(!state->border_color.color().isValid());
        }
    }
    // What the old elements said now lives in the style, the shadow and the corner, so saving a
    // button once brings it to the present form.
    const QString written = read.toXmlString(QStringLiteral("graphic_props"), true);
    QVERIFY(!written.contains(QLatin1String("has_shadow")));
    QVERIFY(!written.contains(QLatin1String("has_3d_effect")));
    QVERIFY(!written.contains(QLatin1String("but_shape_type")));
}

// The active state goes before the over state when both apply. A state without its own look leads
// back to the normal one.
void TestButtonGraphicProperties::stateSelection_data()
{
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("ownLooks");
    QTest::addColumn<int>("expected");
    QTest::newRow("normal") << false << false << true << 0;
    QTest::newRow("over, own") << true << false << true << 1;
    QTest::newRow("over, borrowed") << true << false << false << 0;
    QTest::newRow("active, own") << false << true << true << 2;
    QTest::newRow("over and active, own") << true << true << true << 2;
    QTest::newRow("over and active, borrowed") << true << true << false << 0;
}

void TestButtonGraphicProperties::stateSelection()
{
    QFETCH(bool, over);
    QFETCH(bool, active);
    QFETCH(bool, ownLooks);
    QFETCH(int, expected);
    // The looks for over and active keep their default switches, and the active one is off by
    // default. The rows still expect state 2, so the two methods called below go by the arguments
    // and the personalized flags; whether a look is enabled is for their caller to decide.
    ButtonGraphicProperties look;
    // The red values 10, 20 and 30 tell the states apart. lighter(200) doubles them for the border
    // and darker(200) halves them for the font, so the over state has 20, 40 and 10.
    const QColor colours[] = {QColor(10, 0, 0), QColor(20, 0, 0), QColor(30, 0, 0)};
    for (int index = 0; index < 3; ++index) {
        ButtonStateProperties *state = look.state(index);
        state->bg.color = TrelmColor(colours[index]);
        state->border_color = TrelmColor(colours[index].lighter(200));
        state->font_color = TrelmColor(colours[index].darker(200));
        state->font_underline = index == expected;
        // The normal state is what the others fall back to, so no flags are set for it.
        if (index > 0) {
            state->personalized_bg = ownLooks;
            state->personalized_text = ownLooks;
        }
    }
    look.state(expected)->font_underline = true;
    ColorImageBackground background;
    QColor border, inner, relief;
    look.stateBackground(over, active, background, border, inner, relief);
    QCOMPARE(background.color.color(), colours[expected]);
    QCOMPARE(border, colours[expected].lighter(200));
    RichTextStyle style;
    // This starts as the opposite of the expected value, so a method that left it alone would fail
    // the last check.
    bool fontShadow = true;
    look.stateTextStyle(over, active, style, fontShadow);
    QCOMPARE(style.color().color(), colours[expected].darker(200));
    QVERIFY(!style.color().isThemeColor());
    QVERIFY(style.isUnderline());
    QVERIFY(!fontShadow);
}

void TestButtonGraphicProperties::pictogramNotFoundLeavesOutputs()
{
    ButtonGraphicProperties look;
    // The over state now borrows its pictogram from the normal one, which has none yet. Its own
    // image, set on the next line, must not be used in that case.
    look.state_over.personalized_picto = false;
    look.state_over.picto.setImageName(QStringLiteral("over.png"));
    // The image, the percentage and the found flag start with values that the defaults do not
    // have, so any write to them can be seen. When no pictogram is found, just the flag may
    // change.
    ImageResource picto(QStringLiteral("caller.png"));
    int percent = 33;
    bool found = true;
    look.statePicto(true, false, picto, percent, &found);
    QVERIFY(!found);
    QCOMPARE(picto.imageName(), QStringLiteral("caller.png"));
    QCOMPARE(percent, 33);
    look.state_normal.picto.setImageName(QStringLiteral("normal.png"));
    look.statePicto(false, false, picto, percent, &found);
    QVERIFY(found);
    QCOMPARE(picto.imageName(), QStringLiteral("normal.png"));
    // The percentage comes with the image: 60 is the default of the normal state and replaces the
    // caller's 33.
    QCOMPARE(percent, 60);
}

void TestButtonGraphicProperties::textLookKeepsFont()
{
    ButtonGraphicProperties look;
    look.textStyle().setFamily(QStringLiteral("Liberation Sans"));
    look.textStyle().setFontSize(17);
    // By default the over state has its own text look, so its shadow is the one reported. Family,
    // size and alignment come from the label style that the states share.
    look.state_over.font_shadow = true;
    RichTextStyle style;
    bool fontShadow = false;
    look.stateTextStyle(true, false, style, fontShadow);
    QCOMPARE(style.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(style.fontSize(), 17.0);
    QCOMPARE(style.alignment(), int(Qt::AlignHCenter));
    QVERIFY(fontShadow);
}

// The pictogram takes the default 60 percent of the button in each direction, rounded and not cut
// off: 101 by 33 gives 60.6 by 19.8 and so 61 by 20.
void TestButtonGraphicProperties::sizing_data()
{
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("pictogram");
    QTest::newRow("75x30") << QSize(75, 30) << QSize(45, 18);
    QTest::newRow("101x33") << QSize(101, 33) << QSize(61, 20);
}

void TestButtonGraphicProperties::sizing()
{
    QFETCH(QSize, button);
    QFETCH(QSize, pictogram);
    ButtonGraphicProperties look;
    look.setSize(button);
    for (int index = 0; index < 3; ++index) {
        const ButtonStateProperties *state = look.state(index);
        // The pictogram keeps its proportions inside the box it is given, while the background
        // image is stretched to the full button and may grow beyond its real size.
        QVERIFY(state->picto.transformation().keepRatio());
        QCOMPARE(state->bg.image.transformation().size(), button);
        QVERIFY(!state->bg.image.transformation().keepRatio());
        QVERIFY(!state->bg.image.transformation().limitMaxIsRealSize());
        QCOMPARE(state->picto.transformation().size(), pictogram);
    }
}

// If the button links to the page being generated and the active look is on, the active images
// alone are needed, because the button stays in that state. Otherwise the normal images are
// needed, plus the over ones if the hover look is on. The switch for the active look changes
// nothing on a link to another page.
void TestButtonGraphicProperties::registeredImages_data()
{
    QTest::addColumn<QString>("linkedPage");
    QTest::addColumn<bool>("overOn");
    QTest::addColumn<bool>("activeOn");
    QTest::addColumn<QStringList>("expected");
    const QStringList normal{QStringLiteral("normal-bg.png"), QStringLiteral("normal-picto.png")};
    const QStringList over{QStringLiteral("over-bg.png"), QStringLiteral("over-picto.png")};
    const QStringList active{QStringLiteral("active-bg.png"), QStringLiteral("active-picto.png")};
    QTest::newRow("hover look off") << "other.wpml" << false << true << normal;
    QTest::newRow("hover look on") << "other.wpml" << true << true << normal + over;
    QTest::newRow("link to this page, active look on") << "index.wpml" << true << true << active;
    QTest::newRow("link to this page, active look off")
        << "index.wpml" << true << false << normal + over;
    QTest::newRow("link to this page, both looks off") << "index.wpml" << false << false << normal;
}

void TestButtonGraphicProperties::registeredImages()
{
    QFETCH(QString, linkedPage);
    QFETCH(bool, overOn);
    QFETCH(bool, activeOn);
    QFETCH(QStringList, expected);
    ButtonGraphicProperties look;
    nameStateImages(look);
    look.link.setTypeValue(HyperLink::PageLink);
    look.link.setUrl(linkedPage);
    look.enabled_over = overOn;
    look.enabled_active = activeOn;

    GenerationRun run(nullptr, QStringLiteral("/tmp/out/"));
    // The name given here is the page being generated; the rows that link to index.wpml therefore
    // link to the page itself.
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
    look.registerStateImages(&context);
    QStringList queued;
    for (const ImageBuildTask &task : run.generation.imageTasks())
        queued << task.image.imageName();
    // The order counts too: normal comes before over, and the background before the pictogram.
    QCOMPARE(queued, expected);
}

void TestButtonGraphicProperties::collectionCoversAllStates()
{
    ButtonGraphicProperties look;
    nameStateImages(look);
    // Both looks are switched off, and yet the images of the three states must be found. This
    // differs from registerStateImages, which skips looks that are off: a search for used images
    // must also name those that a switch would bring back.
    look.enabled_over = false;
    look.enabled_active = false;
    look.link.setTypeValue(HyperLink::FileLink);
    look.link.setUrl(QStringLiteral("price-list.pdf"));

    ResourceReferenceOperation images(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    look.applyOperation(&images);
    // The image names arrive in the extra results, whereas the linked file below arrives in the
    // plain ones. They are sorted because this test sets no order for them.
    QStringList names = images.extraResults();
    names.sort();
    QCOMPARE(names, (QStringList{"active-bg.png", "active-picto.png", "normal-bg.png",
                                 "normal-picto.png", "over-bg.png", "over-picto.png"}));

    // A second operation with another purpose goes over the same button; this time the target of
    // the link is returned and the six image names are not.
    ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    look.applyOperation(&files);
    QCOMPARE(files.results(), QStringList{QStringLiteral("price-list.pdf")});
}

QUILLORA_TEST_MAIN(TestButtonGraphicProperties)
#include "tst_buttongraphicproperties.moc"
