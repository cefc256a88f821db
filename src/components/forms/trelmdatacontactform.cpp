/*
 * Holds the contact form's settings and writes its markup, one row per field and then the buttons.
 * generateHtml takes the texts of the shown language once, then moves a single field context from
 * row to row; each row draws its caption and its control from that context. Row heights are
 * computed rather than measured, and heightNeeded adds up the same heights to tell how tall the
 * component must be. Ids, names and label references are all derived from the field's index and
 * the element's id, so they must keep coming from the same helpers. The name of the mail script
 * follows the page's file name and the form's id, and has to be renewed when either changes.
 */
#include "components/forms/trelmdatacontactform.h"

#include "core/language/languagesupport.h"
#include "components/button/trelmdatabutton.h"
#include "components/forms/contactformfieldcontext.h"
#include "components/forms/mailformrules.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/trelmmoduleform.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/serialization/xmlmappingcontext.h"
#include "core/values/gradientdata.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/publishedtexts.h"
#include "model/site/webproject.h"

QUILLORA_XML_CLASS_NAME(TrelmDataContactForm);

// The writers put typed texts into their markup by concatenation, never
// through placeholders that a later fill could meet again inside a text.

namespace {

// "name: <value>px;", a blank after the colon.
QString spacedPx(const char *name, int value)
{
    return QLatin1String(name) + QLatin1String(": ") + QString::number(value)
           + QLatin1String("px;");
}

QString joined(const QStringList &items)
{
    return items.join(QLatin1Char(' '));
}

// A colour an input draws: a valid one that is not fully transparent.
bool isShown(const QColor &colour)
{
    return colour.isValid() && colour.alpha() > 0;
}

// The margin around each field's row, and around the buttons' block below.
const int RowMargin = 12;
const int ButtonsMargin = 15;
const QSize ButtonsSize(100, 25);

// The parts of a list's or check boxes' value text.
QStringList valueParts(const QString &values)
{
    // The parts come untrimmed, and the callers trim them before use. Row heights and the drawn
    // check boxes both rely on this split, so the number of lines reserved equals the number of
    // boxes.
    return values.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// value is escaped already.
QString attribute(const char *name, const QString &value)
{
    return QLatin1Char(' ') + QLatin1String(name) + QLatin1String("=\"") + value
           + QLatin1Char('"');
}

// The attribute naming a control by the label row of id; none without one.
QString labelledBy(const QString &id)
{
    return id.isEmpty() ? QString() : attribute("aria-labelledby", id);
}

// The field's name as an attribute value.
QString fieldNameText(const ContactFormFieldContext &fieldContext)
{
    return HtmlCssHelpers::toHtmlEntities(
        TrelmDataContactForm::fieldName(fieldContext.fieldIndex, fieldContext.elementId), false);
}

} // namespace

TrelmDataContactForm::TrelmDataContactForm()
{
    setSize(QSize(390, 300));
    field_text_style.setAlignment(Qt::AlignLeft);
    form_button_props.enabled_over = true;
    // Names the script from the start, so that a form that was never loaded or renamed already has
    // a definition file to put into its markup.
    refreshMailScript();
}

TrelmDataContactForm::~TrelmDataContactForm() = default;

TrelmDataContactForm &TrelmDataContactForm::operator=(const TrelmDataContactForm &other)
{
    if (&other == this)
        return *this;
    // The base part is assigned first, then each member of the form by hand: a setting added to
    // the class must be added here too, or copies lose it. The script is taken over under the name
    // it has in the other form; updateMailScriptName gives it this form's own.
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(other);
    nb_form_fields = other.nb_form_fields;
    form_items = other.form_items;
    php_file_form_post = other.php_file_form_post;
    form_email_title = other.form_email_title;
    form_email = other.form_email;
    field_text_style = other.field_text_style;
    field_bg_color = other.field_bg_color;
    field_border_color = other.field_border_color;
    form_button_props = other.form_button_props;
    has_reset_field = other.has_reset_field;
    reply_to_user_email = other.reply_to_user_email;
    buttons_alignment = other.buttons_alignment;
    return *this;
}

XmlMapping *TrelmDataContactForm::copyFrom(const XmlMapping *other)
{
    // The cast gives null for a null pointer as well as for another class, and in both cases this
    // form keeps its values.
    if (const auto *source = dynamic_cast<const TrelmDataContactForm *>(other))
        *this = *source;
    return this;
}

void TrelmDataContactForm::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("background"), &background);
    // The shared keys are mapped in one call between the background and the two keys that only
    // this function adds. The same sequence serves reading and writing, so changing it changes the
    // stored order.
    MailFormRules::mapFormKeys(ctx, *this);
    mapBool(ctx, QStringLiteral("reply_to_user_email"), &reply_to_user_email);
    mapInt(ctx, QStringLiteral("buttons_alignment"), &buttons_alignment);
}

