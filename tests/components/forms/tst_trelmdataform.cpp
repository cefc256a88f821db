/*
 * Checks the form component from its stored record to the mail its PHP script sends. Most tests
 * build a form with makeFormData() and examine its XML, its font glyphs or the HTML returned by
 * published(). The script tests work on three PHP files that initTestCase() writes to one
 * temporary folder and serves through a local PHP server; they post fields and read back the JSON
 * reply and the captured mails. That server and its log are shared by the whole class, so init()
 * clears the visitor records before each run and cleanup() fails a run that left new text in the
 * PHP log.
 */
#include "components/forms/formfieldrecord.h"
#include "components/forms/formpostphpfile.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "model/fonts/fontglyphentry.h"
#include "model/fonts/fontglyphindex.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "support/phpmailserver.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDomDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using PostedFields = QList<QPair<QString, QString>>;

namespace {

// A form of the given fields ("type:height" each) with its English texts.
std::unique_ptr<TrelmDataForm> makeFormData(const QList<QPair<int, int>> &fields,
                                        const QStringList &labels,
                                        const QStringList &defaults = {},
                                        const QStringList &values = {})
{
    auto form = std::make_unique<TrelmDataForm>();
    for (const auto &field : fields) {
        // Members not set here, such as is_mandatory, max_char and align, keep the record's
        // defaults; tests that need others change form_items afterwards.
        FormFieldRecord record;
        record.type = field.first;
        record.height = field.second;
        form->form_items.append(record);
    }
    // The count is stored apart from the list, so it has to be set along with it. sameFields()
    // later changes the count alone.
    form->nb_form_fields = fields.size();
    TrelmLanguageDataForm *texts = form->languageData(QStringLiteral("en"));
    // The three lists run parallel to the fields: entry i belongs to field i. That is why callers
    // pass empty strings for fields without a value, as in {"", "", "", "S,M,L"}, where only the
    // fourth field is a list.
    texts->setLabels(labels);
    texts->setDefaultVals(defaults);
    texts->setVals(values);
    return form;
}

// Returns the English markup as a visitor gets it. The preview flag has to be turned off, because
// a context left at its default gives the editor's markup with numbered fields, as
// buttonsFollowTheFields() shows.
QString published(TrelmDataForm *form)
{
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    context.setLanguage(QStringLiteral("en"), QString());
    return form->generateHtml(&context);
}

} // namespace

class TestTrelmDataForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newRecord();
    void storedOrderAndRoundTrip();
    void fieldRecord();
    void labelLists_data();
    void labelLists();
    void olderLabelListsReadAsBefore();
    void sameFields_data();
    void sameFields();
    void emailIsTrimmedWhenWritten();
    void scriptNameFollowsPageAndUnid();
    void glyphsOfLabelsAndButtons();

    void markup_data();
    void markup();
    void fieldsNamedByTheirCaptions_data();
    void fieldsNamedByTheirCaptions();
    void unsetFieldColourWritesNoColour();
    void buttonsFollowTheFields();
    void generationCreatesNoRecord();

    void scriptPassesLint();
    void scriptMailsTheEntries_data();
    void scriptMailsTheEntries();
    void visitorAddressIsTheReplyTo_data();
    void visitorAddressIsTheReplyTo();
    void emptyMandatoryFieldIsRefused_data();
    void emptyMandatoryFieldIsRefused();
    void init();
    void cleanup();

private:
    QString post(const PostedFields &fields);

    // Declared before m_php and so destroyed after it: the server object goes away while the
    // folder it serves still exists.
    QTemporaryDir m_dir;
    PhpMailServer m_php;
    // Number of characters of the PHP log that earlier runs have already checked.
    int m_logRead = 0;
};

