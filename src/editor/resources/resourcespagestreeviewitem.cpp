/*
 * Builds a row of the pages or templates tree from the current project's page data and answers the
 * view's requests for it. refresh() stores icon and background in the item and keeps the template
 * colour; data() hands that colour out and works out tool tip, row height and swatch details on
 * request. The state checks go through WebProject::current(), so without a project a page row
 * falls back to the plain document icon. Icon, background and colour are as old as the last
 * refresh(), while sorting asks the page again at each comparison.
 */
#include "editor/resources/resourcespagestreeviewitem.h"

#include "editor/resources/resourcespagestreeview.h"
#include "editor/framework/applicationwindow.h"
#include "editor/resources/resourcespagestreeviewdelegate.h"
#include "model/site/projectcontext.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QApplication>
#include <QBrush>
#include <QSize>
#include <QtDebug>

namespace {

// A template's number picks its colour by position here, so reordering the table recolours
// templates. So does a new length: with a sixteenth entry, template 15 would move from index 0 to
// index 15.
const QColor TemplatePalette[] = {
    QColor(0xfe, 0xed, 0x01), QColor(0x93, 0x11, 0x7e), QColor(0x02, 0x9d, 0xe0),
    QColor(0xf2, 0x94, 0x00), QColor(0xe4, 0x00, 0x7b), QColor(0x00, 0xff, 0x01),
    QColor(0xe3, 0x00, 0x1b), QColor(0x19, 0x17, 0x1a), QColor(0xff, 0xff, 0xff),
    QColor(0x9d, 0x9e, 0xa0), QColor(0x18, 0x29, 0x83), QColor(0x00, 0x91, 0x36),
    QColor(0x00, 0xff, 0xff), QColor(0xfe, 0x9e, 0xe8), QColor(0x8c, 0x5e, 0x2d),
};
constexpr int PaletteSize = int(sizeof(TemplatePalette) / sizeof(TemplatePalette[0]));

// The language edited in the last visible main window; empty without one.
QString editedLanguage()
{
    QString language;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (auto *window = dynamic_cast<ApplicationWindow *>(widget)) {
            if (widget->isVisible())
                language = window->editedLanguage();
        }
    }
    return language;
}

// Null without a current project, for a folder, for an empty path and when the page does not load,
// so callers test the result before using it.
WebPageData *pageOf(const VirtualTreeViewItem &item)
{
    WebProject *site = WebProject::current();
    if (!site || item.isFolder() || item.virtualPath().isEmpty())
        return nullptr;
    return site->loadPage(item.virtualPath(), true);
}

} // namespace

ResourcesPagesTreeViewItem::ResourcesPagesTreeViewItem(ResourcesPagesTreeView *tree,
                                                       VirtualFolder *node)
    : VirtualTreeViewItem(tree, node)
{
    // Inside a constructor a virtual call stops at this class anyway; the qualified names make
    // that visible. A derived class has to refresh its own additions itself.
    ResourcesPagesTreeViewItem::refresh();
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
             | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    for (int column = 1; column <= 3; ++column)
        ResourcesPagesTreeViewItem::refreshColumn(column);
}

ResourcesPagesTreeViewItem::~ResourcesPagesTreeViewItem() = default;

ResourcesPagesTreeView *ResourcesPagesTreeViewItem::pagesTreeView() const
{
    // Null when the item's tree is of another class; isTemplateMode() then answers false.
    return qobject_cast<ResourcesPagesTreeView *>(treeView());
}

bool ResourcesPagesTreeViewItem::isTemplateMode() const
{
    const ResourcesPagesTreeView *tree = pagesTreeView();
    return WebProject::current() && tree && tree->templateMode();
}

bool ResourcesPagesTreeViewItem::isHomePage() const
{
    const WebProject *site = WebProject::current();
    if (!site)
        return false;
    const QString home = site->projectContext().homePageName();
    // An unset home page name must match nothing, or an item with an empty path would count as the
    // home page.
    return !home.isEmpty() && home == virtualPath();
}

bool ResourcesPagesTreeViewItem::isUnderConstruction() const
{
    const WebPageData *page = pageOf(*this);
    return page && page->isUnderConstruction();
}

bool ResourcesPagesTreeViewItem::isMultilanguagePage() const
{
    const WebPageData *page = pageOf(*this);
    const WebProject *site = page ? page->project() : nullptr;
    // Both the site and the page must be multilingual; a page marked so in a site with one
    // language gets the ordinary icon.
    return site && site->languageSettings().isMultilanguage() && page->isMultilanguage();
}

QColor ResourcesPagesTreeViewItem::colorForName(const QString &name)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    // No dot (-1) and a leading dot (0) both leave no number to read.
    if (dot <= 0)
        return QColor();
    const int number = name.left(dot).toInt();
    // The remainder of a negative number is negative in C++ and would index before the table.
    if (number < 0)
        return QColor();
    // "17.html" gives 17 % 15 = 2, the third colour; template 2 shares it.
    return TemplatePalette[number % PaletteSize];
}

