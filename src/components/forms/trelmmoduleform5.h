#pragma once

#include "editor/framework/trelmmodulegeneric.h"

// The editor object of the version-5 contact form: a box with a starting
// and a minimum size; it has no fields, texts or mail settings to edit.
class TrelmModuleForm5 : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleForm5();
    ~TrelmModuleForm5() override;

    // A new form gets its starting size; nothing else of the form changes.
    void initComponent(bool isNew) override;
    void geometryChanged(const QString &reason) override;
    // Painting only reads the form: it adds no per-language record.
    void paintComponent(QPainter *painter) override;
    void sizeChanged() override;
    QString inspectorTitle() const override;
    int borderSize(WysiwygDataGeneric *data) const override;
    QString rendererHeadCode() const override;
};