void TestTrelmDataForm::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The published folder: the site's PHP library and one form's script,
    // served by php's own server whose sendmail keeps each mail.
    auto form = makeFormData({{0, 25}, {4, 25}, {3, 60}, {2, 25}}, {"Intro", "Mail", "", "Size"}, {},
                         {"", "", "", "S,M,L"});
    // This form has a plain label, an e-mail line, a text area with an empty caption and a list.
    // They are posted as field1 to field3, since field0 is the label and takes no entry.
    form->form_email = QStringLiteral("o@p.q");
    // The line break in the subject is deliberate: scriptMailsTheEntries() expects it to be
    // dropped, so that "Bcc:" stays part of the subject and does not become a header.
    form->form_email_title = QStringLiteral("Hi\r\nBcc: e@f.g");
    QVERIFY(TestFiles::writeText(m_dir.filePath("form.php"),
                                 FormPostPhpFile::scriptText(form.get(), "en").toUtf8()));
    // A guest house's booking form: name, address, dates and a message.
    auto booking = makeFormData({{1, 25}, {4, 25}, {1, 25}, {3, 60}},
                                {"Name", "E-mail", "Dates", "Message"});
    // Here field0 is the name, field1 the address that may become the Reply-To, field2 the dates
    // and field3 the message.
    booking->form_email = QStringLiteral("owner@guesthouse.example");
    booking->form_email_title = QStringLiteral("Booking request");
    QVERIFY(TestFiles::writeText(m_dir.filePath("booking.php"),
                                 FormPostPhpFile::scriptText(booking.get(), "en").toUtf8()));
    // Every kind of field a visitor must fill in.
    auto mandatory = makeFormData({{1, 25}, {4, 25}, {3, 60}, {2, 25}},
                                  {"Name", "E-mail", "Message", "Size"}, {}, {"", "", "", "S,M"});
    // The flag is set on the records before scriptText() runs, since the script is generated from
    // the form as it stands at that moment.
    for (FormFieldRecord &field : mandatory->form_items)
        field.is_mandatory = true;
    mandatory->form_email = QStringLiteral("o@p.q");
    QVERIFY(TestFiles::writeText(m_dir.filePath("mandatory.php"),
                                 FormPostPhpFile::scriptText(mandatory.get(), "en").toUtf8()));
    QVERIFY2(m_php.start(m_dir.path()), qPrintable(m_php.errorString()));
}

void TestTrelmDataForm::init()
{
    // Each post comes from a visitor who has not mailed yet.
    m_php.clearVisitorRecords();
}

void TestTrelmDataForm::cleanup()
{
    // Takes only what was added since the last check. With 100 characters already read and a log
    // of 120, the last 20 are examined.
    const QString logged = m_php.phpLog().mid(m_logRead);
    // Moved forward before the check, so that one PHP message fails the run that caused it and not
    // each run after it.
    m_logRead += logged.size();
    QVERIFY2(logged.isEmpty(), qPrintable(logged));
}

void TestTrelmDataForm::newRecord()
{
    TrelmDataForm form;
    QCOMPARE(form.nb_form_fields, 0);
    QVERIFY(form.form_items.isEmpty());
    QVERIFY(form.form_email.isEmpty() && form.form_email_title.isEmpty());
    QVERIFY(form.has_reset_field);
    QCOMPARE(form.field_text_style.alignment(), int(Qt::AlignLeft));
    QVERIFY(form.form_button_props.enabled_over);
    QCOMPARE(form.geometry.size, QSize(390, 300));
    QCOMPARE(form.php_file_form_post.version(), 14);
    // A new form already carries its computed script name, with no operation applied first.
    QCOMPARE(form.php_file_form_post.definitionFile(), form.postScriptName());
    // No page is set, so the part between the two underscores is empty and only the unid tells one
    // form's script from another's.
    QCOMPARE(form.postScriptName(), QStringLiteral("zu_form_post__%1.php").arg(form.unid));
    QVERIFY(form.php_file_form_post.folder().isEmpty());
    QVERIFY(!form.php_file_form_post.isMultilingual());

    TrelmLanguageDataForm *record = form.languageData(QStringLiteral("fr"));
    QVERIFY(record && record->labels().isEmpty());
    // A second request for the same language returns the same record, not a new one.
    QCOMPARE(form.languageData(QStringLiteral("fr")), record);
    // With false as second argument the call only looks the language up, and gives null when there
    // is no record.
    QVERIFY(!form.languageData(QStringLiteral("de"), false));
}

void TestTrelmDataForm::storedOrderAndRoundTrip()
{
    auto form = makeFormData({{1, 25}, {2, 40}}, {"Name", "Size"}, {"", "M"}, {"", "S,M"});
    form->form_email = QStringLiteral("o@p.q");
    const QString dump = form->toXmlString(QStringLiteral("dump"), true);
    QDomDocument document;
    QVERIFY(document.setContent(dump));
    QStringList order;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        order << child.tagName();
    const QStringList own = {"background", "nb_form_fields", "form_items", "php_file_form_post",
                             "field_text_style", "field_bg_color", "field_border_color",
                             "form_email_title", "form_email", "form_button_props",
                             "has_reset_field"};
    // The form's own keys are expected straight after lang_datas, wherever that stands. If
    // lang_datas were missing, indexOf() would give -1, start would be 0 and the comparison would
    // fail.
    const int start = order.indexOf("lang_datas") + 1;
    QCOMPARE(order.mid(start, own.size()), own);
    QCOMPARE(order.value(start + own.size()), QStringLiteral("unid"));

    TrelmDataForm read;
    QVERIFY(read.fromXmlString(dump, QStringLiteral("dump")));
    // Comparing the two dumps as text covers every stored key at once, including the order in
    // which they are written.
    QCOMPARE(read.toXmlString(QStringLiteral("dump"), true), dump);
    TrelmDataForm copy;
    // The dump contains the unid, so equal dumps also mean that a copy keeps the identity of its
    // source.
    copy.copyFrom(form.get());
    QCOMPARE(copy.toXmlString(QStringLiteral("dump"), true), dump);
    // A null source changes nothing.
    copy.copyFrom(nullptr);
    QCOMPARE(copy.toXmlString(QStringLiteral("dump"), true), dump);
}