WysiwygModuleGeneric *TrelmDataContactForm::createModule()
{
    return new TrelmModuleForm;
}

void TrelmDataContactForm::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    TrelmDataGeneric::applyOperation(operation);
    form_button_props.applyOperation(operation);
    // The script is renamed before the operation reaches it, so the operation meets the file under
    // the name that follows from the page and the id as they are now.
    updateMailScriptName();
    php_file_form_post.applyOperation(operation);
}

bool TrelmDataContactForm::hasBackground() const
{
    return true;
}

void TrelmDataContactForm::generateElement(HTMLGenerationContext *context, int zIndex)
{
    if (!context)
        return;
    TrelmDataGeneric::generateElement(context, zIndex);
    // The script and the button's state images are handed to the output before the markup that
    // refers to them is appended.
    php_file_form_post.writeDefinition(context, this);
    form_button_props.registerStateImages(context);
    appendPlacedHtml(context, zIndex);
}

QString TrelmDataContactForm::fieldName(int index, const QString &elementId)
{
    // Index 2 of element "ab-1" gives "field_2_ab_1". The hyphens are replaced in the finished
    // name, and generateHtml makes the same replacement in the form's own id.
    QString name = QLatin1String("field_") + QString::number(index) + QLatin1Char('_') + elementId;
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool TrelmDataContactForm::hasFormEmail() const
{
    return !form_email.isEmpty();
}

ButtonGraphicProperties &TrelmDataContactForm::buttonLook()
{
    return form_button_props;
}

int TrelmDataContactForm::buttonLookParts() const
{
    return 0;
}

TrelmLanguageDataContactForm *TrelmDataContactForm::languageData(const QString &language)
{
    // This lookup may add a record for the language, so it is not for code that must leave the
    // form unchanged; existingLanguageData is the one that only reads. The result is null when the
    // record is of another class.
    return dynamic_cast<TrelmLanguageDataContactForm *>(WysiwygDataGeneric::languageData(
        language, true, TrelmLanguageDataContactForm::registeredName));
}

const TrelmLanguageDataContactForm *
TrelmDataContactForm::existingLanguageData(const QString &language) const
{
    for (int i = 0; i < lang_datas.count(); ++i) {
        const auto *record = dynamic_cast<const TrelmLanguageDataContactForm *>(lang_datas.at(i));
        // The code must match exactly: no fallback to another language is tried here, and null
        // tells the caller that there is no record.
        if (record && record->lang == language)
            return record;
    }
    return nullptr;
}

QString TrelmDataContactForm::resetText(const QString &language) const
{
    return LanguageSupport::translateIn("WebCommonMessages", "Reset", language);
}

QString TrelmDataContactForm::validateText(const QString &language) const
{
    return LanguageSupport::translateIn("WebCommonMessages", "Validate", language);
}

int TrelmDataContactForm::fieldCount() const
{
    // The stored number and the list of records can differ: 5 fields with 3 records give 3, and a
    // negative number gives 0. Loops up to this count can therefore use form_items.at() without
    // leaving the list.
    return qMax(0, qMin(nb_form_fields, form_items.count()));
}

QString TrelmDataContactForm::mailScriptName() const
{
    return MailFormRules::scriptName(pageFileName(), unid);
}

void TrelmDataContactForm::updateMailScriptName()
{
    MailFormRules::renameScript(php_file_form_post, mailScriptName());
}

void TrelmDataContactForm::refreshMailScript()
{
    updateMailScriptName();
    // updateMailScriptName leaves the reference alone when the name is unchanged. Refreshing it
    // here as well gives the script a new reference even then, which is what a change of its
    // contents needs.
    php_file_form_post.refreshReference();
}

bool TrelmDataContactForm::sameFieldStructure(TrelmDataContactForm *other,
                                              const QStringList &languageCodes)
{
    // The comparison asks both forms for their language records and may create them, which is why
    // neither form is const. Without another form the answer is false.
    return other && MailFormRules::sameFields(*this, *other, languageCodes);
}

QString TrelmDataContactForm::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    // The texts are fetched once for the whole form; only the field index changes from row to row.
    // The caption lookup relies on this, as it also reads the label of the row above.
    ContactFormFieldContext fieldContext = shownTexts(context->language(), context->project());
    // The id, the field names and the script's name come from the id the
    // page file holds: escaped in every attribute.
    const QString parameter = QLatin1String("param[url(")
                              + HtmlCssHelpers::toHtmlEntities(php_file_form_post.definitionFile(),
                                                               false)
                              + QLatin1String(") email_valid(")
                              + QLatin1Char(hasFormEmail() ? '1' : '0') + QLatin1String(")]");
    QString rows;
    const int count = fieldCount();
    for (int i = 0; i < count; ++i) {
        fieldContext.fieldIndex = i;
        rows += fieldRowHtml(context, form_items.at(i), fieldContext);
    }
    const QString id = HtmlCssHelpers::toHtmlEntities(
        elementId().replace(QLatin1Char('-'), QLatin1Char('_')), false);
    const int border = background.border_size;
    // The outer block draws the background and the form element carries the parameters for the
    // page's script. The inner block clips the rows and buttons to the component: with a width of
    // 390 and a border of 2 it is 387 wide. The hidden language field stands after that block but
    // still inside the form, so it is posted with the rest.
    return QLatin1String("<div id=\"div_") + id + QLatin1String("_form\" class=\"zu-comp ")
           + background.gradient.scriptParameter(geometry.size, border,
                                                 background.border_color.color())
           + QLatin1String("\" style=\"") + formStyle(context) + QLatin1String("\"><form id=\"")
           + id + QLatin1String("_form\" class=\"zu-form ") + parameter
           + QLatin1String("\" action=\"")
           + HtmlCssHelpers::toHtmlEntities(php_file_form_post.definitionFile(), false)
           + QLatin1String("\" method=\"post\"><div style=\"overflow: hidden; height: ")
           + QString::number(geometry.size.height() - border - 1)
           + QLatin1String("px; width: ") + QString::number(geometry.size.width() - border - 1)
           + QLatin1String("px;\">") + rows + buttonsHtml(context) + QLatin1String("</div>")
           + MailFormRules::languageField(context) + QLatin1String("</form></div>");
}

