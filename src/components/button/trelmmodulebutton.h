#pragma once

#include "editor/scene/trelmmodulegeneric.h"

// The editor object of the button component: drawn from its rendering,
// with the link notice when the button leads somewhere.
class TrelmModuleButton : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleButton();
    ~TrelmModuleButton() override;

    void initComponent(bool isNew) override;
    void paintComponent(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
};
