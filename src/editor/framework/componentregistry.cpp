#include "editor/framework/componentregistry.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/xmlmapping.h"

#include <QObject>
#include <QSize>

#include <algorithm>

ComponentRegistry::ComponentRegistry() = default;

ComponentRegistry &ComponentRegistry::instance()
{
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::registerInsertion(const Insertion &entry)
{
    m_insertions.push_back(entry);
    return true;
}

bool ComponentRegistry::registerInspectorPage(int rank, SheetFactory create, bool developmentOnly)
{
    InspectorPage page;
    page.rank = rank;
    page.create = create;
    page.developmentOnly = developmentOnly;
    m_inspectorPages.push_back(page);
    return true;
}

bool ComponentRegistry::registerLinkBinder(const QString &moduleClass, LinkBinder binder)
{
    m_linkBinders[moduleClass] = binder;
    return true;
}

bool ComponentRegistry::registerPictureSized(const QString &moduleClass, PictureReader reader)
{
    m_pictureReaders[moduleClass] = reader;
    return true;
}

bool ComponentRegistry::registerFrameTarget(const QString &dataClass, TargetName name)
{
    m_frameTargets[dataClass] = name;
    return true;
}

bool ComponentRegistry::registerAnchor(const QString &dataClass, TargetName name)
{
    m_anchors[dataClass] = name;
    return true;
}

bool ComponentRegistry::registerStandIn(const QString &typeName, StandIn create)
{
    m_standIns[typeName] = create;
    return true;
}

bool ComponentRegistry::registerTextComponent(TextComponent create)
{
    m_textComponent = create;
    return true;
}

bool ComponentRegistry::registerPictureComponent(PictureComponent create)
{
    m_pictureComponent = create;
    return true;
}

bool ComponentRegistry::registerRenderingConnection(RenderingConnection connection)
{
    m_renderingConnections.push_back(connection);
    return true;
}

QList<ComponentRegistry::Insertion> ComponentRegistry::insertions() const
{
    std::vector<Insertion> sorted = m_insertions;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Insertion &a, const Insertion &b) {
        if (a.older != b.older)
            return !a.older;
        if (!a.older && a.section != b.section)
            return a.section < b.section;
        return a.rank < b.rank;
    });
    return QList<Insertion>(sorted.begin(), sorted.end());
}

QList<ComponentRegistry::SheetFactory> ComponentRegistry::inspectorPages(bool development) const
{
    std::vector<InspectorPage> sorted = m_inspectorPages;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const InspectorPage &a, const InspectorPage &b) { return a.rank < b.rank; });
    QList<SheetFactory> pages;
    for (const InspectorPage &page : sorted) {
        if (page.create && (development || !page.developmentOnly))
            pages.append(page.create);
    }
    return pages;
}

QList<ComponentRegistry::LinkBinding> ComponentRegistry::linkBindings(const QObject *module,
                                                                     WysiwygDataGeneric *data) const
{
    QList<LinkBinding> bindings;
    if (!module)
        return bindings;
    for (const auto &entry : m_linkBinders) {
        const QByteArray moduleClass = entry.first.toLatin1();
        if (entry.second && module->inherits(moduleClass.constData()))
            bindings.append(entry.second(data));
    }
    return bindings;
}

bool ComponentRegistry::isPictureSized(const QObject *module) const
{
    if (!module)
        return false;
    return std::any_of(m_pictureReaders.begin(), m_pictureReaders.end(), [module](const auto &entry) {
        const QByteArray moduleClass = entry.first.toLatin1();
        return module->inherits(moduleClass.constData());
    });
}

bool ComponentRegistry::readPicture(const WysiwygDataGeneric *data, QString *imageName,
                                    int *borderWidth) const
{
    if (!data)
        return false;
    for (const auto &entry : m_pictureReaders) {
        if (entry.second && entry.second(data, imageName, borderWidth))
            return true;
    }
    return false;
}

namespace {

bool nameOf(const std::map<QString, ComponentRegistry::TargetName> &names,
            const XmlMapping *component, QString *name)
{
    if (!component)
        return false;
    const auto it = names.find(component->className());
    return it != names.end() && it->second && it->second(component, name);
}

} // namespace

bool ComponentRegistry::frameTarget(const XmlMapping *component, QString *name) const
{
    return nameOf(m_frameTargets, component, name);
}

bool ComponentRegistry::anchor(const XmlMapping *component, QString *name) const
{
    return nameOf(m_anchors, component, name);
}

std::unique_ptr<XmlMapping> ComponentRegistry::createStandIn(const QString &typeName) const
{
    const auto it = m_standIns.find(typeName);
    return it != m_standIns.end() && it->second ? it->second() : nullptr;
}

std::unique_ptr<WysiwygDataGeneric> ComponentRegistry::createTextComponent(const QString &language,
                                                                           const QString &text) const
{
    return m_textComponent ? m_textComponent(language, text) : nullptr;
}

std::unique_ptr<WysiwygDataGeneric>
ComponentRegistry::createPictureComponent(const QString &imageName, const QSize &size) const
{
    return m_pictureComponent ? m_pictureComponent(imageName, size) : nullptr;
}

bool ComponentRegistry::connectRendering(const QString &dataClass, QWebPage *page) const
{
    return std::any_of(m_renderingConnections.begin(), m_renderingConnections.end(),
                       [&dataClass, page](RenderingConnection connection) {
                           return connection && connection(dataClass, page);
                       });
}
