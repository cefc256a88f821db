/*
 * Checks the HTML of the contact form, from single rows and control styles up to whole pages laid
 * out by a headless browser. makeForm builds a form from short field descriptions; htmlOf renders
 * all of it and rowOf only its first field, and the tests look for fragments in the result.
 * Expected heights are plain sums, first checked as text in the markup and then as measured by the
 * browser. The French button texts rely on initTestCase having loaded their translation.
 */
#include "components/forms/contactformfieldcontext.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "core/language/languagesupport.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/site/projectcontext.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/translationfixture.h"
#include "testpaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// One field in the order the tests' brace lists use. In these tests type 0 is a label row, 1 a
// text edit, 2 a list, 3 a text area, 4 an e-mail edit and 5 check boxes; values is a
// comma-separated list for types 2 and 5.
struct FieldText
{
    int type;
    QString label;
    QString defaultValue;
    QString values;
    // Counts for text areas only: rowHeights gives 50 to each kind, and only the text area's row
    // grows by it.
    int height = -1;
};

// Splits each description over two stores: type and height go into a record of the form, the texts
// into three parallel lists of its English data. Entry i of each list belongs to form_items[i], so
// the lists must be filled in the same order and to the same length as the records. Pass a unid
// when the test has to know the element ids, which are derived from it.
std::unique_ptr<TrelmDataContactForm> makeForm(const QList<FieldText> &fields,
                                               const QString &unid = QString())
{
    auto form = std::make_unique<TrelmDataContactForm>();
    if (!unid.isEmpty())
        form->unid = unid;
    form->setSize(QSize(300, 200));
    QStringList labels, defaults, values;
    for (const FieldText &text : fields) {
        ContactFormFieldRecord field;
        field.setType(text.type);
        field.setHeight(text.height);
        form->form_items.append(field);
        labels << text.label;
        defaults << text.defaultValue;
        values << text.values;
    }
    // Kept apart from the number of records; the form shows no more fields than the smaller of the
    // two, as formMarkup checks.
    form->nb_form_fields = fields.size();
    TrelmLanguageDataContactForm *texts = form->languageData(QStringLiteral("en"));
    texts->setLabels(labels);
    texts->setDefaultVals(defaults);
    texts->setVals(values);
    form->updateMailScriptName();
    return form;
}

// The form as a generated page holds it (editor false) or as the editor
// renders it, its position markers resolved.
QString htmlOf(TrelmDataContactForm *form, bool editor = false,
               const QString &translation = QStringLiteral("en"))
{
    // The page language is fixed to English here, and the field texts follow it. Only the
    // translation language varies, which decides the button texts.
    HTMLElementTemplateContext context;
    context.setInternalPreview(editor);
    context.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    context.setTranslationLanguage(translation);
    QString html = form->generateHtml(&context);
    // The generated markup still holds named markers for position, rotation and stacking order.
    // They get fixed numbers, so that the browser tests load valid styles.
    for (const char *name : {"ZU_POSITIONX", "ZU_POSITIONY", "ZU_ROTATION"})
        HTMLElementTemplateContext::replaceNumericPlaceholders(QLatin1String(name), html, 0, false);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_ZINDEX"), html, 1,
                                                           true);
    return html;
}

// The HTML of field 0 of a one-field form.
QString rowOf(const FieldText &field, TrelmDataContactForm *form = nullptr)
{
    // Declared outside the branch so that a form built here lives until the row has been rendered.
    // When a form is passed in, the field argument is ignored, which is why callers then pass {}.
    std::unique_ptr<TrelmDataContactForm> own;
    if (!form) {
        own = makeForm({field});
        form = own.get();
    }
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    // The English texts are handed over directly, so this path goes round the choice of language
    // made by generateHtml(). The form needs at least one record, since record 0 is read
    // unconditionally.
    ContactFormFieldContext fieldContext(form->elementId(), form->languageData("en"));
    fieldContext.fieldIndex = 0;
    return form->fieldRowHtml(&context, form->form_items.at(0), fieldContext);
}

} // namespace

// A slot whose name has a _data twin runs once per row of that twin, fetching the columns by name;
// the names and types in both must agree.
class TestContactFormHtml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nullContext();
    void formMarkup_data();
    void formMarkup();
    void innerSize_data();
    void innerSize();
    void buttons();
    void buttonTextsFollowTheTranslationLanguage();
    void rows_data();
    void rows();
    void rowHeights_data();
    void rowHeights();
    void listOptions_data();
    void listOptions();
    void controlColours();
    void editorBadges();
    void textsAreEscapedOnce();
    void fieldWithoutCaptionNamedByTheLabelRowAbove_data();
    void fieldWithoutCaptionNamedByTheLabelRowAbove();
    void languageWithoutTextsShowsTheFirstLanguage_data();
    void languageWithoutTextsShowsTheFirstLanguage();
    void inTheBrowser();
    void heightNeededShowsTheButtons();

