/*
 * Joins the page scene, its inspector, the undo history window and the zoom in one graphics view.
 * attachScene() comes first, then initializeWysiwygView(), because the inspector is built on the
 * current scene. From then on the scene's selection signals make the inspector appear or fade. The
 * modified state combines the undo stack's clean state with a flag for changes the stack doesn't
 * know. Several virtual methods here are empty or return nothing, for derived views to fill.
 */
#include "editor/view/wysiwygview.h"

#include "editor/framework/componentrenderqueue.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/sceneeditactions.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/view/wysiwygundohistorydialog.h"
#include "editor/view/wysiwygundoview.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MinimumZoom = 0.2;
constexpr double MaximumZoom = 4.0;
constexpr double ZoomStep = 0.2;
// The shared pages the components render through: loads of small documents
// overlap on a few, and each costs its memory.
constexpr int RenderPages = 2;

} // namespace

WysiwygView::WysiwygView(QWidget *parent)
    : QGraphicsView(parent)
    , m_renderQueue(new ComponentRenderQueue(RenderPages, this))
{
    // What the user sees renders first.
    m_renderQueue->setVisibleArea(
        [this] { return mapToScene(viewport()->rect()).boundingRect(); });
    setRenderHints(QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::RubberBandDrag);
    applyZoom();
}

WysiwygView::~WysiwygView()
{
    // A scene that is this view's child goes in the base class's destructor,
    // and deleting its items changes its selection: that must not reach this
    // view, which is gone by then.
    if (QGraphicsScene *shown = QGraphicsView::scene())
        disconnect(shown, nullptr, this, nullptr);
}

ComponentRenderQueue *WysiwygView::componentRenderQueue() const
{
    return m_renderQueue;
}

// Hides the base class's scene() with a typed one; null without a scene and also when the scene is
// not a WysiwygScene.
WysiwygScene *WysiwygView::scene() const
{
    return qobject_cast<WysiwygScene *>(QGraphicsView::scene());
}

void WysiwygView::attachScene(WysiwygScene *scene)
{
    // The fallback scene becomes a child of this view's parent, not of the view, so deleting the
    // view alone doesn't delete it.
    if (!scene)
        scene = new WysiwygScene(parent());
    scene->setImageFolder(imageFolder);
    scene->setView(this);
    setScene(scene);
    // These two connections are not unique: attaching the same scene a second time would run both
    // slots twice per signal.
    connect(scene, &QGraphicsScene::selectionChanged, this, &WysiwygView::selectionChange);
    connect(scene, &WysiwygScene::inspector_required, this, &WysiwygView::showInspector);
    // The frames of the user's steps (a move, an undo) go before the loads
    // of components out of sight.
    connect(scene->undoStack(), &QUndoStack::indexChanged, m_renderQueue,
            &ComponentRenderQueue::holdHiddenLoads, Qt::UniqueConnection);
}

WysiwygInspector *WysiwygView::inspector() const
{
    return m_inspector;
}

void WysiwygView::setInspectorParent(QWidget *parent)
{
    m_inspectorParent = parent;
}

void WysiwygView::setUndoEmptyLabel(const QString &label)
{
    m_undoEmptyLabel = label;
}

double WysiwygView::zoomFactor() const
{
    return m_zoom;
}

bool WysiwygView::isModified() const
{
    return isWindowModified();
}

void WysiwygView::setModified(bool modified)
{
    // Set before setClean(), whose signal is sent at once: whoever answers it through
    // followHistory() must already find the new flag.
    m_changedOutsideHistory = modified;
    if (!modified) {
        if (WysiwygScene *pageScene = scene())
            pageScene->undoStack()->setClean();
    }
    showModified(modified);
}

// Works the state out again from the stack. After setModified(true), undoing back to the clean
// state still shows the page as modified, until setModified(false) clears the flag.
void WysiwygView::followHistory()
{
    const WysiwygScene *pageScene = scene();
    showModified(m_changedOutsideHistory || (pageScene && !pageScene->undoStack()->isClean()));
}

