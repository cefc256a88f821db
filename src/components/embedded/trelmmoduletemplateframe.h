#pragma once

#include "editor/framework/trelmmodulegeneric.h"

// The editor object of the template frame: the live rendering of the
// template's components, or a placeholder while no template loads.
class TrelmModuleTemplateFrame : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleTemplateFrame();
    ~TrelmModuleTemplateFrame() override;

    void initComponent(bool isNew) override;
    // Any change may show another part of the template: rendered again.
    void geometryChanged(const QString &reason) override;
    // The frame has no border to keep in place.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    void paintComponent(QPainter *painter) override;
    void sizeChanged() override;
    QString inspectorTitle() const override;
};
