#include "editor/panels/webpageselectorcontrol.h"

#include "app/shell/multilanguagetoolbar.h"
#include "app/resources/resourcespagestreeview.h"
#include "app/resources/virtualtreeviewitem.h"
#include "editor/panels/globalpagecontroller.h"
#include "generation/sitemapresource.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAction>
#include <QCoreApplication>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

WebPageSelectorControl::WebPageSelectorControl(QWidget *parent)
    : QDockWidget(parent)
{
    setObjectName(QStringLiteral("page_manager"));
    setMaximumWidth(600);
    setAutoFillBackground(true);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    QPalette dockPalette = palette();
    dockPalette.setBrush(QPalette::All, QPalette::Window, QColor(QStringLiteral("#2a2e2f")));
    setPalette(dockPalette);
    if (WebProject *project = WebProject::current())
        connect(project, &WebProject::sig_project_closed, this,
                &WebPageSelectorControl::onProjectClosed);
}

WebPageSelectorControl::~WebPageSelectorControl() = default;

QSplitter *WebPageSelectorControl::splitter() const
{
    return treeSplitter;
}

QAction *WebPageSelectorControl::removeItemAction() const
{
    return removeAction;
}

QAction *WebPageSelectorControl::homePageAction() const
{
    return mHomePageAction;
}

QAction *WebPageSelectorControl::newPageAction() const
{
    return mNewPageAction;
}

QAction *WebPageSelectorControl::newTemplateAction() const
{
    return mNewTemplateAction;
}

ResourcesPagesTreeView *WebPageSelectorControl::pagesTreeView() const
{
    return pagesTree;
}

ResourcesPagesTreeView *WebPageSelectorControl::templatesTreeView() const
{
    return templatesTree;
}

void WebPageSelectorControl::setup(WebProject *project, GlobalPageController *pageController,
                                   QString *language)
{
    auto *content = new QWidget(this);
    auto *mainLayout = new QVBoxLayout(content);
    setWidget(content);
    editedLanguage = language;
    controller = pageController;
    setMinimumSize(200, 500);

    mLanguageToolBar = new MultilanguageToolBar(content, language);
    connect(mLanguageToolBar, &MultilanguageToolBar::langChanged, this,
            &WebPageSelectorControl::langChanged);
    connect(mLanguageToolBar, &MultilanguageToolBar::langDialogSettingsRequired, this,
            &WebPageSelectorControl::langDialogSettingsRequired);
    mainLayout->addWidget(mLanguageToolBar);
    if (!project)
        return;

    removeAction = new QAction(this);
    connect(removeAction, &QAction::triggered, this, &WebPageSelectorControl::removeElement);
    removeAction->setEnabled(false);
    mNewPageAction = new QAction(this);
    connect(mNewPageAction, &QAction::triggered, this, &WebPageSelectorControl::newPage);
    mNewTemplateAction = new QAction(this);
    connect(mNewTemplateAction, &QAction::triggered, this, &WebPageSelectorControl::newTemplate);
    mHomePageAction = new QAction(this);
    connect(mHomePageAction, &QAction::triggered, this, &WebPageSelectorControl::setHomePage);

    mainLayout->setContentsMargins(4, 12, 4, 0);
    topLayout = new QVBoxLayout;
    mainLayout->addLayout(topLayout);
    treeSplitter = new QSplitter(Qt::Vertical, content);
    mainLayout->addWidget(treeSplitter);

    pagesTree = createTree(false, 0);
    templatesTree = createTree(true, 1);
    treeSplitter->setStretchFactor(0, 20);
    treeSplitter->setStretchFactor(1, 15);
    if (controller) {
        controller->setPagesTree(pagesTree);
        controller->setTemplatesTree(templatesTree);
        controller->setProject(project);
    }
    retranslate();
}

ResourcesPagesTreeView *WebPageSelectorControl::createTree(bool templateMode, int index)
{
    auto *tree = new ResourcesPagesTreeView(this, templateMode);
    tree->setReadOnly(false);
    connect(tree, &VirtualTreeView::sig_current_changed, this,
            &WebPageSelectorControl::onCurrentPageChanged);
    treeSplitter->insertWidget(index, tree);
    return tree;
}

void WebPageSelectorControl::addTopWidget(QWidget *widget)
{
    if (topLayout)
        topLayout->addWidget(widget);
}

