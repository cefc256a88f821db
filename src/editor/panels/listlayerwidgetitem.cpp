/*
 * Paints one row of the layer list and turns mouse and drag events into selection, visibility and
 * move requests to the list. Entry data and inherited states are fetched by key from the list's
 * model whenever needed, so a row holds no copy that could grow stale. Changes go the other way: a
 * setter edits a copy of the entry and commit() hands it to the list. Painting and hit testing
 * share the rectangles computed by layoutAreas(), which must run again after the depth, the width
 * or the folder flag changes. A drag starts in mouseMoveEvent(), travels as a text payload of ids,
 * and ends in dropEvent() of the row under the pointer.
 */
#include "editor/panels/listlayerwidgetitem.h"

#include "editor/panels/layerdragdata.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/listlayerwidget.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/layermodel.h"
#include "editor/scene/sceneeditactions.h"
#include "editor/scene/wysiwygscene.h"

#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPolygon>

// The same string marks the payload when it is written, tested and read, so rows recognise each
// other's drags by it.
const QString ListLayerWidgetItem::MimeType = QStringLiteral("layer");

namespace {

// Loads the image on the first request and after the cache has dropped it. A failed insert only
// costs a warning and another load next time, as the pixmap is returned either way. The key must
// be used for one path only, because a hit never looks at the path.
QPixmap cachedPixmap(const QString &key, const QString &path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap.load(path);
    if (!QPixmapCache::insert(key, pixmap))
        qWarning() << Q_FUNC_INFO << "Can't cache pixmap" << key;
    return pixmap;
}

// The alpha runs from 0.0, fully transparent, to 1.0, opaque.
QColor withAlpha(const char *name, qreal alpha)
{
    QColor color{QLatin1String(name)};
    color.setAlphaF(alpha);
    return color;
}

} // namespace

// The list becomes the Qt parent and so deletes the row at the latest when it is destroyed itself.
// The key stays fixed for the row's lifetime.
ListLayerWidgetItem::ListLayerWidgetItem(ListLayerWidget *list, int key)
    : QWidget(list)
    , m_listWidget(list)
    , m_key(key)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without this Qt would deliver none of the drag and drop events handled below.
    setAcceptDrops(true);
    QFont rowFont(QStringLiteral("Verdana"));
    rowFont.setPixelSize(11);
    setFont(rowFont);
    // Signal to signal: a change of any row's selection is announced as the list's own
    // selectionChanged().
    connect(this, &ListLayerWidgetItem::selectedChanged, list, &ListLayerWidget::selectionChanged);
    // A child widget created after its parent became visible stays hidden until it is shown
    // explicitly.
    show();
}

ListLayerWidgetItem::~ListLayerWidgetItem() = default;

ListLayerWidget *ListLayerWidgetItem::listWidget() const
{
    return m_listWidget;
}

int ListLayerWidgetItem::key() const
{
    return m_key;
}

// Returns a copy, so editing it changes nothing until it is passed to commit(). The id, title and
// flag getters each fetch the entry anew; code that needs several fields does better to keep one
// copy, as paintEvent() does.
LayerItemData ListLayerWidgetItem::itemData() const
{
    return m_listWidget->layerModel()->entry(m_key);
}

int ListLayerWidgetItem::id() const
{
    return itemData().id;
}

QString ListLayerWidgetItem::title() const
{
    return itemData().title;
}

bool ListLayerWidgetItem::isFolder() const
{
    return itemData().folder;
}

bool ListLayerWidgetItem::isOpened() const
{
    return itemData().opened;
}

int ListLayerWidgetItem::depth() const
{
    return m_depth;
}

void ListLayerWidgetItem::setDepth(int depth)
{
    m_depth = depth;
}

int ListLayerWidgetItem::childCount() const
{
    return m_listWidget->layerModel()->childKeys(m_key).size();
}

// An index out of range turns into the key -1 instead of reading past the end of the list.
ListLayerWidgetItem *ListLayerWidgetItem::child(int index) const
{
    return m_listWidget->itemByKey(m_listWidget->layerModel()->childKeys(m_key).value(index, -1));
}

