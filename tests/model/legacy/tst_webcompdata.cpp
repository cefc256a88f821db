/*
 * Checks the base class of the older component records through small record classes defined here:
 * what it writes and reads as XML, how it works out the content rectangle, how it copies, and how
 * it converts into a current component. The classes are registered because records are also
 * created by class name. SteppedLegacyRecord runs the common conversion steps with a rule, a
 * switch and a target class that a test sets before converting. Other tests attach a page to a
 * record, to see which per-language record the site's settings select and whether copying keeps
 * the page.
 */
#include "support/testcomponentdata.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include "model/values/languagedependantdatapage.h"
#include "model/legacy/webcompdata.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QtTest>

#include <memory>

namespace {

// An older record without per-language records and without a conversion.
class PlainLegacyRecord : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    // The caption stands for a member of a derived class. The tests use it to see where such
    // members are written and whether the base class's assign() leaves them alone.
    void mapData(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("caption"), &caption);
    }

    QString caption;
};
// The registration lets newRecordIsWrittenWithDefaults() create the class from its name alone.
QUILLORA_REGISTER_XML_CLASS(PlainLegacyRecord);

// An older record that keeps page texts per language.
class TextLegacyRecord : public PlainLegacyRecord
{
    QUILLORA_XML_CLASS

public:
    // Naming a class here is what gives the record per-language data. PlainLegacyRecord differs
    // only in lacking this override, and it ignores the data_depend_lang element of the same XML.
    const char *languageDataClassName() const override { return "LanguageDependantDataPage"; }
};
QUILLORA_REGISTER_XML_CLASS(TextLegacyRecord);

// An older per-language record with a text the current record
// (TestImageRecord) knows and one it does not.
class OlderTexts : public LanguageDependantData
{
    QUILLORA_XML_CLASS

public:
    // The base class maps its part first. The key "text" has a counterpart in the current record
    // and is carried over by conversion, while "older_only" has none and is dropped.
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        LanguageDependantData::xmlSerialize(ctx);
        mapString(ctx, QStringLiteral("text"), &text);
        mapString(ctx, QStringLiteral("older_only"), &olderOnly);
    }
    bool isEmpty() const override { return text.isEmpty(); }
    // A fixed result, so two of these records never compare as equal. The tests compare their
    // texts directly instead.
    int compare(const LanguageDependantData *) const override { return -1; }
    void applyOperation(ResourceReferenceOperation *) override {}

    QString text;
    QString olderOnly;
};
QUILLORA_REGISTER_XML_CLASS(OlderTexts);

// An older record converting through every common step, with the
// keep-ratio rule and switch it is given.
class SteppedLegacyRecord : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    void mapData(XmlMappingContext *) override {}
    const char *languageDataClassName() const override { return "OlderTexts"; }
    // Only the base part is copied: rule, keepRatio and targetClass keep the values of this
    // object. A source of another class changes nothing, and this is returned in either case.
    XmlMapping *copyFrom(const XmlMapping *other) override
    {
        if (const auto *source = dynamic_cast<const SteppedLegacyRecord *>(other))
            copyBase(*source);
        return this;
    }
    // The new component belongs to created throughout, and target is only a typed view of it. The
    // cast also gives null for a null pointer, so one check covers both a target that was not
    // created and one of an unsuitable class. On that early return created frees whatever it
    // holds, and no step runs.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override
    {
        std::unique_ptr<XmlMapping> created = createMigrationTarget(version, targetClass);
        auto *target = dynamic_cast<TrelmDataGeneric *>(created.get());
        if (!target)
            return nullptr;
        migrateGeometry(target, rule, keepRatio);
        migrateHiddenLanguages(target);
        migrateBackground(target);
        // The class named here is that of the new per-language records, not of the component.
        migrateLanguageData(target, TestImageRecord::registeredName);
        return created;
    }

    // Set by a test before it calls migrateComponent(). With the defaults, the ratio size is the
    // record's full size and the ratio is not kept.
    KeepRatioRule rule = OuterKeepRatioSize;
    bool keepRatio = false;
    QString targetClass = TestPageComponent::registeredName;
};
QUILLORA_REGISTER_XML_CLASS(SteppedLegacyRecord);

