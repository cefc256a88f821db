/*
 * Shows the open site's pages or page templates as a dark tree and offers the actions on them. The
 * constructor sets the mode first, because the texts depend on it. The page actions are null until
 * createPageActions() runs, so retranslateActions(), updateActions() and execContextMenu() test
 * for that. A change of the current item goes through onItemChanged() to updateActions(), which
 * decides what is enabled. Removal is carried out here in removeElements(), while the other page
 * actions are passed on to the owner.
 */
#include "editor/resources/resourcespagestreeview.h"

#include "editor/resources/resourcespagestreeviewitem.h"
#include "editor/framework/applicationwindow.h"
#include "editor/resources/pagedeadendquestion.h"
#include "editor/resources/resourcesreferenceviewerdialog.h"
#include "model/resources/pagereference.h"
#include "model/site/pagelinkremoval.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "editor/resources/resourcespagestreeviewdelegate.h"
#include "editor/panels/webpageselectorcontrol.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>

namespace {

// The page icons, shared by every pages tree; refilled by each new tree.
QIcon &sharedPageIcon(ResourcesPagesTreeView::PageIcon icon)
{
    // Built on the first call and then kept. The last enumerator has the value 5, so the array has
    // 5 + 1 = 6 places; an enumerator added after it needs a larger array, or the index runs past
    // the end.
    static QIcon icons[ResourcesPagesTreeView::MultilanguageHomePageDocument + 1];
    return icons[icon];
}

// picture with the language flag 10 pixels to the right of its left edge.
QIcon withLanguageFlag(const QPixmap &picture, const QPixmap &flag)
{
    // The canvas is wider than the picture by the flag's offset: a picture 32 pixels wide gives
    // 42, so a flag of up to 32 pixels fits from x = 10 on.
    QPixmap composed(picture.width() + 10, picture.height());
    composed.fill(QColor(0, 0, 0, 0));
    QPainter painter(&composed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, picture);
    painter.drawPixmap(10, 0, flag);
    painter.end();
    return QIcon(composed);
}

} // namespace

ResourcesPagesTreeView::ResourcesPagesTreeView(QWidget *parent, bool templateMode)
    : VirtualTreeView(parent)
{
    setTemplateMode(templateMode);
    header()->setVisible(false);
    mKeepExtension = false;
    // Pages are renamed and moved without the site being saved first.
    setProjectSaved(true);
    setFoldersFirst(false);
    setRootIsDecorated(true);
    setIconSize(QSize(32, 32));
    setAnimated(true);
    loadPageIcons();
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    resizeColumnToContents(0);
    connect(this, &VirtualTreeView::sig_current_changed, this,
            &ResourcesPagesTreeView::onItemChanged);
    // No page action exists yet, so this call and the next reach only the base class's actions. In
    // a constructor they run this class's versions, never a derived one's.
    retranslateActions();
    updateActions();
    setAutoFillBackground(true);

    // The delegate fills the selection band with the Highlight brush and paints the text as
    // unselected, so Text as well as HighlightedText has to be light on the dark Base.
    QPalette dark = palette();
    QLinearGradient highlight(QPointF(0, 0), QPointF(0, 20));
    highlight.setColorAt(0, QColor(QStringLiteral("#6aaaf8")));
    highlight.setColorAt(1, QColor(QStringLiteral("#2873d5")));
    dark.setBrush(QPalette::All, QPalette::Base, QColor(QStringLiteral("#3e3e40")));
    dark.setBrush(QPalette::All, QPalette::Highlight, QBrush(highlight));
    dark.setBrush(QPalette::All, QPalette::Light, QColor(QStringLiteral("#535456")));
    dark.setBrush(QPalette::All, QPalette::Dark, QColor(QStringLiteral("#535456")));
    dark.setBrush(QPalette::All, QPalette::Text, QBrush(Qt::white));
    dark.setBrush(QPalette::All, QPalette::HighlightedText, QBrush(Qt::white));
    dark.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::black));
    setPalette(dark);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // The view does not take ownership of a delegate. The parent given here deletes it with the
    // tree, and also tells it whose viewport width the selection band has to fill.
    setItemDelegate(new ResourcesPagesTreeViewDelegate(this));
}

ResourcesPagesTreeView::~ResourcesPagesTreeView() = default;

void ResourcesPagesTreeView::setTemplateMode(bool templateMode)
{
    mTemplateMode = templateMode;
    setHeaderLabels(QStringList{templateMode ? tr("Template Name") : tr("Page Name")});
}

