#pragma once

#include "editor/framework/trelmmodulegeneric.h"

// The editor object of the player video component. The video never plays
// in the editor: the component is drawn as its icon, whatever its kind.
class TrelmModuleVideoV3 : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleVideoV3();
    ~TrelmModuleVideoV3() override;

    // A component the user has just placed is 260 × 220 and holds the FLV
    // player's parameters at their defaults.
    void initComponent(bool isNew) override;
    // Never smaller than 100 × 100.
    void geometryChanged(const QString &reason) override;
    // No property change moves or resizes the component.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    void paintComponent(QPainter *painter) override;
    void sizeChanged() override;
    QString inspectorTitle() const override;
};