// Only direct children are found; a null row, like one nested deeper, gives -1.
int ListLayerWidgetItem::indexOfChild(const ListLayerWidgetItem *row) const
{
    return row ? m_listWidget->layerModel()->childKeys(m_key).indexOf(row->key()) : -1;
}

// The model's state includes what the folders above impose, while itemData().hidden is the entry's
// own flag alone. An open entry inside a hidden folder is therefore hidden here but not there.
bool ListLayerWidgetItem::isHiddenInTree() const
{
    return m_listWidget->layerModel()->state(m_key).hidden;
}

bool ListLayerWidgetItem::isLockedInTree() const
{
    return m_listWidget->layerModel()->state(m_key).locked;
}

int ListLayerWidgetItem::associationNumber() const
{
    return m_listWidget->layerModel()->state(m_key).association;
}

bool ListLayerWidgetItem::isAssociated() const
{
    return associationNumber() != -1;
}

bool ListLayerWidgetItem::isSelected() const
{
    return m_selected;
}

void ListLayerWidgetItem::setSelected(bool selected)
{
    // Leaving early keeps selectionChanged() of the list from firing when nothing changed.
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
    emit selectedChanged();
}

bool ListLayerWidgetItem::isCurrent() const
{
    return m_listWidget->currentItem() == this;
}

// Replaces the whole entry, not one field. The setters therefore start from a fresh itemData(); an
// older copy would write back outdated values of the other fields.
void ListLayerWidgetItem::commit(const LayerItemData &changed)
{
    m_listWidget->changeEntry(this, changed);
}

void ListLayerWidgetItem::setLayerVisible(bool visible)
{
    LayerItemData changed = itemData();
    changed.hidden = !visible;
    commit(changed);
}

void ListLayerWidgetItem::setBlocked(bool blocked)
{
    LayerItemData changed = itemData();
    changed.blocked = blocked;
    commit(changed);
}

void ListLayerWidgetItem::setAssociatedLayer(int association)
{
    LayerItemData changed = itemData();
    // Compares with the entry's own number, not the inherited one, so an entry can be given the
    // same number as its folder.
    if (association == changed.associated_layer)
        return;
    changed.associated_layer = association;
    commit(changed);
}

void ListLayerWidgetItem::setOpened(bool opened)
{
    LayerItemData changed = itemData();
    changed.opened = opened;
    commit(changed);
}

// Needs the final width and depth. QRect built from two points includes both corners, so
// neighbouring areas share a pixel column. For a folder of depth 1 in a row 200 wide, right is 199
// and indent 20: the expander spans x 29 to 69, the icon 69 to 94, the title 94 to 174 and the
// lock column 174 to 199. A layer's icon area is wider, here 49 to 99, to hold the thumbnail.
void ListLayerWidgetItem::layoutAreas()
{
    const int right = width() - 1;
    const int bottom = RowHeight - 1;
    const int indent = Indentation * m_depth;
    m_eyeRect = QRect(5, 5, 20, 20);
    if (isFolder()) {
        m_expanderRect = QRect(QPoint(29, 0), QPoint(49 + indent, bottom));
        m_iconRect = QRect(QPoint(49 + indent, 0), QPoint(74 + indent, bottom));
    } else {
        m_expanderRect = QRect(QPoint(29, 0), QPoint(29 + indent, bottom));
        m_iconRect = QRect(QPoint(29 + indent, 0), QPoint(79 + indent, bottom));
    }
    m_titleRect = QRect(QPoint(m_iconRect.right(), 0), QPoint(right - 25, bottom));
    m_associationRect = QRect(QPoint(right - 50, 0), QPoint(right - 25, bottom));
    const QRect lockColumn(QPoint(right - 25, 0), QPoint(right, bottom));
    m_lockRect = QRect(0, 0, 14, 15);
    m_lockRect.moveCenter(lockColumn.center());
}