QString TrelmDataContactForm::formStyle(HTMLElementTemplateContext *context) const
{
    // The font given here is what text inside the form inherits where no style of its own is set;
    // captions bring the field text style instead.
    return joined({sizeCss(context, geometry.z), backgroundCss(context),
                   QStringLiteral("font-size: 13px;"), QStringLiteral("font-family: Arial;")});
}

QString TrelmDataContactForm::buttonsHtml(HTMLElementTemplateContext *context) const
{
    if (!context)
        return QString();
    const QSize size = ButtonsSize;
    const QString style =
        joined({QStringLiteral("position: relative;"), QStringLiteral("z-index: 100;"),
                spacedPx("left", 0), spacedPx("top", 0), spacedPx("width", size.width()),
                spacedPx("height", size.height())});
    // The page script acts on the buttons: their link leads nowhere.
    ButtonGraphicProperties properties = form_button_props;
    // Changed on the local copy only, so writing the page leaves the link type in the form's
    // stored button properties as it is.
    properties.link.setTypeValue(HyperLink::FormButtonLink);
    const QString language = context->translationLanguage();
    QString buttons;
    if (has_reset_field) {
        // The reset button comes first and is followed by an empty block 10 pixels wide, which
        // keeps it apart from the submit button. Without a reset button the gap is left out too.
        buttons += TrelmDataButton::buttonHtml(
                       context, &properties, size, resetText(language), QString(), style,
                       QStringLiteral("zu-form-button-reset zu-js-action zu-aligned-button-form"))
                   + QLatin1String("<div style=\"height: 0px; ") + spacedPx("width", 10)
                   + QLatin1String("\" class=\"zu-aligned-button-form\"></div>");
    }
    buttons += TrelmDataButton::buttonHtml(
        context, &properties, size, validateText(language), QString(), style,
        QStringLiteral("zu-form-button-submit zu-js-action zu-aligned-button-form"));
    // Two buttons of 100 and the gap of 10 make 210 pixels. The block keeps this width when only
    // the submit button is in it.
    const QString block = QLatin1String("<div style=\"") + spacedPx("width", 2 * size.width() + 10)
                          + QLatin1String("\" class=\"zu-aligned-button-form\">") + buttons
                          + QLatin1String("</div>");
    // fieldBlockStyle knows the buttons' block by a field index of -1, so the context passed here
    // must not carry the index of any field.
    return fieldBlockHtml(context, ContactFormFieldRecord(), ContactFormFieldContext(QString()),
                          block, true);
}

