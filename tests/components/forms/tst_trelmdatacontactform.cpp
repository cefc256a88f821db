/*
 * Checks the contact form record on its own: its XML, its field records, the name and version of
 * its mail script, its texts in each language and what it adds to the font and search indexes.
 * Tests build a form with makeContactForm or by hand, change something, and often compare dumps
 * from dumpOf, which stand for the form's stored state. The script name derived from page and unid
 * reaches php_file_form_post only when a call updates it, so several tests look before and after
 * such a call.
 */
#include "components/forms/contactform5mailscript.h"
#include "components/forms/contactformmailscript.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/trelmmoduleform.h"
#include "model/fonts/fontglyphentry.h"
#include "model/fonts/fontglyphindex.h"
#include "core/serialization/xmlmapping.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/output/htmlelementtemplatecontext.h"

#include "support/testprogram.h"

#include <QDomDocument>
#include <QtTest>

#include <memory>

namespace {

// A form whose fields are of the given kinds, with its English labels.
std::unique_ptr<TrelmDataContactForm> makeContactForm(const QList<int> &types,
                                               const QStringList &labels = {})
{
    auto form = std::make_unique<TrelmDataContactForm>();
    for (const int type : types) {
        ContactFormFieldRecord field;
        field.setType(type);
        form->form_items.append(field);
    }
    // The count matches the records here; a test that needs spare records or another count changes
    // the form afterwards.
    form->nb_form_fields = types.size();
    // languageData() makes the English record even when no labels are given, so every form from
    // this helper has one.
    form->languageData(QStringLiteral("en"))->setLabels(labels);
    return form;
}

// The reference is not const because writing can change the form: toXmlString() trims form_email
// in place.
QString dumpOf(TrelmDataContactForm &form)
{
    return form.toXmlString(QStringLiteral("dump"), true);
}

// Collects only the direct children of the root, in document order. Text that does not parse gives
// a single marker entry, so a comparison fails with a readable reason and not with an empty list.
QStringList childTags(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return {QStringLiteral("<not XML>")};
    QStringList tags;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags << child.tagName();
    return tags;
}

} // namespace

class TestTrelmDataContactForm : public QObject
{
    Q_OBJECT

private slots:
    void newRecordWritesItsKeysInOrder();
    // QtTest calls the slot ending in _data first and then runs its partner once for each row.
    void fieldCountAndRecords_data();
    void fieldCountAndRecords();
    void sparseFieldRecord();
    void fieldRecordsCompareTheirSettings();
    void sameFieldStructure_data();
    void sameFieldStructure();
    void emailIsTrimmedWhenWritten();
    void fieldName_data();
    void fieldName();
    void scriptName_data();
    void scriptName();
    void referenceOperationRenamesTheScript();
    void olderScriptVersionIsWrittenAgain();
    void copyKeepsIdentityAndCopiesTexts();
    void languageRecordsAreFoundOrMade();

    void lineBreaks();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void olderTextsReadAsBefore();
    void languageRecordCopy();
    void glyphsOfLabelsAndCaptions();
    void searchWords_data();
    void searchWords();

    void scriptRecords();
    void editorObject();
};

void TestTrelmDataContactForm::newRecordWritesItsKeysInOrder()
{
    TrelmDataContactForm form;
    const QString dump = dumpOf(form);
    // Lists compare by position, so a key that is added, dropped or moved fails here.
    QCOMPARE(childTags(dump),
             QStringList({"geometry", "lang_datas", "background", "nb_form_fields", "form_items",
                          "php_file_form_post", "field_text_style", "field_bg_color",
                          "field_border_color", "form_email_title", "form_email",
                          "form_button_props", "has_reset_field", "reply_to_user_email",
                          "buttons_alignment", "unid", "hidden_langs", "text_vector"}));
    QCOMPARE(form.className(), QStringLiteral("TrelmDataContactForm"));
    QCOMPARE(form.geometry.size, QSize(390, 300));
    QCOMPARE(form.field_text_style.alignment(), 1);
    QVERIFY(form.form_button_props.enabled_over);
    QVERIFY(form.has_reset_field);
    QVERIFY(!form.reply_to_user_email);
    QCOMPARE(form.buttons_alignment, 1);
    QVERIFY(!form.field_bg_color.isValid() && !form.field_border_color.isValid());
    QCOMPARE(form.php_file_form_post.version(), 13);
    // The form has no page yet, so the page part of the name is empty and two underscores meet
    // before the unid.
    QCOMPARE(form.php_file_form_post.definitionFile(),
             QStringLiteral("zu_form_post__%1.php").arg(form.unid));
    QVERIFY(!form.php_file_form_post.reference().fileName().isEmpty());
    QVERIFY(form.hasBackground());

    // A second record, made from its class name alone, reads the dump; writing it again has to
    // give the same text, so the reading must not lose a key.
    const std::unique_ptr<XmlMapping> read =
        XmlMapping::createByClassName(QStringLiteral("TrelmDataContactForm"));
    QVERIFY(read && read->fromXmlString(dump, QStringLiteral("dump")));
    QCOMPARE(static_cast<TrelmDataContactForm *>(read.get())->toXmlString(QStringLiteral("dump"), true),
             dump);
}

