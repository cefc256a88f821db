#include "components/forms/trelmmoduleformv3.h"

#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "editor/framework/wysiwygcomponent.h"

#include <QDebug>

namespace {

const QSize SampleSize(440, 300);
const int SampleLabelCount = 5;
const int SampleListField = 4;

void setSampleButtonState(ButtonStateProperties &state, const QColor &background,
                          const QColor &text)
{
    state.bg.color.setColor(background);
    state.font_color.setColor(text);
    state.chain_colors = true;
    state.personalized_bg = true;
    state.personalized_text = true;
}

} // namespace

TrelmModuleFormV3::TrelmModuleFormV3() = default;

TrelmModuleFormV3::~TrelmModuleFormV3() = default;

TrelmDataForm *TrelmModuleFormV3::form() const
{
    return dynamic_cast<TrelmDataForm *>(componentData());
}

void TrelmModuleFormV3::initComponent(bool isNew)
{
    if (isNew) {
        if (TrelmDataForm *data = form())
            fillSampleContent(data);
    }
    initializingWebKitRenderer();
}

void TrelmModuleFormV3::fillSampleContent(TrelmDataForm *data)
{
    data->setSize(SampleSize);
    data->field_bg_color.setColor(QColor(255, 255, 255, 125));
    data->field_border_color.setColor(QColor(QStringLiteral("#dbdbdb")));
    data->field_text_style.setFamily(QStringLiteral("Arial"));
    data->field_text_style.setFontSize(12);
    data->field_text_style.setColor(TrelmColor(QColor(QStringLiteral("#3d3d3d"))));

    ButtonGraphicProperties &buttons = data->form_button_props;
    buttons.textStyle().setFontSize(12);
    buttons.button_style = 0;
    setSampleButtonState(buttons.state_normal, QColor(QStringLiteral("#c9c9c9")),
                         QColor(QStringLiteral("#3d3d3d")));
    // Dark enough under the pointer for the white label to read.
    setSampleButtonState(buttons.state_over, QColor(QStringLiteral("#6b6b6b")),
                         QColor(QStringLiteral("#ffffff")));
    ButtonGraphicProperties::deriveStateColors(buttons.state_normal, buttons.isStyle2());
    ButtonGraphicProperties::deriveStateColors(buttons.state_over, buttons.isStyle2());

    BackgroundStyle &background = data->background;
    background.setCornerSize(5);
    background.border_size = 0;
    background.border_color.setColor(QColor(QStringLiteral("#a9a9a9")));
    background.gradient.has_gradient = true;
    background.gradient.pt1 = QPointF(0, 25);
    background.gradient.pt2 = QPointF(0, 100);
    background.gradient.col1.setColor(QColor(QStringLiteral("#ebebee")));
    background.gradient.col2.setColor(QColor(QStringLiteral("#e6e6e6")));

    if (TrelmLanguageDataForm *texts = data->languageData(getCurrentLangCode(), true)) {
        QStringList labels;
        QStringList values;
        for (int i = 1; i <= SampleLabelCount; ++i) {
            labels << tr("Sample field %1").arg(i);
            values << (i == SampleListField ? tr("Sample list val %1").arg(1) + QLatin1Char(',')
                                                  + tr("Sample list val %1").arg(2)
                                            : QString());
        }
        texts->setLabels(labels);
        texts->setVals(values);
        data->form_email_title = tr("Sample mail title");
    }

    const int types[] = {FormFieldRecord::TextInput, FormFieldRecord::TextInput,
                         FormFieldRecord::TextInput, FormFieldRecord::List,
                         FormFieldRecord::Label,     FormFieldRecord::TextArea};
    data->nb_form_fields = int(std::size(types));
    for (int type : types) {
        FormFieldRecord field;
        field.type = type;
        if (type == FormFieldRecord::TextArea) {
            field.height = 100;
            field.max_char = 10000;
        }
        data->form_items.append(field);
    }
    data->refreshPostScript();
}

QSize TrelmModuleFormV3::minimumFormSize() const
{
    const TrelmDataForm *data = form();
    if (!data)
        return QSize();
    const BackgroundStyle &background = data->background;
    const int margin = qMax(background.maxCornerSize() + background.border_size, 5) + 4;
    const int count = data->fieldCount();
    int height = 2 * margin + 25;
    for (int i = 0; i < count; ++i)
        height += data->form_items.at(i).height + 4;
    return QSize(2 * margin + (data->has_reset_field ? 210 : 100), height);
}

void TrelmModuleFormV3::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    if (WysiwygComponent *component = item())
        component->setMinimumSize(minimumFormSize());

    TrelmDataForm *data = form();
    if (!data || reason.isEmpty())
        return;
    TrelmDataForm previous;
    // Only a state put back says what changed: compared with a blank form,
    // every resize step would send the script again for nothing.
    if (!previous.fromXmlString(reason, QStringLiteral("dump")))
        return;
    bool changed = false;
    qDebug() << "b_have_to_be_build 0";
    if (data->form_email_title != previous.form_email_title) {
        qDebug() << "b_have_to_be_build 0";
        changed = true;
    }
    if (data->form_email != previous.form_email) {
        qDebug() << "b_have_to_be_build 1";
        changed = true;
    }
    if (!data->hasSameFields(previous, editedLanguages())) {
        qDebug() << "b_have_to_be_build 2";
        changed = true;
    }
    if (changed)
        data->refreshPostScript();
}

void TrelmModuleFormV3::paintComponent(QPainter *painter)
{
    if (TrelmDataForm *data = form())
        data->languageData(getCurrentLangCode(), true);
    paintWebKitRendering(painter);
}

void TrelmModuleFormV3::sizeChanged()
{
    updateGeometryWekitRenderer();
    reloadWebKitRenderer();
}


QString TrelmModuleFormV3::inspectorTitle() const
{
    return tr("Form properties");
}

int TrelmModuleFormV3::borderSize(WysiwygDataGeneric *data) const
{
    return TrelmModuleGeneric::borderSize(data);
}
