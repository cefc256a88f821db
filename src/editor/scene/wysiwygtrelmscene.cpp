/*
 * Puts clipboard and drop content onto the page, paints the page's background image and builds the
 * context menu. Pastes and drops meet in pasteMimeData(), which picks one kind of content and
 * hands it to pasteImages(), pasteComponents() or pasteText(). Text and images become a data
 * record with size and stacking value filled in, go through clampedPosition(), and enter the scene
 * by insertComponent() as one undo step. Copy, paste and duplicate share the system clipboard and
 * need a current WebProject; without one they do nothing. Action states are worked out again from
 * the selection and the clipboard before a context menu opens.
 */
#include "editor/scene/wysiwygtrelmscene.h"

#include "editor/scene/sceneeditactions.h"
#include "model/resources/asyncimageinsertion.h"
#include "core/language/languagesupport.h"
#include "model/site/componentclipboardlist.h"
#include "editor/framework/componentregistry.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "editor/panels/layercompfactory.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/listlayerwidget.h"
#include "editor/panels/listlayerwidgetitem.h"
#include "model/site/trelmdatageneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/view/wysiwygview.h"
#include "model/site/projectcontext.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Text and image components made from pasted data start this size.
constexpr int PastedTextSize = 100;
// Upper limit for each side of a pasted image, not a fixed size: a smaller image keeps its own
// dimensions.
constexpr int PastedImageMaxSize = 200;

// Where copies come from and go to: the open site and its current page.
struct SiteContext
{
    // Root folder and project file name joined, so two projects in the same folder still have
    // different keys.
    QString key;
    QString resourcesPath;
    QString page;
};

// Copying and pasting both take their values from here, so a copy pasted into the same site meets
// an identical key. project must not be null.
SiteContext siteContext(WebProject *project)
{
    const ProjectContext &context = project->projectContext();
    return {context.rootFolder() + project->projectFileName(), context.resourcesFolder(),
            project->currentPageName()};
}

} // namespace

WysiwygTrelmScene::WysiwygTrelmScene(QObject *parent)
    : WysiwygScene(parent)
{
    // Created without a text; resetUndoActionTexts() supplies it, so the action has to exist
    // before that call. The scene is its parent and deletes it.
    mTransfertLanguagesDatasAction = new QAction(
        QIcon(QStringLiteral(":/images/actions/transfert_languages_datas.png")), QString(), this);
    resetUndoActionTexts();
}

WysiwygTrelmScene::~WysiwygTrelmScene() = default;

const PageBackground &WysiwygTrelmScene::pageBackground() const
{
    return mPageBackground;
}

void WysiwygTrelmScene::setPageBackground(const PageBackground &background)
{
    mPageBackground = background;
    // The brush carries only the colour. The image is painted over it by drawBackgroundExtra(),
    // which reads the stored background.
    setBackgroundBrush(QBrush(mPageBackground.color, Qt::SolidPattern));
}

// Restricts editing to one layer, or lifts the restriction with -1. setActiveLayerId() only stores
// the number, so the restacking, the repaint and the dropped selection all have to be triggered
// here.
void WysiwygTrelmScene::setIsolatedLayer(int layerId)
{
    setActiveLayerId(layerId);
    // False restacks the items but leaves their stored z values alone, so isolating a layer does
    // not alter the page's data.
    refreshZValues(false);
    invalidate(sceneRect(), QGraphicsScene::AllLayers);
    update();
    // The page view keeps the background in a cache that only a new brush
    // empties.
    if (WysiwygView *page = view())
        page->refreshBackground();
    else
        setBackgroundBrush(backgroundBrush());
    editActions()->unselectAll();
}

QAction *WysiwygTrelmScene::pagePropertiesAction() const
{
    return mPagePropertiesAction;
}

void WysiwygTrelmScene::setPagePropertiesAction(QAction *action)
{
    mPagePropertiesAction = action;
}

QAction *WysiwygTrelmScene::transfertLanguagesDatasAction() const
{
    return mTransfertLanguagesDatasAction;
}