void TestTrelmDataForm::fieldRecord()
{
    FormFieldRecord field;
    field.type = 2;
    field.height = 40;
    field.is_mandatory = true;
    field.max_char = 100;
    // Differs from 4, the value a record without the key gets, so a lost align would show in the
    // comparison.
    field.align = 1;
    FormFieldRecord read;
    QVERIFY(read.fromXmlString(field.toXmlString(QStringLiteral("f"), true), QStringLiteral("f")));
    QVERIFY(read == field);
    FormFieldRecord withoutAlign;
    QVERIFY(withoutAlign.fromXmlString(QStringLiteral("<f><type val=\"1\"/></f>"), QStringLiteral("f")));
    // A record stored without an align key reads as 4.
    QCOMPARE(withoutAlign.align, 4);
}

void TestTrelmDataForm::labelLists_data()
{
    // The entries of a list are stored together in one text with semicolons between them, so
    // labels that contain semicolons or backslashes, or end in one, are the hard cases.
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("semicolon, backslash, empty") << QStringList{"a;b", "c\\d", ""};
    QTest::newRow("empty between") << QStringList{"Name", "", "Message"};
    QTest::newRow("line break kept") << QStringList{"One\nTwo"};
    QTest::newRow("ends in a backslash") << QStringList{"C:\\", "Name", "Message"};
    QTest::newRow("escapes written by hand") << QStringList{"\\;", "\\\\"};
    // An empty list must come back empty and not as a list of one empty string.
    QTest::newRow("no entry") << QStringList();
}

void TestTrelmDataForm::labelLists()
{
    QFETCH(QStringList, labels);
    TrelmLanguageDataForm record;
    record.lang = QStringLiteral("en");
    record.setLabels(labels);
    TrelmLanguageDataForm read;
    QVERIFY(read.fromXmlString(record.toXmlString(QStringLiteral("r"), true), QStringLiteral("r")));
    QCOMPARE(read.labels(), labels);
}

void TestTrelmDataForm::olderLabelListsReadAsBefore()
{
    TrelmLanguageDataForm read;
    QVERIFY(read.fromXmlString(QStringLiteral("<r><lang val=\"en\"/><labels val=\"x;;y\"/>"
                                              "<vals val=\"a\\b\"/></r>"),
                               QStringLiteral("r")));
    // Nothing between two semicolons is still an entry, so "x;;y" gives three labels and y stays
    // with the third field.
    QCOMPARE(read.labels(), QStringList({"x", "", "y"}));
    QCOMPARE(read.vals(), QStringList{"a\\b"});
    // The record has no key for the default values, and this reads as one empty entry.
    QCOMPARE(read.defaultVals(), QStringList{""});
    // The older form escaped nothing: a label ending in a backslash stays
    // whole, and the later labels keep their fields.
    QVERIFY(read.fromXmlString(QStringLiteral("<r><lang val=\"en\"/>"
                                              "<labels val=\"C:\\;Name;Message\"/></r>"),
                               QStringLiteral("r")));
    // Taking the backslash as an escape here would join the first two labels into "C:;Name" and
    // move "Message" from the third field to the second.
    QCOMPARE(read.labels(), QStringList({"C:\\", "Name", "Message"}));
    read.setVals({"a\nb", "c"});
    // Values lose their line breaks when they are set, so "a\nb" becomes "ab", whereas labels keep
    // theirs.
    QCOMPARE(read.vals(), QStringList({"ab", "c"}));
}

void TestTrelmDataForm::sameFields_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("same");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("field count") << "count" << false;
    QTest::newRow("label case") << "label" << false;
    QTest::newRow("default value") << "default" << true;
    QTest::newRow("e-mail address") << "email" << true;
    QTest::newRow("field height") << "height" << false;
}

