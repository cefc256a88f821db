/*
 * Supplies the default behaviour of a component's editor object, together with what the kinds
 * share: the data and its reference clone, the stacking value, the inspector page list and one
 * pixmap cache. Many of the virtual methods do nothing or return an empty answer, so a kind
 * overrides just what it needs. The stacking value and the actions work through the item given to
 * setItem; before that, zValue is 0 and the actions return at once. The data accessors return null
 * until setData has run.
 */
#include "editor/framework/wysiwygmodulegeneric.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "editor/framework/componentregistry.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMetaObject>
#include <QPixmap>
#include <QToolTip>

#include <map>

namespace {

// Raised by this much, selected components and the components of the active
// layer stack above the others; read-only ones are lowered by it.
constexpr int StackingBand = 1000000;

using PixmapMap = std::map<QString, std::unique_ptr<QPixmap>>;

PixmapMap &pixmaps()
{
    static PixmapMap map;
    return map;
}

// Empties the map while the application object still exists; the map itself is a function static
// and is destroyed later, at program exit, when a QPixmap may no longer be released.
void releasePixmaps()
{
    pixmaps().clear();
}

// Pixmaps must go before the application object does.
PixmapMap &usedPixmaps()
{
    static bool registered = false;
    // Registers the cleanup once; without the flag each cache access would add the routine again.
    if (!registered) {
        registered = true;
        qAddPostRoutine(releasePixmaps);
    }
    return pixmaps();
}

} // namespace

WysiwygModuleGeneric::WysiwygModuleGeneric() = default;

WysiwygModuleGeneric::~WysiwygModuleGeneric() = default;

void WysiwygModuleGeneric::fillContextMenu(QMenu *menu)
{
    Q_UNUSED(menu)
}

void WysiwygModuleGeneric::updateContent()
{
}

void WysiwygModuleGeneric::initComponent(bool isNew)
{
    Q_UNUSED(isNew)
}

void WysiwygModuleGeneric::geometryChanged(const QString &reason)
{
    Q_UNUSED(reason)
}

void WysiwygModuleGeneric::dropMimeData(QGraphicsSceneDragDropEvent *event)
{
    Q_UNUSED(event)
}

bool WysiwygModuleGeneric::canDropMimeData(const QMimeData *mimeData) const
{
    Q_UNUSED(mimeData)
    return false;
}

bool WysiwygModuleGeneric::onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                             WysiwygDataGeneric *referenceData)
{
    Q_UNUSED(sender)
    Q_UNUSED(data)
    Q_UNUSED(referenceData)
    return false;
}

void WysiwygModuleGeneric::processShortcut(const QKeySequence &sequence)
{
    Q_UNUSED(sequence)
}

// metaObject() is virtual, so a subclass with its own Q_OBJECT macro reports its own name.
QString WysiwygModuleGeneric::componentName() const
{
    return QString::fromLatin1(metaObject()->className());
}

void WysiwygModuleGeneric::inspectorSheetActivated(WysiwygInspectorSheet *sheet)
{
    Q_UNUSED(sheet)
}

bool WysiwygModuleGeneric::isRotatable() const
{
    return false;
}

// The first matching case wins, so the order of the tests matters. With a stored z of 5, a
// component of a layer in a multiple selection gets 1000005, even if read-only; another read-only
// one gets -999995; one of the active layer gets 1000005, or 2000005 when selected; a selected
// editable one gets 1000005, and the rest keep 5. The groups stay apart only while stored values
// are small against StackingBand.
int WysiwygModuleGeneric::zValue() const
{
    if (!m_item)
        return 0;
    const int z = m_item->geometry().z;
    if (m_item->isMultiSelected() && m_item->layerId() != -1)
        return z + StackingBand;
    if (m_item->isReadOnly())
        return z - StackingBand;
    const auto *scene = qobject_cast<const WysiwygScene *>(m_item->itemScene());
    // The test against -1 keeps components without a layer from matching when no layer is active.
    if (scene && scene->activeLayerId() != -1 && scene->activeLayerId() == m_item->layerId())
        return z + (m_item->isSelected() ? 2 * StackingBand : StackingBand);
    if (m_item->isSelected() && m_item->isEditable())
        return z + StackingBand;
    return z;
}

bool WysiwygModuleGeneric::canEditInPlace() const
{
    return false;
}

void WysiwygModuleGeneric::setInPlaceEditing(bool on)
{
    Q_UNUSED(on)
}