// Lists the tags directly below the root in document order, so a comparison also checks the order
// of writing. Text that is not valid XML gives an empty list.
QStringList childNames(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    QStringList names;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// Gives a null element when there is no child of that name. Its attributes read as empty strings
// and it has no child nodes, so a check for emptiness alone does not prove that the element was
// written.
QDomElement child(const QString &xml, const QString &name)
{
    QDomDocument document;
    document.setContent(xml);
    return document.documentElement().firstChildElement(name);
}

} // namespace

class TestWebCompData : public QObject
{
    Q_OBJECT

private slots:
    void newRecordIsWrittenWithDefaults_data();
    void newRecordIsWrittenWithDefaults();
    void perLanguageRecordsBeforeOwnMembers();
    void readsStoredRecord();
    void identifiersDiffer();
    void contentRectInset_data();
    void contentRectInset();
    void baseConvertsIntoNothing();
    void keepRatioRules_data();
    void keepRatioRules();
    void commonStepsCarryOver();
    void unregisteredTargetConvertsIntoNothing();
    void copyBaseTakesPageAndPerLanguageRecords();
    void currentLanguageDataFollowsThePage_data();
    void currentLanguageDataFollowsThePage();
    void assignKeepsPerLanguageRecordsAndPage();
    void operationReachesBoxStyleAndTexts();
};

void TestWebCompData::newRecordIsWrittenWithDefaults_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("without per-language records") << QStringLiteral("PlainLegacyRecord");
    QTest::newRow("with per-language records") << QStringLiteral("TextLegacyRecord");
}

void TestWebCompData::newRecordIsWrittenWithDefaults()
{
    QFETCH(QString, className);
    std::unique_ptr<XmlMapping> record = XmlMapping::createByClassName(className);
    QVERIFY(record);
    const QString xml = record->toXmlString(QStringLiteral("dump"), false);
    // The list is the same for both rows: a class with per-language data but no such record yet
    // writes no data_depend_lang element.
    QCOMPARE(childNames(xml),
             (QStringList{QStringLiteral("rect"), QStringLiteral("ide_settings"), QStringLiteral("z_index"),
                          QStringLiteral("hidden_lang"), QStringLiteral("bg_properties"),
                          QStringLiteral("unid"), QStringLiteral("modified_datetime"),
                          QStringLiteral("caption")}));
    const QDomElement rect = child(xml, QStringLiteral("rect"));
    for (const char *attribute : {"x", "y", "width", "height"})
        QCOMPARE(rect.attribute(QLatin1String(attribute)), QStringLiteral("0"));
    QCOMPARE(child(xml, QStringLiteral("z_index")).attribute(QStringLiteral("val")), QStringLiteral("0"));
    // A missing element would pass here too, but the list of names above has already shown that it
    // is there.
    QVERIFY(!child(xml, QStringLiteral("hidden_lang")).hasChildNodes());
    QVERIFY(!child(xml, QStringLiteral("unid")).attribute(QStringLiteral("val")).isEmpty());
    // The attribute's presence is checked first, because a missing one would also read as an empty
    // string. A date that was never set is thus written as an empty value and not left out.
    QVERIFY(child(xml, QStringLiteral("modified_datetime")).hasAttribute(QStringLiteral("val")));
    QCOMPARE(child(xml, QStringLiteral("modified_datetime")).attribute(QStringLiteral("val")), QString());
}

