#pragma once

#include "editor/resources/previewimageswidget.h"

#include <QString>

// The thumbnails of the site models offered when a new site is created: the
// snapshot of each model's home page, found once per model and kept in its
// tree item.
class PreviewSitesWidget : public PreviewImagesWidget
{
    Q_OBJECT

public:
    explicit PreviewSitesWidget(QWidget *parent = nullptr);
    ~PreviewSitesWidget() override;

protected:
    void fillEntry(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry) override;

private:
    QString mSiteModelsFolder;
};
