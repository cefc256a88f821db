#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class PreviewPagesWidget;
class QTreeWidgetItem;
class ResourcesPagesTreeView;
class VirtualTreeViewItem;
class WebProject;

// Keeps the pages dock's trees and thumbnails in step with the open site:
// refills the trees when a site is loaded, selects a page's item once the
// page opened, files new pages into their tree for renaming, takes deleted
// pages out, refreshes saved pages' icons, and opens pages on the dock's
// behalf. A new page is published under a name made of the first name the
// user gives it.
class GlobalPageController : public QObject
{
    Q_OBJECT

public:
    // Follows the project current now.
    explicit GlobalPageController(QObject *parent = nullptr);
    ~GlobalPageController() override;

    void setPagesTree(ResourcesPagesTreeView *tree);
    void setTemplatesTree(ResourcesPagesTreeView *tree);
    void setPageThumbnails(PreviewPagesWidget *grid);
    ResourcesPagesTreeView *pagesTree() const;
    ResourcesPagesTreeView *templatesTree() const;
    // The tree holding the page open in the editor; null when neither does.
    ResourcesPagesTreeView *activeTree() const;
    // The item of name in the pages tree, else in the templates tree.
    VirtualTreeViewItem *findItem(const QString &name) const;

public slots:
    // Shows the pages of the folder of the page open in the editor;
    // resetCounters also restarts the grid's loading.
    void reloadPreview(bool resetCounters);
    void reloadPreview();
    void force_reloadPreview();
    void onPageLoaded(const QString &name);
    // Files a page the project just created into its tree under a label the
    // user can rename at once, and opens it in the editor.
    void onNewPage(const QString &name);
    void onDeletePage(const QString &name, const QString &replacement);
    void onLoad();
    void onPageSaved(const QString &name);
    // Opens the page or template name in the editor through the project;
    // false without a project or when it could not be opened.
    bool loadPage(const QString &name);

private slots:
    // A new page named for the first time is published under a name made
    // of it; later names leave its published file as it is.
    void onItemRenamed(QTreeWidgetItem *item, int column);

private:
    QPointer<ResourcesPagesTreeView> mPagesTree;
    // The new page waiting for its first name.
    QString mUnnamedPage;
    QPointer<ResourcesPagesTreeView> mTemplatesTree;
    QPointer<PreviewPagesWidget> mPageThumbnails;
    QPointer<WebProject> mWatchedProject;
    // Identity of the folder whose pages the thumbnails show; never
    // dereferenced.
    const void *mShownFolder = nullptr;
    QPointer<ResourcesPagesTreeView> mActiveTree;
};