private:
    // A member so that the compiled translation stays on disk for the whole run and not just
    // during initTestCase.
    QTemporaryDir m_translations;
};

void TestContactFormHtml::initTestCase()
{
    // The file name must be the prefix plus the language given to loadTranslators below:
    // "contact_" and "fr". Only French is loaded, which leaves German as the language without
    // translations in the button test.
    const QString french = m_translations.filePath(QStringLiteral("contact_fr.qm"));
    QVERIFY(TranslationFixture::build(QLatin1String(TestPaths::SourceDir)
                                          + QStringLiteral("/tests/components/forms/data/contact_fr.ts"),
                                      french));
    QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("contact_"), {QStringLiteral("fr")},
                                             {m_translations.path() + QLatin1Char('/')}));
}

void TestContactFormHtml::nullContext()
{
    // Checks for a null string; a merely empty one would fail.
    auto form = makeForm({{1, "Name", "", ""}});
    QVERIFY(form->generateHtml(nullptr).isNull());
}

void TestContactFormHtml::formMarkup_data()
{
    // count is the stored number of fields and records the number that really exist. The rows
    // shown are the smaller one: 3 of 5 gives 3, 7 of 5 gives 5, and 2 of 0 gives none. An address
    // turns email_valid from 0 to 1.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("email");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("parameter");
    QTest::newRow("three of five") << 3 << 5 << "" << 3 << "email_valid(0)";
    QTest::newRow("seven of five") << 7 << 5 << "o@p.q" << 5 << "email_valid(1)";
    QTest::newRow("no records") << 2 << 0 << "o@p.q" << 0 << "email_valid(1)";
}

void TestContactFormHtml::formMarkup()
{
    QFETCH(int, count);
    QFETCH(int, records);
    QFETCH(QString, email);
    QFETCH(int, rows);
    QFETCH(QString, parameter);
    // Starts without fields and adds bare records by hand, because makeForm would set the count
    // equal to the number of records. These records therefore have no texts, and rendering has to
    // cope with that.
    auto form = makeForm(QList<FieldText>(), QStringLiteral("u-1"));
    for (int i = 0; i < records; ++i)
        form->form_items.append(ContactFormFieldRecord());
    form->nb_form_fields = count;
    form->form_email = email;
    const QString html = htmlOf(form.get());
    // The dash of the unid "u-1" becomes an underscore in element ids, giving zu_id_u_1.
    QVERIFY2(html.startsWith(QLatin1String("<div id=\"div_zu_id_u_1_form\" class=\"zu-comp ")),
             qPrintable(html));
    QVERIFY(html.contains(QLatin1String("<form id=\"zu_id_u_1_form\" class=\"zu-form param[url(")
                          + form->php_file_form_post.definitionFile() + QLatin1String(") ")
                          + parameter + QLatin1String("]\" action=\"")
                          + form->php_file_form_post.definitionFile()
                          + QLatin1String("\" method=\"post\">")));
    // The form posts the language of its page's copy with its fields.
    QVERIFY(html.endsWith(QLatin1String(
        "</div></div><input type=\"hidden\" name=\"zu_form_language\" value=\"en\"></form></div>")));
    // Matches rows only: the outer element has its id before its class, so it is not counted.
    QCOMPARE(html.count(QLatin1String("<div class=\"zu-comp\"")), rows);
    // Runs up to the largest count in the data, so that surplus fields are shown to be absent. For
    // "seven of five", field_5 and field_6 must not appear.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(html.contains(QStringLiteral("name=\"field_%1_zu_id_u_1\"").arg(i)), i < rows);
    QVERIFY(html.contains(QLatin1String("font-size: 13px; font-family: Arial;")));
}

void TestContactFormHtml::innerSize_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<QString>("inner");
    // The form is 300 by 200. Each inner side is the outer one less the border size and one more
    // pixel: 300 - 0 - 1 = 299 without a border, 300 - 2 - 1 = 297 with a border of 2.
    QTest::newRow("no border") << 0 << "height: 199px; width: 299px;";
    QTest::newRow("border 2") << 2 << "height: 197px; width: 297px;";
}

void TestContactFormHtml::innerSize()
{
    QFETCH(int, border);
    QFETCH(QString, inner);
    auto form = makeForm({});
    form->background.border_size = border;
    QVERIFY(htmlOf(form.get()).contains(QLatin1String("<div style=\"overflow: hidden; ") + inner
                                        + QLatin1String("\">")));
}

