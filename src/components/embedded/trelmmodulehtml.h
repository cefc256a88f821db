#pragma once

#include "editor/framework/trelmmodulegeneric.h"

#include <QString>
#include <QStringList>

class TrelmDataHtml;

// The editor object of a custom-HTML block. With its preview on (and the
// application's HTML preview allowed) it shows the code rendered, file
// references resolved in the site's files folder; otherwise a placeholder
// with the block's title, or its icon and "HTML".
class TrelmModuleHtml : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleHtml();
    ~TrelmModuleHtml() override;

    void initComponent(bool isNew) override;
    // Minimum size 10 × 10.
    void geometryChanged(const QString &reason) override;
    // Never moves or resizes the block. A change of the code made in the
    // inspector's code editor attaches again the files the code names, in
    // the same undoable step.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    void paintComponent(QPainter *painter) override;
    void sizeChanged() override;
    QString inspectorTitle() const override;
    bool isHtmlCodeComponent() const override;

    bool isPreviewShown() const;
    QUrl baseUrl() const { return mBaseUrl; }

private:
    TrelmDataHtml *htmlData() const;
};
