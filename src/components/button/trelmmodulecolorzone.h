#pragma once

#include "editor/framework/trelmmodulegeneric.h"

// The editor object of the colour zone: drawn from its rendering, never
// smaller than its two borders.
class TrelmModuleColorZone : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleColorZone();
    ~TrelmModuleColorZone() override;

    // A zone just placed gets a blue gradient, round corners and 150×100.
    void initComponent(bool isNew) override;
    void geometryChanged(const QString &reason) override;
    void paintComponent(QPainter *painter) override;
    bool isRotatable() const override;
    void sizeChanged() override;
    QString inspectorTitle() const override;
};