// Accepts the same three kinds of content as pasteMimeData(). A kind added to one has to be added
// to the other, or the paste action is enabled for content that cannot be pasted, or disabled for
// content that can.
bool WysiwygTrelmScene::canPaste() const
{
    const QMimeData *mimeData = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mimeData)
        return false;
    return AsyncImageInsertion::canInsert(mimeData) || ComponentClipboardList::hasComponents(mimeData)
           || mimeData->hasText();
}

// True means the content was of a known kind, not that a component appeared: a cancelled image
// import also returns true. position applies to images and text only, and null counts as (0, 0).
bool WysiwygTrelmScene::pasteMimeData(const QMimeData *mimeData, const QPoint *position)
{
    WebProject *project = WebProject::current();
    if (!project || !mimeData)
        return false;
    // The order decides when the clipboard offers several formats. Content with both an image and
    // text is pasted as an image, and copied components are recognised before any text that
    // accompanies them.
    if (AsyncImageInsertion::canInsert(mimeData)) {
        pasteImages(tr("paste image"), mimeData, position);
        return true;
    }
    if (ComponentClipboardList::hasComponents(mimeData)) {
        const SiteContext context = siteContext(project);
        pasteComponents(tr("Paste elements"), mimeData, context.key, context.resourcesPath,
                        context.page);
        return true;
    }
    if (mimeData->hasText()) {
        pasteText(tr("Paste text"), mimeData, position);
        return true;
    }
    return false;
}

void WysiwygTrelmScene::action_copySelection()
{
    WebProject *project = WebProject::current();
    if (!project)
        return;
    const SiteContext context = siteContext(project);
    ComponentClipboardList::writeToClipboard(selectedComponentData(), context.key,
                                             context.resourcesPath, context.page);
}

void WysiwygTrelmScene::action_pasteSelection()
{
    const QPoint origin(0, 0);
    pasteMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard), &origin);
}

// Works as a copy followed by a paste, so it replaces what the clipboard held. The triggering
// action's text becomes the undo label; called without an action, the label is empty.
void WysiwygTrelmScene::action_duplicate()
{
    // The sender is read before the copy runs, which may change it.
    const auto *action = qobject_cast<const QAction *>(sender());
    const QString text = action ? action->text() : QString();
    action_copySelection();
    WebProject *project = WebProject::current();
    if (!project)
        return;
    const SiteContext context = siteContext(project);
    pasteComponents(text, QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard),
                    context.key, context.resourcesPath, context.page);
}

// Slot shared by all the "Add in" entries of the context menu. The target layer is the id stored
// in the triggering action's data; an action without a number there, or with -1, is ignored.
void WysiwygTrelmScene::addSelectedComponentToExistingLayer()
{
    const auto *action = qobject_cast<const QAction *>(sender());
    bool ok = false;
    const int layerId = action ? action->data().toInt(&ok) : -1;
    if (!ok || layerId == -1 || !layerPanel() || !layerPanel()->layerManager)
        return;
    layerPanel()->layerManager->moveComponentsToLayer(selectedComponents(), layerId);
}

// Moves a position so that a component of the given size fits in the editable area's width and
// height. With an area 900 wide and a component 100 wide, x = 850 becomes 800 and x = -5 becomes
// 0.
QPoint WysiwygTrelmScene::clampedPosition(const QPoint *position, const QSize &size) const
{
    const QRectF area = editableSceneRect();
    int x = position ? position->x() : 0;
    int y = position ? position->y() : 0;
    x = std::max(x, 0);
    if (x > area.width() - size.width())
        x = int(area.width() - size.width());
    y = std::max(y, 0);
    if (y + size.height() > area.height())
        y = int(area.height() - size.height());
    return QPoint(x, y);
}

void WysiwygTrelmScene::pasteText(const QString &undoText, const QMimeData *mimeData,
                                  const QPoint *position)
{
    if (!WebProject::current() || !mimeData || !mimeData->hasText())
        return;

    // The component holds the text it was made from (a dropped text, not
    // whatever the clipboard holds) from its first undo step on.
    const QString language = view() ? view()->currentLanguage() : QString();
    std::unique_ptr<WysiwygDataGeneric> data =
        ComponentRegistry::instance().createTextComponent(language, mimeData->text());
    if (!data)
        return;
    data->geometry.size = QSize(PastedTextSize, PastedTextSize);
    data->geometry.kp_ratio = false;
    // Places the component above every editable one: a highest z of 8 gives 12, and an empty page
    // gives -1 + 4 = 3.
    data->geometry.z = maxZValue() + zIndexStep;

    // Needed here because insertComponent() does not correct the position of a component that is
    // not new and comes with one.
    const QPoint at = clampedPosition(position, data->geometry.size);
    // insertComponent() works from a copy, so data stays owned here and is freed on return. Null
    // means the component was refused or could not be created.
    WysiwygComponent *item = insertComponent(data.get(), undoText, at, false);
    if (!item)
        return;
    item->setInPlaceEditing(true);
    item->setSelected(true);
}