QString TrelmDataContactForm::fieldRowHtml(HTMLElementTemplateContext *context,
                                           const ContactFormFieldRecord &field,
                                           const ContactFormFieldContext &fieldContext) const
{
    // Works on a copy, because the validation parameter belongs to this row alone and must not
    // reach the next one.
    ContactFormFieldContext row = fieldContext;
    QStringList parameters;
    if (field.isMandatory())
        parameters << QStringLiteral("mandatory(1)");
    if (field.type() == TypeEditEmail)
        parameters << QStringLiteral("email(1)");
    if (field.maxChar() > 0)
        parameters << QLatin1String("max(") + QString::number(field.maxChar()) + QLatin1Char(')');
    // A mandatory e-mail field of at most 80 characters gets "param[mandatory(1) email(1)
    // max(80)]"; a field without rules gets "param[]". The controls put this text into their class
    // attribute, where the page's script finds it.
    row.validationParameter = QLatin1String("param[") + joined(parameters) + QLatin1Char(']');

    const bool editorRendering = context && context->isInternalPreview();
    QString html = QLatin1String("<div class=\"zu-comp\" style=\"")
                   + fieldRowStyle(context, field, row) + QLatin1String("\">");
    // The number is drawn in the editor's preview only and never becomes part of a published page.
    if (editorRendering)
        html += fieldNumberBadgeHtml(context, field, row);
    // The caption is written before its control. A label row has no control, so its text is all it
    // shows.
    switch (field.type()) {
    case TypeLabel:
        html += labelFieldHtml(context, field, row);
        break;
    case TypeEditText:
        html += labelBlockHtml(context, field, row, false) + textFieldHtml(context, field, row);
        break;
    case TypeList:
        html += labelBlockHtml(context, field, row, false) + listFieldHtml(context, field, row);
        break;
    case TypeTextArea:
        html += labelBlockHtml(context, field, row, false)
                + textAreaFieldHtml(context, field, row);
        break;
    case TypeEditEmail:
        html += labelBlockHtml(context, field, row, false) + emailFieldHtml(context, field, row);
        break;
    case TypeCheckBox:
        html += labelBlockHtml(context, field, row, false)
                + checkBoxFieldHtml(context, field, row);
        break;
    default:
        // A kind this version does not know keeps its place and shows nothing.
        break;
    }
    return html + QLatin1String("</div>");
}

QString TrelmDataContactForm::fieldRowStyle(HTMLElementTemplateContext *context,
                                            const ContactFormFieldRecord &field,
                                            const ContactFormFieldContext &fieldContext) const
{
    Q_UNUSED(context)
    return joined({spacedPx("margin", RowMargin),
                   spacedPx("height", fieldRowHeight(field, fieldContext))});
}

