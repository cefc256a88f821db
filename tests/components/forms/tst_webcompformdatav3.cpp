/*
 * Reads form records of the earlier version from XML and checks what migrateComponent makes of
 * them. Most tests send either the shared OlderForm text or a record filled by hand through
 * converted(), which hands back the current form or null. The expected values of the shared form
 * sit in checkConvertedForm, so a direct conversion and a page opened by the loader thread are
 * held to the same result. Dumps taken before and after a conversion show that the old record
 * itself is left as it was.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "app/shell/projectloaderthread.h"
#include "components/forms/languagedependantdataformv3.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/forms/webcompformdatav3.h"
#include "model/site/resourcereferenceoperation.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QtTest>

#include <memory>

namespace {

// A form of the earlier version as its pages hold it: three fields, labels
// with an empty one in the middle in two languages, field colours with
// alpha, a mail script and an edit style the current form has no use for.
const char OlderForm[] =
    "    <OBJECT type=\"WebCompFormDataV3\">\n"
    "      <rect x=\"0\" y=\"40\" width=\"320\" height=\"240\"/>\n"
    "      <z_index val=\"7\"/>\n"
    "      <hidden_lang>\n"
    "        <OBJECT val=\"de\"/>\n"
    "      </hidden_lang>\n"
    "      <bg_properties>\n"
    "        <border_size val=\"2\"/>\n"
    "        <border_color val=\"#102030\"/>\n"
    "      </bg_properties>\n"
    "      <unid val=\"form-2008\"/>\n"
    "      <data_depend_lang>\n"
    "        <OBJECT type=\"LanguageDependantDataFormV3\">\n"
    "          <lang val=\"fr\"/>\n"
    "          <labels val=\"A;;C\"/>\n"
    "        </OBJECT>\n"
    "        <OBJECT type=\"LanguageDependantDataFormV3\">\n"
    "          <lang val=\"en\"/>\n"
    "          <labels val=\"A;;C\"/>\n"
    "        </OBJECT>\n"
    "      </data_depend_lang>\n"
    "      <nb_form_fields val=\"3\"/>\n"
    "      <form_items>\n"
    "        <OBJECT>\n"
    "          <type val=\"1\"/>\n"
    "          <height val=\"30\"/>\n"
    "          <is_mandatory val=\"true\"/>\n"
    "          <max_char val=\"40\"/>\n"
    "          <align val=\"4\"/>\n"
    "        </OBJECT>\n"
    "        <OBJECT>\n"
    "          <type val=\"0\"/>\n"
    "          <height val=\"25\"/>\n"
    "          <align val=\"1\"/>\n"
    "        </OBJECT>\n"
    "        <OBJECT>\n"
    "          <type val=\"3\"/>\n"
    "          <height val=\"100\"/>\n"
    "          <max_char val=\"10000\"/>\n"
    "        </OBJECT>\n"
    "      </form_items>\n"
    "      <file_form_post>\n"
    "        <type val=\"3\"/>\n"
    "        <ref val=\"old_post.php\"/>\n"
    "      </file_form_post>\n"
    "      <field_text_style>\n"
    "        <size val=\"15\"/>\n"
    "      </field_text_style>\n"
    "      <field_edit_text_style>\n"
    "        <size val=\"21\"/>\n"
    "      </field_edit_text_style>\n"
    "      <field_bg_color val=\"#ff0000\" alpha=\"150\"/>\n"
    "      <field_border_color val=\"#00ff00\" alpha=\"150\"/>\n"
    "      <form_email_title val=\"Contact\"/>\n"
    "      <form_email val=\"me@example.org\"/>\n"
    "      <has_reset_field val=\"false\"/>\n"
    "    </OBJECT>\n";

// Gives null when the text cannot be read, so callers check the pointer before using it. The text
// is trimmed because OlderForm starts with the indentation it has inside a page, and OBJECT is the
// root tag the reader is told to expect.
std::unique_ptr<WebCompFormDataV3> readRecord(const QString &item)
{
    auto record = std::make_unique<WebCompFormDataV3>();
    if (!record->fromXmlString(item.trimmed(), QStringLiteral("OBJECT")))
        return nullptr;
    return record;
}

// The items go in as they are and must already be well-formed XML. They are joined with plus signs
// and not through arg(), so a percent sign in them has no special meaning. The bytes are UTF-8 to
// agree with the XML declaration.
QByteArray pageFile(const QString &items)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n"
                           "  <version val=\"2.5\"/>\n  <components>\n")
            + items + QStringLiteral("  </components>\n</web_page>\n"))
        .toUtf8();
}

// Narrows the migrated object to TrelmDataForm. A null result and an object of another type both
// give null, and in the second case the object is still freed by result.
std::unique_ptr<TrelmDataForm> converted(WebCompFormDataV3 &record)
{
    std::unique_ptr<XmlMapping> result = record.migrateComponent(WebCompData::MigrationVersion);
    auto *form = dynamic_cast<TrelmDataForm *>(result.get());
    if (!form)
        return nullptr;
    // Ownership is given up only after the cast has succeeded, so the form has exactly one owner
    // on every path.
    result.release();
    return std::unique_ptr<TrelmDataForm>(form);
}

// The converted form as opened from the page: place, size, texts, look.
void checkConvertedForm(TrelmDataForm *form)
{
    // A failed check returns from this helper alone and not from the test that called it. Callers
    // that go on using the form have to ask QTest::currentTestFailed() first.
    QVERIFY(form);
    QCOMPARE(form->geometry.pos, QPoint(0, 40));
    QCOMPARE(form->geometry.size, QSize(320, 240));
    // The keep-ratio size is the outer size less the border on both sides: with a border of 2, 320
    // - 2 * 2 = 316 and 240 - 2 * 2 = 236.
    QCOMPARE(form->geometry.size_kp_ratio, QSize(316, 236));
    QVERIFY(!form->geometry.kp_ratio);
    QCOMPARE(form->background.border_size, 2);
    QCOMPARE(form->languages().size(), 2);
    // Labels belong to fields by position, so the empty middle entry of "A;;C" has to survive in
    // both languages. If it were dropped, "C" would move from the third field to the second.
    for (const QString &code : {QStringLiteral("fr"), QStringLiteral("en")}) {
        TrelmLanguageDataForm *texts = form->languageData(code, false);
        QVERIFY(texts);
        QCOMPARE(texts->labels(), (QStringList{"A", "", "C"}));
        // The older texts hold no default values. The expected result is a list with one empty
        // string, which is not equal to an empty list.
        QCOMPARE(texts->defaultVals(), QStringList{QString()});
        QCOMPARE(texts->vals(), QStringList{QString()});
    }
    // The alpha is stored in an attribute next to the hex colour, and comparing QColor values
    // covers both: "#ff0000" with alpha 150 must give (255, 0, 0, 150).
    QCOMPARE(form->field_bg_color.color(), QColor(255, 0, 0, 150));
    QCOMPARE(form->field_border_color.color(), QColor(0, 255, 0, 150));
    QCOMPARE(form->nb_form_fields, 3);
    QCOMPARE(form->form_items.size(), 3);
    QCOMPARE(form->form_items.at(0).max_char, 40);
    QVERIFY(form->form_items.at(0).is_mandatory);
    QCOMPARE(form->form_items.at(1).align, 1);
    QCOMPARE(form->form_items.at(2).height, 100);
}

} // namespace

// Forms of pages saved by an earlier version: read with their labels per
// language, and turned into current forms when their page is opened.
class TestWebCompFormDataV3 : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void conversion();
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row, so the two names have to stay in step.
    void keepRatioSizeLessTheBorder_data();
    void keepRatioSizeLessTheBorder();
    void labelsKeepTheirFields_data();
    void labelsKeepTheirFields();
    void withoutLanguages();
    void otherVersionsConvertIntoNothing_data();
    void otherVersionsConvertIntoNothing();
    void labelsLoseLineFeeds();
    void copyIsMemberWise();
    void scriptFileIsVisited();
    void openedByTheSiteLoader();
};

void TestWebCompFormDataV3::defaults()
{
    // Objects are created from the class name alone, the same name the XML carries in its type
    // attribute, so both older classes must be known to XmlMapping under exactly these strings.
    std::unique_ptr<XmlMapping> created =
        XmlMapping::createByClassName(QStringLiteral("WebCompFormDataV3"));
    auto *record = dynamic_cast<WebCompFormDataV3 *>(created.get());
    QVERIFY(record);
    QCOMPARE(record->className(), QStringLiteral("WebCompFormDataV3"));
    QCOMPARE(record->field_bg_color, QColor(100, 100, 100, 150));
    QCOMPARE(record->field_border_color, QColor(100, 100, 100, 255));
    QVERIFY(record->form_button_props.enabled_over);
    QVERIFY(record->has_reset_field);
    QCOMPARE(QString::fromLatin1(record->languageDataClassName()),
             QStringLiteral("LanguageDependantDataFormV3"));
    // The created object is a temporary that lives until the end of this check. The cast pointer
    // is only tested for null and not kept.
    QVERIFY(dynamic_cast<LanguageDependantDataFormV3 *>(
        XmlMapping::createByClassName(QStringLiteral("LanguageDependantDataFormV3")).get()));
}

void TestWebCompFormDataV3::conversion()
{
    auto record = readRecord(QString::fromLatin1(OlderForm));
    QVERIFY(record);
    // The dump is a snapshot of the record. It is compared again after the conversion to show that
    // migrating does not alter its source.
    const QString before = record->toXmlString(QStringLiteral("dump"), true);
    std::unique_ptr<TrelmDataForm> form = converted(*record);
    checkConvertedForm(form.get());
    // Without this return, a null form that failed in the helper would be dereferenced on the next
    // line.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(form->geometry.z, 7);
    QCOMPARE(form->hidden_langs, QStringList{"de"});
    QCOMPARE(form->background.border_color.color(), QColor(0x10, 0x20, 0x30));
    // The record holds two text sizes, 15 for the field text and 21 for the edit style. The form
    // must take the 15.
    QCOMPARE(form->field_text_style.fontSize(), 15);
    QCOMPARE(form->form_email_title, QStringLiteral("Contact"));
    QCOMPARE(form->form_email, QStringLiteral("me@example.org"));
    QVERIFY(!form->has_reset_field);
    // OlderForm says nothing about the button, so this value comes from the defaults and not from
    // the text.
    QVERIFY(form->form_button_props.enabled_over);
    // A form of its own: new id and its own script, not the older one.
    QVERIFY(form->unid != QStringLiteral("form-2008"));
    QVERIFY(!form->unid.isEmpty());
    QVERIFY(form->php_file_form_post.definitionFile() != QStringLiteral("old_post.php"));
    QCOMPARE(record->toXmlString(QStringLiteral("dump"), true), before);
}

// A border of 3 takes 6 from each dimension: 200 - 6 = 194 and 100 - 6 = 94. With no border the
// keep-ratio size equals the outer size.
void TestWebCompFormDataV3::keepRatioSizeLessTheBorder_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<QSize>("keepRatioSize");
    QTest::newRow("border 3") << 3 << QSize(194, 94);
    QTest::newRow("no border") << 0 << QSize(200, 100);
}

void TestWebCompFormDataV3::keepRatioSizeLessTheBorder()
{
    QFETCH(int, border);
    QFETCH(QSize, keepRatioSize);
    WebCompFormDataV3 record;
    // The record is filled directly, without XML. Position and outer size have to come through
    // unchanged whatever the border is, and only size_kp_ratio depends on it.
    record.rect = QRect(10, 20, 200, 100);
    record.bg_properties.border_size = border;
    std::unique_ptr<TrelmDataForm> form = converted(record);
    QVERIFY(form);
    QCOMPARE(form->geometry.pos, QPoint(10, 20));
    QCOMPARE(form->geometry.size, QSize(200, 100));
    QCOMPARE(form->geometry.size_kp_ratio, keepRatioSize);
}

// Empty parts count when the stored text is split at the semicolons: an empty text is one empty
// label, and "Name;" is two labels with the second one empty.
void TestWebCompFormDataV3::labelsKeepTheirFields_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("empty list") << QString() << QStringList{QString()};
    QTest::newRow("empty label between two")
        << QStringLiteral("Name;;Mail") << QStringList{"Name", "", "Mail"};
    QTest::newRow("empty last label") << QStringLiteral("Name;") << QStringList{"Name", ""};
}

void TestWebCompFormDataV3::labelsKeepTheirFields()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, labels);
    // The label text is put into the attribute without escaping, so the rows must not contain
    // quotes, ampersands or angle brackets.
    const QString item = QStringLiteral("<OBJECT><lang val=\"en\"/><labels val=\"%1\"/></OBJECT>")
                             .arg(stored);
    LanguageDependantDataFormV3 variant;
    QVERIFY(variant.fromXmlString(item, QStringLiteral("OBJECT")));
    QCOMPARE(variant.labels(), labels);

    WebCompFormDataV3 record;
    // The list takes over the object it is given, so it gets a copy made with copyFrom. This way
    // the labels are followed through reading, copying and converting.
    auto copy = std::make_unique<LanguageDependantDataFormV3>();
    copy->copyFrom(&variant);
    record.data_depend_lang.append(std::move(copy));
    std::unique_ptr<TrelmDataForm> form = converted(record);
    QVERIFY(form);
    TrelmLanguageDataForm *texts = form->languageData(QStringLiteral("en"), false);
    QVERIFY(texts);
    QCOMPARE(texts->labels(), labels);
}

// Without language data the form has no languages either. The edit style and the script name are
// set here to values that must not show up in the result.
void TestWebCompFormDataV3::withoutLanguages()
{
    WebCompFormDataV3 record;
    record.field_edit_text_style.setFontSize(30);
    record.file_form_post.setFileName(QStringLiteral("x.php"));
    std::unique_ptr<TrelmDataForm> form = converted(record);
    QVERIFY(form);
    QVERIFY(form->languages().isEmpty());
    // The form's own script, named after the form.
    QCOMPARE(form->php_file_form_post.definitionFile(), form->postScriptName());
    // Compared with a newly made form and not with a fixed number, so the check still holds if the
    // default size changes. It must not become the 30 set on the edit style.
    QCOMPARE(form->field_text_style.fontSize(), TrelmDataForm().field_text_style.fontSize());
}

// For these versions migrateComponent has to return null, while the conversions above pass
// WebCompData::MigrationVersion.
void TestWebCompFormDataV3::otherVersionsConvertIntoNothing_data()
{
    QTest::addColumn<double>("version");
    QTest::newRow("2.0") << 2.0;
    QTest::newRow("3.0") << 3.0;
}

void TestWebCompFormDataV3::otherVersionsConvertIntoNothing()
{
    QFETCH(double, version);
    auto record = readRecord(QString::fromLatin1(OlderForm));
    QVERIFY(record);
    const QString before = record->toXmlString(QStringLiteral("dump"), true);
    QVERIFY(!record->migrateComponent(version));
    // A refused migration must leave no trace in the record either.
    QCOMPARE(record->toXmlString(QStringLiteral("dump"), true), before);
}

// Line feeds are removed and not replaced by a blank, wherever they stand: "Na\nme\n" becomes
// "Name".
void TestWebCompFormDataV3::labelsLoseLineFeeds()
{
    LanguageDependantDataFormV3 variant;
    variant.setLabels({QStringLiteral("Na\nme\n"), QStringLiteral("Mail")});
    QCOMPARE(variant.labels(), (QStringList{"Name", "Mail"}));
}

void TestWebCompFormDataV3::copyIsMemberWise()
{
    auto record = readRecord(QString::fromLatin1(OlderForm));
    QVERIFY(record);
    const std::unique_ptr<XmlMapping> clone = record->clone();
    auto *copy = dynamic_cast<WebCompFormDataV3 *>(clone.get());
    QVERIFY(copy);
    // Comparing the dumps covers every element the record writes, so the clone need not be checked
    // member by member.
    QCOMPARE(copy->toXmlString(QStringLiteral("dump"), true),
             record->toXmlString(QStringLiteral("dump"), true));
    // A clone keeps the id of its source, unlike a converted form, which gets a new one.
    QCOMPARE(copy->unid, QStringLiteral("form-2008"));
    QCOMPARE(copy->data_depend_lang.count(), 2);
    WebCompFormDataV3 untouched;
    // Copying from null is allowed and leaves the object with its defaults.
    untouched.copyFrom(nullptr);
    QCOMPARE(untouched.nb_form_fields, 0);
}

void TestWebCompFormDataV3::scriptFileIsVisited()
{
    auto record = readRecord(QString::fromLatin1(OlderForm));
    QVERIFY(record);
    // The target is passed by address, so it has to exist until the operation has run.
    FileReference target(QStringLiteral("old_post.php"));
    ResourceReferenceOperation users(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    users.setTarget(&target);
    users.setOwnerName(QStringLiteral("contact.wpml"));
    record->applyOperation(&users);
    // The operation reports who uses the script, so the result is the owner name set above and not
    // the name of the script.
    QCOMPARE(users.results(), QStringList{QStringLiteral("contact.wpml")});
}

void TestWebCompFormDataV3::openedByTheSiteLoader()
{
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    // The page has to be on disk, and the project saved beside it, before a second project object
    // loads the folder again.
    QVERIFY(TestFiles::writeText(site.project.projectContext().pagesFolder() + "index.wpml",
                                 pageFile(QString::fromLatin1(OlderForm))));
    site.project.projectFileName() = QStringLiteral("web_project.xml");
    QVERIFY(site.project.save());

    WebProject old;
    QVERIFY(old.load(site.root(), false));
    WebProject::setCurrent(&old);
    ProjectLoaderThread loader(&old, false, QStringLiteral("fr"));
    loader.start();
    // The loader works in its own thread, and the page is read only after it has ended. wait()
    // gives false if that takes longer than 60 seconds, which fails the test.
    QVERIFY(loader.wait(60000));

    WebPageData *page = old.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    QCOMPARE(page->components().size(), 1);
    // The size check above makes at(0) valid. A component of another type turns into null here and
    // fails the first check of the helper.
    checkConvertedForm(dynamic_cast<TrelmDataForm *>(page->components().at(0)));
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestWebCompFormDataV3)
#include "tst_webcompformdatav3.moc"