QColor ResourcesPagesTreeViewItem::templateColor() const
{
    // In the templates tree the item's path is itself the template's name, so no page has to be
    // loaded.
    if (isTemplateMode())
        return colorForName(virtualPath());
    const WebPageData *page = pageOf(*this);
    const WebPageData *pageTemplate = page ? page->templatePage() : nullptr;
    return pageTemplate ? colorForName(pageTemplate->fileName()) : QColor();
}

void ResourcesPagesTreeViewItem::refresh()
{
    // A folder leaves before the colour is set, so mTemplateColor stays invalid.
    if (isFolder()) {
        updateFolderIcon();
        return;
    }
    mTemplateColor = templateColor();
    const bool home = isHomePage();
    const bool multilanguage = isMultilanguagePage();
    ResourcesPagesTreeView::PageIcon icon = ResourcesPagesTreeView::PageDocument;
    // Being the home page outranks being a template, and both outrank the plain kinds; languages
    // only choose between the two variants of a kind.
    if (home)
        icon = multilanguage ? ResourcesPagesTreeView::MultilanguageHomePageDocument
                             : ResourcesPagesTreeView::HomePageDocument;
    else if (isTemplateMode())
        icon = multilanguage ? ResourcesPagesTreeView::MultilanguageTemplateDocument
                             : ResourcesPagesTreeView::TemplateDocument;
    else if (multilanguage)
        icon = ResourcesPagesTreeView::MultilanguagePageDocument;
    setData(0, Qt::DecorationRole, ResourcesPagesTreeView::pageIcon(icon));
    // The brush is set in both cases, with alpha 0 when the page is finished, so that a refresh
    // clears an earlier tint.
    setData(0, Qt::BackgroundRole, QBrush(QColor(255, 0, 0, isUnderConstruction() ? 40 : 0)));
}

void ResourcesPagesTreeViewItem::refreshColumn(int column)
{
    if (column > 0)
        setData(column, Qt::DisplayRole, QString());
}

void ResourcesPagesTreeViewItem::changeVirtualName(const QString &name)
{
    VirtualTreeViewItem::changeVirtualName(name);
    WebProject *site = WebProject::current();
    if (!site || !site->isOpen())
        return;
    WebPageData *page = site->loadPage(virtualPath(), true);
    // An unchanged name ends here, so confirming an edit without a change neither marks the page
    // modified nor saves it.
    if (!page || page->virtualName() == name)
        return;
    page->setVirtualName(name);
    // A page without a title of its own is published under its name.
    page->markModified();
    QString fileName = page->fileName();
    site->savePage(fileName);
    qDebug() << "changeVirtualName " << name;
}

QVariant ResourcesPagesTreeViewItem::data(int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return VirtualTreeViewItem::data(column, role).toString();
    case Qt::ToolTipRole: {
        QString published;
        if (!isFolder()) {
            // Page tips have two lines, the published file name in the edited language above the
            // path. Folders, templates and pages that do not load show the path alone.
            WebPageData *page = pageOf(*this);
            WebProject *site = page ? page->project() : nullptr;
            if (site && !page->isTemplate())
                published = site->pageHtmlFileName(page, editedLanguage(), false);
        }
        return published.isEmpty() ? virtualPath()
                                   : published + QLatin1Char('\n') + virtualPath();
    }
    case Qt::SizeHintRole:
        // The width is the base class's; the height is fixed at 20 for folders and pages alike.
        return QSize(VirtualTreeViewItem::data(column, role).toSize().width(), 20);
    case ResourcesPagesTreeViewDelegate::ColorRole:
        return mTemplateColor;
    case ResourcesPagesTreeViewDelegate::SwatchSizeRole:
        if (isFolder())
            return VirtualTreeViewItem::data(column, role);
        // A template gets a square, framed marker, a page a narrow unframed one.
        return isTemplateMode() ? QSize(13, 13) : QSize(5, 8);
    case ResourcesPagesTreeViewDelegate::FramedRole:
        return isTemplateMode();
    case ResourcesPagesTreeViewDelegate::NoSwatchRole:
        return isFolder();
    default:
        return VirtualTreeViewItem::data(column, role);
    }
}

bool ResourcesPagesTreeViewItem::operator<(const QTreeWidgetItem &other) const
{
    // The cast is unchecked: a tree sorted with this operator may hold items of this class only.
    const auto &otherItem = static_cast<const ResourcesPagesTreeViewItem &>(other);
    const bool home = isHomePage();
    const bool otherHome = otherItem.isHomePage();
    // Two home pages (one page listed twice) are equivalent.
    if (home || otherHome)
        return home && !otherHome;
    const bool building = isUnderConstruction();
    const bool otherBuilding = otherItem.isUnderConstruction();
    // When just one of the two is under construction, this item comes first exactly if the other
    // is the unfinished one.
    if (building != otherBuilding)
        return otherBuilding;
    const QString text = data(0, Qt::DisplayRole).toString().toLower();
    const QString otherText = other.data(0, Qt::DisplayRole).toString().toLower();
    // Names that differ only in case, such as "News" and "news", are ordered by path, which gives
    // pages with equal names a definite order.
    if (text == otherText)
        return virtualPath() < otherItem.virtualPath();
    return VirtualTreeViewItem::operator<(other);
}