// Draws from back to front: background, eye, expander and icon or thumbnail, title, lock, link and
// finally the drop mark, which must not be covered. The entry tells what is set on the row itself,
// the states what applies to it including its folders; the difference decides how faint an icon
// appears.
void ListLayerWidgetItem::paintEvent(QPaintEvent *)
{
    const LayerItemData entry = itemData();
    const LayerModel::Layer states = m_listWidget->layerModel()->state(m_key);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    if (m_selected || isCurrent()) {
        QLinearGradient gradient(0, 0, 0, height() - 1);
        gradient.setColorAt(0, QColor(QStringLiteral("#6aaaf8")));
        gradient.setColorAt(1, QColor(QStringLiteral("#2873d5")));
        painter.fillRect(rect(), gradient);
    }

    painter.setPen(withAlpha("#ffffff", 0.3));
    painter.setBrush(withAlpha("#2a2e2f", 0.1));
    painter.drawRect(m_eyeRect);
    painter.setBrush(Qt::NoBrush);
    // No eye when the entry itself is hidden, a faint one when only a folder above hides it, a
    // full one when it is visible.
    if (!entry.hidden) {
        painter.setOpacity(states.hidden ? 0.2 : 1.0);
        painter.drawPixmap(m_eyeRect, cachedPixmap(QStringLiteral("layer_eye"),
                                                   QStringLiteral(":/layers/eye.png")));
        painter.setOpacity(1.0);
    }

    if (isFolder()) {
        // An empty folder gets no triangle, as there is nothing to unfold.
        if (childCount() > 0) {
            const int x2 = m_expanderRect.right();
            const int cy = (RowHeight - 1) / 2;
            QPolygon triangle;
            // Opened points down, closed points right. With a row height of 30, cy is 14, so the
            // opened triangle has its base at y 16 and its tip at y 21.
            if (entry.opened)
                triangle << QPoint(x2 - 10, cy + 2) << QPoint(x2, cy + 2) << QPoint(x2 - 5, cy + 7);
            else
                triangle << QPoint(x2 - 7, cy - 3) << QPoint(x2 - 2, cy + 2) << QPoint(x2 - 7, cy + 7);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawPolygon(triangle);
            painter.setBrush(Qt::NoBrush);
        }
        const QPixmap folder = cachedPixmap(QStringLiteral("layer_folder"),
                                            QStringLiteral(":/layers/folder.png"));
        QRect place(QPoint(0, 0), folder.size());
        place.moveCenter(m_iconRect.center());
        painter.drawPixmap(place, folder);
    } else {
        paintThumbnail(&painter);
    }

    QFont titleFont = font();
    titleFont.setWeight(m_selected ? QFont::Bold : QFont::Normal);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    // Switched off for the title only and restored right after it.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.drawText(m_titleRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     entry.title);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    if (states.locked) {
        const QPixmap lock = cachedPixmap(QStringLiteral("layer_lock"),
                                          QStringLiteral(":/layers/lock.png"));
        QRect place(QPoint(0, 0), lock.size());
        place.moveCenter(m_lockRect.center());
        // Full strength for a lock set on the entry itself, faint for one inherited from a folder.
        painter.setOpacity(entry.blocked ? 1.0 : 0.4);
        painter.drawPixmap(place, lock);
        painter.setOpacity(1.0);
    }

    // The link appears only while a selected row has the same association number, so selecting one
    // row reveals its partners. It is painted after the title because the two areas overlap.
    if (states.association != -1
        && m_listWidget->selectedAssociations().contains(states.association)) {
        const QPixmap link = cachedPixmap(QStringLiteral("layer_associate"),
                                          QStringLiteral(":/layers/button-link-vertical.png"));
        QRect place(QPoint(0, 0), link.size());
        place.moveCenter(m_associationRect.center());
        painter.setOpacity(entry.associated_layer != -1 ? 1.0 : 0.4);
        painter.drawPixmap(place, link);
        painter.setOpacity(1.0);
    }

    if (m_listWidget->dropTarget() == this) {
        // The mark covers icon and title but not the eye, so it starts at the row's indentation. A
        // line at the top or bottom edge means above or below, a frame means into.
        const QRect mark = m_iconRect.united(m_titleRect);
        painter.setPen(Qt::red);
        painter.setBrush(Qt::NoBrush);
        switch (m_listWidget->dropPosition()) {
        case 0:
            painter.drawLine(mark.topLeft(), mark.topRight());
            break;
        case 2:
            painter.drawLine(mark.bottomLeft(), mark.bottomRight());
            break;
        default:
            painter.drawRect(mark.adjusted(1, 1, -1, -1));
            break;
        }
    }
}

