/*
 * Supplies the page-specific part of a thumbnail grid: fillEntry turns a tree item into a key, a
 * name and a snapshot path, and refreshImageItem renews one snapshot under that same key. Both ask
 * the project that was current when the widget was built, held through a guarded pointer. Once
 * that project is deleted, new entries get no path from it and refreshed items lose theirs.
 */
#include "editor/panels/previewpageswidget.h"

#include "widgets/styled/previewimageitem.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QImage>

PreviewPagesWidget::PreviewPagesWidget(QWidget *parent)
    : PreviewImagesWidget(parent)
    , ownerProject(WebProject::current())
{
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setBrush(QPalette::All, QPalette::Base, QColor(QStringLiteral("#3e3e40")));
    // The highlight is white, so highlighted text has to be black while ordinary text is white.
    dark.setBrush(QPalette::All, QPalette::Highlight, QBrush(Qt::white));
    dark.setBrush(QPalette::All, QPalette::HighlightedText, QBrush(Qt::black));
    dark.setBrush(QPalette::All, QPalette::Light, QColor(QStringLiteral("#535456")));
    dark.setBrush(QPalette::All, QPalette::Dark, QColor(QStringLiteral("#535456")));
    dark.setBrush(QPalette::All, QPalette::Text, QBrush(Qt::white));
    dark.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::black));
    setPalette(dark);
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

PreviewPagesWidget::~PreviewPagesWidget() = default;

void PreviewPagesWidget::fillEntry(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry)
{
    if (!treeItem)
        return;
    entry.key = treeItem->virtualPath();
    entry.name = treeItem->virtualName();
    // A page that cannot be loaded still gets its key and name; its path stays as the caller left
    // it.
    if (WebPageData *page = ownerProject ? ownerProject->loadPage(entry.key, true) : nullptr)
        entry.filePath = page->snapshotPath();
}

void PreviewPagesWidget::refreshImageItem(const QString &name)
{
    PreviewImageItem *item = findItemByKey(name);
    if (!item)
        return;
    QString snapshot;
    if (ownerProject) {
        if (WebPageData *page = ownerProject->loadPage(name, true)) {
            // Renewed before the path is read and the file loaded below, or the grid would be
            // handed the earlier image.
            page->updateTemplateSnapshot(true);
            snapshot = page->snapshotPath();
        }
    }
    // Set even when empty, so an item whose page cannot be loaded does not keep an outdated path.
    item->setFilePath(snapshot);
    QImage image;
    if (!snapshot.isEmpty() && image.load(snapshot))
        loaded(name, image);
}