int TrelmDataContactForm::fieldRowHeight(const ContactFormFieldRecord &field,
                                         const ContactFormFieldContext &fieldContext) const
{
    const int textSize = int(field_text_style.fontSize());
    const int lineHeight = textSize + 3;
    const QString label = fieldContext.label();
    // Label texts arrive escaped, with a line break as "&#10;", so that entity is counted and not
    // a line feed. At text size 12 a line takes 15 pixels, and a label with one break has a
    // caption of 30.
    const int lines = label.isEmpty() ? 0 : 1 + label.count(QLatin1String("&#10;"));
    const int caption = lineHeight * lines;
    // The height a field of an unknown kind keeps; each case below replaces it. For a one-line
    // text under a 15 pixel caption the result is 15 + 27 = 42.
    int height = caption + 3;
    switch (field.type()) {
    case TypeLabel:
        height = caption;
        break;
    case TypeEditText:
    case TypeList:
    case TypeEditEmail:
        height = caption + 27;
        break;
    case TypeTextArea:
        height = caption + 6 + field.height();
        break;
    case TypeCheckBox:
        // Each value takes a line as high as the text or the box, whichever is larger; 16 is the
        // box size set in controlStyle. Three values at text size 12 under a one-line caption need
        // 15 + 6 + 3 * 16 = 69 pixels.
        height = caption + 6
                 + valueParts(fieldContext.valueText()).size() * qMax(textSize, 16);
        break;
    default:
        break;
    }
    return height;
}

ContactFormFieldContext TrelmDataContactForm::shownTexts(const QString &language,
                                                         const WebProject *site)
{
    // Writing only reads the form, also from the publication's thread. The
    // editor shows what a visitor reads too: a form whose labels are blank
    // in a language is a row of unnamed boxes there, which no one can tell
    // apart to write their texts.
    const PublishedTexts published(this, language, site,
                                   TrelmLanguageDataContactForm::registeredName);
    return ContactFormFieldContext(elementId(), published.as<TrelmLanguageDataContactForm>());
}

int TrelmDataContactForm::heightNeeded()
{
    // The rows' margins fall together between rows and with the buttons'
    // larger one; the inner block, which hides what overflows, is a pixel
    // shorter than the component inside its border.
    int needed = 0;
    const QStringList codes = languages();
    // A form without languages is still measured once, with an empty code. Otherwise the tallest
    // language decides, since the component has one size for all of them.
    for (const QString &code : codes.isEmpty() ? QStringList(QString()) : codes) {
        ContactFormFieldContext fieldContext = shownTexts(code, WebProject::current());
        int height = 0;
        const int count = fieldCount();
        for (int i = 0; i < count; ++i) {
            fieldContext.fieldIndex = i;
            // Counts one margin per row, the one above it. One text field of 42 pixels gives 12 +
            // 42 = 54, and the buttons add 15 + 25 + 15 = 55, so 109 in all.
            height += RowMargin + fieldRowHeight(form_items.at(i), fieldContext);
        }
        height += ButtonsMargin + ButtonsSize.height() + ButtonsMargin;
        needed = qMax(needed, height);
    }
    // Adds back what generateHtml takes off for the inner block: with a border of 1, the 109
    // pixels of a single text field need a component 111 high. Both places must change together,
    // or the lowest row is cut off.
    return needed + background.border_size + 1;
}

QString TrelmDataContactForm::fieldBlockHtml(HTMLElementTemplateContext *context,
                                             const ContactFormFieldRecord &field,
                                             const ContactFormFieldContext &fieldContext,
                                             const QString &content, bool controlBlock,
                                             const QString &id) const
{
    const QString cssClass = controlBlock && field.type() == TypeCheckBox
                                 ? QLatin1String("divCheckBox ") + fieldContext.validationParameter
                                 : QString();
    // The content and the id are inserted as they are, so callers must pass finished markup and
    // escaped text. An empty id writes no id attribute at all.
    return QLatin1String("<div") + (id.isEmpty() ? QString() : attribute("id", id))
           + QLatin1String(" style=\"")
           + fieldBlockStyle(context, field, fieldContext, controlBlock)
           + QLatin1String("\" class=\"") + cssClass + QLatin1String("\">") + content
           + QLatin1String("</div>");
}