void TestTrelmDataContactForm::fieldCountAndRecords_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("fields");
    // The usable fields are the smaller of count and records: 3 of 5 gives 3, 7 of 5 gives 5, and
    // without records there are 0.
    QTest::newRow("count 3, five records") << 3 << 5 << 3;
    QTest::newRow("count 7, five records") << 7 << 5 << 5;
    QTest::newRow("count 3, no records") << 3 << 0 << 0;
}

void TestTrelmDataContactForm::fieldCountAndRecords()
{
    QFETCH(int, count);
    QFETCH(int, records);
    QFETCH(int, fields);
    TrelmDataContactForm form;
    for (int i = 0; i < records; ++i) {
        ContactFormFieldRecord field;
        // A different limit for each record, 100, 101 and so on, shows after the reading that none
        // was lost or moved.
        field.setMaxChar(100 + i);
        form.form_items.append(field);
    }
    form.nb_form_fields = count;
    form.languageData(QStringLiteral("en"))->setLabels({"a", "b", "c", "d", "e"});
    QCOMPARE(form.fieldCount(), fields);

    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    context.setLanguage(QStringLiteral("en"), QString());
    const QString html = form.generateHtml(&context);
    // Page and script have to agree on the number of fields: one block and one parameter read for
    // each, and none at all in the row without records.
    QCOMPARE(html.count(QLatin1String("<div class=\"zu-comp\"")), fields);
    const QString script = ContactFormMailScript::scriptText(&form, QStringLiteral("en"));
    QCOMPARE(script.count(QLatin1String("zuRetrievePostParameter(")), fields);

    // The records beyond the count are stored and read back unchanged.
    TrelmDataContactForm read;
    QVERIFY(read.fromXmlString(dumpOf(form), QStringLiteral("dump")));
    QCOMPARE(read.form_items.count(), records);
    for (int i = 0; i < records; ++i)
        QCOMPARE(read.form_items.at(i).maxChar(), 100 + i);
    // The count is kept as stored, so 7 stays 7 beside five records; fieldCount() does the
    // limiting.
    QCOMPARE(read.nb_form_fields, count);
}

void TestTrelmDataContactForm::sparseFieldRecord()
{
    TrelmDataContactForm form;
    // The tag name of a child of form_items does not matter: the anything element also becomes a
    // record, with every setting at its default.
    QVERIFY(form.fromXmlString(QStringLiteral("<dump><nb_form_fields val=\"2\"/><form_items>"
                                              "<OBJECT><type val=\"3\"/></OBJECT>"
                                              "<anything/></form_items></dump>"),
                               QStringLiteral("dump")));
    QCOMPARE(form.form_items.count(), 2);
    // Only the type was stored for this record. The keys it lacks take the defaults, such as 512
    // characters and a height of -1.
    const ContactFormFieldRecord &area = form.form_items.at(0);
    QCOMPARE(area.type(), int(TrelmDataContactForm::TypeTextArea));
    QCOMPARE(area.isMandatory(), false);
    QCOMPARE(area.maxChar(), 512);
    QCOMPARE(area.align(), 4);
    QCOMPARE(area.height(), -1);
    QVERIFY(form.form_items.at(1) == ContactFormFieldRecord());

    // Without "form_items" there are no records, whatever the count says.
    QVERIFY(form.fromXmlString(QStringLiteral("<dump><nb_form_fields val=\"3\"/></dump>"),
                               QStringLiteral("dump")));
    // The two records from the first reading must be gone, as reading into a used form replaces
    // its list.
    QVERIFY(form.form_items.isEmpty());
    QCOMPARE(form.fieldCount(), 0);
}