void TestTrelmDataForm::sameFields()
{
    QFETCH(QString, change);
    auto form = makeFormData({{1, 25}}, {"Name"});
    auto other = makeFormData({{1, 25}}, {"Name"});
    // Only the counter changes; form_items still has one record in both forms.
    if (change == "count")
        other->nb_form_fields = 2;
    else if (change == "label")
        other->languageData("en")->setLabels({"name"});
    else if (change == "default")
        other->languageData("en")->setDefaultVals({"x"});
    else if (change == "email")
        other->form_email = QStringLiteral("a@b.c");
    else if (change == "height")
        other->form_items[0].height = 30;
    // Labels count as part of the fields and are compared with regard to case, while default
    // values and the receiver's address are not.
    QTEST(form->hasSameFields(*other, {"en"}), "same");
    // With no language given, the texts are left out of the comparison, so the changed label no
    // longer matters and only the count and the height make a difference.
    QCOMPARE(form->hasSameFields(*other, {}), change != "count" && change != "height");
}

void TestTrelmDataForm::emailIsTrimmedWhenWritten()
{
    TrelmDataForm form;
    QVERIFY(!form.hasEmail());
    form.form_email = QStringLiteral(" ");
    // A blank counts as an address until the form is written.
    QVERIFY(form.hasEmail());
    // Called for its effect on the form: writing trims form_email in the object itself, so the
    // single blank becomes empty.
    form.toXmlString(QStringLiteral("dump"), true);
    QVERIFY(!form.hasEmail());
}

void TestTrelmDataForm::scriptNameFollowsPageAndUnid()
{
    TrelmDataForm form;
    form.unid = QStringLiteral("abc");
    form.updatePostScriptName();
    QCOMPARE(form.php_file_form_post.definitionFile(), QStringLiteral("zu_form_post__abc.php"));
    // Marks the script's old place. The new unid changes the name, and refreshPostScript() then
    // empties the folder as well.
    form.php_file_form_post.setFolder(QStringLiteral("old/"));
    form.unid = QStringLiteral("def");
    form.refreshPostScript();
    QCOMPARE(form.php_file_form_post.definitionFile(), QStringLiteral("zu_form_post__def.php"));
    QVERIFY(form.php_file_form_post.folder().isEmpty());
}

void TestTrelmDataForm::glyphsOfLabelsAndButtons()
{
    // The default values use z and q because neither letter occurs in the labels; finding one
    // would mean that default values were indexed.
    auto form = makeFormData({{1, 25}, {1, 25}}, {"Name", "Mail"}, {"zzz", "qqq"});
    // Fields and buttons get different families, so the glyphs collected for one can be told from
    // those of the other.
    form->field_text_style.setFamily(QStringLiteral("Liberation Serif"));
    form->form_button_props.textStyle().setFamily(QStringLiteral("Liberation Sans"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH);
    operation.initFontGlyphIndexing();
    form->applyOperation(&operation);
    QString fields;
    QString buttons;
    // One family may have several entries in the index, so their glyphs are added together before
    // the check.
    for (const FontGlyphEntry &entry : operation.fontGlyphIndex->entries()) {
        if (entry.family().compare(QStringLiteral("Liberation Serif"), Qt::CaseInsensitive) == 0)
            fields += entry.glyphs();
        if (entry.family().compare(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive) == 0)
            buttons += entry.glyphs();
    }
    // Labels under the fields' style, default values nowhere.
    for (const QChar c : QStringLiteral("NameMil"))
        QVERIFY2(fields.contains(c), qPrintable(fields));
    QVERIFY(!fields.contains(QLatin1Char('z')) && !fields.contains(QLatin1Char('q')));
    // The test sets no button texts; these letters come from the captions the form gives its two
    // buttons.
    for (const QChar c : QStringLiteral("ValidateRs"))
        QVERIFY2(buttons.contains(c), qPrintable(buttons));
}

void TestTrelmDataForm::markup_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // The default is trimmed before it is matched, so " green " selects "green". The empty entry
    // in "red,,green" yields no option, and with a default chosen the "..." entry is left out.
    QTest::newRow("list") << 2 << 25 << "Colour" << " green " << "red,,green"
                          << QStringList{"<option value=\"red\">red</option><option value=\"green\" "
                                         "selected=\"selected\">green</option>"}
                          << QStringList{"..."};
    // Without a default the list opens with "..." and an empty value. The blank after the comma is
    // not an empty entry, so it does become an option, trimmed to an empty value.
    QTest::newRow("list without default") << 2 << 25 << "Colour" << "" << "red, "
                                          << QStringList{"<option value='' >...</option>"
                                                         "<option value=\"red\">red</option>"
                                                         "<option value=\"\"></option>"}
                                          << QStringList{"selected"};
    // A label of height 40 has 39 pixels to fill. Two lines take them as 10 of padding and 29 of
    // height, while a single line gets a line height of 39 and no padding.
    QTest::newRow("label on two lines") << 0 << 40 << "One\nTwo" << "" << ""
                                        << QStringList{"height:29px;padding-top:10px;", "One<br />Two"}
                                        << QStringList{"line-height:39px"};
    QTest::newRow("label on one line") << 0 << 40 << "One" << "" << ""
                                       << QStringList{"line-height:39px;"}
                                       << QStringList{"padding-top"};
    // Markup characters and non-ASCII letters are written as numeric references, so "<b>" cannot
    // turn into a tag. A field with no maximum of its own gets 512.
    QTest::newRow("escaped texts") << 1 << 25 << "<b>&\"é" << "a b" << ""
                                   << QStringList{"&#60;b&#62;&#38;&#34;&#233;", "value=\"a b\"",
                                                  "name=\"field0\"", "maxlength=\"512\""}
                                   << QStringList{"<b>"};
    // A field of a type the form does not know leaves neither a control nor its caption in the
    // page.
    QTest::newRow("unknown type") << 7 << 25 << "x" << "" << ""
                                   << QStringList{} << QStringList{"<input", ">x<"};
}