QString TrelmDataContactForm::fieldBlockStyle(HTMLElementTemplateContext *context,
                                              const ContactFormFieldRecord &field,
                                              const ContactFormFieldContext &fieldContext,
                                              bool controlBlock) const
{
    // A copy, as only the alignment differs from block to block; the form's own text style must
    // stay unchanged for the following rows.
    RichTextStyle alignment = field_text_style;
    if (field.type() == TypeLabel)
        alignment.setAlignment(field.align());
    else if (field.type() == TypeCheckBox && controlBlock)
        alignment.setAlignment(Qt::AlignLeft);
    // Tested after the field's kind, so the buttons' alignment wins whatever type the empty record
    // passed for them has.
    const bool buttons = fieldContext.fieldIndex == -1;
    if (buttons)
        alignment.setAlignment(buttons_alignment);
    const bool editorRendering = context && context->isInternalPreview();
    // Only caption blocks get the text style. A block around a control gets margin and alignment,
    // and the control brings its own style.
    return joined({spacedPx("margin", buttons ? ButtonsMargin : 3), alignment.alignmentCss(),
                   controlBlock ? QString() : field_text_style.toCss(editorRendering)});
}

QString TrelmDataContactForm::labelBlockHtml(HTMLElementTemplateContext *context,
                                             const ContactFormFieldRecord &field,
                                             const ContactFormFieldContext &fieldContext,
                                             bool controlBlock) const
{
    QString text = fieldContext.label();
    // A label row keeps its lines, while the caption of a field runs on in one line with blanks in
    // place of the breaks.
    text.replace(QLatin1String("&#10;"), field.type() == TypeLabel ? QStringLiteral("<br />")
                                                                   : QStringLiteral(" "));
    const int type = field.type();
    if (type == TypeLabel && !controlBlock) {
        // The id is asked for on behalf of the field below, so this row gets one only if that
        // field will refer to it. The field's control calls captionRowId with the same index,
        // which keeps the id and the reference equal.
        ContactFormFieldContext next = fieldContext;
        ++next.fieldIndex;
        return fieldBlockHtml(context, field, fieldContext, text, false, captionRowId(next));
    }
    if (controlBlock)
        return fieldBlockHtml(context, field, fieldContext, text, controlBlock);
    // The caption names its field: the label of the control, the name of
    // a group of check boxes.
    const QString style = fieldBlockStyle(context, field, fieldContext, false);
    const QString id = fieldNameText(fieldContext);
    // A label element can name one control only. The caption of check boxes is therefore a plain
    // block with an id, "field_2_ab_1_label" for example, which the group refers to.
    if (type == TypeCheckBox) {
        return QLatin1String("<div") + attribute("id", id + QLatin1String("_label"))
               + attribute("style", style) + QLatin1Char('>') + text + QLatin1String("</div>");
    }
    // Points to the control's id, which is the field's name; the text, list, e-mail and text area
    // controls all use that name as their id.
    return QLatin1String("<label") + attribute("for", id)
           + attribute("style", QLatin1String("display: block; ") + style) + QLatin1Char('>')
           + text + QLatin1String("</label>");
}

QString TrelmDataContactForm::captionRowId(const ContactFormFieldContext &fieldContext) const
{
    const int index = fieldContext.fieldIndex;
    // The row above names a field only if the field has no label of its own and that row is a
    // label row with a text. The index is checked first, because at() must not be asked for an
    // entry outside the list; the first field has no row above it and gets no id.
    if (index < 1 || index >= form_items.size() || !fieldContext.label().isEmpty()
        || form_items.at(index - 1).type() != TypeLabel
        || fieldContext.labelTexts.value(index - 1).isEmpty())
        return QString();
    ContactFormFieldContext row = fieldContext;
    --row.fieldIndex;
    return fieldNameText(row) + QLatin1String("_label");
}

QString TrelmDataContactForm::labelFieldHtml(HTMLElementTemplateContext *context,
                                             const ContactFormFieldRecord &field,
                                             const ContactFormFieldContext &fieldContext) const
{
    return labelBlockHtml(context, field, fieldContext, false);
}

