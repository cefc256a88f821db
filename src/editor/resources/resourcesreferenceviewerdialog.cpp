/*
 * Finds where a resource is used and shows the uses as rows of a list. findReferences() takes one
 * of two routes: a template is looked up directly in the pages' template and footer links,
 * anything else by an operation run over the site's pages. The resulting hits are meant for the
 * constructor, which loads each owner page again for its title and has addRow() turn the hit into
 * text and icon. Template hits carry only owner and kind, component hits also a class name and
 * size.
 */
#include "editor/resources/resourcesreferenceviewerdialog.h"

#include "model/values/hyperlink.h"
#include "editor/resources/resourcesreferencevieweritemdelegate.h"
#include "model/resources/resourcereference.h"
#include "model/site/componentkinds.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/resources/virtualfileentry.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "ui_resourcesreferenceviewerdialog.h"

#include <QFile>
#include <QIcon>
#include <QListWidgetItem>

namespace {

// The uses of a template: the pages built on it as template or footer.
QStringList findTemplateUses(WebProject *project, const QString &templateName,
                             QList<ResourceReferenceHit> *hits)
{
    QStringList owners;
    // Owners and hits grow together, one entry each per use. A page with the template as both
    // footer and template therefore adds two of each, and the owner list can be longer than the
    // number of pages.
    const auto record = [&](const QString &owner, int kind) {
        owners.append(owner);
        if (hits) {
            // The element fields keep their defaults; addRow() does not read them for the footer
            // and template kinds.
            ResourceReferenceHit hit;
            hit.ownerName = owner;
            hit.kind = kind;
            hits->append(hit);
        }
    };
    const QStringList names = project->pageFileNames(WebProject::Pages);
    for (const QString &name : names) {
        const WebPageData *page = project->loadPage(name, true);
        if (!page)
            continue;
        // Footer and template are tested independently, since one page may use the same file for
        // both.
        const WebPageData *footer = page->footerPage();
        if (footer && footer->fileName() == templateName)
            record(name, ResourceReferenceHit::HIT_PAGE_FOOTER);
        const WebPageData *pageTemplate = page->templatePage();
        if (pageTemplate && pageTemplate->fileName() == templateName)
            record(name, ResourceReferenceHit::HIT_PAGE_TEMPLATE);
    }
    return owners;
}

} // namespace

ResourcesReferenceViewerDialog::ResourcesReferenceViewerDialog(
    QWidget *parent, WebProject *project, const QList<ResourceReferenceHit> &hits)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ResourcesReferenceViewerDialog>())
    , m_project(project)
    , m_hits(hits)
{
    ui->setupUi(this);
    // setItemDelegate() takes no ownership, so the dialog is made the delegate's parent and
    // deletes it.
    ui->listWidget->setItemDelegate(new ResourcesReferenceViewerItemDelegate(this));
    // The view passes this size to the delegate as decorationSize; in a row 70 high it leaves 5
    // pixels above and below the icon.
    ui->listWidget->setIconSize(QSize(60, 60));

    for (const ResourceReferenceHit &hit : qAsConst(m_hits)) {
        // With a null project no page is loaded and the list stays empty.
        const WebPageData *page = m_project ? m_project->loadPage(hit.ownerName, true) : nullptr;
        if (!page)
            continue;
        const VirtualFileEntry entry = page->virtualFileEntry();
        addRow(entry.path() + entry.virtualName(), hit);
    }
}

ResourcesReferenceViewerDialog::~ResourcesReferenceViewerDialog() = default;

void ResourcesReferenceViewerDialog::addRow(const QString &pageTitle,
                                            const ResourceReferenceHit &hit)
{
    // Each arg() works on its own literal before the pieces are joined, so a page title containing
    // "%1" is not altered by a later arg(). For the title "Home" the first line reads "Page
    // container title : Home".
    QString text = tr("Page container title") + QLatin1Char(' ')
                   + QStringLiteral(": %1").arg(pageTitle) + QLatin1Char('\n')
                   + tr("Resource location") + QStringLiteral(" : ");
    // Stays null except for a component whose icon file exists; the delegate then draws the text
    // alone, at the same indent.
    QIcon icon;
    switch (hit.kind) {
    case ResourceReferenceHit::HIT_PAGE_FOOTER:
        text += tr("Page footer");
        break;
    case ResourceReferenceHit::HIT_PAGE_TEMPLATE:
        text += tr("Page template");
        break;
    case ResourceReferenceHit::HIT_COMPONENT:
        if (!hit.elementClassName.isEmpty()) {
            // The name and icon its family gives the component's kind; the
            // class of a kind no family registers names it.
            const QString name = ComponentKinds::kindName(hit.elementClassName);
            text += name.isEmpty() ? hit.elementClassName : name;
            const QString iconPath = ComponentKinds::kindIcon(hit.elementClassName);
            if (!iconPath.isEmpty() && QFile::exists(iconPath))
                icon = QIcon(iconPath);
            // A negative width or height means there is no size to show and drops the line; zero
            // is shown. 120 and 40 give "120px x 40px".
            if (hit.elementWidth >= 0 && hit.elementHeight >= 0) {
                text += QLatin1Char('\n') + tr("Size of element") + QStringLiteral(" : ")
                        + QStringLiteral("%1px x %2px")
                              .arg(hit.elementWidth)
                              .arg(hit.elementHeight);
            }
        }
        break;
    default:
        text += tr("General page properties");
        break;
    }
    // The list widget takes ownership of the item.
    ui->listWidget->addItem(new QListWidgetItem(icon, text));
}

QStringList ResourcesReferenceViewerDialog::findReferences(WebProject *project,
                                                           ResourceReference *resource,
                                                           QList<ResourceReferenceHit> *hits)
{
    if (!project || !resource)
        return QStringList();
    // Needs both the page kind and a template file name; an ordinary page goes through the general
    // operation below.
    if (resource->kind() == ResourceReference::PageKind
        && WebPageData::isTemplateFileName(resource->name()))
        return findTemplateUses(project, resource->name(), hits);

    ResourceReferenceOperation operation(
        ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    operation.collectHits = true;
    // A file is used through links to it.
    HyperLink fileLink;
    if (resource->kind() == ResourceReference::FileKind) {
        fileLink.setType(HyperLink::FileLink);
        fileLink.setUrl(resource->name());
        // The operation is given the link's address, so fileLink is declared outside this block to
        // be alive when applyToAllPages() runs.
        operation.setSearchedResource(&fileLink);
    } else {
        operation.setTarget(resource);
    }
    project->applyToAllPages(&operation);
    const QStringList owners = operation.results();
    // With no owners the caller's list keeps its old content, so the returned names, not the hits,
    // tell whether the resource is in use.
    if (!owners.isEmpty() && hits)
        *hits = operation.hits;
    return owners;
}