void TestContactFormHtml::buttons()
{
    auto form = makeForm({});
    form->buttons_alignment = Qt::AlignRight;
    QString html = htmlOf(form.get());
    // Searches for whole class lists to find the order of the parts. A part that is not found
    // gives -1, so the chained comparison below fails for an absent part as well as for a wrong
    // order.
    const int reset = html.indexOf(QLatin1String("zu-form-button-reset zu-js-action zu-aligned-button-form"));
    const int spacer = html.indexOf(QLatin1String(
        "<div style=\"height: 0px; width: 10px;\" class=\"zu-aligned-button-form\"></div>"));
    const int submit = html.indexOf(QLatin1String("zu-form-button-submit zu-js-action zu-aligned-button-form"));
    QVERIFY(reset > 0 && spacer > reset && submit > spacer);
    QVERIFY(html.contains(QLatin1String(
        "<div style=\"margin: 15px; text-align:right; \" class=\"\"><div style=\"width: 210px;\" "
        "class=\"zu-aligned-button-form\">")));
    QVERIFY(html.contains(QLatin1String("<button type=\"button\" class=\"zu-button ")));
    QVERIFY(!html.contains(QLatin1String("href=")));
    QVERIFY(!html.contains(QLatin1String(" title=")));
    // The stored look keeps its own link.
    QVERIFY(form->form_button_props.link.linkType() != HyperLink::FormButtonLink);

    // Without a reset button its 10 pixel spacer goes too, but the wrapper keeps its width of 210
    // pixels.
    form->has_reset_field = false;
    html = htmlOf(form.get());
    QVERIFY(!html.contains(QLatin1String("zu-form-button-reset")));
    QVERIFY(!html.contains(QLatin1String("width: 10px;")));
    QVERIFY(html.contains(QLatin1String("zu-form-button-submit")));
    QVERIFY(html.contains(QLatin1String("<div style=\"width: 210px;\" class=\"zu-aligned-button-form\">")));
}

void TestContactFormHtml::buttonTextsFollowTheTranslationLanguage()
{
    auto form = makeForm({});
    // The page itself stays English; only the translation language is French.
    const QString french = htmlOf(form.get(), false, QStringLiteral("fr"));
    QVERIFY(french.contains(QLatin1String("Effacer")) && french.contains(QLatin1String("Envoyer")));
    // A language without translations shows the default language's texts.
    const QString german = htmlOf(form.get(), false, QStringLiteral("de"));
    // German is rendered after French, so this also shows that the French texts do not stick to
    // the form.
    QVERIFY(german.contains(QLatin1String("Reset")));
    QVERIFY(!german.contains(QLatin1String("Effacer")));
    QCOMPARE(form->resetText(QStringLiteral("fr")), QStringLiteral("Effacer"));
    QCOMPARE(form->validateText(QStringLiteral("fr")), QStringLiteral("Envoyer"));
}

void TestContactFormHtml::rows_data()
{
    // Every fragment in present must occur in the row and none in absent may.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<int>("maxChar");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // The kind itself adds email(1); mandatory and the maximum add their own entries to the same
    // param list.
    QTest::newRow("mandatory e-mail of 100")
        << 4 << true << 100 << "Mail" << ""
        << QStringList{"class=\"param[mandatory(1) email(1) max(100)]\"", "maxlength=\"100\"",
                       "<label for=\"field_0_", "<div><input id=\"field_0_",
                       "type=\"text\" value=\"\""}
        << QStringList{"<select"};
    QTest::newRow("text without maximum")
        << 1 << false << 0 << "Name" << ""
        << QStringList{"class=\"param[]\"", "maxlength=\"0\""} << QStringList{"max("};
    // In a label row line breaks become <br />, and mandatory and the maximum have no effect, as
    // there is no control to check. The next case has the same text as a caption, where the breaks
    // turn into spaces.
    QTest::newRow("label with two line breaks")
        << 0 << true << 512 << "one\ntwo\nthree" << ""
        << QStringList{"one<br />two<br />three", "text-align:center;"}
        << QStringList{"param[", "<input"};
    QTest::newRow("caption with line breaks")
        << 1 << false << 512 << "one\ntwo\nthree" << ""
        << QStringList{">one two three</label>"} << QStringList{"<br />"};
    // The 80px is the field height that rows() gives to each field it builds.
    QTest::newRow("text area")
        << 3 << false << 1000 << "Message" << ""
        << QStringList{"<label for=\"field_0_", "<textarea id=\"field_0_", "rows=\"1\" cols=\"1\" onfocus=\"this.focused=true;\" "
                       "onblur=\"this.focused=false;\" class=\"param[max(1000)]\"",
                       "resize: none;", "height: 80px; margin: 0px;"}
        << QStringList{"<input"};
    // A label element can name only one control, so the boxes form a group that points to its
    // caption by aria-labelledby, and each box has a label of its own. The mandatory check sits on
    // the group. "a, b" is split at the comma and trimmed, hence value="b".
    QTest::newRow("check boxes")
        << 5 << true << 0 << "Pick" << "a, b"
        << QStringList{"<div role=\"group\" aria-labelledby=\"field_0_",
                       "class=\"divCheckBox param[mandatory(1)]\"",
                       "type=\"checkbox\" value=\"a\" style=\"padding: 0px; width: 16px; height: 16px; "
                       "margin: 0px;\" /><label for=\"field_0_",
                       "style=\"vertical-align: top; margin: 3px; ",
                       "\"> a</label><br /><input", "value=\"b\""}
        << QStringList{"width: 100%;"};
    // The group element is still written when there is nothing to choose, just without boxes.
    QTest::newRow("check boxes without values")
        << 5 << false << 0 << "Pick" << ""
        << QStringList{"style=\"margin: 3px; text-align:left; \" class=\"divCheckBox param[]\"></div>"}
        << QStringList{"<input"};
    // A kind the form does not know still takes up a row but shows neither caption nor control.
    // With text size 12 its height is 15 for the caption and 3 more, 18.
    QTest::newRow("unknown kind") << 7 << false << 512 << "Seven" << "x"
                                  << QStringList{"height: 18px;"}
                                  << QStringList{"Seven", "<input", "<select"};
}

