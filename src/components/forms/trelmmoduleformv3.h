#pragma once

#include "editor/scene/trelmmodulegeneric.h"

// The editor object of the mail form: drawn from the form's own markup.
class TrelmModuleFormV3 : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleFormV3();
    ~TrelmModuleFormV3() override;

    void initComponent(bool isNew) override;
    void paintComponent(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
};
