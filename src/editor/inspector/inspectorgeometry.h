#pragma once

#include "editor/inspector/wysiwyginspectorgeometry.h"

// The geometry page as the page editor shows it: for an image component it
// also offers "Set original size", and keeps the image's border out of the
// proportion it keeps.
class InspectorGeometry : public WysiwygInspectorGeometry
{
    Q_OBJECT

public:
    explicit InspectorGeometry(QWidget *parent = nullptr);
    ~InspectorGeometry() override;

    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;
    void bindEdited(const QList<Edited> &edited) override;

public slots:
    void onWidthChanged(int value) override;
    void onHeightChanged(int value) override;
    // Sizes the image component to its picture file, at most 2880 pixels
    // wide and high, border included.
    void onRedimToOriginalSize();

private:
    // The image component bound last, or null; not owned.
    WysiwygDataGeneric *mImageData = nullptr;
};