void TestContactFormHtml::rows()
{
    QFETCH(int, type);
    QFETCH(bool, mandatory);
    QFETCH(int, maxChar);
    QFETCH(QString, label);
    QFETCH(QString, values);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // The record is completed before rendering, since rowOf only reads the form.
    auto form = makeForm({{type, label, "", values, 80}});
    form->form_items[0].setMandatory(mandatory);
    form->form_items[0].setMaxChar(maxChar);
    form->field_text_style.setFontSize(12);
    const QString row = rowOf({}, form.get());
    QVERIFY2(row.startsWith(QLatin1String("<div class=\"zu-comp\" style=\"margin: 12px; height: ")),
             qPrintable(row));
    // An id only ties a caption to what it names.
    static const QRegularExpression id(QStringLiteral(" id=\"([^\"]+)\""));
    // Collects each id in the row and demands a for or aria-labelledby with the same value, so an
    // id that nothing refers to fails the test.
    for (auto found = id.globalMatch(row); found.hasNext();) {
        const QString value = found.next().captured(1);
        QVERIFY2(row.contains(QLatin1String(" for=\"") + value + QLatin1Char('"'))
                     || row.contains(QLatin1String(" aria-labelledby=\"") + value + QLatin1Char('"')),
                 qPrintable(value + QLatin1String("\n") + row));
    }
    for (const QString &text : present)
        QVERIFY2(row.contains(text), qPrintable(text + QLatin1String("\n") + row));
    for (const QString &text : absent)
        QVERIFY2(!row.contains(text), qPrintable(text + QLatin1String("\n") + row));
}

void TestContactFormHtml::rowHeights_data()
{
    // A row's height is the caption's lines plus the control. A caption line takes 15 at text size
    // 12 and 17 at size 14, and an empty caption takes nothing. An edit or a list adds 27, and a
    // text area its own height plus 6. So three caption lines at size 14 above an edit give 3 * 17
    // + 27 = 78.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("values");
    QTest::addColumn<int>("textSize");
    QTest::addColumn<int>("height");
    QTest::newRow("empty label, text edit") << 1 << "" << "" << 12 << 27;
    QTest::newRow("empty label, text area") << 3 << "" << "" << 12 << 3 + 3 + 50;
    QTest::newRow("empty label, label field") << 0 << "" << "" << 12 << 0;
    QTest::newRow("label of three lines") << 0 << "a\nb\nc" << "" << 14 << 3 * 17;
    QTest::newRow("caption of three lines") << 1 << "a\nb\nc" << "" << 14 << 3 * 17 + 27;
    QTest::newRow("list with a caption") << 2 << "Size" << "S,M" << 12 << 15 + 27;
    // A check box line is as high as the larger of the 16 pixel box and the text size: 6 + 2 * 16
    // = 38 here and 6 + 2 * 20 = 46 in the next case.
    QTest::newRow("check boxes, text 12") << 5 << "" << "a,b" << 12 << 6 + 2 * 16;
    QTest::newRow("check boxes, text 20") << 5 << "" << "a,b" << 20 << 6 + 2 * 20;
    // The empty part between the commas yields no box, so two lines are counted: 15 + 6 + 2 * 16 =
    // 53.
    QTest::newRow("check boxes, empty part") << 5 << "Pick" << "a,,b" << 12 << 15 + 6 + 2 * 16;
    QTest::newRow("unknown kind") << 9 << "x" << "" << 12 << 15 + 3;
}

void TestContactFormHtml::rowHeights()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(QString, values);
    QFETCH(int, textSize);
    QFETCH(int, height);
    // Every kind gets a field height of 50, which shows that kinds other than the text area ignore
    // it.
    auto form = makeForm({{type, label, "", values, 50}});
    form->field_text_style.setFontSize(textSize);
    QVERIFY2(rowOf({}, form.get()).contains(QStringLiteral("style=\"margin: 12px; height: %1px;\"").arg(height)),
             qPrintable(rowOf({}, form.get())));
}