QList<WysiwygComponentButton *> WysiwygModuleGeneric::createActionButtons()
{
    return {};
}

void WysiwygModuleGeneric::reloadContent()
{
}

void WysiwygModuleGeneric::sizeChanged()
{
}

QStringList WysiwygModuleGeneric::inspectorSheetNames() const
{
    // The kind of its data; without data yet, the kind of this editor object.
    const ComponentRegistry &registry = ComponentRegistry::instance();
    const WysiwygDataGeneric *component = data();
    const ComponentRegistry::Kind *kind = component ? registry.kind(component->className()) : nullptr;
    // Also reached when the registry has no kind for the data's class name.
    if (!kind)
        kind = registry.kindOfModule(this);
    const WysiwygComponent *shown = item();
    return ComponentRegistry::inspectorPageNames(kind, shown && shown->isInPlaceEditing());
}

QStringList WysiwygModuleGeneric::secondaryInspectorSheetNames() const
{
    return {};
}

QSize WysiwygModuleGeneric::originalSize(WysiwygDataGeneric *data) const
{
    return data ? data->geometry.size_kp_ratio : QSize();
}

int WysiwygModuleGeneric::borderSize(WysiwygDataGeneric *data) const
{
    Q_UNUSED(data)
    return 0;
}

WysiwygDataGeneric *WysiwygModuleGeneric::data() const
{
    return m_data.get();
}

WysiwygDataGeneric *WysiwygModuleGeneric::referenceData() const
{
    return m_referenceData.get();
}

// Replaces both objects, so pointers obtained earlier from data() or referenceData() become
// invalid. The argument must not be the object already held, since reset would delete it.
void WysiwygModuleGeneric::setData(WysiwygDataGeneric *data)
{
    m_data.reset(data);
    // Dropped before the null test, so a reference copy never outlives the data it was cloned
    // from.
    m_referenceData.reset();
    if (!data)
        return;
    std::unique_ptr<XmlMapping> copy = data->clone();
    // clone returns the base type XmlMapping. Ownership moves only after the cast succeeds;
    // otherwise copy deletes the clone and the reference stays null.
    if (auto *reference = dynamic_cast<WysiwygDataGeneric *>(copy.get())) {
        copy.release();
        m_referenceData.reset(reference);
    }
}

WysiwygComponent *WysiwygModuleGeneric::item() const
{
    return m_item;
}

void WysiwygModuleGeneric::setItem(WysiwygComponent *item)
{
    m_item = item;
}

// The key alone decides a hit: fileName and size are ignored once it is stored, so different sizes
// of one file need different keys. A 200 x 100 image requested at 50 x 50 is stored as 50 x 25.
QPixmap *WysiwygModuleGeneric::pixmapCache(const QString &key, const QString &fileName,
                                           const QSize &size)
{
    PixmapMap &map = usedPixmaps();
    if (map.find(key) == map.end()) {
        QPixmap pixmap(fileName);
        if (!pixmap.isNull() && size.isValid())
            pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        cachePixmap(key, pixmap);
    }
    return map[key].get();
}

void WysiwygModuleGeneric::cachePixmap(const QString &key, const QPixmap &pixmap)
{
    usedPixmaps()[key] = std::make_unique<QPixmap>(pixmap);
}

// A null pixmap kept after a failed load counts as cached too. Looking up adds no entry, so the
// cleanup need not be registered here.
bool WysiwygModuleGeneric::hasCachedPixmap(const QString &key)
{
    const PixmapMap &map = pixmaps();
    return map.find(key) != map.end();
}

void WysiwygModuleGeneric::action_remove()
{
    if (!m_item)
        return;
    if (auto *scene = qobject_cast<WysiwygScene *>(m_item->itemScene()))
        scene->removeComponents({m_item->componentId()});
}

void WysiwygModuleGeneric::action_show_inspector()
{
    auto *scene = m_item ? qobject_cast<WysiwygScene *>(m_item->itemScene()) : nullptr;
    if (!scene)
        return;
    const WysiwygView *view = scene->view();
    const WysiwygInspector *inspector = view ? view->inspector() : nullptr;
    // An inspector at half opacity or less does not count as visible. The tooltip is only a hint:
    // showInspector runs in either case.
    if (inspector && inspector->windowOpacity() > 0.5) {
        QToolTip::showText(QCursor::pos(), tr("Properties Inspector is already visible !"));
    }
    scene->showInspector();
}

void WysiwygModuleGeneric::repaintComponent()
{
    if (m_item)
        m_item->repaint();
}
