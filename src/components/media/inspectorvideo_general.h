#pragma once

#include "components/media/inspectorvideo_generalform.h"
#include "editor/inspector/wysiwyginspectorsheet.h"

class TrelmDataVideoV4;

// The page of the embed-code video: the code pasted from the video
// service, highlighted as HTML. Every change of the text is stored whole in
// each bound component, as one undoable step; nothing is checked while the
// user types.
class InspectorVideo_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorVideo_general(QWidget *parent = nullptr);
    ~InspectorVideo_general() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // The data the page was bound to last; null after a component of
    // another kind.
    TrelmDataVideoV4 *editedData() const { return mEditedData; }

    Ui_inspect_video_generalClass ui;

private:
    TrelmDataVideoV4 *mEditedData = nullptr;
};