void TestTrelmDataForm::markup()
{
    QFETCH(int, type);
    QFETCH(int, height);
    QFETCH(QString, label);
    QFETCH(QString, defaultValue);
    QFETCH(QString, values);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    auto form = makeFormData({{type, height}}, {label}, {defaultValue}, {values});
    form->setSize(QSize(300, 200));
    form->field_text_style.setFontSize(22);
    const QString html = published(form.get());
    // The markup is added to the message, since a failed search on its own would not show what was
    // generated.
    for (const QString &text : present)
        QVERIFY2(html.contains(text), qPrintable(text + "\n" + html));
    for (const QString &text : absent)
        QVERIFY2(!html.contains(text), qPrintable(text + "\n" + html));
    QVERIFY(html.contains(QStringLiteral("zu-form param[url(%1) email_valid(0)]")
                              .arg(form->postScriptName())));
    // Without the page script, the form goes to its script all the same.
    QVERIFY(html.contains(QStringLiteral("action=\"%1\" method=\"post\"")
                              .arg(form->postScriptName())));
}

void TestTrelmDataForm::fieldsNamedByTheirCaptions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("control");
    // The caption shows beside the field and names it; a text area shows
    // none, and is named by it.
    QTest::addColumn<bool>("besideIt");
    QTest::newRow("text") << int(FormFieldRecord::TextInput) << "<input" << true;
    QTest::newRow("e-mail") << int(FormFieldRecord::EmailInput) << "<input" << true;
    QTest::newRow("list") << int(FormFieldRecord::List) << "<select" << true;
    QTest::newRow("text area") << int(FormFieldRecord::TextArea) << "<textarea" << false;
}

void TestTrelmDataForm::fieldsNamedByTheirCaptions()
{
    QFETCH(int, type);
    QFETCH(QString, control);
    QFETCH(bool, besideIt);
    // Two forms on one page: each field's id is its own.
    auto form = makeFormData({{FormFieldRecord::Label, 25}, {type, 60}}, {"Intro", "Your \"words\""});
    auto other = makeFormData({{FormFieldRecord::Label, 25}, {type, 60}}, {"Intro", "Other"});
    const QString html = published(form.get());
    // The id joins the form's element id and the field's index counted from 0. The field under
    // test is number 1, because a plain label comes first.
    const QString id = form->elementId() + QStringLiteral("-field1");
    // Both forms have a field 1, so the element id is what keeps the two ids apart on a shared
    // page.
    QVERIFY(!published(other.get()).contains(id));
    QVERIFY2(html.contains(control + QStringLiteral(" id=\"%1\"").arg(id)), qPrintable(html));
    QCOMPARE(html.contains(QStringLiteral("<label for=\"%1\"").arg(id)), besideIt);
    QCOMPARE(html.contains(QLatin1String(">Your &#34;words&#34;</label>")), besideIt);
    // Either the visible label or aria-label names the control, not both; the quotes in the
    // caption are escaped in both places.
    QCOMPARE(html.contains(QLatin1String(" aria-label=\"Your &#34;words&#34;\"")), !besideIt);
    // The caption of a plain label field names nothing.
    QVERIFY(!html.contains(QLatin1String("-field0\"")));
}

