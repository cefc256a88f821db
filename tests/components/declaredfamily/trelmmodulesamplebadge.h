#pragma once

#include "editor/framework/trelmmodulegeneric.h"

#include <QString>
#include <QStringList>

// The editor object of a sample badge: its box, filled.
class TrelmModuleSampleBadge : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    void paintComponent(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
};