void TestContactFormHtml::listOptions_data()
{
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("options");
    // An empty default puts an entry "..." with an empty value at the top, so that no real value
    // looks chosen already.
    QTest::newRow("empty default") << "" << "red, green"
                                   << "<option value=\"\" >...</option><option value=\"red\" >red</option>"
                                      "<option value=\"green\" >green</option>";
    // Default and values are compared after trimming, so " green " selects green. The empty part
    // of the list is dropped, and having a default means no "..." entry.
    QTest::newRow("default among the values")
        << " green " << "red,,green"
        << "<option value=\"red\" >red</option><option value=\"green\" selected=\"selected\">green</option>";
    // A default outside the list is neither added nor selected, and it still suppresses the "..."
    // entry.
    QTest::newRow("default not among the values")
        << "blue" << "red,green"
        << "<option value=\"red\" >red</option><option value=\"green\" >green</option>";
    QTest::newRow("no values, no default") << "" << "" << "<option value=\"\" >...</option>";
}

void TestContactFormHtml::listOptions()
{
    QFETCH(QString, defaultValue);
    QFETCH(QString, values);
    QFETCH(QString, options);
    const QString row = rowOf({2, "Colour", defaultValue, values});
    // Anchored at the end of the opening tag and at </select>, so that an extra option anywhere in
    // the list fails too.
    QVERIFY2(row.contains(QLatin1String("style=\"padding: 0px; height: 21px;\">") + options
                          + QLatin1String("</select>")),
             qPrintable(row));
}

void TestContactFormHtml::controlColours()
{
    // Both fields share the form's colours, but only the text edit is expected to carry them; the
    // list's style has neither border, background nor full width.
    auto form = makeForm({{1, "Name", "", ""}, {2, "Size", "", "S"}});
    form->field_border_color.setColor(QColor(204, 204, 204));
    form->field_bg_color.setColor(QColor(249, 249, 249));
    HTMLElementTemplateContext context;
    QCOMPARE(form->controlStyle(&context, form->form_items.at(0)),
             QStringLiteral("padding: 0px; padding-top: 2px; padding-bottom: 2px; height: 21px; "
                            "width: 100%; border:1px solid ")
                 + HtmlCssHelpers::rgbaText(QColor(204, 204, 204))
                 + QStringLiteral("; background-color: ")
                 + HtmlCssHelpers::rgbaText(QColor(249, 249, 249)) + QLatin1Char(';'));
    QCOMPARE(form->controlStyle(&context, form->form_items.at(1)),
             QStringLiteral("padding: 0px; height: 21px;"));

    // With alpha 0 the colours count as none: the border and background declarations are left out
    // altogether, whatever the red, green and blue parts are.
    form->field_border_color.setColor(QColor(0, 0, 0, 0));
    form->field_bg_color.setColor(QColor(10, 10, 10, 0));
    QCOMPARE(form->controlStyle(&context, form->form_items.at(0)),
             QStringLiteral("padding: 0px; padding-top: 2px; padding-bottom: 2px; height: 21px; "
                            "width: 100%;"));
    // A new form has no colours at all.
    auto plain = makeForm({{4, "Mail", "", ""}});
    QCOMPARE(plain->controlStyle(&context, plain->form_items.at(0)),
             QStringLiteral("padding: 0px; padding-top: 2px; padding-bottom: 2px; height: 21px; "
                            "width: 100%;"));
}

void TestContactFormHtml::editorBadges()
{
    // The second field is a label row, which shows that badges number all rows and not just those
    // with a control.
    auto form = makeForm({{1, "a", "", ""}, {0, "b", "", ""}});
    const QString editor = htmlOf(form.get(), true);
    const QString badge = QStringLiteral("<div style=\"position: absolute; text-align: center; "
                                         "left: %1px; width: 30px; height: 14px; font-size: 12px;")
                              .arg(form->contentRect().width() - 40);
    // A badge is 30 pixels wide and starts 40 before the right edge of the content, which leaves
    // 10 pixels beside it.
    QCOMPARE(editor.count(badge), 2);
    QVERIFY(editor.contains(QLatin1String("\">1</div>")) && editor.contains(QLatin1String("\">2</div>")));
    QCOMPARE(htmlOf(form.get(), false).count(QLatin1String("position: absolute; text-align: center;")), 0);
}

void TestContactFormHtml::textsAreEscapedOnce()
{
    // The two escaped bytes are the UTF-8 form of one accented letter, expected as &#233;. The %1
    // and %2 must come out unchanged: if the texts went through chained arg() calls, they would be
    // taken for placeholders. The default value also loses its outer spaces.
    const QString row = rowOf({1, "<b>&\"\xc3\xa9 50%1", "  a \"b\" %2 ", ""});
    QVERIFY2(row.contains(QLatin1String(">&#60;b&#62;&#38;&#34;&#233; 50%1</label>")), qPrintable(row));
    QVERIFY2(row.contains(QLatin1String("value=\"a &#34;b&#34; %2\"")), qPrintable(row));
    QVERIFY(!row.contains(QLatin1String("<b>")));
}

