#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class TrelmDataFrame;
class Ui_inspect_frame_generalClass;

// The general page of frames: title, live preview switch and the framed
// address, with the window name that links of the page use to open in the
// frame.
class InspectorFrame_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorFrame_general(QWidget *parent = nullptr);
    ~InspectorFrame_general() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TrelmDataFrame *editedFrame() const { return mFrameData; }
    const Ui_inspect_frame_generalClass &form() const { return *ui; }

public slots:
    // Shows the window name of the bound frame, which follows its title.
    void onPropertiesChanged();

private:
    std::unique_ptr<Ui_inspect_frame_generalClass> ui;
    TrelmDataFrame *mFrameData = nullptr;
};
