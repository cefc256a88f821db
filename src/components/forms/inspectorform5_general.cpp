#include "components/forms/inspectorform5_general.h"

#include "ui_inspect_form_general.h"

InspectorForm5_general::InspectorForm5_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_form_generalClass>())
{
    ui->setupUi(this);
    // Editable-looking controls that drop what the user types would lose
    // an address silently.
    for (QWidget *part : {ui->widget, ui->widget_2, ui->wType, static_cast<QWidget *>(ui->swPages),
                          static_cast<QWidget *>(ui->groupBox_3)})
        part->setEnabled(false);
}

InspectorForm5_general::~InspectorForm5_general() = default;

int InspectorForm5_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorForm5_general::iconName() const
{
    return QStringLiteral("general_form.png");
}

bool InspectorForm5_general::acceptsMultipleSelection() const
{
    return false;
}

void InspectorForm5_general::initMapProperties(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    Q_UNUSED(data)
    Q_UNUSED(module)
}