// Imports the images into the site's image folder, then makes a picture component if exactly one
// file came in. With several files the import stands, but nothing is placed on the page.
void WysiwygTrelmScene::pasteImages(const QString &undoText, const QMimeData *mimeData,
                                    const QPoint *position)
{
    WebProject *project = WebProject::current();
    if (!project || !AsyncImageInsertion::canInsert(mimeData))
        return;

    const QString virtualPath =
        LanguageSupport::translate("AsyncImageInsertion", "Image import (%1)") + QLatin1Char('/');
    // The view can be destroyed while the import runs the event loop; the guarded pointer then
    // turns null instead of dangling.
    QPointer<QWidget> window(view());
    // Passed by address below. Being declared before owner, it is destroyed after the insertion
    // object that was given the pointer.
    const ContainedFile::Folder site = project->projectContext().siteFolder();
    auto *insertion = new AsyncImageInsertion(this, mimeData, project->projectContext().imagesFolder(),
                                              virtualPath, project->imagesVirtualFolder(), window,
                                              &site);
    // The import runs the event loop: the object goes whatever happens meanwhile.
    const std::unique_ptr<AsyncImageInsertion> owner(insertion);
    if (!insertion->execWithProgress(window))
        return;
    const QVector<InfoInsertion> files = insertion->insertedFiles();
    if (files.size() != 1)
        return;
    const InfoInsertion &file = files.first();

    QSize size(file.width, file.height);
    // Fits the image into the limit with its proportions kept: 800 x 600 becomes 200 x 150, and
    // 100 x 400 becomes 50 x 200.
    if (size.width() > PastedImageMaxSize || size.height() > PastedImageMaxSize)
        size.scale(PastedImageMaxSize, PastedImageMaxSize, Qt::KeepAspectRatio);
    std::unique_ptr<WysiwygDataGeneric> data =
        ComponentRegistry::instance().createPictureComponent(file.storedName, size);
    if (!data)
        return;
    data->geometry.kp_ratio = true;
    // Keeps the file's full pixel size as the reference for the ratio, while size holds the
    // reduced one. Taking the reduced size here would carry its rounding into the proportions.
    data->geometry.size_kp_ratio = QSize(file.width, file.height);
    data->geometry.size = size;
    data->geometry.z = maxZValue() + zIndexStep;

    const QPoint at = clampedPosition(position, size);
    if (WysiwygComponent *item = insertComponent(data.get(), undoText, at, false))
        item->setSelected(true);
}

void WysiwygTrelmScene::resetUndoActionTexts()
{
    WysiwygScene::resetUndoActionTexts();
    // The base call refreshes Undo and Redo; this part adds the scene's own action and is skipped
    // while that action does not exist.
    if (mTransfertLanguagesDatasAction)
        mTransfertLanguagesDatasAction->setText(tr("menu_lbl_transfert_languages_datas"));
}

void WysiwygTrelmScene::updateActionsEnabled()
{
    const QList<WysiwygComponent *> list = selectedComponents();
    const bool any = !list.isEmpty();
    // The three arrangement groups are null until fillArrangeMenu() has built them, hence the
    // checks.
    if (rotationGroup()) {
        // all_of is true for an empty list, so any is tested as well. One component without a
        // module, or with one that cannot rotate, disables rotation for the whole selection.
        const bool rotatable = any && std::all_of(list.cbegin(), list.cend(), [](const WysiwygComponent *item) {
            return item->module() && item->module()->isRotatable();
        });
        rotationGroup()->setEnabled(rotatable);
    }
    if (zOrderGroup())
        zOrderGroup()->setEnabled(any);
    if (alignmentGroup())
        alignmentGroup()->setEnabled(any);
    for (const char *name : {"cut", "copy", "unselect", "duplicate", "delete"})
        editActions()->setEnabled(QLatin1String(name), any);
    // Depends on the clipboard alone, so pasting stays possible with nothing selected.
    editActions()->setEnabled(QStringLiteral("paste"), canPaste());
    editActions()->refreshUndoEnabled();
}