void TestTrelmDataForm::unsetFieldColourWritesNoColour()
{
    auto form = makeFormData({{FormFieldRecord::TextInput, 25}}, {"Name"});
    // A default-constructed TrelmColor holds no valid colour, and the property must then be left
    // out rather than written with an empty value.
    form->field_bg_color = TrelmColor();
    QVERIFY(!form->field_bg_color.color().isValid());
    const QString html = published(form.get());
    QVERIFY2(!html.contains(QLatin1String("background-color:;")), qPrintable(html));
    form->field_bg_color.setColor(QColor(0x12, 0x34, 0x56));
    QVERIFY(published(form.get()).contains(QLatin1String("background-color:#123456;")));
}

void TestTrelmDataForm::buttonsFollowTheFields()
{
    auto form = makeFormData({{1, 25}, {1, 40}}, {"a", "b"});
    form->setSize(QSize(300, 200));
    QString html = published(form.get());
    // Two buttons of 100 with a gap of 10 take 210 pixels. Centred by the formula used further
    // down, this gives 5 + (289 - 210) / 2 = 44 for the first, and 44 + 110 = 154 for the second.
    QVERIFY(html.contains("left:44px;top:83px;width:100px;height:25px;z-index:100;\" >"));
    QVERIFY(html.contains("left:154px;top:83px;"));
    QVERIFY(html.contains("zu-form-button-reset zu-js-action"));
    QVERIFY(html.contains("zu-form-button-submit zu-js-action"));
    // A button of type "button" does not submit a form by itself in HTML; the zu-js-action class
    // checked above marks both buttons for the page script.
    QVERIFY(html.contains("<button type=\"button\" class=\"zu-button "));
    QVERIFY(!html.contains("href="));
    QVERIFY(!html.contains("onclick"));
    QVERIFY(!html.contains("z-index:10000"));

    form->has_reset_field = false;
    form->form_items[0].is_mandatory = true;
    form->form_items[0].type = FormFieldRecord::EmailInput;
    form->form_items[0].max_char = 100;
    form->form_items[1].max_char = 0;
    html = published(form.get());
    // With the reset button gone, the remaining one is centred alone: 5 + 189 / 2 = 99 in whole
    // numbers. The top stays at 83, as the field heights have not changed.
    QVERIFY(html.contains(QStringLiteral("left:%1px;top:83px;").arg(5 + (289 - 100) / 2)));
    QVERIFY(!html.contains("zu-form-button-reset"));
    // The first field's settings travel to the page script in its class attribute. The second
    // field has none, so its brackets stay empty.
    QVERIFY(html.contains("param[mandatory(1) email(1) max(100) ]"));
    QVERIFY(html.contains("class=\"param[]\""));
    // A max_char of 0 writes no maxlength at all, which leaves only that of the first field.
    QCOMPARE(html.count("maxlength"), 1);

    // The editor shows each field's number.
    HTMLElementTemplateContext editor;
    // The preview flag is left at its default here, and this alone turns the output into the
    // editor's. The numbers shown start at 1, although the field names start at field0.
    editor.setLanguage(QStringLiteral("en"), QString());
    html = form->generateHtml(&editor);
    QVERIFY(html.contains("z-index:10000;\" >1</div>"));
    QVERIFY(html.contains("z-index:10000;\" >2</div>"));
}

void TestTrelmDataForm::generationCreatesNoRecord()
{
    auto form = makeFormData({{1, 25}}, {"Name"});
    const QString before = form->toXmlString(QStringLiteral("dump"), true);
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    // The form has only English texts. For German it still gives its fields, but without captions:
    // it does not fall back on the English ones.
    context.setLanguage(QStringLiteral("de"), QString());
    const QString html = form->generateHtml(&context);
    QVERIFY(html.contains("name=\"field0\""));
    QVERIFY(!html.contains("Name"));
    QVERIFY(FormPostPhpFile::scriptText(form.get(), "de").contains("$text.= \"\\n\"."));
    // A record created on the way would appear under lang_datas and change the dump, so equal
    // dumps show that neither the markup nor the script added one.
    QCOMPARE(form->toXmlString(QStringLiteral("dump"), true), before);
}

