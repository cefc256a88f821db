/*
 * Runs a contact form inside the editor: it gives a new form its sample content, keeps its height
 * large enough and renews its mail script when needed. A new form is filled before the renderer is
 * initialized, and the script is refreshed at the end of that filling. Later, onPropertyChanged()
 * corrects the height, while geometryChanged() compares the form with an earlier state to decide
 * on the script.
 */
#include "components/forms/trelmmoduleform.h"

#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "core/values/dropshadowvalue.h"
#include "editor/framework/wysiwygcomponent.h"
#include "model/resources/librariesresource.h"
#include "model/site/webproject.h"

namespace {

// High enough for the sample fields and, below them, the buttons with their
// margin.
const QSize ContactFormSampleSize(400, 450);
const QSize ContactFormMinimumSize(250, 100);
// Governs the label loop, the stored field count and the size of the kinds array together. Raising
// it without adding kinds would leave zeros at the end of that array.
const int SampleFieldCount = 6;

// Marks background and text as the state's own and gives both states the same text color, so the
// normal and hover looks differ only in what the caller passes.
void setButtonState(ButtonStateProperties &state, bool chainColors, const QColor &border,
                    const QColor &innerBorder, const QColor &background)
{
    state.personalized_bg = true;
    state.chain_colors = chainColors;
    state.border_color.setColor(border);
    state.inner_border_color.setColor(innerBorder);
    state.bg.color.setColor(background);
    state.bg_3d_color.setColor(Qt::transparent);
    state.personalized_text = true;
    state.font_color.setColor(QColor(QStringLiteral("#5c5c5c")));
}

} // namespace

TrelmModuleForm::TrelmModuleForm() = default;

TrelmModuleForm::~TrelmModuleForm() = default;

// Gives null when the component has no data or data of another class, so callers test the result
// before using it.
TrelmDataContactForm *TrelmModuleForm::form() const
{
    return dynamic_cast<TrelmDataContactForm *>(componentData());
}

void TrelmModuleForm::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    if (isNew) {
        if (TrelmDataContactForm *data = form())
            fillSampleContent(data);
    }
    initializingWebKitRenderer();
}