void TestWebCompData::perLanguageRecordsBeforeOwnMembers()
{
    TextLegacyRecord record;
    // With true as second argument the record for "en" is created if there is none. With false, as
    // further down, only an existing one is returned.
    auto *english = dynamic_cast<LanguageDependantDataPage *>(
        record.languageData(QStringLiteral("en"), true, record.languageDataClassName()));
    QVERIFY(english);
    english->setWebTitle(QStringLiteral("Roses"));
    record.hidden_lang = QStringList{QStringLiteral("de"), QStringLiteral("fr")};
    const QString xml = record.toXmlString(QStringLiteral("dump"), false);
    const QStringList names = childNames(xml);
    // The per-language records follow directly after the last common member, and the caption, a
    // member of the derived class, comes after them.
    QCOMPARE(names.indexOf(QStringLiteral("data_depend_lang")),
             names.indexOf(QStringLiteral("modified_datetime")) + 1);
    QCOMPARE(names.last(), QStringLiteral("caption"));
    QVERIFY(xml.contains(QStringLiteral("<OBJECT val=\"de\"/>")));

    TextLegacyRecord copy;
    // The root name has to be the one the text was written with.
    QVERIFY(copy.fromXmlString(xml, QStringLiteral("dump")));
    QCOMPARE(copy.hidden_lang, record.hidden_lang);
    auto *copied = dynamic_cast<LanguageDependantDataPage *>(copy.languageData(QStringLiteral("en"), false, nullptr));
    QVERIFY(copied);
    QCOMPARE(copied->webTitle(), QStringLiteral("Roses"));

    // A class without per-language records neither writes nor reads them.
    PlainLegacyRecord plain;
    QVERIFY(plain.fromXmlString(xml, QStringLiteral("dump")));
    QCOMPARE(plain.data_depend_lang.count(), 0);
}

void TestWebCompData::readsStoredRecord()
{
    // The values differ from those of a new record, so a key that was not read shows up. The two
    // hidden languages use different tags, OBJECT and lang.
    const QString stored = QStringLiteral(
        "<dump>"
        "<rect x=\"10\" y=\"20\" width=\"100\" height=\"40\"/>"
        "<ide_settings><inter_comp_magnetism val=\"false\"/></ide_settings>"
        "<z_index val=\"7\"/>"
        "<hidden_lang><OBJECT val=\"en\"/><lang val=\"fr\"/></hidden_lang>"
        "<bg_properties><border_size val=\"3\"/></bg_properties>"
        "<unid val=\"stored-id\"/>"
        "<modified_datetime val=\"2009-03-04T05:06:07\"/>"
        "<caption val=\"hello\"/>"
        "</dump>");
    PlainLegacyRecord record;
    QVERIFY(record.fromXmlString(stored, QStringLiteral("dump")));
    QCOMPARE(record.rect, QRect(10, 20, 100, 40));
    QVERIFY(!record.ide_settings.isEnabled());
    QCOMPARE(record.z_index, 7);
    // Both entries arrive in their order, so the list is read by the val attribute whatever the
    // tag is called.
    QCOMPARE(record.hidden_lang, (QStringList{QStringLiteral("en"), QStringLiteral("fr")}));
    QCOMPARE(record.bg_properties.border_size, 3);
    QCOMPARE(record.unid, QStringLiteral("stored-id"));
    QCOMPARE(record.modified_datetime, QDateTime(QDate(2009, 3, 4), QTime(5, 6, 7)));
    QCOMPARE(record.caption, QStringLiteral("hello"));

    // An empty list element gives an empty list; a missing key keeps its value.
    QVERIFY(record.fromXmlString(QStringLiteral("<dump><hidden_lang/></dump>"), QStringLiteral("dump")));
    QVERIFY(record.hidden_lang.isEmpty());
    QCOMPARE(record.unid, QStringLiteral("stored-id"));
}

void TestWebCompData::identifiersDiffer()
{
    PlainLegacyRecord first;
    PlainLegacyRecord second;
    QVERIFY(!first.unid.isEmpty());
    QVERIFY(first.unid != second.unid);
}

// Each inset equals the border plus a quarter of the corner, rounded down: 2 + 10 / 4 gives 4, 2 +
// 3 / 4 gives 2 and 0 + 20 / 4 gives 5.
void TestWebCompData::contentRectInset_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("inset");
    QTest::newRow("large corner") << 2 << 10 << 4;
    QTest::newRow("small corner") << 2 << 3 << 2;
    QTest::newRow("square corners") << 2 << 0 << 2;
    QTest::newRow("no border, no corner") << 0 << 0 << 0;
    QTest::newRow("corner only") << 0 << 20 << 5;
}