void TestTrelmDataContactForm::fieldRecordsCompareTheirSettings()
{
    ContactFormFieldRecord field;
    field.setType(2);
    field.setMandatory(true);
    field.setMaxChar(80);
    field.setAlign(1);
    field.setHeight(40);
    const ContactFormFieldRecord copy = field;
    QVERIFY(copy == field);
    // Each change touches one setting alone, so a comparison that left out any of the five would
    // fail on its entry.
    const std::function<void(ContactFormFieldRecord &)> changes[] = {
        [](ContactFormFieldRecord &f) { f.setType(3); },
        [](ContactFormFieldRecord &f) { f.setMandatory(false); },
        [](ContactFormFieldRecord &f) { f.setMaxChar(81); },
        [](ContactFormFieldRecord &f) { f.setAlign(2); },
        [](ContactFormFieldRecord &f) { f.setHeight(41); }};
    for (const auto &change : changes) {
        ContactFormFieldRecord other = field;
        change(other);
        QVERIFY(other != field);
        QVERIFY(!(other == field));
    }
}

void TestTrelmDataContactForm::sameFieldStructure_data()
{
    QTest::addColumn<QString>("change");
    // The two expected results differ only for the English label: labels count when their language
    // is among those compared, and the structure alone is still the same.
    QTest::addColumn<bool>("sameInEnglish");
    QTest::addColumn<bool>("sameWithoutLanguages");
    QTest::newRow("nothing") << "" << true << true;
    QTest::newRow("default value") << "default" << true << true;
    QTest::newRow("list values") << "values" << true << true;
    QTest::newRow("address and title") << "mail" << true << true;
    QTest::newRow("label") << "label" << false << true;
    QTest::newRow("label in another language") << "french label" << true << true;
    QTest::newRow("field count") << "count" << false << false;
    QTest::newRow("field height") << "height" << false << false;
    QTest::newRow("record beyond the count") << "spare record" << true << true;
}

void TestTrelmDataContactForm::sameFieldStructure()
{
    QFETCH(QString, change);
    auto form = makeContactForm({1, 2}, {"Name", "Size"});
    auto other = makeContactForm({1, 2}, {"Name", "Size"});
    // A third record beyond the count of 2 gives the spare record row something to change at index
    // 2.
    for (auto *f : {form.get(), other.get()})
        f->form_items.append(ContactFormFieldRecord());
    if (change == "default")
        other->languageData("en")->setDefaultVals({"x"});
    else if (change == "values")
        other->languageData("en")->setVals({"", "S,M"});
    else if (change == "mail")
        other->form_email = other->form_email_title = QStringLiteral("a@b.c");
    else if (change == "label")
        other->languageData("en")->setLabels({"Name", "size"});
    else if (change == "french label")
        other->languageData("fr")->setLabels({"Nom"});
    else if (change == "count")
        other->nb_form_fields = 1;
    else if (change == "height")
        other->form_items[1].setHeight(30);
    else if (change == "spare record")
        other->form_items[2].setType(5);
    QTEST(form->sameFieldStructure(other.get(), {"en"}), "sameInEnglish");
    QTEST(form->sameFieldStructure(other.get(), {}), "sameWithoutLanguages");
    QVERIFY(!form->sameFieldStructure(nullptr, {}));

    // Once the counts agree, both forms have a record for every language
    // compared.
    QVERIFY(form->sameFieldStructure(other.get(), {"de"})
            == (change != "count" && change != "height"));
    // Comparing made the German records in both forms. They have no labels, which is why even the
    // label row compares equal in German; with unequal counts no such records are promised.
    if (change != "count")
        QVERIFY(form->languages().contains("de") && other->languages().contains("de"));
}