// A copy of the form in a language without texts of its own shows those of
// the site's first language, in the editor as in the published page, text
// by text; writing it changes no record.
void TestContactFormHtml::languageWithoutTextsShowsTheFirstLanguage_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("germanRecord");
    QTest::addColumn<QStringList>("germanLabels");
    QTest::addColumn<QStringList>("germanValues");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");

    // What the English texts look like for the three fields built below: two captions, a list with
    // M selected, and two check boxes.
    const QStringList english{">Name</label>", ">Size</label>", "<option value=\"S\" >S</option>",
                              "<option value=\"M\" selected=\"selected\">M</option>",
                              "> red</label>", "> blue</label>"};
    // The "..." entry must be absent because the English default M comes along with the English
    // list.
    QTest::newRow("no record") << false << false << QStringList() << QStringList() << english
                               << QStringList{"<option value=\"\" >...</option>"};
    QTest::newRow("no record, in the editor")
        << true << false << QStringList() << QStringList() << english << QStringList();
    // A label of a single space counts as blank too, so the second field still shows "Size".
    QTest::newRow("blank record") << false << true << QStringList{"", " ", ""}
                                  << QStringList{"", "", ""} << english << QStringList();
    // A list of its own keeps its own choice: no other language's default
    // selects none of its entries.
    QTest::newRow("texts of its own beside blank ones")
        << false << true << QStringList{"Vorname", "", "Farben"} << QStringList{"", "Klein,Gross", ""}
        << QStringList{">Vorname</label>", ">Size</label>", "<option value=\"\" >...</option>",
                       "<option value=\"Klein\" >Klein</option>", ">Farben</div>", "> red</label>"}
        << QStringList{">Name</label>", ">S</option>", "selected=\"selected\""};
}

void TestContactFormHtml::languageWithoutTextsShowsTheFirstLanguage()
{
    QFETCH(bool, editor);
    QFETCH(bool, germanRecord);
    QFETCH(QStringList, germanLabels);
    QFETCH(QStringList, germanValues);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);

    // Declared before the site, so the folder is removed only after the site that uses it as its
    // root is gone.
    QTemporaryDir dir;
    WebProject site;
    site.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
    SiteLanguageSettings languages;
    // The order matters: English comes first and is therefore the language that German falls back
    // to.
    languages.setMultilanguage(true);
    languages.setLanguages({QStringLiteral("en"), QStringLiteral("de")});
    site.setLanguageSettings(languages);

    auto form = makeForm({{1, "Name", "", ""}, {2, "Size", "M", "S,M"}, {5, "Colours", "", "red,blue"}});
    // languageData() hands out a record to write into even on a new form, as makeForm shows, so it
    // is called for German only when the case wants such a record.
    if (germanRecord) {
        TrelmLanguageDataContactForm *german = form->languageData(QStringLiteral("de"));
        german->setLabels(germanLabels);
        german->setVals(germanValues);
    }
    // The whole form as XML, taken before rendering. The comparison at the end would reveal a
    // German record added, or a text filled in, while looking for the fallback.
    const QString before = form->toXmlString(QStringLiteral("dump"), true);
    // The context gets the site because the form itself does not know the site's languages and
    // their order.
    HTMLElementTemplateContext context(&site);
    context.setInternalPreview(editor);
    context.setLanguage(QStringLiteral("de"), QStringLiteral("de"));
    const QString html = form->generateHtml(&context);
    for (const QString &text : shown)
        QVERIFY2(html.contains(text), qPrintable(text + QStringLiteral(" in ") + html));
    for (const QString &text : notShown)
        QVERIFY2(!html.contains(text), qPrintable(text + QStringLiteral(" in ") + html));
    QCOMPARE(form->toXmlString(QStringLiteral("dump"), true), before);
}

// What a browser makes of the markup: sizes, options and badges.
void TestContactFormHtml::fieldWithoutCaptionNamedByTheLabelRowAbove_data()
{
    // Field 0 is a label row with rowText, and the field under test follows it. The row names that
    // field only if the field has no caption and the row does have a text.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("namedByTheRow");
    QTest::newRow("text area") << 3 << "Your order" << "" << true;
    QTest::newRow("text") << 1 << "Your name" << "" << true;
    QTest::newRow("list") << 2 << "Size" << "" << true;
    QTest::newRow("check boxes") << 5 << "Extras" << "" << true;
    QTest::newRow("own caption") << 3 << "Your order" << "Message" << false;
    QTest::newRow("empty row") << 3 << "" << "" << false;
}

