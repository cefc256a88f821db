#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ResourcesPagesTreeView;
class WebProject;

// Keeps the pages dock's trees in step with the open site: refills them when
// a site is loaded, selects a page's item once the page opened, and opens
// the page chosen in a tree or just created.
class GlobalPageController : public QObject
{
    Q_OBJECT

public:
    explicit GlobalPageController(QObject *parent = nullptr);
    ~GlobalPageController() override;

    // Follows project's loading and page signals.
    void setProject(WebProject *project);
    void setPagesTree(ResourcesPagesTreeView *tree);
    void setTemplatesTree(ResourcesPagesTreeView *tree);
    ResourcesPagesTreeView *pagesTree() const;
    ResourcesPagesTreeView *templatesTree() const;

public slots:
    // Opens the page or template name in the editor through the project.
    void loadPage(const QString &name);
    // Rebuilds both trees from the site's folders.
    void refreshTrees();

private slots:
    void onPageLoaded(const QString &name);
    // Files a page the project just created into its tree under a label the
    // user can rename at once, and opens it in the editor.
    void onNewPage(const QString &name);

private:
    QPointer<WebProject> mProject;
    QPointer<ResourcesPagesTreeView> mPagesTree;
    QPointer<ResourcesPagesTreeView> mTemplatesTree;
};