// Draws the layer's components, scaled to fit, over a checkerboard. It borrows the live page scene
// for this, so each change made to the scene before rendering has to be undone afterwards.
void ListLayerWidgetItem::paintThumbnail(QPainter *painter)
{
    const QRect box = m_iconRect.adjusted(5, 5, -5, -5);
    painter->save();
    painter->fillRect(box, Qt::white);
    // Cells at the right edge may stick out. A layer's box is 41 pixels wide, so of the eleventh 4
    // pixel column only one pixel lies inside.
    painter->setClipRect(box);
    constexpr int cell = 4;
    for (int row = 0; box.top() + row * cell <= box.bottom(); ++row) {
        for (int column = 0; box.left() + column * cell <= box.right(); ++column) {
            if ((row + column) % 2 == 1)
                painter->fillRect(box.left() + column * cell, box.top() + row * cell, cell, cell,
                                  Qt::lightGray);
        }
    }

    WysiwygScene *scene = m_listWidget ? m_listWidget->pageScene() : nullptr;
    const QList<WysiwygComponent *> components =
        scene ? scene->componentsOfLayer(id()) : QList<WysiwygComponent *>();
    QRectF source;
    // Mapped to scene coordinates first, since each outline is given in its component's own system
    // and could not be united otherwise.
    for (const WysiwygComponent *component : components)
        source |= component->mapRectToScene(component->outlineBoundingRect());
    source = source.normalized();

    // A layer without components shows the empty box: rendering an empty
    // source would draw the whole page instead.
    if (scene && !source.isEmpty()) {
        QSizeF fitted = source.size();
        // Keeps the proportions: a source of 400 by 100 in a box of 41 by 20 becomes 41 by 10.25,
        // then is centred in the box.
        fitted.scale(QSizeF(box.size()), Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), fitted);
        target.moveCenter(QPointF((box.left() + box.right()) / 2, (box.top() + box.bottom()) / 2));

        scene->setPreviewedLayerId(id());
        // A scene does not render invisible items, so hidden components are shown for the preview.
        // Only those switched on here are remembered, so that the visible ones are not hidden
        // afterwards.
        QList<WysiwygComponent *> shownForPreview;
        for (WysiwygComponent *component : components) {
            if (!component->isVisible()) {
                component->setVisible(true);
                shownForPreview.append(component);
            }
        }
        scene->render(painter, target, source, Qt::KeepAspectRatio);
        for (WysiwygComponent *component : qAsConst(shownForPreview))
            component->setVisible(false);
        // Ends the preview begun before rendering; an early return placed in between would leave
        // the scene in preview state.
        scene->setPreviewedLayerId(-1);
    }

    // The border of a drawn rectangle reaches one pixel beyond the box on the right and bottom,
    // which the clip would cut off.
    painter->setClipping(false);
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box);
    painter->restore();
}

// The position is set to 0 before any return, so the caller finds a defined value even with -1,
// and a null position is allowed.
int ListLayerWidgetItem::dropTargetAt(const QPoint &point, int *position) const
{
    if (position)
        *position = 0;
    if (!m_listWidget)
        return -1;
    // Adding the row's position turns row coordinates into the list coordinates itemAt() expects.
    const ListLayerWidgetItem *target = m_listWidget->itemAt(point + pos());
    if (!target)
        return -1;
    const int h = target->height();
    const int y = point.y();
    // The upper quarter means above, the lower quarter below, the half between them into. At a
    // height of 30, y 0 to 6 gives 0, 7 to 21 gives 1 and 22 to 29 gives 2.
    if (position)
        *position = y < h / 4 ? 0 : (y >= 3 * h / 4 ? 2 : 1);
    return target->id();
}

// Null data or a missing format ends in an empty list. The bytes are cut at the first zero byte
// before they are parsed.
QList<int> ListLayerWidgetItem::idsFromMimeData(const QMimeData *mimeData)
{
    QList<int> ids;
    if (!mimeData)
        return ids;
    QByteArray bytes = mimeData->data(MimeType);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    LayerDragData drag;
    drag.fromXmlString(QString::fromLatin1(bytes), QStringLiteral("dump"));
    // Text that is not a number becomes 0, because toInt() returns that on failure.
    for (const QString &item : qAsConst(drag.list_layers))
        ids.append(item.toInt(nullptr, 10));
    return ids;
}

