#pragma once

#include "components/media/inspectorvideo_generalv3form.h"
#include "editor/inspector/wysiwyginspectorsheet.h"

#include <QList>

class FlashVariable;

// The page of the player video component: the kind of video, then either
// the online video's address or code, or the Flash video's file, playing
// options and player parameters. Each change, a change of the parameter
// table included, is one undoable step.
class InspectorVideo_generalV3 : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorVideo_generalV3(QWidget *parent = nullptr);
    ~InspectorVideo_generalV3() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    // Shows the page of the stored kind; the parameter table then holds the
    // player's parameters with the component's values, and the component's
    // own variables after them.
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // The 17 parameters of the FLV player at their defaults, in name order:
    // their names are fixed and they cannot be removed.
    static QList<FlashVariable> playerParameterPresets();

    Ui_inspect_video_generalClassV3 ui;

public slots:
    // 0 shows the online video's code, 1 the Flash video's tabs; any other
    // kind leaves the page as it is.
    void onChangeTypeVideo(int kind);
};
