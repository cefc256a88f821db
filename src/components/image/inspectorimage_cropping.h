#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

class CroppingImageWidget;
class QCheckBox;
class QSlider;
class TrelmDataImage;

// The crop page of an image component: a crop frame over the main picture
// and a slider for its size. Each move of the frame and each slider step is
// written into the picture's transformation as one undoable change.
class InspectorImage_cropping : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorImage_cropping(QWidget *parent = nullptr);
    ~InspectorImage_cropping() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TrelmDataImage *editedImage() const { return mImage; }

public slots:
    void onValueChanged(int value);
    void onCroppingChange();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupForm();

    QCheckBox *cb_cropping_enabled = nullptr;
    CroppingImageWidget *graphicsView_cropping = nullptr;
    QSlider *slider_cropping = nullptr;
    TrelmDataImage *mImage = nullptr;
};