// Eye and expander act on the press, selection waits for the release. A drag can therefore start
// from several selected rows without the press reducing them to one.
void ListLayerWidgetItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (m_eyeRect.contains(event->pos())) {
        // Passing the hidden flag as the new visibility toggles it. Only the entry's own flag
        // counts: a row hidden just by its folder becomes hidden itself.
        setLayerVisible(itemData().hidden);
        return;
    }
    if (m_expanderRect.contains(event->pos())) {
        setOpened(!isOpened());
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_pressPosition = event->pos();
        // A leftover indicator has to go here, since mouseMoveEvent() starts no drag while one is
        // set.
        if (m_listWidget)
            m_listWidget->setDropIndicator(nullptr, 0);
    }
}

// Shift selects from the current row to this one, Control toggles this row, and a plain click
// selects it alone. A click on the icon area then also moves the selection on the page, except
// after a range selection.
void ListLayerWidgetItem::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // The base handler ignores the event, which would pass it on to the list.
    event->accept();
    if (!m_listWidget || m_eyeRect.contains(event->pos()) || m_expanderRect.contains(event->pos()))
        return;
    ListLayerWidget *list = m_listWidget;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Read before the selection changes, as the Control branch needs the old state to toggle it.
    const bool wasUnselected = !m_selected;

    bool selectComponents = true;
    if (shift) {
        if (list->currentItem()) {
            QList<ListLayerWidgetItem *> topLevel;
            for (int i = 0; i < list->topLevelCount(); ++i)
                topLevel.append(list->topLevelItem(i));
            int state = 0;
            list->selectRange(topLevel, state, list->currentItem(), this);
            selectComponents = false;
        }
    } else if (control) {
        list->setItemSelected(this, wasUnselected);
        if (m_selected) {
            list->setCurrentItem(this);
        } else if (!list->currentItem()) {
            // When the toggle leaves no current row, the first row still selected takes over, so a
            // later Shift click has a start for its range.
            const QList<ListLayerWidgetItem *> selected = list->selectedItems();
            if (!selected.isEmpty())
                list->setCurrentItem(selected.first());
        }
    } else {
        list->clearSelectionExcept(this);
        list->setItemSelected(this, true);
    }

    if (!selectComponents || !m_iconRect.contains(event->pos()))
        return;
    qDebug() << "ListLayerWidgetItem mousePressEvent";
    WysiwygScene *scene = list->pageScene();
    if (!scene)
        return;
    // Comes before the lookup, so the page ends up with nothing selected when no component is
    // found.
    scene->editActions()->unselectAll();
    const QList<int> ids = list->selectedLayerIds();
    const QList<WysiwygComponent *> components =
        scene->componentsWithIds(QSet<int>(ids.cbegin(), ids.cend()));
    if (!components.isEmpty()) {
        // Only the first component is selected and scrolled into view, with a margin of 50 pixels
        // on each side.
        components.first()->setSelected(true);
        components.first()->ensureVisible(QRectF(), 50, 50);
    }
}

void ListLayerWidgetItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Not the base handling: it would hand the second press of a double
    // click on the eye to mousePressEvent and flip the visibility back.
    event->accept();
    if (m_eyeRect.contains(event->pos()) || m_expanderRect.contains(event->pos())
        || m_iconRect.contains(event->pos()))
        return;
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
        return;
    if (LayerManagerWidget *dock = m_listWidget ? m_listWidget->layerManager() : nullptr)
        dock->editLayer(this);
}

// Starts a drag once the left button is held and the pointer has moved far enough from the press.
// While an indicator is set a drag is already showing its target, so a second one must not begin.
void ListLayerWidgetItem::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_listWidget || m_listWidget->hasDropIndicator())
        return;
    if (!(event->buttons() & Qt::LeftButton)
        || (event->pos() - m_pressPosition).manhattanLength() < QApplication::startDragDistance()) {
        m_listWidget->setDropIndicator(nullptr, 0);
        return;
    }
    int position = 0;
    ListLayerWidgetItem *under = m_listWidget->itemById(dropTargetAt(event->pos(), &position));
    // The pointer left every row before the drag began: nothing to carry.
    if (!under)
        return;
    QMimeData *mimeData = dragMimeData(under);
    auto *qdrag = new QDrag(this);
    // The drag object takes ownership of the payload, and Qt deletes the drag object itself;
    // neither may be deleted here.
    qdrag->setMimeData(mimeData);
    // Blocks until the drop or its cancellation; the drag events of the rows are handled while it
    // runs.
    qdrag->exec(Qt::MoveAction);
}

