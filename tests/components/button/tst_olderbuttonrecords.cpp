/*
 * Feeds older records, parsed from XML or filled through setters, to migrateComponent and compares
 * the current component that comes back field by field. Small helpers parse a record, narrow the
 * converted result to the expected type and build label variants. Other tests stay on the older
 * records themselves: how their text is decoded, which keys they write, and what survives writing
 * and reading again. Conversion depends on the version passed in, and a null result stands for a
 * version the record does not convert from.
 */
#include "components/button/buttonstyleproperties.h"
#include "components/button/languagedependantdataadvbutton.h"
#include "components/button/languagedependantdatabutton.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/button/webcompadvbuttondata.h"
#include "components/button/webcompbuttondata.h"
#include "components/button/webcompcolorizedzonedata.h"
#include "core/values/richtextstyle.h"
#include "core/values/dropshadowvalue.h"

#include "support/testprogram.h"

#include <QtTest>

#include <memory>

// Button and colour-zone records of pages written by the previous
// generation, and their conversion into current buttons and zones.
namespace {

// Parses one item into a fresh record. A failed parse gives null, so callers verify the pointer
// before using it.
template<class Record>
std::unique_ptr<Record> readRecord(const QString &item)
{
    auto record = std::make_unique<Record>();
    if (!record->fromXmlString(item, QStringLiteral("OBJECT")))
        return nullptr;
    return record;
}

// Narrows the converted component to the expected type and moves ownership along. A null result
// and a component of another type both come back as null, so one QVERIFY in the caller covers
// both.
template<class Target>
std::unique_ptr<Target> converted(std::unique_ptr<XmlMapping> result)
{
    auto *target = dynamic_cast<Target *>(result.get());
    if (!target)
        return nullptr;
    // Released only after the cast has succeeded; on the failing path above, the original pointer
    // still owns the object and deletes it. Without the release, two owners would delete the same
    // object.
    result.release();
    return std::unique_ptr<Target>(target);
}

// A styled-button record at (10, 20), 120 × 40, z 3, border 2, aqua with
// the active state on, labels in French and English.
const char AdvButtonItem[] =
    "<OBJECT type=\"WebCompAdvButtonData\">"
    "<rect x=\"10\" y=\"20\" width=\"120\" height=\"40\"/>"
    "<z_index val=\"3\"/>"
    "<bg_properties><border_size val=\"2\"/></bg_properties>"
    "<data_depend_lang>"
    "<OBJECT type=\"LanguageDependantDataAdvButton\"><lang val=\"fr\"/>"
    "<toolip val=\"Aller\"/><label val=\"Suite&#10;ici\"/></OBJECT>"
    "<OBJECT type=\"LanguageDependantDataAdvButton\"><lang val=\"en\"/>"
    "<toolip val=\"Go\"/><label val=\"Next\"/></OBJECT>"
    "</data_depend_lang>"
    "<graphic_props>"
    "<corner val=\"40\"/><button_style val=\"2\"/>"
    "<state_normal><bg><color><col val=\"336699\"/></color>"
    "<img><ref val=\"normal.png\"/></img></bg></state_normal>"
    "<state_over><bg><color><col val=\"6699cc\"/></color></bg></state_over>"
    "<state_active><bg><color><col val=\"993366\"/></color>"
    "<img><ref val=\"pressed.png\"/></img></bg></state_active>"
    "<enabled_active val=\"true\"/>"
    "</graphic_props>"
    "</OBJECT>";

// Builds one language variant of a simple button's label. Some tests pass an empty language and
// later look the converted text up with an empty language too.
std::unique_ptr<LanguageDependantDataButton> label(const QString &language, const QString &text)
{
    auto variant = std::make_unique<LanguageDependantDataButton>();
    variant->setLanguage(language);
    variant->setText(text);
    return variant;
}

} // namespace

class TestOlderButtonRecords : public QObject
{
    Q_OBJECT

private slots:
    void advancedButtonConverts();
    void advancedButtonOtherVersion();
    void advancedLabels();
    // QtTest pairs a slot with its _data namesake: the _data slot fills a table and the test slot
    // then runs once per row. The two names must stay in step.
    void decoding_data();
    void decoding();
    void simpleButtonConverts();
    void simpleButtonStatesFollowTheirSwitches();
    void simpleButtonOnePageLanguage();
    void simpleButtonLabelReplacements_data();
    void simpleButtonLabelReplacements();
    void simpleButtonImagesWrittenWhenNamed();
    void styleOpacity_data();
    void styleOpacity();
    void styleWithoutBackgroundStaysWithout();
    void zoneConverts();
    void zoneOtherVersion();
};