void TestTrelmDataContactForm::emailIsTrimmedWhenWritten()
{
    TrelmDataContactForm form;
    QVERIFY(!form.hasFormEmail());
    // A leading space and a trailing tab; writing removes both from the text and also from the
    // form itself.
    form.form_email = QStringLiteral(" o@p.q\t");
    const QString dump = dumpOf(form);
    QVERIFY(dump.contains(QLatin1String("<form_email val=\"o@p.q\"/>")));
    QCOMPARE(form.form_email, QStringLiteral("o@p.q"));
    QVERIFY(form.hasFormEmail());
}

void TestTrelmDataContactForm::fieldName_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("elementId");
    QTest::addColumn<QString>("name");
    // The index goes between field_ and the element id, whose dashes become underscores: 0 and
    // zu-id-a-b give field_0_zu_id_a_b.
    QTest::newRow("plain") << 2 << "zu-id-k3" << "field_2_zu_id_k3";
    QTest::newRow("dash in the unid") << 0 << "zu-id-a-b" << "field_0_zu_id_a_b";
    QTest::newRow("two digits") << 12 << "zu-id-x" << "field_12_zu_id_x";
}

void TestTrelmDataContactForm::fieldName()
{
    QFETCH(int, index);
    QFETCH(QString, elementId);
    QTEST(TrelmDataContactForm::fieldName(index, elementId), "name");
}

void TestTrelmDataContactForm::scriptName_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    // Dots in the page name become underscores, so a.b.wpml with unid abc gives
    // zu_form_post_a_b_wpml_abc.php.
    QTest::newRow("page") << "contact.wpml" << "zu_form_post_contact_wpml_abc.php";
    QTest::newRow("no page") << "" << "zu_form_post__abc.php";
    QTest::newRow("several dots") << "a.b.wpml" << "zu_form_post_a_b_wpml_abc.php";
}

void TestTrelmDataContactForm::scriptName()
{
    QFETCH(QString, page);
    TrelmDataContactForm form;
    form.unid = QStringLiteral("abc");
    WebPageData holder(nullptr, page);
    form.setPageFileName(&holder);
    // mailScriptName() works the name out from the page and unid as they are now. The stored name
    // was set at construction and here follows only after updateMailScriptName().
    QTEST(form.mailScriptName(), "name");
    form.updateMailScriptName();
    QTEST(form.php_file_form_post.definitionFile(), "name");
}

