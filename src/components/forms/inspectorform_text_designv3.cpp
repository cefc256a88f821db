#include "components/forms/inspectorform_text_designv3.h"

#include "components/forms/formlookbinding.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmmoduleformv3.h"
#include "ui_inspect_form_text_designv3.h"

namespace {

const int LargestListedSize = 28;

} // namespace

InspectorForm_text_designV3::InspectorForm_text_designV3(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_form_text_designClassV3>())
{
    ui->setupUi(this);
}

InspectorForm_text_designV3::~InspectorForm_text_designV3() = default;

int InspectorForm_text_designV3::minimumSheetHeight() const
{
    return 0;
}

QString InspectorForm_text_designV3::iconName() const
{
    return QStringLiteral("inspect_text_and_design.png");
}

bool InspectorForm_text_designV3::acceptsMultipleSelection() const
{
    return true;
}

void InspectorForm_text_designV3::initMapProperties(WysiwygDataGeneric *data,
                                                    WysiwygModuleGeneric *module)
{
    RichTextStyle::fillFontSizeCombo(ui->comboSize, -1, LargestListedSize);
    RichTextStyle::fillFontSizeCombo(ui->comboSize_1, -1, LargestListedSize);
    if (!qobject_cast<TrelmModuleFormV3 *>(module))
        return;
    auto *form = dynamic_cast<TrelmDataForm *>(data);
    if (!form)
        return;

    FormLookBinding::bind(propertiesManager(), *ui, *form);
}