void TestContactFormHtml::fieldWithoutCaptionNamedByTheLabelRowAbove()
{
    QFETCH(int, type);
    QFETCH(QString, rowText);
    QFETCH(QString, caption);
    QFETCH(bool, namedByTheRow);
    // The values "a,b" matter to the list and the check boxes only, and the height of 60 to the
    // text area only.
    auto form = makeForm({{0, rowText, "", ""}, {type, caption, "", "a,b", 60}});
    const QString html = htmlOf(form.get());
    // The label row's id is built from the name of field 0, the same way the form builds names for
    // its controls.
    const QString row = TrelmDataContactForm::fieldName(0, form->elementId()) + "_label";
    const QString named = "aria-labelledby=\"" + row + "\"";
    // The id is written only when something refers to it, in keeping with the rule that rows()
    // checks.
    QCOMPARE(html.contains("<div id=\"" + row + "\""), namedByTheRow);
    QCOMPARE(html.contains(named), namedByTheRow);
    // One reference only: for check boxes the group is named by the row, not each box.
    if (namedByTheRow)
        QCOMPARE(html.count(named), 1);
}

void TestContactFormHtml::inTheBrowser()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // All five forms share one page, so each needs a unid of its own for the script to find it.
    // Their captions are empty, which keeps the measured heights independent of how a line of
    // caption text is laid out.
    auto borderless = makeForm({{1, "", "", ""}, {3, "", "", "", 50}, {0, "", "", ""}},
                               QStringLiteral("plain"));
    auto bordered = makeForm({{2, "", "", "x,y"}, {2, "", "a", "a,,b"}}, QStringLiteral("framed"));
    bordered->background.border_size = 2;
    auto small = makeForm({{5, "", "", "a,b"}}, QStringLiteral("small"));
    small->field_text_style.setFontSize(12);
    auto large = makeForm({{5, "", "", "a,b"}}, QStringLiteral("large"));
    large->field_text_style.setFontSize(20);
    auto edited = makeForm({{1, "", "", ""}, {3, "", "", "", 50}, {0, "", "", ""}},
                           QStringLiteral("edited"));
    QString body;
    // The first four are published forms with French button texts; the fifth is rendered as in the
    // editor, with htmlOf's default of English.
    for (TrelmDataContactForm *form : {borderless.get(), bordered.get(), small.get(), large.get()})
        body += htmlOf(form, false, QStringLiteral("fr"));
    body += htmlOf(edited.get(), true);
    QVERIFY(TestFiles::writeText(dir.filePath("forms.html"),
                                 ("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
                                  + body + "</body></html>").toUtf8()));
    // Runs in the page and returns one object per form. The last child of the inner element holds
    // the buttons, so it is cut off and the remaining children are the rows. Badges are recognised
    // by their computed absolute position, not by a class.
    const QString report = QStringLiteral(
        "JSON.stringify(['plain', 'framed', 'small', 'large', 'edited'].map(function (name) {"
        "  var form = document.getElementById('zu_id_' + name + '_form');"
        "  var inner = form.firstElementChild;"
        "  var rows = Array.prototype.slice.call(inner.children, 0, inner.children.length - 1);"
        "  return {"
        "    inner: [inner.offsetWidth, inner.offsetHeight],"
        "    rows: rows.map(function (r) { return r.offsetHeight; }),"
        "    options: Array.prototype.map.call(form.querySelectorAll('select'), function (s) {"
        "      return Array.prototype.map.call(s.options, function (o) { return o.text; }); }),"
        "    boxes: form.querySelectorAll('input[type=checkbox]').length,"
        "    badges: Array.prototype.filter.call(form.querySelectorAll('div'), function (d) {"
        "      return getComputedStyle(d).position === 'absolute'; }).map(function (d) {"
        "      return d.textContent; }),"
        "    reset: (form.querySelector('.zu-form-button-reset') || {}).textContent,"
        "    submit: (form.querySelector('.zu-form-button-submit') || {}).textContent"
        "  }; }))");
    const HeadlessBrowser::Result result = PageScriptProbe::show(dir.filePath("forms.html"), report);
    QVERIFY2(result.finished, "chromium is needed for this test");
    const QString dom = result.dom;
    // The result follows this line in the dumped page, so a script error in the page, which
    // changes the number, fails the test here. The marker is 10 characters long, which is the 10
    // in the calls to mid() below, and the text ends at </pre>.
    const int start = dom.indexOf(QLatin1String("errors 0 \n"));
    QVERIFY2(start >= 0, qPrintable(PageScriptProbe::report(result)));
    const int end = dom.indexOf(QLatin1String("</pre>"), start);
    QString json = dom.mid(start + 10, end - start - 10);
    // The dump is HTML, so ampersands in the result arrive escaped and are restored before
    // parsing.
    json.replace(QLatin1String("&amp;"), QLatin1String("&"));
    const QJsonArray forms = QJsonDocument::fromJson(json.toUtf8()).array();
    QCOMPARE(forms.size(), 5);
    // toInt() is enough, as offsetWidth and offsetHeight are whole numbers.
    const auto numbers = [](const QJsonValue &value) {
        QList<int> list;
        for (const QJsonValue &item : value.toArray())
            list << item.toInt();
        return list;
    };
    const QJsonObject plain = forms.at(0).toObject();
    QCOMPARE(numbers(plain.value("inner")), (QList<int>{299, 199}));
    // The sums of rowHeights as laid out: 27 for the text edit, 50 + 6 for the text area and 0 for
    // the empty label row.
    QCOMPARE(numbers(plain.value("rows")), (QList<int>{27, 56, 0}));
    QVERIFY(plain.value("badges").toArray().isEmpty());
    QVERIFY2(plain.value("reset").toString().contains(QLatin1String("Effacer")), qPrintable(json));
    QVERIFY(plain.value("submit").toString().contains(QLatin1String("Envoyer")));

    const QJsonObject framed = forms.at(1).toObject();
    QCOMPARE(numbers(framed.value("inner")), (QList<int>{297, 197}));
    const QJsonArray options = framed.value("options").toArray();
    // The first list has no default and shows "...", x and y, three entries. The second has the
    // default a and an empty part in "a,,b", so only a and b remain.
    QCOMPARE(options.at(0).toArray().at(0).toString(), QStringLiteral("..."));
    QCOMPARE(options.at(0).toArray().size(), 3);
    QCOMPARE(options.at(1).toArray().size(), 2);

    // Two check box lines each: 6 + 2 * 16 at text size 12 and 6 + 2 * 20 at size 20.
    QCOMPARE(numbers(forms.at(2).toObject().value("rows")), QList<int>{38});
    QCOMPARE(numbers(forms.at(3).toObject().value("rows")), QList<int>{46});
    QCOMPARE(forms.at(3).toObject().value("boxes").toInt(), 2);

    const QJsonObject editor = forms.at(4).toObject();
    // The same heights as for the published form: the badges are positioned absolutely and take no
    // room in the rows.
    QCOMPARE(numbers(editor.value("rows")), (QList<int>{27, 56, 0}));
    QStringList badges;
    for (const QJsonValue &badge : editor.value("badges").toArray())
        badges << badge.toString();
    // The empty label row, though 0 pixels high, has its badge as well.
    QCOMPARE(badges, QStringList({"1", "2", "3"}));
    QVERIFY(editor.value("reset").toString().contains(QLatin1String("Reset")));
}

