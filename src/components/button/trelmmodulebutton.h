#pragma once

#include "editor/framework/trelmmodulegeneric.h"

class TrelmDataButton;

// The editor object of the button component: drawn from its rendering,
// with the link notice when the button leads somewhere. A button just
// placed gets a sample label and the aqua look.
class TrelmModuleButton : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleButton();
    ~TrelmModuleButton() override;

    void initComponent(bool isNew) override;
    // The state images follow the stored size after any change.
    void geometryChanged(const QString &reason) override;
    // The button reacts to no inspector change itself.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    void paintComponent(QPainter *painter) override;
    bool isRotatable() const override;
    QString inspectorTitle() const override;

    // What a new button holds: its size, sample label in the edited
    // language and aqua look.
    void fillSampleContent(TrelmDataButton *button);
};
