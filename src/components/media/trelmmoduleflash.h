#pragma once

#include "editor/framework/trelmmodulegeneric.h"

// The editor object of the Flash component. The movie never runs in the
// editor: the component is drawn as its icon with its title ("flash" when
// it has none).
class TrelmModuleFlash : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleFlash();
    ~TrelmModuleFlash() override;

    // A new component keeps its data's defaults.
    void initComponent(bool isNew) override;
    // Never smaller than 5 × 5.
    void geometryChanged(const QString &reason) override;
    // No property change moves or resizes the component.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    void paintComponent(QPainter *painter) override;
    void sizeChanged() override;
    QString inspectorTitle() const override;

    // The placeholder's text.
    QString placeholderText() const;
};