void TestOlderButtonRecords::advancedButtonConverts()
{
    auto record = readRecord<WebCompAdvButtonData>(QString::fromLatin1(AdvButtonItem));
    QVERIFY(record);
    // The conversion returns a new component, and the record stays with the test.
    auto button = converted<TrelmDataButton>(record->migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(button);
    QCOMPARE(button->geometry.pos, QPoint(10, 20));
    QCOMPARE(button->geometry.size, QSize(120, 40));
    // The border is taken off both sides: 120 - 2 × 2 = 116 and 40 - 2 × 2 = 36. The plain size
    // above keeps the full 120 by 40.
    QCOMPARE(button->geometry.size_kp_ratio, QSize(116, 36));
    QCOMPARE(button->geometry.z, 3);
    QVERIFY(!button->geometry.kp_ratio);
    QCOMPARE(button->background.border_size, 2);

    // The whole look, images included.
    const ButtonGraphicProperties &look = button->graphic_props;
    // Corresponds to the button_style value 2 in the record.
    QVERIFY(look.isStyle2());
    QCOMPARE(look.corner, 40);
    QVERIFY(look.enabled_active);
    QCOMPARE(look.state_normal.bg.color.color(), QColor(0x33, 0x66, 0x99));
    // Image names sit inside the state backgrounds of the record and must arrive with the colours.
    // The over state has a colour but no image.
    QCOMPARE(look.state_normal.bg.image.imageName(), QStringLiteral("normal.png"));
    QCOMPARE(look.state_over.bg.color.color(), QColor(0x66, 0x99, 0xcc));
    QCOMPARE(look.state_active.bg.color.color(), QColor(0x99, 0x33, 0x66));
    QCOMPARE(look.state_active.bg.image.imageName(), QStringLiteral("pressed.png"));

    // Both languages, with tooltips; the stored label keeps its break.
    TrelmLanguageDataButton *fr = button->languageData(QStringLiteral("fr"), false);
    // With false as second argument a missing language gives null rather than a new record, so
    // this proves that the conversion itself made both.
    TrelmLanguageDataButton *en = button->languageData(QStringLiteral("en"), false);
    QVERIFY(fr && en);
    QCOMPARE(fr->tooltip, QStringLiteral("Aller"));
    QCOMPARE(fr->label, QStringLiteral("Suite\nici"));
    QCOMPARE(en->tooltip, QStringLiteral("Go"));
    QCOMPARE(en->label, QStringLiteral("Next"));
}

void TestOlderButtonRecords::advancedButtonOtherVersion()
{
    auto record = readRecord<WebCompAdvButtonData>(QString::fromLatin1(AdvButtonItem));
    QVERIFY(record);
    // The written form serves as a snapshot: comparing it afterwards covers whatever the record
    // writes, without listing fields.
    const QString before = record->toXmlString(QStringLiteral("OBJECT"), true);
    // For 2.4 the styled button gives no component, and the refused call must leave the record as
    // it was.
    QVERIFY(!record->migrateComponent(2.4));
    QCOMPARE(record->toXmlString(QStringLiteral("OBJECT"), true), before);
}

void TestOlderButtonRecords::advancedLabels()
{
    auto record = readRecord<WebCompAdvButtonData>(QString::fromLatin1(AdvButtonItem));
    QVERIFY(record);
    // French is the first variant in the record, so it is item 0.
    auto *fr = dynamic_cast<LanguageDependantDataAdvButton *>(record->data_depend_lang.items().at(0));
    QVERIFY(fr);
    // The accessor shows the line break as a blank, while the stored text keeps it: the next check
    // finds the break still encoded in the written form.
    QCOMPARE(fr->label(), QStringLiteral("Suite ici"));
    QVERIFY(record->toXmlString(QStringLiteral("OBJECT"), true).contains(QLatin1String("Suite&#10;ici")));

    LanguageDependantDataAdvButton a;
    LanguageDependantDataAdvButton b;
    a.setLabel(QStringLiteral("Next"));
    b.setLabel(QStringLiteral("next"));
    // The comparison is case-sensitive. It gives -1 for a difference and 0 for a match, and a
    // differing tooltip is enough to count as a difference.
    QCOMPARE(a.compare(&b), -1);
    b.setLabel(QStringLiteral("Next"));
    QCOMPARE(a.compare(&b), 0);
    a.setTooltip(QStringLiteral("x"));
    QCOMPARE(a.compare(&b), -1);

    LanguageDependantDataAdvButton tooltipOnly;
    // A tooltip alone makes the variant count as filled, even with no label.
    QVERIFY(tooltipOnly.isEmpty());
    tooltipOnly.setTooltip(QStringLiteral("tip"));
    QVERIFY(!tooltipOnly.isEmpty());
    // setLabel stores the break as a blank.
    tooltipOnly.setLabel(QStringLiteral("a\nb"));
    QVERIFY(tooltipOnly.toXmlString(QStringLiteral("OBJECT"), true).contains(QLatin1String("\"a b\"")));
    // A "tooltip" element is no tooltip.
    auto misspelt = readRecord<LanguageDependantDataAdvButton>(
        QStringLiteral("<OBJECT><lang val=\"en\"/><tooltip val=\"no\"/></OBJECT>"));
    // The element actually read is spelt "toolip". An element with the usual spelling is skipped
    // without failing the parse, so stored pages depend on the odd key.
    QVERIFY(misspelt);
    QVERIFY(misspelt->tooltip().isEmpty());
}

void TestOlderButtonRecords::decoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("reference") << "A&#66;C" << "ABC";
    // The semicolon is optional: the digits end at the blank, and the blank itself is kept.
    QTest::newRow("without semicolon") << "&#65 x" << "A x";
    QTest::newRow("at the end") << "x&#65" << "xA";
    // Named entities such as &amp; pass through unchanged; &nbsp; has its own row below.
    QTest::newRow("named") << "a&amp;b" << "a&amp;b";
    // A reference start with nothing after it, and the cut-off name in the next row, check that
    // looking ahead stops at the end of the text.
    QTest::newRow("last three") << "ab&#" << "ab&#";
    QTest::newRow("not nbsp") << "&nbx" << "&nbx";
    QTest::newRow("nbsp") << "a&nbsp;b" << "a b";
    // Hexadecimal references are left as they are, because an x follows where a decimal digit is
    // needed.
    QTest::newRow("no digits") << "a&#x41;b" << "a&#x41;b";
    // A number too long to convert leaves the whole reference in the text.
    QTest::newRow("too many digits") << "a&#99999999999;b" << "a&#99999999999;b";
    // The code is cut to 16 bits: 65601 - 65536 = 65, which is "A". The full stop after the
    // semicolon shows that just the reference was consumed.
    QTest::newRow("above 16 bits") << "&#65601;." << "A.";
    QTest::newRow("non latin") << "&#233;t&#233;" << QString::fromUtf8("été");
}