void TestWebCompData::contentRectInset()
{
    QFETCH(int, border);
    QFETCH(int, corner);
    QFETCH(int, inset);
    PlainLegacyRecord record;
    record.rect = QRect(10, 20, 100, 50);
    record.bg_properties.border_size = border;
    // The corners are made unequal, for example 10, 0, 5 and 0. The expected inset goes by the
    // first, which is the largest.
    record.bg_properties.setCornerSizes(corner, 0, corner / 2, 0);
    const QRect content = record.contentRect();
    // The inset applies on all four sides, so it is taken off each dimension twice. An inset of 4
    // turns the 100 by 50 box at (10, 20) into one of 92 by 42 at (14, 24).
    QCOMPARE(content.topLeft(), QPoint(10 + inset, 20 + inset));
    QCOMPARE(content.size(), QSize(100 - 2 * inset, 50 - 2 * inset));
}

// PlainLegacyRecord has no conversion of its own, so the base class answers, with null for either
// version.
void TestWebCompData::baseConvertsIntoNothing()
{
    PlainLegacyRecord record;
    QVERIFY(!record.migrateComponent(2.5));
    QVERIFY(!record.migrateComponent(4.1));
}

void TestWebCompData::keepRatioRules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("keepRatio");
    QTest::addColumn<QSize>("expected");
    // The expected size here is the target's own and has nothing to do with the 200 by 100 record.
    QTest::newRow("target's default") << int(WebCompData::DefaultKeepRatioSize) << false
                                      << QSize(100, 100);
    QTest::newRow("the size") << int(WebCompData::OuterKeepRatioSize) << true << QSize(200, 100);
    // The border of 3 is taken off on both sides: 200 - 6 gives 194 and 100 - 6 gives 94.
    QTest::newRow("inside the border") << int(WebCompData::InnerKeepRatioSize) << false
                                       << QSize(194, 94);
}

void TestWebCompData::keepRatioRules()
{
    QFETCH(int, rule);
    QFETCH(bool, keepRatio);
    QFETCH(QSize, expected);
    SteppedLegacyRecord record;
    record.rect = QRect(7, 8, 200, 100);
    record.bg_properties.border_size = 3;
    // The rule travels through the test table as an int and is turned back into the enum here.
    record.rule = WebCompData::KeepRatioRule(rule);
    record.keepRatio = keepRatio;
    const std::unique_ptr<XmlMapping> converted = record.migrateComponent(2.5);
    auto *target = dynamic_cast<TestPageComponent *>(converted.get());
    QVERIFY(target);
    // The rule affects only the ratio size. The outer size and the position are the same for every
    // row.
    QCOMPARE(target->geometry.size_kp_ratio, expected);
    QCOMPARE(target->geometry.kp_ratio, keepRatio);
    QCOMPARE(target->geometry.size, QSize(200, 100));
    QCOMPARE(target->geometry.pos, QPoint(7, 8));
}

void TestWebCompData::commonStepsCarryOver()
{
    WebProject project;
    WebPageData page(&project, QStringLiteral("index.wpml"));
    SteppedLegacyRecord record;
    record.setPage(&page);
    record.z_index = 9;
    record.unid = QStringLiteral("older-id");
    record.hidden_lang = QStringList{QStringLiteral("fr"), QStringLiteral("de")};
    record.bg_properties.border_size = 2;
    record.bg_properties.opacity = 40;
    record.bg_properties.corner_size = QStringLiteral("5;5;0;0");
    // Two languages are filled, so the carried texts can be told apart by their code.
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")}) {
        auto *texts = dynamic_cast<OlderTexts *>(record.languageData(code, true, "OlderTexts"));
        texts->text = QStringLiteral("text ") + code;
        texts->olderOnly = QStringLiteral("dropped");
    }

    const std::unique_ptr<XmlMapping> converted = record.migrateComponent(2.5);
    auto *target = dynamic_cast<TestPageComponent *>(converted.get());
    QVERIFY(target);
    QCOMPARE(target->geometry.z, 9);
    // Nothing in this test sets a rotation or a layer, so 0 and -1 are what a converted component
    // starts with.
    QCOMPARE(target->geometry.rot, 0);
    QCOMPARE(target->geometry.layer, -1);
    QCOMPARE(target->hidden_langs, record.hidden_lang);
    // Comparing the XML covers every written member at once, here border, opacity and corners.
    // Both sides use the same root name, so only their contents can differ.
    QCOMPARE(target->background.toXmlString(QStringLiteral("b"), false),
             record.bg_properties.toXmlString(QStringLiteral("b"), false));
    // Conversion does not hand on the identifier, unlike copyFrom() and assign(), which take it
    // over.
    QVERIFY(target->unid != record.unid);
    QCOMPARE(target->languages(), (QStringList{QStringLiteral("en"), QStringLiteral("fr")}));
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")}) {
        auto *texts = dynamic_cast<TestImageRecord *>(target->languageData(code, false, QString()));
        QVERIFY(texts);
        QCOMPARE(texts->lang, code);
        QCOMPARE(texts->text, QStringLiteral("text ") + code);
        // What the older record did not have keeps the current default.
        QCOMPARE(texts->width, 64);
    }
    // The record converted is left as it was.
    QCOMPARE(record.data_depend_lang.count(), 2);
    QCOMPARE(record.page(), &page);
}