// As tall as its fields say they need, with the site's style sheet: the
// buttons show whole, and little more is left below them.
void TestContactFormHtml::heightNeededShowsTheButtons()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Mixes the kinds whose heights are worked out differently: a label of two lines, a text area
    // with a height of its own, an edit with a caption, three check boxes and an empty label that
    // should add nothing.
    auto form = makeForm({{0, "Your order\nin two lines", "", ""}, {3, "", "", "", 70},
                          {1, "Name", "", ""}, {5, "Extras", "", "a,b,c"}, {0, "", "", ""}},
                         QStringLiteral("fitted"));
    // Border and fields are set before heightNeeded() is asked, as the answer is stored as a fixed
    // size in the next step.
    form->background.border_size = 2;
    form->setSize(QSize(300, form->heightNeeded()));
    // An absolute file URL, because the page lies in a temporary folder away from the source tree.
    const QString styleSheet = QUrl::fromLocalFile(
        QLatin1String(TestPaths::SourceDir)
        + QStringLiteral("/resources/datas/resources_project/file_resources/quillora.css")).toString();
    QVERIFY(TestFiles::writeText(
        dir.filePath("fitted.html"),
        ("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" href=\""
         + styleSheet + "\"></head><body>" + htmlOf(form.get()) + "</body></html>").toUtf8()));
    // Measures from the bottom of the submit button to the bottom of the inner element. A negative
    // result means that the button is cut off, since the inner element hides what overflows it.
    const HeadlessBrowser::Result result = PageScriptProbe::show(
        dir.filePath("fitted.html"),
        QStringLiteral("(function () { var form = document.getElementById('zu_id_fitted_form');"
                       " var inner = form.firstElementChild;"
                       " return String(inner.getBoundingClientRect().bottom - form.querySelector("
                       "'.zu-form-button-submit').getBoundingClientRect().bottom); })()"));
    QVERIFY2(result.finished, "chromium is needed for this test");
    const QString dom = result.dom;
    const int start = dom.indexOf(QLatin1String("errors 0 \n"));
    QVERIFY2(start >= 0, qPrintable(PageScriptProbe::report(result)));
    // A double, because getBoundingClientRect() can return fractions of a pixel.
    const double spare =
        dom.mid(start + 10, dom.indexOf(QLatin1String("</pre>"), start) - start - 10).toDouble();
    // Up to 20 pixels may remain below the button; more would mean that heightNeeded() asks for
    // too much.
    QVERIFY2(spare >= 0 && spare <= 20, qPrintable(dom));
}

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included after
// it.
QUILLORA_TEST_MAIN(TestContactFormHtml)
#include "tst_contactformhtml.moc"