void ResourcesPagesTreeView::createPageActions()
{
    // In template mode mHomePageAction stays null, so homePageAction() gives null and the menu
    // leaves the entry out. The texts set here remain until retranslateActions() runs again.
    if (mTemplateMode) {
        mNewAction = new QAction(QStringLiteral("Add new template"), this);
    } else {
        mHomePageAction = new QAction(QStringLiteral("change home page"), this);
        mNewAction = new QAction(QStringLiteral("Add new page"), this);
    }
    mDuplicateAction = new QAction(QStringLiteral("Duplicate"), this);
    // A new QAction is enabled, so the home page action takes its state from the current item now
    // instead of at the next change of item.
    updateActions();
    // The list with page actions shows them as buttons at the right end of
    // its header, which ends where the scroll bar begins: a scroll bar that
    // came with the page one more click made would move the "+" away from
    // under the pointer, and the next click would miss it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ResourcesPagesTreeView::setPageController(QObject *controller)
{
    mPageController = controller;
}

QObject *ResourcesPagesTreeView::pageController() const
{
    return mPageController;
}

QAction *ResourcesPagesTreeView::newAction() const
{
    return mNewAction;
}

QAction *ResourcesPagesTreeView::homePageAction() const
{
    return mHomePageAction;
}

QAction *ResourcesPagesTreeView::duplicateAction() const
{
    return mDuplicateAction;
}

bool ResourcesPagesTreeView::isEditing() const
{
    return state() == QAbstractItemView::EditingState;
}

VirtualTreeViewItem *ResourcesPagesTreeView::createItem(VirtualFolder *node)
{
    return new ResourcesPagesTreeViewItem(this, node);
}

void ResourcesPagesTreeView::refreshAllItems()
{
    WebProject *site = project();
    if (!site) {
        rebuildTree(nullptr);
        return;
    }
    rebuildTree(mTemplateMode ? site->templatesVirtualFolder() : site->pagesVirtualFolder());
}

void ResourcesPagesTreeView::onItemChanged(VirtualTreeViewItem *)
{
    updateActions();
}

void ResourcesPagesTreeView::retranslateActions()
{
    VirtualTreeView::retranslateActions();
    if (!mTemplateMode) {
        if (mHomePageAction)
            mHomePageAction->setText(tr("Set as website home page"));
        if (mNewAction)
            mNewAction->setText(tr("Add new page"));
    } else if (mNewAction) {
        mNewAction->setText(tr("Add new template"));
    }
    if (mDuplicateAction)
        mDuplicateAction->setText(tr("Duplicate"));
}

bool ResourcesPagesTreeView::isHomePage(const VirtualTreeViewItem *item) const
{
    const WebProject *site = WebProject::current();
    return item && !item->isFolder() && site
           && item->virtualPath() == site->projectContext().homePageName();
}

void ResourcesPagesTreeView::updateActions()
{
    // The base class goes first, because its settings for remove and rename are replaced below.
    // Home page and remove are switched off before the tests, so the early return leaves them off.
    // With the home page as current item only rename ends up enabled of the three.
    VirtualTreeView::updateActions();
    if (mHomePageAction)
        mHomePageAction->setEnabled(false);
    if (QAction *remove = removeAction())
        remove->setEnabled(false);
    const VirtualTreeViewItem *current = currentItem();
    if (!current || isReadOnly())
        return;
    if (mHomePageAction)
        mHomePageAction->setEnabled(!current->isFolder() && !isHomePage(current));
    if (QAction *remove = removeAction())
        remove->setEnabled(isRemoveAllowed() && !isHomePage(current));
    if (QAction *rename = renameAction())
        rename->setEnabled(true);
}

void ResourcesPagesTreeView::keyPressEvent(QKeyEvent *event)
{
    // Every page item can be renamed; a page picker's read-only tree must
    // not rename the site's pages with F2.
    if (isReadOnly() && event->key() == Qt::Key_F2) {
        event->accept();
        return;
    }
    VirtualTreeView::keyPressEvent(event);
}

void ResourcesPagesTreeView::contextMenuEvent(QContextMenuEvent *)
{
    // The event's position is not used: the menu opens at the mouse cursor even when the keyboard
    // asked for it.
    execContextMenu();
}

void ResourcesPagesTreeView::execContextMenu()
{
    QMenu menu(this);
    const bool pageEntries = !isReadOnly() && mPageController;
    if (pageEntries && mNewAction)
        menu.addAction(mNewAction);
    fillContextMenu(&menu);
    if (pageEntries && mDuplicateAction)
        menu.addAction(mDuplicateAction);
    // The cast gives null for a cleared controller and for one of another class, so only a
    // WebPageSelectorControl brings the properties entry.
    if (qobject_cast<WebPageSelectorControl *>(mPageController.data())) {
        if (QAction *properties = WebPageSelectorControl::pagePropertiesAction(this))
            menu.addAction(properties);
    }
    if (pageEntries && !mTemplateMode && mHomePageAction)
        menu.addAction(mHomePageAction);
    QAction *information = menu.addAction(tr("menu show element information"), this,
                                          &ResourcesPagesTreeView::showPageInformation);
    information->setShortcut(QKeySequence());
    information->setEnabled(currentItem() && !currentItem()->isFolder());
    menu.exec(QCursor::pos());
}

QIcon ResourcesPagesTreeView::pageIcon(PageIcon icon)
{
    return sharedPageIcon(icon);
}

void ResourcesPagesTreeView::loadPageIcons()
{
    const QPixmap page(QStringLiteral(":/page_ctrl/page_doc.png"));
    const QPixmap pageTemplate(QStringLiteral(":/page_ctrl/template_doc.png"));
    const QPixmap home(QStringLiteral(":/page_ctrl/home_doc.png"));
    const QPixmap flag(QStringLiteral(":/page_ctrl/flag_lang.png"));
    sharedPageIcon(PageDocument) = QIcon(page);
    sharedPageIcon(TemplateDocument) = QIcon(pageTemplate);
    sharedPageIcon(HomePageDocument) = QIcon(home);
    mClosedFolderIcon = QIcon(QStringLiteral(":/page_ctrl/folder.png"));
    mOpenFolderIcon = QIcon(QStringLiteral(":/page_ctrl/folder-open.png"));
    sharedPageIcon(MultilanguageHomePageDocument) = withLanguageFlag(home, flag);
    sharedPageIcon(MultilanguagePageDocument) = withLanguageFlag(page, flag);
    sharedPageIcon(MultilanguageTemplateDocument) = withLanguageFlag(pageTemplate, flag);
}

// A test that fails returns before anything is deleted. A page or template can raise two
// questions, first about the places that refer to it, then about what would become a dead end;
// cancelling either keeps the page.
void ResourcesPagesTreeView::removeElements()
{
    VirtualTreeViewItem *current = currentItem();
    if (isReadOnly() || !current)
        return;
    const auto warn = [this](const QString &title, const QString &text) {
        StylizedMessageBox::warning(window(), QApplication::applicationName(), title, text,
                                    QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    };
    // Only the current item is removed, so a larger selection is refused rather than reduced to
    // that one item.
    if (selectedItems().size() > 1) {
        warn(tr("warning_can_remove_folder_one_element_at_time"), tr("Select one element only."));
        return;
    }
    if (current->isFolder()) {
        if (current->childCount() > 0) {
            warn(tr("warning_cant_remove_folder_because_contains_sub_elements"),
                 tr("Delete the sub elements first."));
            return;
        }
        VirtualTreeView::removeElements();
        return;
    }

    WebProject *site = project();
    const QString name = current->virtualPath();
    // updateActions() disables the action for the home page, but this slot can be called without
    // the action, so the name is compared again.
    if (!site || name == site->projectContext().homePageName())
        return;
    // The only page stays (the site refuses to delete it): nothing that
    // leads to it is touched either.
    if (!WebPageData::isTemplateFileName(name) && site->pageFileNames(WebProject::Pages).size() < 2)
        return;
    // Stays false when nothing refers to the page. It becomes true only after the user has
    // accepted the list of hits, and tells deletePageByName() which of the two cases this is.
    bool forced = false;
    PageReference reference(name);
    QList<ResourceReferenceHit> hits;
    if (!ResourcesReferenceViewerDialog::findReferences(site, &reference, &hits).isEmpty()) {
        ResourcesReferenceViewerDialog viewer(this, site, hits);
        if (viewer.exec() != QDialog::Accepted)
            return;
        forced = true;
    }
    // What would lead nowhere goes with the page, or stays without a link.
    PageLinkRemoval removal(*site, name);
    // Remove is what apply() gets when there are no dead ends and so nothing to ask. Otherwise the
    // user's answer replaces it, and an answer without a value stops the removal.
    PageLinkRemoval::DeadEnds deadEnds = PageLinkRemoval::DeadEnds::Remove;
    const QList<PageDeadEnd> found = removal.deadEnds();
    if (!found.isEmpty()) {
        const std::optional<PageLinkRemoval::DeadEnds> answer =
            PageDeadEndQuestion(*site, name, found).ask(window());
        if (!answer)
            return;
        deadEnds = *answer;
    }
    // The links go while the page still belongs to the site; the page itself is deleted after
    // that. No question follows, so the user cannot cancel between the two steps.
    removal.apply(deadEnds);
    const QString next = site->deletePageByName(name, forced);
    if (!next.isEmpty())
        site->openPage(next, true);
}

void ResourcesPagesTreeView::showPageInformation()
{
    const VirtualTreeViewItem *current = currentItem();
    WebProject *site = WebProject::current();
    if (!current || !site)
        return;
    QString language;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        auto *window = dynamic_cast<ApplicationWindow *>(widget);
        if (window && widget->isVisible())
            language = window->editedLanguage();
    }
    const QString name = current->virtualPath();
    QString published;
    // When the page cannot be loaded, the published name stays empty and the second line of the
    // message ends after its label.
    if (WebPageData *page = site->loadPage(name, true))
        published = site->pageHtmlFileName(page, language, false);
    const QString text = tr("Source file:%1").arg(QLatin1Char(' ') + name) + QLatin1Char('\n')
                         + tr("Html file:%1").arg(QLatin1Char(' ') + published);
    StylizedMessageBox::warning(window(), QApplication::applicationName(), text, QString(),
                                QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}
