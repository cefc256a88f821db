/*
 * Turns new, inserted and pasted components into undo commands for one scene. A new element first
 * gets a free spot and then takes the same insertion path as the others, which checks the limit
 * per page, settles the position, writes the data to a dump text and builds the command. Without a
 * parent the command is pushed at once, and the push creates the component. With a parent it only
 * becomes a child, which lets a paste gather all its components and push them as one group.
 */
#include "editor/scene/componentplacer.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/xmlmapping.h"
#include "editor/framework/componentregistry.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/componentinsertcommand.h"
#include "editor/scene/componentinsertgroupcommand.h"
#include "editor/scene/insertionspot.h"
#include "editor/scene/pastedtextlanguages.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"
#include "model/site/componentclipboardlist.h"
#include "model/site/webproject.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QMessageBox>
#include <QRect>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The undo text that makes a read-only template component.
const QString TemplateUndoText = QStringLiteral("template");
const QString DefaultNewElementText = QStringLiteral("add New element");
// Distance kept from the edges of the editable area by a new element
// inserted at a given position.
constexpr int NewElementMargin = 30;

} // namespace

ComponentPlacer::ComponentPlacer(WysiwygScene &scene)
    : m_scene(scene)
{
}

WysiwygComponent *ComponentPlacer::addNew(const QString &typeName, const QString &undoText)
{
    WysiwygView *page = m_scene.view();
    const int z = m_scene.maxZValue() + zIndexStep;
    m_scene.clearSelection();

    std::unique_ptr<XmlMapping> object = XmlMapping::createByClassName(typeName);
    // A kind without a component of its own (the blog, which a button leads
    // to) has a family's stand-in.
    if (!object)
        object = ComponentRegistry::instance().createStandIn(typeName);
    std::unique_ptr<WysiwygDataGeneric> data;
    // release() runs only after the cast has succeeded. An object of another type stays owned by
    // object, and data stays null.
    if (dynamic_cast<WysiwygDataGeneric *>(object.get()))
        data.reset(static_cast<WysiwygDataGeneric *>(object.release()));
    if (!data) {
        QMessageBox::information(QApplication::activeWindow(), QString(),
                                 QStringLiteral("%1 doesn't exists !").arg(typeName),
                                 QMessageBox::Ok);
        return nullptr;
    }

    // In sight, on a free spot, away from the one placed last.
    QRectF visible = m_scene.editableSceneRect();
    if (page && page->viewport())
        visible &= page->mapToScene(page->viewport()->rect()).boundingRect();
    // Collected before the insertion, so that the second search below does not take the new
    // component itself for an obstacle.
    QList<QRect> taken;
    const QList<QGraphicsItem *> all = m_scene.items();
    for (QGraphicsItem *item : all) {
        if (const WysiwygComponent *component = qgraphicsitem_cast<const WysiwygComponent *>(item)) {
            if (component->isVisible())
                taken.append(component->sceneBoundingRect().toAlignedRect());
        }
    }
    std::optional<QPoint> last;
    // An x of -1 counts as no earlier insertion point, and last then stays empty.
    if (m_scene.insertionPoint().x() != -1)
        last = m_scene.insertionPoint().toPoint();
    const QPoint position =
        InsertionSpot::find(visible.toAlignedRect(), data->geometry.size, taken, last);

    // Set before insert(), which writes the data to the dump text the component is created from.
    data->geometry.z = z;
    const QString text = undoText.isEmpty() ? DefaultNewElementText : undoText;
    WysiwygComponent *item = insert(data.get(), text, position, true);
    // A family may give its new component a size of its own (a form's
    // sample fields): the spot is found again for that size, so that the
    // component covers none placed before.
    const QSize placedSize = data->geometry.size;
    if (item && item->geometry().size != placedSize) {
        const QPoint settled =
            InsertionSpot::find(visible.toAlignedRect(), item->geometry().size, taken, last);
        // The command just pushed lies right below the stack's index. Comparing ids confirms that
        // it made this component. Correcting the position inside that command, not with a second
        // one, keeps the insertion a single undo step and lets redo create the component at the
        // settled spot.
        auto *command = m_scene.undoStack()->index() > 0
            ? dynamic_cast<ComponentInsertCommand *>(
                const_cast<QUndoCommand *>(m_scene.undoStack()->command(m_scene.undoStack()->index() - 1)))
            : nullptr;
        if (command && command->componentId() == item->componentId()) {
            command->setPosition(settled);
            m_scene.setInsertionPoint(settled);
        }
    }
    if (item) {
        item->setSelected(true);
        if (page)
            page->ensureVisible(item, 50, 50);
    }
    return item;
}

