#pragma once

#include "editor/resources/previewimageswidget.h"

#include <QPointer>

class WebProject;

// The thumbnail grid of pages: a dark grid whose thumbnails are the pages'
// snapshot images. The pages dock shows one below its trees; the page
// picker beside its tree.
class PreviewPagesWidget : public PreviewImagesWidget
{
    Q_OBJECT

public:
    explicit PreviewPagesWidget(QWidget *parent = nullptr);
    ~PreviewPagesWidget() override;

public slots:
    // Takes the snapshot of the page or template name afresh and shows it.
    void refreshImageItem(const QString &name) override;

protected:
    void fillEntry(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry) override;

private:
    QPointer<WebProject> ownerProject;
};