void TestOlderButtonRecords::decoding()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(WebCompButtonData::decodeHtmlEntities(text), decoded);
}

void TestOlderButtonRecords::simpleButtonConverts()
{
    WebCompButtonData record;
    // A fresh record has margin 0, and that value is written out as well, as
    // simpleButtonImagesWrittenWhenNamed checks.
    QCOMPARE(record.margin, 0);
    record.rect = QRect(5, 6, 100, 30);
    record.bg_properties.border_size = 1;
    record.link.setType(HyperLink::WebLink);
    record.link.setUrl(QStringLiteral("http://example.org/"));
    record.style.textStyle().setColor(TrelmColor(QColor(Qt::red)));
    record.style.textStyle().setUnderline(true);
    record.style.setBackgroundColor(QColor(Qt::blue));
    record.style.setOpacity(40);
    record.image0.setImageName(QStringLiteral("b0.png"));
    record.data_depend_lang.append(label(QString(), QStringLiteral("Go")));

    // The simple button converts from 1.0 as well as from the migration version, with the same
    // result. Converting the same record twice also shows that the first pass took nothing out of
    // it.
    for (double version : {1.0, WebCompData::MigrationVersion}) {
        auto button = converted<TrelmDataButton>(record.migrateComponent(version));
        QVERIFY(button);
        QCOMPARE(button->geometry.pos, QPoint(5, 6));
        // The border of 1 is taken off both sides: 100 - 2 = 98 and 30 - 2 = 28.
        QCOMPARE(button->geometry.size_kp_ratio, QSize(98, 28));
        const ButtonGraphicProperties &look = button->graphic_props;
        // The simple record has neither a button style nor a shadow set here, so the look must
        // come out with style 0 and the shadow off.
        QCOMPARE(look.button_style, 0);
        QVERIFY(!look.shadow().mEnabled);
        QCOMPARE(look.link.trimmedUrl(), QStringLiteral("http://example.org/"));
        QCOMPARE(look.textStyle().color().color(), QColor(Qt::red));
        QCOMPARE(look.state_normal.bg.color.color(), QColor(Qt::blue));
        QCOMPARE(look.state_normal.bg.image.imageName(), QStringLiteral("b0.png"));
        // The text colour and underline are expected in the normal state too, not just in the
        // shared text style, and personalized_text must be on with them.
        QCOMPARE(look.state_normal.font_color.color(), QColor(Qt::red));
        QVERIFY(look.state_normal.font_underline);
        QVERIFY(look.state_normal.personalized_text);
        TrelmLanguageDataButton *text = button->languageData(QString(), false);
        QVERIFY(text);
        QCOMPARE(text->label, QStringLiteral("Go"));
        QVERIFY(text->tooltip.isEmpty());
    }
    // The record converted is unchanged.
    QCOMPARE(record.data_depend_lang.count(), 1);
}