void TestWebCompData::unregisteredTargetConvertsIntoNothing()
{
    // Both cases end at the null check in migrateComponent(), before any step touches a target.
    SteppedLegacyRecord record;
    record.targetClass = QStringLiteral("NoSuchComponent");
    QVERIFY(!record.migrateComponent(2.5));
    // A registered class that is no component data converts into nothing too.
    record.targetClass = TestNotAComponent::registeredName;
    QVERIFY(!record.migrateComponent(2.5));
}

void TestWebCompData::copyBaseTakesPageAndPerLanguageRecords()
{
    WebProject project;
    WebPageData page(&project, QStringLiteral("index.wpml"));
    SteppedLegacyRecord source;
    source.setPage(&page);
    source.rect = QRect(1, 2, 3, 4);
    source.unid = QStringLiteral("source-id");
    source.bg_properties.border_size = 6;
    auto *texts = dynamic_cast<OlderTexts *>(source.languageData(QStringLiteral("en"), true, "OlderTexts"));
    texts->text = QStringLiteral("Hello");

    SteppedLegacyRecord copy;
    // The copy starts with a language that the source lacks. Only one record is left afterwards,
    // and it is the one for "en", so copying replaces the old records and does not add to them.
    copy.languageData(QStringLiteral("de"), true, "OlderTexts");
    copy.copyFrom(&source);
    QCOMPARE(copy.page(), &page);
    QCOMPARE(copy.rect, source.rect);
    QCOMPARE(copy.unid, QStringLiteral("source-id"));
    QCOMPARE(copy.bg_properties.border_size, 6);
    QCOMPARE(copy.data_depend_lang.count(), 1);
    auto *copied = dynamic_cast<OlderTexts *>(copy.languageData(QStringLiteral("en"), false, nullptr));
    QVERIFY(copied);
    // A deep copy: the source's record stays its own.
    QVERIFY(copied != texts);
    QCOMPARE(copied->text, QStringLiteral("Hello"));
    texts->text = QStringLiteral("changed");
    QCOMPARE(copied->text, QStringLiteral("Hello"));
}

// An empty code means that the text is stored without a language. That is expected unless the
// record has a page and the site is multilingual.
void TestWebCompData::currentLanguageDataFollowsThePage_data()
{
    QTest::addColumn<bool>("withPage");
    QTest::addColumn<bool>("siteMultilingual");
    QTest::addColumn<QString>("expectedCode");
    QTest::newRow("no page") << false << true << QString();
    QTest::newRow("page of a site with one language") << true << false << QString();
    QTest::newRow("multilingual page") << true << true << QStringLiteral("fr");
}