WysiwygComponent *ComponentPlacer::insert(WysiwygDataGeneric *data, const QString &undoText,
                                          const std::optional<QPoint> &position, bool isNew,
                                          QUndoCommand *parent)
{
    // data remains the caller's: it is adjusted and written to text here, but neither kept nor
    // deleted.
    if (!data)
        return nullptr;
    const QString className = data->className();

    const ComponentRegistry::Kind *kind = ComponentRegistry::instance().kind(className);
    if (kind && kind->onePerPage) {
        if (WysiwygComponent *existing = m_scene.findComponentByClassName(className)) {
            if (existing->flags() & QGraphicsItem::ItemIsSelectable)
                m_scene.selectComponents({existing});
            const QString name = kind->insertion.name();
            QMessageBox::information(
                QApplication::activeWindow(), QString(),
                WysiwygScene::tr("This element (%1) is limited to one per page and one is already available in one of your template.")
                    .arg(name),
                QMessageBox::Ok);
            return nullptr;
        }
    }

    const bool editable = undoText != TemplateUndoText;
    if (isNew)
        m_scene.clearSelection();
    if (position)
        data->geometry.pos = *position;
    // An existing component with a given position is placed exactly there and leaves the insertion
    // point alone. Pasted data comes without a position, so its own is fitted to the area with no
    // margin.
    if (isNew || !position) {
        const int margin = isNew && position ? NewElementMargin : 0;
        const QRectF area = m_scene.editableSceneRect();
        double x = data->geometry.pos.x();
        double y = data->geometry.pos.y();
        // The limits apply to the top left corner, not to the whole component. In an area from 0
        // to 900 with a margin of 30, an x of 5 becomes 30 and one of 890 becomes 870. The upper
        // limit is applied last and wins if the area is narrower than both margins.
        x = std::min(std::max(x, area.left() + margin), area.left() + area.width() - margin);
        y = std::min(std::max(y, area.top() + margin), area.top() + area.height() - margin);
        data->geometry.pos = QPoint(int(x), int(y));
        m_scene.setInsertionPoint(data->geometry.pos);
    }

    const QString dump = data->toXmlString(XmlMapping::dumpTag, true);
    auto *command = new ComponentInsertCommand(&m_scene, undoText, className, dump, editable, isNew, parent);
    // The parent owns the new command and creates the component only when it is run, so there is
    // none to return yet.
    if (parent)
        return nullptr;
    // push() runs redo(), which sets the id read next. The command does not override id(), so it
    // is never merged into the step before and deleted, and can still be read here.
    m_scene.undoStack()->push(command);
    WysiwygComponent *item = m_scene.componentById(command->componentId());
    if (item)
        emit m_scene.sceneModified();
    return item;
}

void ComponentPlacer::paste(const QString &label, const QMimeData *mimeData, const QString &key,
                            const QString &pathResources, const QString &pageKey)
{
    const std::vector<std::unique_ptr<WysiwygDataGeneric>> pasted =
        ComponentClipboardList::readFromClipboard(mimeData, key, pathResources, pageKey);
    if (pasted.empty())
        return;
    m_scene.clearSelection();
    // The page's languages show the copied texts; part of the same step.
    WebProject *site = pageKey.isEmpty() ? nullptr : WebProject::current();
    // The texts have to be fitted before the loop below, where insert() writes them into the
    // dumps.
    if (site) {
        const PastedTextLanguages languages(*site, site->loadPage(pageKey, true));
        for (const std::unique_ptr<WysiwygDataGeneric> &data : pasted)
            languages.fit(*data);
    }

    auto *group = new ComponentInsertGroupCommand(
        &m_scene, label + QStringLiteral("(%1)").arg(int(pasted.size())));
    const QRectF area = m_scene.editableSceneRect();
    const int top = m_scene.maxZValue();
    for (const std::unique_ptr<WysiwygDataGeneric> &data : pasted) {
        WysiwygComponentGeometricData &geometry = data->geometry;
        // Every copy is raised by the same amount, so the copies keep their order among
        // themselves: with top at 50, z values 1 and 2 become 51 and 52 plus the step.
        geometry.z += top + zIndexStep;
        // With the bottom at 1000, a height of 200 and a y of 900, y becomes 800. A component too
        // tall to fit gets 0 here instead of a negative value.
        if (geometry.pos.y() + geometry.size.height() > area.bottom())
            geometry.pos.setY(int(std::max(0.0, area.bottom() - geometry.size.height())));
        if (geometry.pos.x() + geometry.size.width() > area.right())
            geometry.pos.setX(int(std::max(0.0, area.right() - geometry.size.width())));
        insert(data.get(), QString(), std::nullopt, false, group);
    }
    // Pushed only once every child is attached, because the push runs the group's redo()
    // immediately.
    m_scene.undoStack()->push(group);
}