// The cast only serves the list's element type; the row is not changed. With folder 5 and its
// layer 6 both selected, the payload holds 5 alone.
QMimeData *ListLayerWidgetItem::dragMimeData(const ListLayerWidgetItem *pointed) const
{
    if (!m_listWidget || !pointed)
        return nullptr;
    const QList<ListLayerWidgetItem *> dragged =
        pointed->isSelected() ? m_listWidget->selectedItems()
                              : QList<ListLayerWidgetItem *>{const_cast<ListLayerWidgetItem *>(pointed)};
    QList<int> ids;
    for (const ListLayerWidgetItem *row : dragged)
        ids.append(row->id());
    // A row inside a dragged folder travels with its folder.
    QList<int> carried;
    m_listWidget->collectIds(ids, carried, false);

    LayerDragData drag;
    for (const int carriedId : qAsConst(carried))
        drag.list_layers.append(QString::number(carriedId));
    auto *mimeData = new QMimeData;
    mimeData->setData(MimeType, drag.toXmlString(QStringLiteral("dump"), true).toUtf8());
    return mimeData;
}

void ListLayerWidgetItem::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt sends a widget no further move or drop events of a drag it did not accept on entry.
    if (event->mimeData()->hasFormat(MimeType))
        event->acceptProposedAction();
}

void ListLayerWidgetItem::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_listWidget || !event->mimeData()->hasFormat(MimeType))
        return;
    int position = 0;
    const int targetId = dropTargetAt(event->pos(), &position);
    if (targetId == -1) {
        m_listWidget->setDropIndicator(nullptr, 0);
        return;
    }
    const QList<int> ids = idsFromMimeData(event->mimeData());
    QList<int> withDescendants;
    // Lists the dragged rows with everything below them, the places that cannot be a target. When
    // folder 5 holding layer 6 is dragged, both 5 and 6 are refused, as a folder cannot go inside
    // itself.
    m_listWidget->collectIds(ids, withDescendants, true);
    qDebug() << "list_ids=" << ids;
    qDebug() << "list_ids_filtered=" << withDescendants;
    if (withDescendants.contains(targetId)) {
        event->ignore();
        m_listWidget->setDropIndicator(nullptr, 0);
        return;
    }
    // Besides drawing the mark, this is what makes hasDropIndicator() hold back another drag.
    m_listWidget->setDropIndicator(m_listWidget->itemById(targetId), position);
    event->acceptProposedAction();
}

void ListLayerWidgetItem::dragLeaveEvent(QDragLeaveEvent *)
{
    if (m_listWidget)
        m_listWidget->setDropIndicator(nullptr, 0);
}

// Repeats the check of dragMoveEvent() with ids and target read afresh, then selects the dragged
// rows and moves them. A refused drop leaves the tree and the selection as they were.
void ListLayerWidgetItem::dropEvent(QDropEvent *event)
{
    if (!m_listWidget)
        return;
    ListLayerWidget *list = m_listWidget;
    int position = 0;
    const int targetId = dropTargetAt(event->pos(), &position);
    const QList<int> ids = idsFromMimeData(event->mimeData());
    QList<int> withDescendants;
    list->collectIds(ids, withDescendants, true);
    if (withDescendants.contains(targetId)) {
        list->setDropIndicator(nullptr, 0);
        return;
    }
    list->setCurrentItem(nullptr);
    // No row is excepted, so the whole selection is cleared and afterwards consists of the dragged
    // rows.
    list->clearSelectionExcept(nullptr);
    for (const int draggedId : ids)
        list->setItemSelected(list->itemById(draggedId), true);
    // Uses the ids as carried, not the list with descendants: moving the rows inside a folder one
    // by one would pull them out of it.
    for (const int draggedId : ids)
        list->moveItem(draggedId, targetId, position);
    event->acceptProposedAction();
}
