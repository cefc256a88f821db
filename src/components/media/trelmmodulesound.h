#pragma once

#include "editor/framework/trelmmodulegeneric.h"

// The editor object of the sound component. The sound never plays in the
// editor: the component shows a preview of its player's navigation bar, or
// its icon while the bar is switched off.
class TrelmModuleSound : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleSound();
    ~TrelmModuleSound() override;

    // A component the user has just placed is 240 × 20.
    void initComponent(bool isNew) override;
    // Never smaller than 150 × 20.
    void geometryChanged(const QString &reason) override;
    // No property change moves or resizes the component.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    void paintComponent(QPainter *painter) override;
    void sizeChanged() override;
    QString inspectorTitle() const override;
};