void TestWebCompData::currentLanguageDataFollowsThePage()
{
    QFETCH(bool, withPage);
    QFETCH(bool, siteMultilingual);
    QFETCH(QString, expectedCode);
    WebProject project;
    project.languageSettings().setMultilanguage(siteMultilingual);
    project.languageSettings().setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
    WebPageData page(&project, QStringLiteral("index.wpml"));
    // Switched on for every row, so the rows differ only in the site's setting and in whether the
    // record has a page.
    page.multilanguageSupport().setEnabled(true);

    TextLegacyRecord record;
    if (withPage)
        record.setPage(&page);
    QCOMPARE(record.usesLanguages(), !expectedCode.isEmpty());
    // "fr" is asked for in every row. Where languages are not in use, the record is still created,
    // but under the empty code.
    LanguageDependantData *data =
        record.currentLanguageData(QStringLiteral("fr"), true, record.languageDataClassName());
    QVERIFY(data);
    QCOMPARE(data->language(), expectedCode);
    // The same question must find the record just created. The count below confirms that no second
    // one was added.
    QCOMPARE(record.currentLanguageData(QStringLiteral("fr"), true, record.languageDataClassName()), data);
    QCOMPARE(record.data_depend_lang.count(), 1);
}

// assign() takes the common members only. The page, the per-language records and the caption of
// the derived class stay those of the target, whereas copyFrom() above replaces the page and the
// per-language records.
void TestWebCompData::assignKeepsPerLanguageRecordsAndPage()
{
    WebProject project;
    WebPageData page(&project, QStringLiteral("index.wpml"));
    TextLegacyRecord source;
    source.rect = QRect(1, 2, 3, 4);
    source.z_index = 5;
    source.unid = QStringLiteral("source-id");
    source.hidden_lang = QStringList{QStringLiteral("nl")};
    source.bg_properties.border_size = 6;
    source.modified_datetime = QDateTime(QDate(2010, 1, 2), QTime(3, 4, 5));
    source.ide_settings.setEnabled(false);
    source.languageData(QStringLiteral("en"), true, source.languageDataClassName());

    TextLegacyRecord target;
    target.setPage(&page);
    // Source and target get different languages, so the checks at the end can tell whose records
    // remained.
    target.languageData(QStringLiteral("de"), true, target.languageDataClassName());
    target.caption = QStringLiteral("own");
    target.assign(source);
    QCOMPARE(target.rect, source.rect);
    QCOMPARE(target.z_index, 5);
    QCOMPARE(target.unid, QStringLiteral("source-id"));
    QCOMPARE(target.hidden_lang, source.hidden_lang);
    QCOMPARE(target.bg_properties.border_size, 6);
    QCOMPARE(target.modified_datetime, source.modified_datetime);
    QVERIFY(!target.ide_settings.isEnabled());
    QCOMPARE(target.page(), &page);
    QCOMPARE(target.data_depend_lang.count(), 1);
    QVERIFY(target.languageData(QStringLiteral("de"), false, nullptr));
    QVERIFY(!target.languageData(QStringLiteral("en"), false, nullptr));
    QCOMPARE(target.caption, QStringLiteral("own"));
}

void TestWebCompData::operationReachesBoxStyleAndTexts()
{
    WebProject project;
    // Page titles have to be switched on for the index, as the title is the only text in this
    // record.
    project.generalSettings()->search_indexation_settings.index_meta_page_title = true;
    TextLegacyRecord record;
    record.bg_properties.setImage(QStringLiteral("back.png"));
    auto *text = dynamic_cast<LanguageDependantDataPage *>(
        record.languageData(QString(), true, record.languageDataClassName()));
    text->setWebTitle(QStringLiteral("Roses"));

    ResourceReferenceOperation images(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    // Called through the interface here and on the record itself further down, so both ways of
    // calling are covered.
    static_cast<ResourceReferenceTarget &>(record).applyOperation(&images);
    QCOMPARE(images.extraResults(), QStringList{QStringLiteral("back.png")});

    ResourceReferenceOperation words;
    words.initSearchIndexing();
    // The record has no page, so the operation is given the project directly.
    words.setProject(&project);
    record.applyOperation(&words);
    // The title was stored under the empty language code, so its word is looked up under the same
    // code. It is indexed in lower case.
    QCOMPARE(words.searchIndex->entries(QString()), QStringList{QStringLiteral("roses:15")});
}

QUILLORA_TEST_GUILESS_MAIN(TestWebCompData)
#include "tst_webcompdata.moc"