void WysiwygView::showModified(bool modified)
{
    // Qt shows the modified mark only where the title holds the [*] placeholder, so the title is
    // set before the flag. isModified() reads that window flag back.
    setWindowTitle(QStringLiteral("[*]"));
    setWindowModified(modified);
    emit this->modified(modified);
}

void WysiwygView::setModified()
{
    setModified(true);
}

void WysiwygView::showUndoHistory()
{
    if (!m_undoHistory) {
        WysiwygScene *pageScene = scene();
        if (!pageScene)
            return;
        m_undoHistory = new WysiwygUndoHistoryDialog(this, pageScene);
        // The label is passed on only when the window is built; setUndoEmptyLabel() doesn't change
        // a window already open.
        m_undoHistory->undoView()->setEmptyLabel(m_undoEmptyLabel);
    }
    m_undoHistory->show();
    m_undoHistory->raise();
}

WysiwygUndoHistoryDialog *WysiwygView::undoHistory() const
{
    return m_undoHistory;
}

WebPageData *WysiwygView::shownPage() const
{
    return nullptr;
}

void WysiwygView::hideInspector()
{
    if (!m_inspector)
        return;
    // An edit in progress inside a component is ended before the inspector fades.
    if (WysiwygScene *s = scene())
        s->stopInPlaceEditing();
    m_inspector->fadeOut(false);
}

void WysiwygView::showInspector()
{
    if (m_inspector)
        m_inspector->setShownByUser(true);
    // The selection still decides: with nothing selected the inspector fades out even though the
    // user asked for it.
    selectionChange();
}

void WysiwygView::action_unselectAllComponents()
{
    if (QGraphicsScene *s = QGraphicsView::scene())
        s->clearSelection();
}

void WysiwygView::initializeWysiwygView()
{
    // Deleting the old inspector also drops its connections to the scene, so repeated calls don't
    // pile them up. A parent given by setInspectorParent() counts from the next call on.
    delete m_inspector;
    WysiwygScene *pageScene = scene();
    m_inspector = new WysiwygInspector(m_inspectorParent ? m_inspectorParent : this, pageScene);
    if (pageScene) {
        // This is the scene's own signal carrying the component list and a bool, not the one
        // without arguments that attachScene() connects.
        connect(pageScene, &WysiwygScene::selectionChanged, m_inspector.data(),
                QOverload<const QList<WysiwygComponent *> &, bool>::of(
                    &WysiwygInspector::slot_selectionChanged));
        connect(pageScene, &WysiwygScene::geometryOfSingleSelectionChanged, m_inspector.data(),
                &WysiwygInspector::geometryChanged);
    }
    // Comes last, since the sheets need m_inspector to exist.
    createInspectorSheets();
}

void WysiwygView::resetEditor()
{
    // Hiding comes first, while the old inspector still exists; the next call deletes it and
    // builds another.
    hideInspector();
    initializeWysiwygView();
    if (WysiwygScene *s = scene())
        s->resetUndoActionTexts();
}

void WysiwygView::resetZoom()
{
    m_zoom = 1.0;
    applyZoom();
}

void WysiwygView::zoomIn()
{
    m_zoom += ZoomStep;
    applyZoom();
}

void WysiwygView::zoomOut()
{
    m_zoom -= ZoomStep;
    applyZoom();
}

// Every zoom change ends here, so callers may overshoot: zooming in at 4.0 gives 4.2 and is cut to
// 4.0, zooming out at 0.2 is held at 0.2, which keeps the scale above zero. zoomChanged is sent
// even when the value stays the same.
void WysiwygView::applyZoom()
{
    m_zoom = std::min(std::max(m_zoom, MinimumZoom), MaximumZoom);
    // Steps of 0.2 summed in binary drift (five make 1.9999999999999998);
    // the rulers truncate zoomed lengths, so the zoom is kept on its grid.
    m_zoom = std::round(m_zoom * 1000.0) / 1000.0;
    setTransform(QTransform::fromScale(m_zoom, m_zoom));
    emit zoomChanged(m_zoom);
}

