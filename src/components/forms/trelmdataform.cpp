/*
 * Stores a mail form and turns it into absolutely positioned HTML for both the editor and the
 * published page. The form's records give each field's kind, height and limits, while its
 * captions, defaults and list values come from per-language records, matched to the fields by
 * index. generateElement() writes the script definition and the button images before the markup,
 * and generateHtml() then stacks the fields downwards and puts the buttons below them. The post
 * script's name depends on the page file name and the unid, so it is recomputed before the script
 * record is handed to an operation.
 */
#include "components/forms/trelmdataform.h"

#include "model/site/publishedtexts.h"
#include "core/language/languagesupport.h"
#include "components/button/trelmdatabutton.h"
#include "components/forms/mailformrules.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/forms/trelmmoduleformv3.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/values/gradientdata.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/resourcereferenceoperation.h"

#include <QtMath>

QUILLORA_XML_CLASS_NAME(TrelmDataForm);

namespace {

// Builds one complete declaration, semicolon included, so that calls can be chained: px("left",
// 40) gives "left:40px;".
QString px(const char *property, int value)
{
    return QLatin1String(property) + QLatin1Char(':') + QString::number(value)
           + QLatin1String("px;");
}

// Escapes stored text before it goes into an attribute or an element. The label rows below look
// for line breaks in this escaped form, as "&#10;".
QString entities(const QString &text)
{
    return HtmlCssHelpers::toHtmlEntities(text, false);
}

} // namespace

TrelmDataForm::TrelmDataForm()
{
    field_text_style.setAlignment(Qt::AlignLeft);
    form_button_props.enabled_over = true;
    setSize(QSize(390, 300));
    // Gives the new form's script a name and a reference from the start.
    refreshPostScript();
}

TrelmDataForm::~TrelmDataForm() = default;

XmlMapping *TrelmDataForm::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataForm *>(other);
    // The cast gives null for a null source as well as for another type of object, and in both
    // cases the form stays as it was.
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    nb_form_fields = source->nb_form_fields;
    form_items = source->form_items;
    php_file_form_post = source->php_file_form_post;
    form_email_title = source->form_email_title;
    form_email = source->form_email;
    field_text_style = source->field_text_style;
    field_bg_color = source->field_bg_color;
    field_border_color = source->field_border_color;
    form_button_props = source->form_button_props;
    has_reset_field = source->has_reset_field;
    return this;
}

void TrelmDataForm::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("background"), &background);
    // The form passes itself, so the keys besides the background are read and written on its own
    // members by the shared rules.
    MailFormRules::mapFormKeys(ctx, *this);
}

WysiwygModuleGeneric *TrelmDataForm::createModule()
{
    return new TrelmModuleFormV3;
}

void TrelmDataForm::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    TrelmDataGeneric::applyOperation(operation);
    form_button_props.applyOperation(operation);
    // The record keeps the name of its last update; renaming it first lets the operation meet the
    // name that fits the current page and unid.
    updatePostScriptName();
    php_file_form_post.applyOperation(operation);
}

bool TrelmDataForm::hasBackground() const
{
    return true;
}

ButtonGraphicProperties &TrelmDataForm::buttonLook()
{
    return form_button_props;
}

int TrelmDataForm::buttonLookParts() const
{
    return 0;
}

TrelmLanguageDataForm *TrelmDataForm::languageData(const QString &language, bool create)
{
    // With create false the result may be null, so callers have to test it.
    return dynamic_cast<TrelmLanguageDataForm *>(WysiwygDataGeneric::languageData(
        language, create, TrelmLanguageDataForm::registeredName));
}

bool TrelmDataForm::hasEmail() const
{
    return !form_email.isEmpty();
}

// The button texts are not stored with the form: both are looked up in the translations of the
// language asked for.
QString TrelmDataForm::resetButtonText(const QString &language) const
{
    return LanguageSupport::translateIn("WebCommonMessages", "Reset", language);
}

QString TrelmDataForm::validateButtonText(const QString &language) const
{
    return LanguageSupport::translateIn("WebCommonMessages", "Validate", language);
}

int TrelmDataForm::fieldCount() const
{
    // The stored count and the records can disagree, so the smaller one wins: a count of 5 with 3
    // records gives 3, and a negative count gives 0. Loops up to this value stay inside
    // form_items.
    return qMax(0, qMin(nb_form_fields, form_items.count()));
}

QString TrelmDataForm::postScriptName() const
{
    return MailFormRules::scriptName(pageFileName(), unid);
}

void TrelmDataForm::updatePostScriptName()
{
    MailFormRules::renameScript(php_file_form_post, postScriptName());
}

void TrelmDataForm::refreshPostScript()
{
    updatePostScriptName();
    php_file_form_post.refreshReference();
}

