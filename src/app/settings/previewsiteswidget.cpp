#include "app/settings/previewsiteswidget.h"

#include "model/settings/applicationsettings.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/site/webproject.h"

PreviewSitesWidget::PreviewSitesWidget(QWidget *parent)
    : PreviewImagesWidget(parent)
    , mSiteModelsFolder(ApplicationSettings::siteModelsFolder())
{
}

PreviewSitesWidget::~PreviewSitesWidget() = default;

void PreviewSitesWidget::fillEntry(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry)
{
    entry.key = treeItem->virtualPath();
    entry.name = treeItem->virtualName();

    if (treeItem->data(0, Qt::UserRole).toString().isEmpty()) {
        // The model is opened in a site of its own, which never becomes the
        // current one, and only read: the installation stays as it is.
        WebProject model(this);
        if (model.load(mSiteModelsFolder + entry.key, false)) {
            const QString home = model.projectContext().homePageName();
            if (WebPageData *page = model.loadPage(home, true, QString(), nullptr))
                treeItem->setData(0, Qt::UserRole, page->snapshotPath());
        }
    }
    entry.filePath = treeItem->data(0, Qt::UserRole).toString();
}
