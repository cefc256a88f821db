#pragma once

#include "editor/framework/trelmmodulegeneric.h"

class TrelmDataSearchEngine;

// The editor object of the site search box: drawn from its rendering,
// which is rebuilt on every resize because the button keeps to the right
// end. A box just placed gets a sample look and label.
class TrelmModuleSearchEngine : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleSearchEngine();
    ~TrelmModuleSearchEngine() override;

    void initComponent(bool isNew) override;
    // The item never gets smaller than the narrowest box with its button.
    void geometryChanged(const QString &reason) override;
    // No inspector change moves or resizes the box.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    void paintComponent(QPainter *painter) override;
    void sizeChanged() override;
    QString inspectorTitle() const override;

    // What a new box holds: its size, look and label in the edited
    // language.
    void fillSampleContent(TrelmDataSearchEngine *search);
};