void WysiwygTrelmScene::prepareComponentData(WysiwygDataGeneric *data)
{
    // Gives the component the name of the page shown before its editor object receives the data.
    // Data of another class, or a scene without a view, is left unchanged.
    auto *component = dynamic_cast<TrelmDataGeneric *>(data);
    WysiwygView *page = view();
    if (component && page)
        component->setPageFileName(page->shownPage());
}

void WysiwygTrelmScene::dropOnScene(QGraphicsSceneDragDropEvent *event)
{
    if (!event)
        return;
    // Clears the selection before the paste, so that a component created by the drop is not added
    // to what was selected earlier.
    action_unselectAllComponents();
    const QPoint at = event->scenePos().toPoint();
    // Content of no known kind is ignored, which tells the drag source that the drop was not
    // taken.
    if (!pasteMimeData(event->mimeData(), &at))
        event->ignore();
}

// Paints the background image in scene coordinates, on top of the colour. It needs a view, because
// the tiling depends on the scroll position and the viewport size.
void WysiwygTrelmScene::drawBackgroundExtra(QPainter *painter, const QRectF &rect, bool onScreen)
{
    WysiwygScene::drawBackgroundExtra(painter, rect, onScreen);
    const WysiwygView *page = view();
    // The image is drawn only at a zoom factor of 1; at other zooms the colour stands alone.
    if (!painter || !page || mPageBackground.image.isNull()
        || !qFuzzyCompare(1 + page->zoomFactor(), 2.0))
        return;

    const QPointF viewOrigin = page->mapToScene(QPoint(0, 0));
    const int vx = qRound(viewOrigin.x());
    const int vy = qRound(viewOrigin.y());
    // Viewport position of the scene's origin. While the view is only scrolled, it is the opposite
    // of viewOrigin: scrolled 300 pixels right, vx is 300 and p.x() is -300.
    const QPoint p = page->mapFromScene(QPointF(0, 0));
    const int pw = mPageBackground.image.width();
    const int ph = mPageBackground.image.height();
    const int hs = page->horizontalScrollBar()->value();
    // Page width without the 10 pixel margin on each side, the same width that editableSceneRect()
    // leaves. Centring is measured against it.
    const double rw = sceneRect().width() - 20;
    // The larger of viewport and scene, so a repeated image covers the visible area even when the
    // page is smaller than the window.
    const int fullW = std::max({0, page->viewport()->width(), int(page->sceneRect().width())});
    const int fullH = std::max({0, page->viewport()->height(), int(page->sceneRect().height())});

    QRect target(0, 0, pw, ph);
    int ox = 0;
    if (mPageBackground.repeatHorizontally)
        target.setWidth(fullW);
    if (mPageBackground.repeatVertically)
        target.setHeight(fullH);

    switch (mPageBackground.alignment) {
    case PageBackground::AlignOnPage:
    case PageBackground::AlignOnPageToo:
        if (mPageBackground.repeatHorizontally) {
            // The target starts at the visible left edge and the tile offset is that same
            // distance, so a tile boundary stays at scene x = 0. At a scroll of 300 both are 300.
            ox = -p.x();
            target.moveLeft(ox);
        }
        break;
    case PageBackground::AlignOnWindow:
        if (mPageBackground.repeatHorizontally) {
            target.moveLeft(vx);
            ox = hs;
        } else {
            // Moves the image to the window's left edge when the page is narrower than the window:
            // with vx = -120 and the scroll bar at 0, it starts at -120.
            target.moveLeft(vx - hs);
        }
        break;
    case PageBackground::AlignCentered:
        if (mPageBackground.repeatHorizontally) {
            target.moveLeft(-p.x());
            // Shifts the tiles so that the middle of one falls on the middle of the page. With pw
            // = 400, rw = 960 and vx = 100 the offset is -180; scene x = 480 lies 380 into the
            // target and shows column 200, half of pw.
            ox = int(std::trunc(pw / 2 + vx - rw * 0.5));
        } else {
            // Same centring for a single image: with pw = 400 and rw = 960 the left edge is 280,
            // so the image spans 280 to 680 around 480.
            target.moveLeft(-int(std::trunc(pw / 2 - rw * 0.5)));
        }
        break;
    default:
        break;
    }
    // The two terms cancel out while the view is only scrolled, which leaves the top at 0 apart
    // from rounding.
    if (mPageBackground.alignment >= PageBackground::AlignOnPage
        && mPageBackground.alignment <= PageBackground::AlignCentered)
        target.moveTop(-(vy + p.y()));

    painter->drawTiledPixmap(target, mPageBackground.image, QPoint(ox, 0));
}

