/*
 * Shows the Flash component's variables and its full-screen switch. Edits reach the properties
 * manager in two ways: the variables editor reports through the signal connected in the
 * constructor, while the check box is bound straight to its field in initMapProperties.
 */
#include "components/media/inspectorflash_variables.h"

#include "components/media/flashvariable.h"
#include "components/media/trelmdataflash.h"
#include "components/media/uiflashvariableseditor.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/framework/wysiwygmodulegeneric.h"

#include <QCheckBox>

InspectorFlash_variables::InspectorFlash_variables(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    ui.setupUi(this);
    ui.fveVarsEditor->setLabelText(tr("Optionnal flash variables"));
    // The manager is looked up once, here, so the connection stays with the object returned at
    // construction.
    connect(ui.fveVarsEditor, &UIFlashVariablesEditor::notifyPropertyChanged, propertiesManager(),
            &WysiwygPropertiesManager::notifyPropertyChanged);
}

InspectorFlash_variables::~InspectorFlash_variables() = default;

int InspectorFlash_variables::minimumSheetHeight() const
{
    return 0;
}

QString InspectorFlash_variables::iconName() const
{
    return QStringLiteral("inspect_flash_variables.png");
}

// One component at a time: the table is bound to a single flash_vars list.
bool InspectorFlash_variables::acceptsMultipleSelection() const
{
    return false;
}

void InspectorFlash_variables::initMapProperties(WysiwygDataGeneric *data,
                                                 WysiwygModuleGeneric *module)
{
    if (!module || !module->inherits("TrelmModuleFlash"))
        return;
    auto *flash = dynamic_cast<TrelmDataFlash *>(data);
    if (!flash)
        return;
    // No row of a component shown before may remain.
    ui.fveVarsEditor->bindComponentVariables(QList<FlashVariable>(), &flash->flash_vars, module);
    propertiesManager()->bindCheckBox(ui.cb_fullscreen, &flash->use_fullscreen);
}