void WebPageSelectorControl::updateLanguages(SiteLanguageSettings *settings)
{
    if (mLanguageToolBar) {
        if (settings && settings->isMultilanguage()) {
            mLanguageToolBar->show();
            mLanguageToolBar->setLanguages(settings);
        } else {
            mLanguageToolBar->hide();
        }
    }
    emit langGlobalSettingsChanged();
}

void WebPageSelectorControl::setPageMultilanguage(bool on)
{
    pageMultilanguage = on;
    if (mLanguageToolBar)
        mLanguageToolBar->setPageMultilanguage(on);
}

MultilanguageToolBar *WebPageSelectorControl::languageToolBar() const
{
    return mLanguageToolBar;
}

void WebPageSelectorControl::retranslate()
{
    toggleViewAction()->setText(QCoreApplication::translate("MainWindow", "Pages' Dock Visible"));
    if (removeAction) {
        removeAction->setText(activeTree() && activeTree() == templatesTree
                                  ? tr("Remove the current master")
                                  : tr("Remove the current page"));
    }
    if (mNewPageAction)
        mNewPageAction->setText(tr("Add new page"));
    if (mNewTemplateAction)
        mNewTemplateAction->setText(tr("Add new template"));
    if (mHomePageAction)
        mHomePageAction->setText(tr("change home page"));
    if (pagesTree)
        pagesTree->setHeaderLabel(tr("Page Name"));
    if (templatesTree)
        templatesTree->setHeaderLabel(tr("Template Name"));
}

ResourcesPagesTreeView *WebPageSelectorControl::activeTree() const
{
    for (ResourcesPagesTreeView *tree : {pagesTree.data(), templatesTree.data()}) {
        if (tree && !tree->selectedItems().isEmpty())
            return tree;
    }
    return nullptr;
}

void WebPageSelectorControl::refreshAllIcons()
{
    if (pagesTree)
        pagesTree->refreshAllItems();
    if (templatesTree)
        templatesTree->refreshAllItems();
}

void WebPageSelectorControl::removeElement()
{
    if (ResourcesPagesTreeView *tree = activeTree())
        tree->removeElements();
}

void WebPageSelectorControl::newPage()
{
    if (WebProject *project = WebProject::current())
        project->createPage(false, true);
}

void WebPageSelectorControl::newTemplate()
{
    if (WebProject *project = WebProject::current())
        project->createPage(true, true);
}

void WebPageSelectorControl::setHomePage()
{
    WebProject *project = WebProject::current();
    if (!project || !pagesTree || !pagesTree->hasFocus())
        return;
    VirtualTreeViewItem *item = pagesTree->currentItem();
    if (!item || item->isFolder())
        return;
    const int answer = StylizedMessageBox::information(
        this, QCoreApplication::applicationName(), tr("are_you_sure_you_want_to_change_home_page"),
        tr("The selected page will be set as home page."), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    if (answer == QDialogButtonBox::No)
        return;
    project->projectContext().setHomePage(item->virtualPath());
    project->resaveAllPages(true);
    // The site map names the home page.
    if (SiteMapResource *siteMap = project->siteMap())
        siteMap->touch();
    project->save();
    pagesTree->refreshAllItems();
}

void WebPageSelectorControl::refreshWebPage(const QString &name)
{
    Q_UNUSED(name)
}

void WebPageSelectorControl::onCurrentPageChanged(VirtualTreeViewItem *item)
{
    if (!item)
        return;
    ResourcesPagesTreeView *tree = activeTree();
    if (!tree)
        return;
    if (mHomePageAction && tree != pagesTree)
        mHomePageAction->setEnabled(false);
    if (removeAction) {
        removeAction->setEnabled(tree->currentItem() != nullptr);
        retranslate();
    }
    if (item->isFolder())
        return;
    pendingPage = item->virtualPath();
    QTimer::singleShot(0, this, &WebPageSelectorControl::onTemporizedCurrentPageChanged);
}

void WebPageSelectorControl::onProjectClosed()
{
    if (pagesTree)
        pagesTree->clear();
    if (templatesTree)
        templatesTree->clear();
}

void WebPageSelectorControl::onTemporizedCurrentPageChanged()
{
    if (controller)
        controller->loadPage(pendingPage);
}
