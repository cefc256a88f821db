#pragma once

#include <QDockWidget>
#include <QPointer>
#include <QString>

class GlobalPageController;
class MultilanguageToolBar;
class QAction;
class QSplitter;
class QVBoxLayout;
class ResourcesPagesTreeView;
class SiteLanguageSettings;
class VirtualTreeViewItem;
class WebProject;

// The pages dock on the left of the main window: the trees of the open
// site's pages and templates, above them a place for a widget of the main
// window. Choosing a page in a tree opens it in the page editor.
class WebPageSelectorControl : public QDockWidget
{
    Q_OBJECT

public:
    explicit WebPageSelectorControl(QWidget *parent = nullptr);
    ~WebPageSelectorControl() override;

    // Builds the content for project, whose trees controller keeps in step;
    // editedLanguage is the caller's text of the site language being
    // edited. With a null project the dock stays empty.
    void setup(WebProject *project, GlobalPageController *controller, QString *editedLanguage);

    QSplitter *splitter() const;
    QAction *removeItemAction() const;
    QAction *homePageAction() const;
    QAction *newPageAction() const;
    QAction *newTemplateAction() const;
    ResourcesPagesTreeView *pagesTreeView() const;
    ResourcesPagesTreeView *templatesTreeView() const;

    void addTopWidget(QWidget *widget);
    // Shows and fills the language strip for a multilingual site, hides it
    // otherwise; then emits langGlobalSettingsChanged().
    void updateLanguages(SiteLanguageSettings *settings);
    // Tells the language strip whether the page being edited uses
    // multilanguage support.
    void setPageMultilanguage(bool on);
    MultilanguageToolBar *languageToolBar() const;
    void retranslate();
    // Whether the page being edited has its multilanguage support on.
    bool isPageMultilanguage() const { return pageMultilanguage; }

signals:
    void langDialogSettingsRequired();
    void langChanged(const QString &language);
    void langGlobalSettingsChanged();

public slots:
    void refreshAllIcons();
    void removeElement();
    void newPage();
    void newTemplate();
    void setHomePage();
    void refreshWebPage(const QString &name);
    void onCurrentPageChanged(VirtualTreeViewItem *item);
    void onProjectClosed();
    void onTemporizedCurrentPageChanged();

private:
    ResourcesPagesTreeView *activeTree() const;
    ResourcesPagesTreeView *createTree(bool templateMode, int index);

    QPointer<GlobalPageController> controller;
    QPointer<QVBoxLayout> topLayout;
    QPointer<ResourcesPagesTreeView> pagesTree;
    QPointer<ResourcesPagesTreeView> templatesTree;
    QPointer<QSplitter> treeSplitter;
    QPointer<MultilanguageToolBar> mLanguageToolBar;
    QString *editedLanguage = nullptr;
    QPointer<QAction> removeAction;
    QPointer<QAction> mHomePageAction;
    QPointer<QAction> mNewPageAction;
    QPointer<QAction> mNewTemplateAction;
    QString pendingPage;
    bool pageMultilanguage = false;
};