void WysiwygView::reloadCurrentPageOrTemplate()
{
}

void WysiwygView::refreshBackground()
{
    // Setting the same brush again makes the scene drop the cached background of its views and
    // repaint it.
    if (QGraphicsScene *shown = QGraphicsView::scene())
        shown->setBackgroundBrush(shown->backgroundBrush());
}

void WysiwygView::selectionChange()
{
    const WysiwygScene *s = scene();
    if (!s || !m_inspector)
        return;
    // While the scene selects many components one by one it announces
    // each; only an emptied selection matters then, and the plain list
    // tells it without working out the layers of every step.
    if (s->selectionUpdatesSuspended()) {
        if (s->selectedItems().isEmpty())
            m_inspector->fadeOut(false);
        return;
    }
    if (s->selectedComponentCount() > 0)
        m_inspector->appear();
    else
        m_inspector->fadeOut(false);
}

void WysiwygView::refreshAllComponents()
{
    refreshComponents(true);
}

void WysiwygView::updateAllComponents()
{
    refreshComponents(false);
}

// Goes through the components of the whole scene, those scrolled out of sight included; only
// hidden ones are skipped. The list is taken once, so items added while modules update are not
// visited.
void WysiwygView::refreshComponents(bool reloadSources)
{
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        // The type test is what makes the static_cast below valid.
        if (item->type() != WysiwygComponent::Type || !item->isVisible())
            continue;
        WysiwygModuleGeneric *module = static_cast<WysiwygComponent *>(item)->module();
        if (!module)
            continue;
        // Sources are read again before the update, so that updateContent() works on the new ones.
        if (reloadSources)
            module->reloadContent();
        module->updateContent();
        module->geometryChanged(QString());
    }
}

// Returns true when the key was used up; on false keyPressEvent() leaves it to QGraphicsView.
// Backspace is used up even with nothing selected.
bool WysiwygView::handleKey(QKeyEvent *event)
{
    WysiwygScene *s = scene();
    if (!s)
        return false;
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        s->editActions()->removeSelection();
        return true;
    }
    // Arrow keys may carry the keypad modifier, on macOS as a rule, so it counts as no modifier.
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier)
        return false;
    QPointF offset;
    switch (event->key()) {
    case Qt::Key_Up: offset = QPointF(0, -1); break;
    case Qt::Key_Down: offset = QPointF(0, 1); break;
    case Qt::Key_Left: offset = QPointF(-1, 0); break;
    case Qt::Key_Right: offset = QPointF(1, 0); break;
    default: return false;
    }
    // With no component selected the arrows go to the base class, which can scroll the view.
    if (s->selectedComponentCount() == 0)
        return false;
    s->moveSelectionBy(offset);
    return true;
}

void WysiwygView::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event))
        QGraphicsView::keyPressEvent(event);
}

void WysiwygView::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsView::keyReleaseEvent(event);
}

void WysiwygView::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    // Only a purely sideways turn counts as horizontal: (120, 0) does, (30, 120) is vertical.
    const bool horizontal = delta.y() == 0 && delta.x() != 0;
    QScrollBar *bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
    const int amount = horizontal ? delta.x() : delta.y();
    // A positive amount scrolls towards the minimum. With the bar hidden or already at that end,
    // the event is accepted and dropped, so a parent widget doesn't scroll instead; the scene
    // doesn't get it either.
    if (!bar->isVisible() || (amount > 0 && bar->value() == bar->minimum())
        || (amount < 0 && bar->value() == bar->maximum())) {
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

QString WysiwygView::currentLanguage() const
{
    return QString();
}

QString WysiwygView::templateLanguage() const
{
    return QString();
}

void WysiwygView::changeLanguage()
{
}

// Null before the inspector exists, when it has no tool bar, or when the tool bar finds no such
// class.
QObject *WysiwygView::toolBarAction(const QString &className) const
{
    WysiwygToolBar *toolBar = m_inspector ? m_inspector->toolBar() : nullptr;
    return toolBar ? toolBar->findByClassName(className) : nullptr;
}