bool TrelmDataForm::hasSameFields(TrelmDataForm &other, const QStringList &languageCodes)
{
    return MailFormRules::sameFields(*this, other, languageCodes);
}

void TrelmDataForm::generateElement(HTMLGenerationContext *context, int zIndex)
{
    if (!context)
        return;
    TrelmDataGeneric::generateElement(context, zIndex);
    // The markup names the script through definitionFile(), so the definition is written first.
    php_file_form_post.writeDefinition(context, this);
    form_button_props.registerStateImages(context);
    appendPlacedHtml(context, zIndex);
}

QString TrelmDataForm::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    const bool editorRendering = context->isInternalPreview();
    // Generation only reads the form: a language without texts of its own
    // shows the first language's.
    const PublishedTexts published(this, context, TrelmLanguageDataForm::registeredName);
    // Null when no record is found; the lists are then empty and the rows are still drawn, without
    // texts.
    const auto *texts = published.as<TrelmLanguageDataForm>();
    const QStringList labels = texts ? texts->labels() : QStringList();
    const QStringList defaults = texts ? texts->defaultVals() : QStringList();
    const QStringList values = texts ? texts->vals() : QStringList();

    const QRect content = contentRect();
    const int cw = content.width();
    const int ch = content.height();
    const int border = background.border_size;
    // Keeps the rows clear of the border and the rounded corners, with at least 5 pixels: corners
    // of 12 and a border of 2 give 14, square corners and a border of 1 give 5.
    const int margin = qMax(5, background.maxCornerSize() + border);
    // A content width of 390 with a margin of 5 leaves 379.
    const int fieldWidth = cw - 1 - 2 * margin;
    const int count = fieldCount();

    // A field colour left unset writes no colour: an empty value would
    // not parse.
    const QColor fieldColour = field_bg_color.color();
    const QString fieldStyle = (fieldColour.isValid() ? QLatin1String("background-color:")
                                                            + HtmlCssHelpers::rgbaText(fieldColour)
                                                            + QLatin1Char(';')
                                                      : QString())
                               + field_text_style.toCss(editorRendering);
    const QString labelIndent = QStringLiteral("padding-left:4px;");
    // The badge's top is missing here because it differs per row; the loop adds it.
    const QString badgeStyle =
        QLatin1String("position:absolute;") + px("left", cw - 40) + px("width", 30)
        + px("height", 14) + HtmlCssHelpers::borderCss(1, Qt::black) + px("font-size", 12)
        + QLatin1String("text-align:center;color:") + HtmlCssHelpers::rgbaText(Qt::black)
        + QLatin1String(";background-color:") + HtmlCssHelpers::rgbaText(QColor(192, 192, 192))
        + QLatin1Char(';') + HtmlCssHelpers::borderRadiusCss(3, 3, 3, 3);

    QString html = QLatin1String("<div style=\"") + sizeCss(context, geometry.z)
                   + backgroundCss(context) + QLatin1String("\" class=\"")
                   + background.gradient.scriptParameter(geometry.size, border,
                                                         background.border_color.color())
                   + QLatin1String("\">");
    // The script is named after the id the page file holds.
    html += QLatin1String("<form class=\"zu-form param[url(")
            + HtmlCssHelpers::toHtmlEntities(php_file_form_post.definitionFile(), false)
            + QLatin1String(") email_valid(") + (hasEmail() ? QLatin1Char('1') : QLatin1Char('0'))
            + QLatin1String(")]\" action=\"")
            + HtmlCssHelpers::toHtmlEntities(php_file_form_post.definitionFile(), false)
            + QLatin1String("\" method=\"post\" style=\"font-size:13px;\">");
    html += QLatin1String("<div class='zu-bg-' style=\"position:absolute;") + px("left", 0)
            + px("top", 0) + px("width", cw) + px("height", ch) + QLatin1String("\" ></div>");
    // This layer holds the rows and the buttons. Its height is fixed to the content's, so whatever
    // is stacked beyond ch is cut off rather than making the form grow.
    html += QLatin1String("<div style=\"position:absolute;overflow:hidden;") + px("left", 0)
            + px("top", 0) + px("width", cw) + px("height", ch) + QLatin1String("\" >");

    // The top of the next row, and after the loop the base for the buttons.
    int y = margin;
    for (int i = 0; i < count; ++i) {
        const FormFieldRecord &field = form_items.at(i);
        const int h = field.height;
        // value() returns an empty string past the end of a list, so a language record with fewer
        // texts than there are fields only leaves the later ones blank.
        const QString label = entities(labels.value(i));
        // Trimmed because the list items are trimmed too; a default with a stray space would
        // otherwise match none of them.
        const QString value = entities(defaults.value(i).trimmed());
        const QString listValues = entities(values.value(i));
        const QString name = QStringLiteral("field%1").arg(i);
        // What ties the field to its caption, unique on the page.
        const QString id = HtmlCssHelpers::toHtmlEntities(elementId(), false)
                           + QLatin1Char('-') + name;
        // The field's checks travel in its class attribute. A mandatory e-mail field limited to 40
        // characters gets "param[mandatory(1) email(1) max(40) ]"; a field without checks gets
        // "param[]".
        QString parameters = QStringLiteral("param[");
        if (field.is_mandatory)
            parameters += QLatin1String("mandatory(1) ");
        if (field.type == FormFieldRecord::EmailInput)
            parameters += QLatin1String("email(1) ");
        if (field.max_char > 0)
            parameters += QStringLiteral("max(%1) ").arg(field.max_char);
        parameters += QLatin1Char(']');
        const bool fullWidth = field.type == FormFieldRecord::Label
                               || field.type == FormFieldRecord::TextArea;
        // Captions and controls share the row in halves. A fieldWidth of 379 gives a caption of
        // 189, an input starting at 199 and an inputWidth of 190; the control is drawn 17
        // narrower, at 173, and so ends at 372.
        const int labelWidth = fullWidth ? fieldWidth : int(fieldWidth * 50 / 100.0);
        const int inputLeft = labelWidth + 10;
        const int inputWidth = fieldWidth - labelWidth;
        // No maximum, no maxlength attribute.
        const QString maxLength = field.max_char > 0
                                      ? QStringLiteral(" maxlength=\"%1\"").arg(field.max_char)
                                      : QString();
        // The style attribute is left open on purpose: each user appends its own size and text
        // style and then closes the tag.
        const QString labelBlock = QLatin1String("<label for=\"") + id
                                   + QLatin1String("\" style=\"position:absolute;overflow:hidden;")
                                   + labelIndent;

        html += QLatin1String("<div style=\"position:absolute;") + px("left", margin)
                + px("top", y) + px("width", fieldWidth + 2) + px("height", h - 1)
                + HtmlCssHelpers::borderCss(1, field_border_color.color()) + QLatin1String("\" >");
        switch (field.type) {
        case FormFieldRecord::Label: {
            // A single line is centred vertically by a line-height equal to the box height. That
            // would spread several lines far apart, so a text with line breaks gets a top padding
            // instead, taken off the height: a font size of 13 gives 6, and a row of 40 then has
            // 33 plus 6, the same 39 as a single line.
            const bool multiline = label.contains(QLatin1String("&#10;"));
            const int paddingTop = qRound(field_text_style.fontSize() / 2.2);
            RichTextStyle alignment;
            alignment.setAlignment(field.align);
            html += QLatin1String("<div style=\"position:absolute;top:0px;")
                    + px("width", fieldWidth - 1) + QLatin1String("overflow:hidden;")
                    + px("height", multiline ? h - 1 - paddingTop : h - 1)
                    + (multiline ? px("padding-top", paddingTop) : px("line-height", h - 1));
            // The text is kept off the edge it is aligned to; centred text needs no padding.
            if (alignment.alignment() & Qt::AlignLeft)
                html += QLatin1String("padding-left:3px;");
            if (alignment.alignment() & Qt::AlignRight)
                html += QLatin1String("padding-right:3px;");
            html += alignment.alignmentCss() + fieldStyle + QLatin1String("\" >");
            QString shown = label;
            // Done after the escaping, so that the inserted tags stay tags.
            shown.replace(QLatin1String("&#10;"), QLatin1String("<br />"));
            html += shown + QLatin1String("</div>");
            break;
        }
        case FormFieldRecord::TextInput:
        case FormFieldRecord::EmailInput:
            html += labelBlock + px("left", 0) + px("width", labelWidth) + px("height", h - 1)
                    + px("line-height", h - 1) + field_text_style.alignmentCss() + fieldStyle
                    + QLatin1String("\" >") + label + QLatin1String("</label>");
            html += QLatin1String("<input id=\"") + id + QLatin1String("\" name=\"") + name
                    + QLatin1Char('"') + maxLength
                    + QLatin1String(" class=\"") + parameters
                    + QLatin1String("\" style=\"position:absolute;") + px("left", inputLeft);
            // Only the plain text input is given a top and a height; the e-mail input keeps the
            // browser's. Both are written as type "text", and email(1) in the class is what tells
            // them apart.
            if (field.type == FormFieldRecord::TextInput)
                html += px("top", 2) + px("height", h - 10);
            html += px("width", inputWidth - 17) + QLatin1String("\" type=\"text\" value=\"")
                    + value + QLatin1String("\" />");
            break;
        case FormFieldRecord::List: {
            html += labelBlock + px("width", labelWidth) + QLatin1String("height:100%;")
                    + px("line-height", h + 1) + field_text_style.alignmentCss() + fieldStyle
                    + QLatin1String("\" >") + label + QLatin1String("</label>");
            html += QLatin1String("<select id=\"") + id + QLatin1String("\" class=\"") + parameters
                    + QLatin1String("\" style=\"position:absolute;") + px("left", inputLeft)
                    + px("top", 2) + px("margin", 0) + px("width", inputWidth - 17)
                    + QLatin1String("\" name=\"") + name + QLatin1String("\" >");
            // Without a default no option is marked as selected, so the browser picks this first
            // one and an untouched list posts an empty value.
            if (value.isEmpty())
                html += QLatin1String("<option value='' >...</option>");
            // Empty parts are dropped: "red, blue,,green" gives three options.
            const QStringList items = listValues.split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString &item : items) {
                const QString text = item.trimmed();
                html += QLatin1String("<option value=\"") + text + QLatin1Char('"');
                // Both sides are already escaped and trimmed, so they compare like for like; the
                // case of letters counts.
                if (!value.isEmpty() && text == value)
                    html += QLatin1String(" selected=\"selected\"");
                html += QLatin1Char('>') + text + QLatin1String("</option>");
            }
            html += QLatin1String("</select>");
            break;
        }
        case FormFieldRecord::TextArea:
            html += QLatin1String("<div style=\"position:absolute;overflow:hidden;width:100%;"
                                  "height:100%;text-align:center;")
                    + fieldStyle + QLatin1String("\" >");
            // The caption does not show beside a text area: it names the
            // area itself.
            html += QLatin1String("<textarea id=\"") + id + QLatin1String("\" rows=\"1\" cols=\"1\" name=\"")
                    + name + QLatin1Char('"');
            if (!label.isEmpty())
                html += QLatin1String(" aria-label=\"") + label + QLatin1Char('"');
            // The style is in single quotes here, unlike the other controls. The default text goes
            // between the tags, as a textarea has no value attribute.
            html += QLatin1String(" class=\"") + parameters
                    + QLatin1String("\" style='position:absolute;") + px("width", fieldWidth - 12)
                    + px("height", h - 12) + QLatin1String("resize: none;") + px("left", 3)
                    + px("top", 3) + QLatin1String("'>") + value
                    + QLatin1String("</textarea></div>");
            break;
        // A type without a case leaves an empty bordered row that still takes up its height.
        default:
            break;
        }
        html += QLatin1String("</div>");
        // Only the editor shows the numbers. They count from 1, while the posted names count from
        // 0: badge 1 marks "field0".
        if (editorRendering) {
            html += QLatin1String("<div style=\"") + badgeStyle + px("top", y + 3)
                    + QLatin1String("z-index:10000;\" >") + QString::number(i + 1)
                    + QLatin1String("</div>");
        }
        // Rows advance by their height plus 4. From a margin of 5, heights of 30 and 60 put the
        // rows at 5 and 39 and leave y at 103, so the buttons start at 108.
        y += h + 4;
    }

    y += 5;
    // Centres the buttons: two of 100 with a gap of 10 take 210, one alone takes 100. With a
    // margin of 5 and a fieldWidth of 379, x is 89 for the pair and 144 for the single button.
    int x = margin + (fieldWidth - (has_reset_field ? 210 : 100)) / 2;
    // The buttons act through the page script: their link leads nowhere.
    ButtonGraphicProperties buttons = form_button_props;
    // Set on the local copy, so the stored look keeps its own link.
    buttons.link.setTypeValue(HyperLink::FormButtonLink);
    // x and y are captured by reference: the second call sees x after it has been moved.
    const auto button = [&](const QString &text, const QString &classes) {
        return QLatin1String("<div style=\"position:absolute;cursor:pointer;") + px("left", x)
               + px("top", y) + px("width", 100) + px("height", 25)
               + QLatin1String("z-index:100;\" >")
               + TrelmDataButton::buttonHtml(context, &buttons, QSize(100, 25), text, QString(),
                                             QString(), classes)
               + QLatin1String("</div>");
    };
    const QString language = context->translationLanguage();
    if (has_reset_field) {
        html += button(resetButtonText(language),
                       QStringLiteral("zu-form-button-reset zu-js-action"));
        // The button's width plus the gap; without a reset button the submit button stays at the
        // centred x.
        x += 110;
    }
    html += button(validateButtonText(language),
                   QStringLiteral("zu-form-button-submit zu-js-action"));
    // The language field has to come before the closing form tag to be posted with the other
    // fields.
    html += QLatin1String("</div>") + MailFormRules::languageField(context)
            + QLatin1String("</form></div>");
    return html;
}