void TestTrelmDataForm::scriptPassesLint()
{
    for (const char *script : {"form.php", "mandatory.php"}) {
        // lint() returns PHP's complaint, or an empty text when the script parses.
        const QString failure = PhpMailServer::lint(m_dir.filePath(QLatin1String(script)));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
}

QString TestTrelmDataForm::post(const PostedFields &fields)
{
    return m_php.post(QStringLiteral("form.php"), fields);
}

void TestTrelmDataForm::scriptMailsTheEntries_data()
{
    // An empty body column means that no mail may be sent. Otherwise it holds the start of the
    // mail, with the fields in form order.
    QTest::addColumn<PostedFields>("fields");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("body");
    using Fields = PostedFields;
    // Each part ends with a blank line: "Intro" alone, "Mail" above its address, "Hi" without a
    // heading because the text area's caption is empty, then "Size" above "M".
    QTest::newRow("three filled") << Fields{{"field1", "a@b.c"}, {"field2", "Hi"}, {"field3", "M"}}
                                  << "{\"success\":true,\"error\":\"\"}"
                                  << "Intro\n\nMail\na@b.c\n\nHi\n\nSize\nM\n\n";
    QTest::newRow("nothing") << Fields{} << "{\"success\":false,\"error\":\"Nothing to send\"}"
                             << "";
    // A line break in an entry is kept, because it can only land in the body. The mail address and
    // the size were not posted and leave empty lines under their captions.
    QTest::newRow("header in a value") << Fields{{"field2", "x\r\nBcc: e@f.g"}}
                                       << "{\"success\":true,\"error\":\"\"}"
                                       << "Intro\n\nMail\n\n\nx\r\nBcc: e@f.g\n\nSize\n\n\n";
    // PHP turns a name ending in [] into an array. The script treats it as no entry, and field2 is
    // filled so that there is still something to send.
    QTest::newRow("array posted") << Fields{{"field3[]", "1"}, {"field2", "y"}}
                                  << "{\"success\":true,\"error\":\"\"}"
                                  << "Intro\n\nMail\n\n\ny\n\nSize\n\n\n";
    // Each field takes what the page lets it: its maximum (512 by default),
    // an address's length, the longest entry of the list.
    const QString tooLong = QStringLiteral("{\"success\":false,\"error\":\"Error:Field too long\"}");
    // Exactly 512 characters are still accepted.
    QTest::newRow("text area at its maximum")
        << Fields{{"field2", QString(512, 'm')}} << "{\"success\":true,\"error\":\"\"}"
        << "Intro\n\nMail\n\n\n" + QString(512, 'm') + "\n\nSize\n\n\n";
    // 1 << 20 is 1,048,576 characters, far over the 512 allowed; the post is refused as a whole,
    // not shortened.
    QTest::newRow("1 MB in the text area")
        << Fields{{"field2", QString(1 << 20, 'm')}} << tooLong << "";
    // 251 letters and the 4 characters of "@b.c" make 255, which is refused.
    QTest::newRow("an address longer than an address can be")
        << Fields{{"field1", QString(251, 'a') + "@b.c"}} << tooLong << "";
    // The entries S, M and L are one character long, so "XL" is too long. The valid text in field2
    // rules out "Nothing to send" as the reason.
    QTest::newRow("a value longer than every entry of the list")
        << Fields{{"field3", "XL"}, {"field2", "Hi"}} << tooLong << "";
}

void TestTrelmDataForm::scriptMailsTheEntries()
{
    QFETCH(PostedFields, fields);
    QFETCH(QString, body);
    // Mails of earlier rows would otherwise be counted with this one.
    m_php.clearMails();
    const QString reply = post(fields);
    QTEST(reply, "reply");
    const QStringList sent = m_php.mails();
    if (body.isEmpty()) {
        QVERIFY(sent.isEmpty());
        return;
    }
    QCOMPARE(sent.size(), 1);
    const QString mail = sent.first();
    // The first blank line separates the headers from the body; the 4 added below skips its two
    // line ends.
    const int split = mail.indexOf(QLatin1String("\r\n\r\n"));
    QVERIFY(split > 0);
    const QString headers = mail.left(split);
    QVERIFY2(mail.mid(split + 4).startsWith(body), qPrintable(mail));
    // The subject is one line; no header comes from what was posted.
    QCOMPARE(headers.count(QLatin1String("Subject:")), 1);
    // Anchored to the start of a line, because "Bcc:" does occur in the headers, inside the
    // subject.
    QVERIFY2(!headers.contains(QRegularExpression(QStringLiteral("(^|\\n)Bcc:"))),
             qPrintable(headers));
    QVERIFY(headers.contains(QLatin1String("Subject: HiBcc: e@f.g\r\n")));
    QVERIFY(headers.contains(QLatin1String("To: o@p.q")));
}

void TestTrelmDataForm::visitorAddressIsTheReplyTo_data()
{
    QTest::addColumn<QString>("typed");
    // An empty column means that the mail must have no Reply-To header, not an empty one.
    QTest::addColumn<QString>("replyTo");
    QTest::newRow("one address") << "ada@example.org" << "ada@example.org";
    QTest::newRow("an address with a plus") << "ada+rooms@example.org" << "ada+rooms@example.org";
    // Two addresses are refused as a whole; the first is not picked out.
    QTest::newRow("two addresses") << "ada@example.org, eve@example.org" << "";
    QTest::newRow("two without a blank") << "ada@example.org,eve@example.org" << "";
    QTest::newRow("a name and an address") << "Ada <ada@example.org>" << "";
    QTest::newRow("a line break") << "ada@example.org\nBcc: eve@example.org" << "";
    QTest::newRow("a header injection")
        << "ada@example.org\r\nBcc: eve@example.org\r\nX-Spam: 1" << "";
    // A pattern ending in $ also matches before a final line feed in PHP, so this case would slip
    // past a check written that way.
    QTest::newRow("a trailing line feed") << "ada@example.org\n" << "";
    QTest::newRow("no address") << "not an address" << "";
    QTest::newRow("nothing typed") << "" << "";
}

void TestTrelmDataForm::visitorAddressIsTheReplyTo()
{
    QFETCH(QString, typed);
    QFETCH(QString, replyTo);
    m_php.clearMails();
    const QString reply = m_php.post(QStringLiteral("booking.php"),
                                     {{"field0", "Ada Lovelace"}, {"field1", typed},
                                      {"field2", "12-14 June"}, {"field3", "A room for two"}});
    // Whatever the address, the request reaches the owner.
    QCOMPARE(reply, QStringLiteral("{\"success\":true,\"error\":\"\"}"));
    const QStringList sent = m_php.mails();
    QCOMPARE(sent.size(), 1);
    // One header per entry makes it possible to match whole lines, so text inside another header's
    // value is not mistaken for a header.
    const QStringList headers = PhpMailServer::headers(sent.first()).split(QLatin1Char('\n'));
    QStringList replies = headers.filter(QRegularExpression(QStringLiteral("^Reply-To:")));
    replies.replaceInStrings(QRegularExpression(QStringLiteral("^Reply-To: *")), QString());
    // Compares the full list, so a second Reply-To would fail as much as a wrong one.
    QCOMPARE(replies, replyTo.isEmpty() ? QStringList() : QStringList{replyTo});
    // The visitor's text makes no header of its own, and the mail still
    // comes from the site.
    QVERIFY2(headers.filter(QRegularExpression(QStringLiteral("^(Bcc|X-Spam):"))).isEmpty(),
             qPrintable(headers.join(QLatin1Char('\n'))));
    QVERIFY2(headers.filter(QRegularExpression(QStringLiteral("^From:.*ada@"))).isEmpty(),
             qPrintable(headers.join(QLatin1Char('\n'))));
    QVERIFY(headers.contains(QStringLiteral("To: owner@guesthouse.example")));
}

// Sent by a browser without the page's script, a form whose mandatory field
// is empty is refused naming the field; nothing is mailed.
void TestTrelmDataForm::emptyMandatoryFieldIsRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("named");
    QTest::newRow("line") << 0 << "" << "Name";
    // Blanks alone count as empty, and so does the bare line break in the text area's row.
    QTest::newRow("e-mail of blanks") << 1 << "  " << "E-mail";
    QTest::newRow("text area") << 2 << "\r\n" << "Message";
    // The "..." entry of a list has an empty value, so leaving it chosen posts an empty field.
    QTest::newRow("list on its \"...\"") << 3 << "" << "Size";
}

void TestTrelmDataForm::emptyMandatoryFieldIsRefused()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, named);
    PostedFields fields{{"field0", "Ada"}, {"field1", "ada@example.org"}, {"field2", "Hi"},
                        {"field3", "M"}};
    // All other fields hold valid entries, so the caption in the reply can only be that of the one
    // changed here. The row's number is both the index in this list and the number in the field's
    // name.
    fields[field].second = value;
    m_php.clearMails();
    QCOMPARE(m_php.post(QStringLiteral("mandatory.php"), fields),
             QStringLiteral("{\"success\":false,\"error\":\"Please fill in this field: %1\"}")
                 .arg(named));
    // Being refused also means that the owner gets no mail, not even one with the entries that
    // were filled in.
    QCOMPARE(m_php.mails(), QStringList());
}

QUILLORA_TEST_MAIN(TestTrelmDataForm)
#include "tst_trelmdataform.moc"
