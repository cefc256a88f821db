#pragma once

#include "editor/framework/trelmmodulegeneric.h"

#include <QString>
#include <QStringList>

// The editor object of an anchor: a placeholder with "#" and the anchor's
// name, never a rendering. A new anchor is 140 × 35; no anchor gets smaller
// than 100 × 35 by a resize that keeps its proportions.
class TrelmModuleAnchor : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleAnchor();
    ~TrelmModuleAnchor() override;

    void initComponent(bool isNew) override;
    void geometryChanged(const QString &reason) override;
    // A new name never moves or resizes the anchor.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    void paintComponent(QPainter *painter) override;
    void sizeChanged() override;
    QString inspectorTitle() const override;
};
