#pragma once

#include "editor/framework/trelmmodulegeneric.h"

#include <QSize>

class TrelmDataForm;

// The editor object of the mail form: fills a newly placed form with sample
// fields and its look, keeps the item large enough for the fields and
// buttons, draws the form from its own markup, and renews the form's mail
// script when an undo or redo puts back other mail settings or fields.
class TrelmModuleFormV3 : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleFormV3();
    ~TrelmModuleFormV3() override;

    // A new form gets its sample look and content in the edited language;
    // a form read from a page keeps what it holds.
    void initComponent(bool isNew) override;
    // Only a stored state put back (a "dump" XML text) is compared with the
    // form: a resize step or an applied geometry never renews the script.
    void geometryChanged(const QString &reason) override;
    // The edited language gets its record before the form is drawn.
    void paintComponent(QPainter *painter) override;
    void sizeChanged() override;
    QString inspectorTitle() const override;
    int borderSize(WysiwygDataGeneric *data) const override;

    // The smallest size that shows the fields and the buttons.
    QSize minimumFormSize() const;

    // What a new form holds: its size, look, sample fields and their texts
    // in the edited language, and its mail script.
    void fillSampleContent(TrelmDataForm *data);

private:
    TrelmDataForm *form() const;
};