void TestOlderButtonRecords::simpleButtonStatesFollowTheirSwitches()
{
    WebCompButtonData record;
    record.rect = QRect(0, 0, 80, 20);
    // Over look on with a fully transparent background; active look off
    // although its image is set.
    record.style.overStyle().setEnabled(true);
    // Alpha 0 is still a set colour. It has to come through as fully transparent and not be taken
    // for a missing one.
    record.style.overStyle().setBackgroundColor(TrelmColor(QColor(0, 0, 0, 0)));
    record.style.overStyle().setTextColor(TrelmColor(QColor(Qt::green)));
    record.style.overStyle().setUnderline(true);
    record.image2.setImageName(QStringLiteral("pressed.png"));
    auto button = converted<TrelmDataButton>(record.migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(button);
    const ButtonGraphicProperties &look = button->graphic_props;
    QVERIFY(look.enabled_over);
    QCOMPARE(look.state_over.bg.color.color(), QColor(0, 0, 0, 0));
    QCOMPARE(look.state_over.font_color.color(), QColor(Qt::green));
    QVERIFY(look.state_over.font_underline);
    // No "image1": the over state has no background image.
    QVERIFY(look.state_over.bg.image.imageName().isEmpty());
    QVERIFY(!look.enabled_active);
    // The name set in image2 is dropped because the active look is off; the switch decides, not
    // the presence of an image.
    QVERIFY(look.state_active.bg.image.imageName().isEmpty());

    // A disabled over look leaves the new button's default over state.
    WebCompButtonData plain;
    // A default record converts too, so empty input still gives a usable button.
    auto defaults = converted<TrelmDataButton>(plain.migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(defaults);
    const ButtonGraphicProperties fresh;
    QVERIFY(defaults->graphic_props.enabled_over);
    // The states are compared by their written form, which covers their stored fields in one
    // check.
    QCOMPARE(defaults->graphic_props.state_over.toXmlString(QStringLiteral("s"), true),
             fresh.state_over.toXmlString(QStringLiteral("s"), true));
}

void TestOlderButtonRecords::simpleButtonOnePageLanguage()
{
    // Without a page in several languages every label goes to the one
    // record: the last one wins.
    WebCompButtonData record;
    record.data_depend_lang.append(label(QStringLiteral("en"), QStringLiteral("Next")));
    record.data_depend_lang.append(label(QStringLiteral("fr"), QStringLiteral("Suite")));
    auto button = converted<TrelmDataButton>(record.migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(button);
    // Two labels go in under "en" and "fr", yet one language code remains.
    QCOMPARE(button->lang_datas.languageCodes().size(), 1);
    // That record is found under the empty language, not under "en" or "fr".
    TrelmLanguageDataButton *text = button->languageData(QString(), false);
    QVERIFY(text);
    QCOMPARE(text->label, QStringLiteral("Suite"));
}

void TestOlderButtonRecords::simpleButtonLabelReplacements_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Both the entity and the break tag, here with an extra attribute, turn into blanks.
    QTest::newRow("blank and wrap") << "one&nbsp;two<br w>three" << "one two three";
    // Decoding happens in one pass: &#38; becomes "&", and the "&nbsp;" formed that way stays as
    // text instead of turning into a blank.
    QTest::newRow("escaped nbsp") << "&#38;nbsp;" << "&nbsp;";
    QTest::newRow("reference") << "A&#66;C" << "ABC";
}

void TestOlderButtonRecords::simpleButtonLabelReplacements()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    WebCompButtonData record;
    record.data_depend_lang.append(label(QString(), stored));
    auto button = converted<TrelmDataButton>(record.migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(button);
    TrelmLanguageDataButton *text = button->languageData(QString(), false);
    QVERIFY(text);
    QCOMPARE(text->label, shown);
}

void TestOlderButtonRecords::simpleButtonImagesWrittenWhenNamed()
{
    WebCompButtonData record;
    record.image0.setImageName(QStringLiteral("a.png"));
    record.image2.setImageName(QStringLiteral("c.png"));
    // Two of the three images are named, so a gap in the middle has to survive writing and
    // reading.
    const QString written = record.toXmlString(QStringLiteral("OBJECT"), true);
    QVERIFY(written.contains(QLatin1String("<image0>")));
    // The bracket is left open on purpose, so an empty or attribute-bearing image1 element would
    // be caught as well.
    QVERIFY(!written.contains(QLatin1String("<image1")));
    QVERIFY(written.contains(QLatin1String("<image2>")));
    QVERIFY(written.contains(QLatin1String("<margin val=\"0\"")));

    auto reread = readRecord<WebCompButtonData>(written);
    QVERIFY(reread);
    QCOMPARE(reread->image0.imageName(), QStringLiteral("a.png"));
    QVERIFY(reread->image1.imageName().isEmpty());
    QCOMPARE(reread->image2.imageName(), QStringLiteral("c.png"));

    auto copy = reread->clone();
    // The clone comes back through a base pointer. The cast just looks at it, and "copy" remains
    // the owner.
    auto *button = dynamic_cast<WebCompButtonData *>(copy.get());
    QVERIFY(button);
    QCOMPARE(button->image2.imageName(), QStringLiteral("c.png"));

    LanguageDependantDataButton variant;
    variant.setLanguage(QStringLiteral("en"));
    variant.setText(QStringLiteral("x"));
    // Copying from null is accepted and leaves the variant unchanged.
    variant.copyFrom(nullptr);
    QCOMPARE(variant.text(), QStringLiteral("x"));
    LanguageDependantDataButton same;
    same.copyFrom(&variant);
    QCOMPARE(same.language(), QStringLiteral("en"));
    // The comparison gives -1 even directly after a copy, so it cannot serve as a test for
    // equality here.
    QCOMPARE(variant.compare(&same), -1);
    QVERIFY(!variant.isEmpty());
}

void TestOlderButtonRecords::styleOpacity_data()
{
    QTest::addColumn<int>("opacity");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("readBack");
    // Full opacity is the default and is left out of the written form; a missing element reads
    // back as 100.
    QTest::newRow("full") << 100 << false << 100;
    QTest::newRow("99") << 99 << true << 99;
    QTest::newRow("40") << 40 << true << 40;
    // A value above 100 is treated like full opacity: nothing is written, and 100 comes back.
    QTest::newRow("150") << 150 << false << 100;
}

void TestOlderButtonRecords::styleOpacity()
{
    QFETCH(int, opacity);
    QFETCH(bool, written);
    QFETCH(int, readBack);
    ButtonStyleProperties style;
    style.setOpacity(opacity);
    const QString form = style.toXmlString(QStringLiteral("style"), true);
    // The tag is searched without its end, so the check does not depend on how the value is
    // attached to it.
    QCOMPARE(form.contains(QLatin1String("<opacity")), written);
    ButtonStyleProperties reread;
    QVERIFY(reread.fromXmlString(form, QStringLiteral("style")));
    QCOMPARE(reread.opacity(), readBack);
}

void TestOlderButtonRecords::styleWithoutBackgroundStaysWithout()
{
    ButtonStyleProperties style;
    // A style without a background holds an invalid colour, which differs from a transparent one.
    // Writing and reading must not turn one into the other.
    QVERIFY(!style.backgroundColor().isValid());
    QVERIFY(!style.overStyle().isEnabled());
    ButtonStyleProperties reread;
    QVERIFY(reread.fromXmlString(style.toXmlString(QStringLiteral("style"), true),
                                 QStringLiteral("style")));
    QVERIFY(!reread.backgroundColor().isValid());

    // The alpha of 128 has to survive next to the three colour parts. The style is read into the
    // same object, so a colour must also replace the earlier missing one.
    style.setBackgroundColor(QColor(10, 20, 30, 128));
    QVERIFY(reread.fromXmlString(style.toXmlString(QStringLiteral("style"), true),
                                 QStringLiteral("style")));
    QCOMPARE(reread.backgroundColor(), QColor(10, 20, 30, 128));
}

void TestOlderButtonRecords::zoneConverts()
{
    // Mixes filled values, empty colour texts and a key the record does not know; the unknown key
    // must not make the parse fail.
    auto record = readRecord<WebCompColorizedZoneData>(QStringLiteral(
        "<OBJECT type=\"WebCompColorizedZoneData\">"
        "<rect x=\"10\" y=\"20\" width=\"120\" height=\"80\"/><z_index val=\"5\"/>"
        "<hidden_lang><OBJECT val=\"de\"/></hidden_lang>"
        "<bg_properties><border_size val=\"3\"/><opacity val=\"70\"/>"
        "<border_color><col val=\"\"/></border_color>"
        "<gradient><col1><col val=\"\"/></col1><col2><col val=\"ff8800\"/></col2></gradient>"
        "</bg_properties><unknown_key val=\"1\"/></OBJECT>"));
    QVERIFY(record);
    // A zone carries no texts, so it names no class for language records.
    QVERIFY(!record->languageDataClassName());
    auto zone = converted<TrelmDataColorZone>(record->migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(zone);
    QCOMPARE(zone->geometry.pos, QPoint(10, 20));
    QCOMPARE(zone->geometry.size, QSize(120, 80));
    QCOMPARE(zone->geometry.z, 5);
    // Unlike for the buttons, the border is not subtracted: that would give 114 by 74 here, but a
    // zone gets a fixed 100 by 100.
    QCOMPARE(zone->geometry.size_kp_ratio, QSize(100, 100));
    QVERIFY(!zone->geometry.kp_ratio);
    QCOMPARE(zone->hidden_langs, QStringList{QStringLiteral("de")});
    QCOMPARE(zone->background.border_size, 3);
    QCOMPARE(zone->background.opacity, 70);
    // An empty colour text becomes fully transparent, both in the gradient and for the border.
    QCOMPARE(zone->background.gradient.col1.color(), QColor(0, 0, 0, 0));
    QCOMPARE(zone->background.border_color.color(), QColor(0, 0, 0, 0));
    QCOMPARE(zone->background.gradient.col2.color(), QColor(0xff, 0x88, 0x00));
    QVERIFY(!zone->link.isDefined());

    // Only the base keys are written.
    const QString written = record->toXmlString(QStringLiteral("OBJECT"), true);
    // The unknown key was skipped on reading, so writing the record again does not carry it along.
    QVERIFY(!written.contains(QLatin1String("unknown_key")));
    QVERIFY(!written.contains(QLatin1String("data_depend_lang")));
}

void TestOlderButtonRecords::zoneOtherVersion()
{
    WebCompColorizedZoneData record;
    // A refused version does not spoil the record: the same object converts right afterwards.
    QVERIFY(!record.migrateComponent(2.4));
    QVERIFY(record.migrateComponent(WebCompData::MigrationVersion));
}

QUILLORA_TEST_MAIN(TestOlderButtonRecords)
#include "tst_olderbuttonrecords.moc"