QString TrelmDataContactForm::controlStyle(HTMLElementTemplateContext *context,
                                           const ContactFormFieldRecord &field) const
{
    Q_UNUSED(context)
    const int type = field.type();
    // The order matters: the top and bottom padding added below override this zero because they
    // come later in the same style.
    QStringList items{QStringLiteral("padding: 0px;")};
    if (type == TypeEditText || type == TypeEditEmail)
        items << QStringLiteral("padding-top: 2px;") << QStringLiteral("padding-bottom: 2px;");
    if (type == TypeEditText || type == TypeList || type == TypeEditEmail)
        items << spacedPx("height", 21);
    else if (type == TypeTextArea)
        items << spacedPx("height", field.height()) << spacedPx("margin", 0);
    else if (type == TypeCheckBox)
        items << spacedPx("width", 16) << spacedPx("height", 16) << spacedPx("margin", 0);
    if (type == TypeTextArea)
        items << QStringLiteral("resize: none;");
    // Lists and check boxes keep the browser's own width, border and fill; the form's colours
    // apply to the typed inputs only.
    if (type != TypeList && type != TypeCheckBox) {
        items << QStringLiteral("width: 100%;");
        const QColor border = field_border_color.color();
        // A missing or fully transparent colour writes no declaration, which leaves the browser's
        // default border in place instead of removing it.
        if (isShown(border))
            items << HtmlCssHelpers::borderCss(1, border);
        const QColor fill = field_bg_color.color();
        if (isShown(fill))
            items << QLatin1String("background-color: ") + HtmlCssHelpers::rgbaText(fill)
                         + QLatin1Char(';');
    }
    return joined(items);
}

QString TrelmDataContactForm::textFieldHtml(HTMLElementTemplateContext *context,
                                            const ContactFormFieldRecord &field,
                                            const ContactFormFieldContext &fieldContext) const
{
    // The default text and the field name are escaped before they get here, as attribute() adds
    // only the quotes. The reference to a label row is written only for a field that has no
    // caption.
    return QLatin1String("<div><input")
           + attribute("id", fieldNameText(fieldContext))
           + attribute("name", fieldNameText(fieldContext))
           + attribute("type", QStringLiteral("text"))
           + labelledBy(captionRowId(fieldContext))
           + attribute("value", fieldContext.defaultText())
           + attribute("maxlength", QString::number(field.maxChar()))
           + attribute("class", fieldContext.validationParameter)
           + attribute("style", controlStyle(context, field)) + QLatin1String("/></div>");
}

QString TrelmDataContactForm::emailFieldHtml(HTMLElementTemplateContext *context,
                                             const ContactFormFieldRecord &field,
                                             const ContactFormFieldContext &fieldContext) const
{
    // The input is the same as for a one-line text; what marks it as an address is the "email(1)"
    // that fieldRowHtml put into the validation parameter.
    return textFieldHtml(context, field, fieldContext);
}

QString TrelmDataContactForm::listFieldHtml(HTMLElementTemplateContext *context,
                                            const ContactFormFieldRecord &field,
                                            const ContactFormFieldContext &fieldContext) const
{
    const QString defaultText = fieldContext.defaultText();
    QString options;
    // Without a default the list starts on an entry with an empty value. A visitor who picks
    // nothing then posts an empty text, which a mandatory check can tell from a choice.
    if (defaultText.isEmpty())
        options += QLatin1String("<option value=\"\" >...</option>");
    for (const QString &part : valueParts(fieldContext.valueText())) {
        const QString value = part.trimmed();
        // The default must equal the trimmed entry exactly: for "red, blue" the default "blue"
        // selects the second one. A default that matches no entry selects none, and the browser
        // then shows the first.
        options += QLatin1String("<option value=\"") + value + QLatin1String("\" ")
                   + (value == defaultText ? QStringLiteral("selected=\"selected\"") : QString())
                   + QLatin1Char('>') + value + QLatin1String("</option>");
    }
    const QString select =
        QLatin1String("<select")
        + attribute("id", fieldNameText(fieldContext))
        + attribute("name", fieldNameText(fieldContext))
        + labelledBy(captionRowId(fieldContext))
        + attribute("class", fieldContext.validationParameter)
        + attribute("style", controlStyle(context, field)) + QLatin1Char('>') + options
        + QLatin1String("</select>");
    return fieldBlockHtml(context, field, fieldContext, select, true);
}

