#pragma once

#include <QDockWidget>
#include <QPointer>
#include <QString>

class GlobalPageController;
class MultilanguageToolBar;
class PreviewPagesWidget;
class QAction;
class QSplitter;
class QVBoxLayout;
class ResourcesPagesTreeView;
class SiteLanguageSettings;
class VirtualTreeViewItem;
class WebProject;

// The pages dock on the left of the main window: the trees of the open
// site's pages and templates and the thumbnails of the pages beside the one
// edited, above them a place for a widget of the main window. Choosing a
// page in a tree or a thumbnail opens it in the page editor; the dock also
// creates, duplicates and removes pages and sets the home page.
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
    PreviewPagesWidget *thumbnails() const;
    // The main window's page-properties action, found from widget's
    // window; null outside a main window.
    static QAction *pagePropertiesAction(QWidget *widget);

    void addTopWidget(QWidget *widget);
    // Shows and fills the language strip for a multilingual site, hides it
    // otherwise; then emits langGlobalSettingsChanged().
    void updateLanguages(SiteLanguageSettings *settings);
    // Tells the language strip whether the page being edited uses
    // multilanguage support.
    void setLanguageSwitchOn(bool on);
    MultilanguageToolBar *languageToolBar() const;
    void retranslate();
    // Whether the page being edited has its multilanguage support on.
    bool isLanguageSwitchOn() const { return languageSwitchOn; }
    // The tree in use: the pages tree when it has a selected item or an
    // item being renamed, else the templates tree on the same test.
    ResourcesPagesTreeView *activeTree() const;

signals:
    void langDialogSettingsRequired();
    void langChanged(const QString &language);
    void langGlobalSettingsChanged();

public slots:
    void editPropertiesOfItem();
    void refreshAllIcons();
    void removeElement();
    void newPage();
    void newTemplate();
    void setHomePage();
    void duplicatePage();
    void refreshWebPage(const QString &name);
    void onSelectionPreviewChanged();
    void onCurrentPageChanged(VirtualTreeViewItem *item);
    void onProjectClosed();
    void onTemporizedCurrentPageChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ResourcesPagesTreeView *createTree(bool templateMode, int index);
    void updateRemoveActionText();

    QPointer<GlobalPageController> controller;
    QPointer<QVBoxLayout> topLayout;
    QPointer<ResourcesPagesTreeView> pagesTree;
    QPointer<ResourcesPagesTreeView> templatesTree;
    QPointer<PreviewPagesWidget> pageThumbnails;
    QPointer<QSplitter> treeSplitter;
    QPointer<MultilanguageToolBar> mLanguageToolBar;
    QString *editedLanguage = nullptr;
    QPointer<QAction> removeAction;
    QString pendingPage;
    bool languageSwitchOn = false;
};
