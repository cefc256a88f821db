/*
 * Lets the user edit a video component's online code as highlighted HTML text. When module and
 * data both fit, initMapProperties remembers the component in mEditedData and binds the text field
 * to its online_code.
 */
#include "components/media/inspectorvideo_general.h"

#include "components/media/trelmdatavideov4.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "widgets/styled/plaintexthighlighter.h"
#include "widgets/styled/syntaxhighlighterfactory.h"

InspectorVideo_general::InspectorVideo_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    ui.setupUi(this);
    // The text field must exist first, so this follows setupUi.
    createSyntaxHighlighter(QStringLiteral("html"), ui.edit_online_code);
}

InspectorVideo_general::~InspectorVideo_general() = default;

int InspectorVideo_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorVideo_general::iconName() const
{
    return QStringLiteral("inspect_video_general_v4.png");
}

bool InspectorVideo_general::acceptsMultipleSelection() const
{
    return true;
}

void InspectorVideo_general::initMapProperties(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    auto *video = dynamic_cast<TrelmDataVideoV4 *>(data);
    if (!module || !module->inherits("TrelmModuleVideo") || !video) {
        // Cleared so that the page does not keep pointing to a component shown before.
        mEditedData = nullptr;
        return;
    }
    mEditedData = video;
    propertiesManager()->bindPlainTextEdit(ui.edit_online_code, &video->data.online_code);
}