void WysiwygTrelmScene::drawForegroundExtra(QPainter *painter, const QRectF &rect, bool onScreen)
{
    WysiwygScene::drawForegroundExtra(painter, rect, onScreen);
}

void WysiwygTrelmScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    WysiwygScene::drawBackground(painter, rect);
}

void WysiwygTrelmScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    WysiwygScene::drawForeground(painter, rect);
}

void WysiwygTrelmScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    WebProject *project = WebProject::current();
    if (!event || !project)
        return;
    // The clipboard can change without the selection changing, so the paste state is worked out
    // again just before the menu shows.
    updateActionsEnabled();

    QMenu menu(event->widget());
    const QList<WysiwygComponent *> list = selectedComponents();
    // The list includes the other components of the selected layers, so one clicked component in a
    // shared layer counts as several and its own entries are left out.
    if (list.size() == 1 && list.first()->module()) {
        list.first()->module()->fillContextMenu(&menu);
        menu.addSeparator();
    }
    if (list.isEmpty()) {
        editActions()->addTo(&menu, QStringLiteral("paste"));
    } else {
        editActions()->addTo(&menu, QStringLiteral("delete"));
        menu.addSeparator();
        fillArrangeMenu(&menu);
        menu.addSeparator();
        for (const char *name : {"cut", "copy", "paste", "duplicate"})
            editActions()->addTo(&menu, QLatin1String(name));
        menu.addSeparator();
    }

    LayerManagerWidget *dock = layerPanel() ? layerPanel()->layerManager.data() : nullptr;
    // The Layers submenu exists only with a layers dock. Its "Add in" entries also need a
    // selection, since they move the selected components.
    if (dock) {
        QMenu *layers = menu.addMenu(tr("Layers"));
        menu.addSeparator();
        ListLayerWidget *layerList = dock->listLayerWidget();
        if (!list.isEmpty() && layerList) {
            const QList<ListLayerWidgetItem *> rows = layerList->nonFolderItems();
            for (const ListLayerWidgetItem *row : rows) {
                QAction *entry = layers->addAction(tr("Add in '%1'").arg(row->title()));
                // addSelectedComponentToExistingLayer() reads the layer id back from here, so the
                // value must stay convertible to an int.
                entry->setData(row->id());
                connect(entry, &QAction::triggered, this,
                        &WysiwygTrelmScene::addSelectedComponentToExistingLayer);
            }
            layers->addSeparator();
        }
        for (const int kind : {LayerManagerWidget::NewLayer, LayerManagerWidget::Lock,
                               LayerManagerWidget::Isolate, LayerManagerWidget::Associate,
                               LayerManagerWidget::Ungroup})
            layers->addAction(dock->action(kind));
    }

    if (mPagePropertiesAction)
        menu.addAction(mPagePropertiesAction);
    menu.addSeparator();
    editActions()->addTo(&menu, QStringLiteral("select_all"));
    editActions()->addTo(&menu, QStringLiteral("unselect"));
    if (project->languageSettings().isMultilanguage() && mTransfertLanguagesDatasAction) {
        menu.addSeparator();
        menu.addAction(mTransfertLanguagesDatasAction);
    }
    // Blocks until the menu closes. The menu is local, so the "Add in" entries made for it go with
    // it, while the shared actions live on.
    menu.exec(event->screenPos());
}