void TrelmModuleForm::fillSampleContent(TrelmDataContactForm *data)
{
    data->setSize(ContactFormSampleSize);

    BackgroundStyle &background = data->background;
    background.setCornerSize(0);
    background.border_size = 0;
    background.border_color.setColor(Qt::transparent);
    // The flag turns the gradient off, yet its points and colors are stored all the same; col1 is
    // white with alpha 178 of 255, about 70% opaque.
    background.gradient.has_gradient = false;
    background.gradient.pt1 = QPointF(0, 0);
    background.gradient.pt2 = QPointF(0, 0);
    background.gradient.col1.setColor(QColor(255, 255, 255, 178));
    background.gradient.col2.setColor(Qt::transparent);

    data->field_bg_color.setColor(QColor(QStringLiteral("#f9f9f9")));
    data->field_border_color.setColor(QColor(QStringLiteral("#cccccc")));

    data->field_text_style.setFamily(QStringLiteral("Arial"));
    data->field_text_style.setFontSize(12);
    data->field_text_style.setColor(TrelmColor(QColor(QStringLiteral("#666666"))));

    ButtonGraphicProperties &buttons = data->form_button_props;
    buttons.textStyle().setFamily(QStringLiteral("Arial"));
    buttons.textStyle().setFontSize(12);
    buttons.textStyle().setColor(TrelmColor(QColor(QStringLiteral("#5c5c5c"))));
    buttons.button_style = 0;
    setButtonState(buttons.state_normal, false, QColor(QStringLiteral("#c7c7c7")),
                   Qt::transparent, QColor(QStringLiteral("#f9f9f9")));
    setButtonState(buttons.state_over, true, QColor(QStringLiteral("#959595")),
                   QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#e0e0e0")));
    buttons.shadow().mEnabled = false;

    QStringList labels;
    QStringList values;
    // i counts from 1, so i == 4 is the entry at index 3 of kinds below, the TypeList field; the
    // two must move together. Its value is two texts joined by a comma, the separator between list
    // entries, while the other fields get an empty string to keep the positions aligned.
    for (int i = 1; i <= SampleFieldCount; ++i) {
        labels << tr("Sample field %1").arg(i);
        values << (i == 4 ? tr("Sample list val %1").arg(1) + QLatin1Char(',')
                                + tr("Sample list val %1").arg(2)
                          : QString());
    }
    // Only the language being edited receives the sample texts.
    TrelmLanguageDataContactForm *texts = data->languageData(getCurrentLangCode());
    texts->setLabels(labels);
    texts->setVals(values);

    data->form_email_title = tr("Sample mail title");

    static const int kinds[SampleFieldCount] = {
        TrelmDataContactForm::TypeEditText, TrelmDataContactForm::TypeEditText,
        TrelmDataContactForm::TypeEditText, TrelmDataContactForm::TypeList,
        TrelmDataContactForm::TypeLabel,    TrelmDataContactForm::TypeTextArea};
    data->nb_form_fields = SampleFieldCount;
    for (int kind : kinds) {
        ContactFormFieldRecord field;
        field.setType(kind);
        // The text area alone gets a length limit and a height here; the other kinds keep what a
        // new record starts with.
        if (kind == TrelmDataContactForm::TypeTextArea) {
            field.setMaxChar(1000);
            field.setHeight(100);
        }
        data->form_items.append(field);
    }

    // Comes last, when the mail title and the fields are in place; geometryChanged() watches these
    // same things to decide on a new script.
    data->refreshMailScript();
}

bool TrelmModuleForm::onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                        WysiwygDataGeneric *referenceData)
{
    Q_UNUSED(sender)
    Q_UNUSED(data)
    auto *edited = dynamic_cast<TrelmDataContactForm *>(referenceData);
    if (!edited)
        return false;
    // The height only ever grows here. With 520 needed, a form 450 high is set to 520 and true is
    // returned; with 400 needed it stays at 450 and the result is false. The width is left alone.
    const int needed = edited->heightNeeded();
    if (edited->geometry.size.height() >= needed)
        return false;
    edited->geometry.size.setHeight(needed);
    return true;
}

void TrelmModuleForm::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    // Set before the early returns below, so the minimum size applies even when no earlier state
    // is given.
    if (WysiwygComponent *component = item())
        component->setMinimumSize(ContactFormMinimumSize);

    TrelmDataContactForm *data = form();
    if (!data || reason.isEmpty())
        return;
    // A temporary form that exists only to be compared; reason is expected to hold the earlier
    // state as XML under "dump".
    TrelmDataContactForm previous;
    // Only a state put back into the record says what changed; a finished
    // resize compared with a blank form would rewrite the script for nothing.
    if (!previous.fromXmlString(reason, QStringLiteral("dump")))
        return;
    // A change of position, size or colors alone leaves the script as it is. The field comparison
    // stands last, so it is skipped once one of the plain comparisons has found a difference.
    const bool changed = data->form_email_title != previous.form_email_title
                         || data->form_email != previous.form_email
                         || data->reply_to_user_email != previous.reply_to_user_email
                         || !data->sameFieldStructure(&previous, editedLanguages());
    if (changed)
        data->refreshMailScript();
}

void TrelmModuleForm::paintComponent(QPainter *painter)
{
    paintWebKitRendering(painter);
}

void TrelmModuleForm::sizeChanged()
{
    TrelmModuleGeneric::sizeChanged();
}


QString TrelmModuleForm::inspectorTitle() const
{
    return tr("Contact Form properties");
}

int TrelmModuleForm::borderSize(WysiwygDataGeneric *data) const
{
    return TrelmModuleGeneric::borderSize(data);
}

QString TrelmModuleForm::rendererHeadCode() const
{
    // Without a current project or its static files the head code is empty, and the rendering gets
    // no quillora.css from here.
    const WebProject *project = WebProject::current();
    const LibrariesResource *libraries = project ? project->staticFiles() : nullptr;
    if (!libraries)
        return QString();
    return libraries->includeTag(QStringLiteral("quillora.css"), true);
}
