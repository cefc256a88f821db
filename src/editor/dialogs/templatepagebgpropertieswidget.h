#pragma once

#include "editor/dialogs/templatepagebgpropertieswidgetform.h"

#include <QWidget>

class PageProperties;

// The background panel of a page built on a template: the template chosen
// in a read-only tree of the site's templates with their thumbnails, and
// the height of the page's work area. Every change goes straight into the
// record the host hands in.
class TemplatePageBgPropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    // A site must be open. properties must outlive the panel.
    TemplatePageBgPropertiesWidget(QWidget *parent, PageProperties *properties);
    ~TemplatePageBgPropertiesWidget() override;

public slots:
    // Stores the height shown, held within the list's range.
    void onWorkspaceHeightChange();
    void onWorkspaceHeightChange(int);
    void onEditHeightChanged(const QString &);

private:
    Ui_TemplatePageBgPropertiesWidgetClass ui;
    PageProperties *mProperties;
};