QString TrelmDataContactForm::textAreaFieldHtml(HTMLElementTemplateContext *context,
                                                const ContactFormFieldRecord &field,
                                                const ContactFormFieldContext &fieldContext) const
{
    // One row and one column are only the attributes' values; the width and height in the style
    // decide the real size. The focus handlers keep a flag on the element that tells whether the
    // visitor is typing in it.
    const QString textArea =
        QLatin1String("<textarea")
        + attribute("id", fieldNameText(fieldContext))
        + attribute("name", fieldNameText(fieldContext))
        + labelledBy(captionRowId(fieldContext))
        + attribute("rows", QStringLiteral("1")) + attribute("cols", QStringLiteral("1"))
        + attribute("onfocus", QStringLiteral("this.focused=true;"))
        + attribute("onblur", QStringLiteral("this.focused=false;"))
        + attribute("class", fieldContext.validationParameter)
        + attribute("style", controlStyle(context, field)) + QLatin1Char('>')
        + fieldContext.defaultText() + QLatin1String("</textarea>");
    return fieldBlockHtml(context, field, fieldContext, textArea, true);
}

QString TrelmDataContactForm::checkBoxFieldHtml(HTMLElementTemplateContext *context,
                                                const ContactFormFieldRecord &field,
                                                const ContactFormFieldContext &fieldContext) const
{
    // All boxes of the field share this name, and each id adds the position of the value:
    // "field_2_ab_1_0", "field_2_ab_1_1". Equal values thus still get ids of their own.
    const QString name = fieldNameText(fieldContext);
    const QString style = controlStyle(context, field);
    const QString textStyle = fieldBlockStyle(context, field, fieldContext, false);
    QStringList boxes;
    const QStringList values = valueParts(fieldContext.valueText());
    for (int k = 0; k < values.size(); ++k) {
        const QString value = values.at(k).trimmed();
        // Each box is named by its value beside it.
        const QString id = name + QLatin1Char('_') + QString::number(k);
        // The label beside the box points to the box's id, so clicking the text ticks the box as
        // well.
        boxes << QLatin1String("<input") + attribute("id", id) + attribute("name", name)
                     + attribute("type", QStringLiteral("checkbox")) + attribute("value", value)
                     + attribute("style", style)
                     + QLatin1String(" /><label") + attribute("for", id)
                     + QLatin1String(" style=\"vertical-align: top; ") + textStyle
                     + QLatin1String("\"> ") + value + QLatin1String("</label>");
    }
    // The group is named by the field's caption, or by the label row above
    // a field without one.
    const QString caption = captionRowId(fieldContext);
    // The validation parameter sits on the group, as a rule such as "mandatory" concerns the boxes
    // together and not a single one. One box per line matches the height that fieldRowHeight
    // reserves. The fallback id is the one labelBlockHtml gives to the caption of check boxes.
    return QLatin1String("<div role=\"group\"")
           + attribute("aria-labelledby",
                       caption.isEmpty() ? name + QLatin1String("_label") : caption)
           + attribute("style", fieldBlockStyle(context, field, fieldContext, true))
           + attribute("class", QLatin1String("divCheckBox ") + fieldContext.validationParameter)
           + QLatin1Char('>') + boxes.join(QLatin1String("<br />")) + QLatin1String("</div>");
}

QString TrelmDataContactForm::fieldNumberBadgeHtml(HTMLElementTemplateContext *context,
                                                   const ContactFormFieldRecord &field,
                                                   const ContactFormFieldContext &fieldContext) const
{
    Q_UNUSED(context)
    Q_UNUSED(field)
    const QString style = joined(
        {QStringLiteral("position: absolute;"), QStringLiteral("text-align: center;"),
         spacedPx("left", contentRect().width() - 40), spacedPx("width", 30),
         spacedPx("height", 14), spacedPx("font-size", 12),
         QLatin1String("color: ") + HtmlCssHelpers::rgbaText(Qt::black) + QLatin1Char(';'),
         QLatin1String("background-color: ") + HtmlCssHelpers::rgbaText(QColor(180, 180, 180))
             + QLatin1Char(';'),
         HtmlCssHelpers::borderCss(1, Qt::black), HtmlCssHelpers::borderRadiusCss(3, 3, 3, 3)});
    // Fields are counted from 0 in the form but from 1 on the badge.
    return QLatin1String("<div style=\"") + style + QLatin1String("\">")
           + QString::number(fieldContext.fieldIndex + 1) + QLatin1String("</div>");
}
