#pragma once

#include "editor/scene/trelmmodulegeneric.h"

// The editor object of the contact form: drawn from the form's own markup
// in the language being edited.
class TrelmModuleForm : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleForm();
    ~TrelmModuleForm() override;

    void initComponent(bool isNew) override;
    // Painting only reads the form: it adds no per-language record.
    void paintComponent(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
};