void TestTrelmDataContactForm::referenceOperationRenamesTheScript()
{
    TrelmDataContactForm form;
    const QString firstName = form.php_file_form_post.definitionFile();
    // The folder serves as a marker: an operation that finds the name unchanged leaves it alone,
    // while a rename empties it.
    form.php_file_form_post.setFolder(QStringLiteral("kept/"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::UNDEFINED);
    form.applyOperation(&operation);
    QCOMPARE(form.php_file_form_post.definitionFile(), firstName);
    QCOMPARE(form.php_file_form_post.folder(), QStringLiteral("kept/"));

    const QString idBeforeRename = form.php_file_form_post.reference().modificationId();
    // A new unid changes the name the form should have, so the same operation now renames the
    // script, and the modification id changes with it.
    form.unid = QStringLiteral("new");
    form.applyOperation(&operation);
    QCOMPARE(form.php_file_form_post.definitionFile(), QStringLiteral("zu_form_post__new.php"));
    QVERIFY(form.php_file_form_post.folder().isEmpty());
    // The file written is the one the form posts to, and it is written again.
    QCOMPARE(form.php_file_form_post.reference().fileName(),
             QStringLiteral("zu_form_post__new.php"));
    QVERIFY(form.php_file_form_post.reference().modificationId() != idBeforeRename);

    const QString id = form.php_file_form_post.reference().modificationId();
    // Asks for a new id although the name stays the same.
    form.refreshMailScript();
    QVERIFY(form.php_file_form_post.reference().modificationId() != id);
}

void TestTrelmDataContactForm::olderScriptVersionIsWrittenAgain()
{
    TrelmDataContactForm form;
    QString dump = dumpOf(form);
    const QString reference = form.php_file_form_post.reference().fileName();
    // If no file name were stored here, the last check of this test would pass for any version.
    QVERIFY(!reference.isEmpty());

    TrelmDataContactForm same;
    const QString constructed = same.php_file_form_post.definitionFile();
    QVERIFY(same.fromXmlString(dump, QStringLiteral("dump")));
    QCOMPARE(same.php_file_form_post.reference().fileName(), reference);
    QCOMPARE(same.php_file_form_post.version(), 13);
    // The script's name is not stored: the read record keeps the one it
    // was built with until a reference operation renames it.
    QCOMPARE(same.php_file_form_post.definitionFile(), constructed);
    ResourceReferenceOperation operation(ResourceReferenceOperation::UNDEFINED);
    same.applyOperation(&operation);
    // The unid came with the dump, so both forms now work out the same name.
    QCOMPARE(same.php_file_form_post.definitionFile(), form.php_file_form_post.definitionFile());

    const int at = dump.indexOf(QLatin1String("<version val=\"13\"/>"));
    QVERIFY(at > 0);
    // The 19 characters are the length of the version element found. Lowering 13 to 12 makes the
    // stored script older than the version a new record has, and reading then drops its file name.
    dump.replace(at, 19, QLatin1String("<version val=\"12\"/>"));
    TrelmDataContactForm older;
    QVERIFY(older.fromXmlString(dump, QStringLiteral("dump")));
    QVERIFY(older.php_file_form_post.reference().fileName().isEmpty());
}

void TestTrelmDataContactForm::copyKeepsIdentityAndCopiesTexts()
{
    auto form = makeContactForm({1, 4}, {"Name", "Mail"});
    form->form_email = QStringLiteral("o@p.q");
    form->reply_to_user_email = true;
    form->buttons_alignment = 4;
    form->has_reset_field = false;
    form->field_bg_color.setColor(Qt::red);
    form->languageData(QStringLiteral("fr"))->setLabels({"Nom"});

    TrelmDataContactForm copy;
    QVERIFY(copy.copyFrom(form.get()) == &copy);
    // A copy keeps the unid and is not a new form, so both lead to the same script name.
    QCOMPARE(copy.unid, form->unid);
    QCOMPARE(copy.mailScriptName(), form->mailScriptName());
    QCOMPARE(copy.php_file_form_post.definitionFile(), form->php_file_form_post.definitionFile());
    QCOMPARE(dumpOf(copy), dumpOf(*form));
    // The language records are copied deeply: each form has its own, and a new label in the copy
    // does not reach the source.
    QVERIFY(copy.languageData("fr") != form->languageData("fr"));
    copy.languageData("fr")->setLabels({"Autre"});
    QCOMPARE(form->languageData("fr")->labels(), QStringList{"Nom"});

    const QString before = dumpOf(copy);
    copy.copyFrom(nullptr);
    QCOMPARE(dumpOf(copy), before);

    const std::unique_ptr<XmlMapping> clone = form->clone();
    QVERIFY(clone && *clone == *form);
}

void TestTrelmDataContactForm::languageRecordsAreFoundOrMade()
{
    TrelmDataContactForm form;
    // This lookup has to come first, since languageData() adds the record it does not find and
    // existingLanguageData() only looks.
    QVERIFY(!form.existingLanguageData(QStringLiteral("fr")));
    TrelmLanguageDataContactForm *french = form.languageData(QStringLiteral("fr"));
    QVERIFY(french);
    QCOMPARE(french->lang, QStringLiteral("fr"));
    QVERIFY(french->labels().isEmpty());
    QCOMPARE(form.languageData(QStringLiteral("fr")), french);
    QCOMPARE(form.existingLanguageData(QStringLiteral("fr")), french);
    QCOMPARE(form.languages(), QStringList{"fr"});
}

void TestTrelmDataContactForm::lineBreaks()
{
    TrelmLanguageDataContactForm record;
    // The setters for default values and list values drop line breaks, while labels keep them. A
    // comma does not split an entry: the list value set below comes back as the single text pq,r.
    record.setDefaultVals({QStringLiteral("x\ny"), QStringLiteral("a")});
    record.setVals({QStringLiteral("p\nq,r")});
    record.setLabels({QStringLiteral("x\ny")});
    QCOMPARE(record.defaultVals(), QStringList({"xy", "a"}));
    QCOMPARE(record.vals(), QStringList{"pq,r"});
    QCOMPARE(record.labels(), QStringList{"x\ny"});
}

void TestTrelmDataContactForm::textsRoundTrip_data()
{
    // Stored texts are split at semicolons, so texts that contain semicolons or backslashes, and
    // empty ones between others, show whether entries keep their borders.
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("semicolon and trailing backslash")
        << QStringList{"a;b", "c\\", "d"};
    QTest::newRow("empty between") << QStringList{"a", "", "c"};
    QTest::newRow("escape-like texts") << QStringList{"\\;", "\\\\", ";;", "x\\y"};
    QTest::newRow("line break") << QStringList{"one\ntwo", "three"};
}

// Every language keeps its entries in their places, so that the texts of
// field i stay with field i.
void TestTrelmDataContactForm::textsRoundTrip()
{
    QFETCH(QStringList, labels);
    auto form = makeContactForm(QVector<int>(labels.size(), 1).toList(), labels);
    QStringList french;
    // The French labels differ from the English ones, fr0, fr1 and so on, so texts that changed
    // language would be seen.
    for (int i = 0; i < labels.size(); ++i)
        french << QStringLiteral("fr%1").arg(i);
    form->languageData("fr")->setLabels(french);
    form->languageData("fr")->setDefaultVals(labels);
    form->languageData("en")->setVals(labels);

    TrelmDataContactForm read;
    QVERIFY(read.fromXmlString(dumpOf(*form), QStringLiteral("dump")));
    QCOMPARE(read.languageData("en")->labels(), labels);
    // Default and list values lost their line breaks when set, so only labels are expected back
    // with them.
    QStringList withoutBreaks = labels;
    for (QString &entry : withoutBreaks)
        entry.remove(QLatin1Char('\n'));
    QCOMPARE(read.languageData("en")->vals(), withoutBreaks);
    QCOMPARE(read.languageData("fr")->labels(), french);
    QCOMPARE(read.languageData("fr")->defaultVals(), withoutBreaks);
}

void TestTrelmDataContactForm::olderTextsReadAsBefore()
{
    TrelmLanguageDataContactForm read;
    // No count is stored with these texts. The labels a;;c still give three entries with an empty
    // one between, the backslash stays a plain character, and the missing vals key reads as one
    // empty entry, not as an empty list.
    QVERIFY(read.fromXmlString(QStringLiteral("<r><lang val=\"en\"/><labels val=\"a;;c\"/>"
                                              "<default_vals val=\"C:\\dir\"/></r>"),
                               QStringLiteral("r")));
    QCOMPARE(read.lang, QStringLiteral("en"));
    QCOMPARE(read.labels(), QStringList({"a", "", "c"}));
    QCOMPARE(read.defaultVals(), QStringList{"C:\\dir"});
    QCOMPARE(read.vals(), QStringList{""});

    // Written with their count, empty lists read back empty.
    TrelmLanguageDataContactForm empty;
    TrelmLanguageDataContactForm back;
    QVERIFY(back.fromXmlString(empty.toXmlString(QStringLiteral("r"), true), QStringLiteral("r")));
    QVERIFY(back.labels().isEmpty());
    QVERIFY(back.defaultVals().isEmpty());
    QVERIFY(back.vals().isEmpty());
}

void TestTrelmDataContactForm::languageRecordCopy()
{
    TrelmLanguageDataContactForm source;
    source.lang = QStringLiteral("de");
    source.setLabels({"a"});
    source.setDefaultVals({"b"});
    source.setVals({"c"});
    TrelmLanguageDataContactForm target;
    target.lang = QStringLiteral("fr");
    target.setLabels({"x"});
    // Null changes nothing, while a real source replaces the language code along with the three
    // lists.
    target.copyFrom(nullptr);
    QCOMPARE(target.lang, QStringLiteral("fr"));
    QCOMPARE(target.labels(), QStringList{"x"});
    QVERIFY(target.copyFrom(&source) == &target);
    QCOMPARE(target.lang, QStringLiteral("de"));
    QCOMPARE(target.labels(), QStringList{"a"});
    QCOMPARE(target.defaultVals(), QStringList{"b"});
    QCOMPARE(target.vals(), QStringList{"c"});
    QCOMPARE(source.className(), QStringLiteral("TrelmLanguageDataContactForm"));
}

void TestTrelmDataContactForm::glyphsOfLabelsAndCaptions()
{
    auto form = makeContactForm({1, 1}, {"Name", "Mail"});
    // Letters that occur in no label, so a default value that slipped into the index would show.
    form->languageData("en")->setDefaultVals({"zzz", "qqq"});
    form->has_reset_field = false;
    // Two families keep the glyphs apart: labels are indexed under the field text style and
    // captions under the button style.
    form->field_text_style.setFamily(QStringLiteral("Liberation Serif"));
    form->form_button_props.textStyle().setFamily(QStringLiteral("Liberation Sans"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH);
    operation.initFontGlyphIndexing();
    form->applyOperation(&operation);
    QString fields;
    QString buttons;
    for (const FontGlyphEntry &entry : operation.fontGlyphIndex->entries()) {
        if (entry.family().compare(QStringLiteral("Liberation Serif"), Qt::CaseInsensitive) == 0)
            fields += entry.glyphs();
        if (entry.family().compare(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive) == 0)
            buttons += entry.glyphs();
    }
    for (const QChar c : QStringLiteral("NameMil"))
        QVERIFY2(fields.contains(c), qPrintable(fields));
    QVERIFY(!fields.contains(QLatin1Char('z')) && !fields.contains(QLatin1Char('q')));
    // The reset caption counts even without a reset button.
    for (const QChar c : QStringLiteral("ValidateRs"))
        QVERIFY2(buttons.contains(c), qPrintable(buttons));
}

void TestTrelmDataContactForm::searchWords_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("words");
    // Without labels nothing is indexed, not even the button captions; with a label, its words in
    // lower case and both captions are.
    QTest::newRow("no labels") << QStringList() << QStringList();
    QTest::newRow("one label") << QStringList{"Telephone number"}
                               << QStringList{"telephone", "number", "validate", "reset"};
}

void TestTrelmDataContactForm::searchWords()
{
    QFETCH(QStringList, labels);
    QFETCH(QStringList, words);
    auto form = makeContactForm({1}, {});
    form->languageData("en")->labelList() = QStringList(labels);
    // A default value is not searchable, so this word must be absent from the result.
    form->languageData("en")->setDefaultVals({"Secretword"});
    ResourceReferenceOperation operation(ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE);
    // The caller supplies the index, and the operation owns it.
    operation.searchIndex = std::make_unique<SearchIndexer>();
    form->applyOperation(&operation);
    QStringList found;
    // Only the part before the first colon is the word. Both lists are sorted before comparing, as
    // the order of entries does not matter.
    for (const QString &entry : operation.searchIndex->entries(QStringLiteral("en")))
        found << entry.section(QLatin1Char(':'), 0, 0);
    std::sort(found.begin(), found.end());
    std::sort(words.begin(), words.end());
    QCOMPARE(found, words);
}

void TestTrelmDataContactForm::scriptRecords()
{
    ContactFormMailScript script;
    QCOMPARE(script.version(), 13);
    // The general name a script record starts with; a form replaces it with one of its own that
    // holds the unid.
    QCOMPARE(script.definitionFile(), QStringLiteral("trelm_form_post.php"));
    QVERIFY(!script.isMultilingual());
    QVERIFY(script.folder().isEmpty());
    QCOMPARE(childTags(script.toXmlString(QStringLiteral("s"), true)),
             QStringList({"definition_file", "version", "folder"}));

    ContactForm5MailScript empty;
    QCOMPARE(empty.version(), 1);
    QCOMPARE(empty.definitionFile(), QStringLiteral("trelm_form5_post.php"));
    QVERIFY(!empty.isMultilingual());
}

void TestTrelmDataContactForm::editorObject()
{
    TrelmDataContactForm form;
    // The caller owns the module it gets, so it goes into a unique_ptr at once.
    const std::unique_ptr<WysiwygModuleGeneric> module(form.createModule());
    auto *editor = dynamic_cast<TrelmModuleForm *>(module.get());
    QVERIFY(editor);
    QCOMPARE(editor->inspectorTitle(), QStringLiteral("Contact Form properties"));
    QCOMPARE(editor->inspectorSheetNames(),
             QStringList({"InspectorForm_general", "InspectorForm_text_design",
                          "InspectorButton_general", "InspectorBackground", "InspectorGeometry"}));
}

QUILLORA_TEST_MAIN(TestTrelmDataContactForm)
#include "tst_trelmdatacontactform.moc"
