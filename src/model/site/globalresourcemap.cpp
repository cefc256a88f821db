/*
 * Keeps two separate things: a program-wide list of factories and, in each map object, the
 * resources it owns. Kinds enter the list through registerKind, and createRegisteredKinds calls
 * each factory in registration order. It hands the new resources to its caller and puts none into
 * a map; that takes insert.
 */
#include "model/site/globalresourcemap.h"

#include "model/resources/generationresource.h"

#include <algorithm>

std::vector<GlobalResourceMap::Kind> &GlobalResourceMap::registeredKinds()
{
    // Built on the first call, so a registration made during static initialisation finds the list
    // ready whatever the order of the source files.
    static std::vector<Kind> kinds;
    return kinds;
}

bool GlobalResourceMap::registerKind(const QString &name, Factory create, QString *error)
{
    std::vector<Kind> &kinds = registeredKinds();
    QString refusal;
    if (name.isEmpty() || !create)
        refusal = QStringLiteral("A kind of site-wide file needs a name and a factory (\"%1\").")
                      .arg(name);
    else if (std::any_of(kinds.begin(), kinds.end(),
                         [&name](const Kind &kind) { return kind.name == name; }))
        refusal = QStringLiteral("The kind of site-wide file \"%1\" is registered twice.").arg(name);
    // A refused kind leaves the list as it was, so createRegisteredKinds can call each factory
    // without a null check. On success error is not written to.
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    kinds.push_back({name, create});
    return true;
}

QStringList GlobalResourceMap::registeredKindNames()
{
    QStringList names;
    for (const Kind &kind : registeredKinds())
        names.append(kind.name);
    return names;
}

std::vector<std::unique_ptr<GenerationResource>> GlobalResourceMap::createRegisteredKinds()
{
    std::vector<std::unique_ptr<GenerationResource>> resources;
    for (const Kind &kind : registeredKinds())
        resources.push_back(kind.create());
    return resources;
}

GlobalResourceMap::GlobalResourceMap() = default;

// Defined here, where GenerationResource is a complete type, because destroying the map deletes
// the resources through unique_ptr.
GlobalResourceMap::~GlobalResourceMap() = default;

void GlobalResourceMap::insert(std::unique_ptr<GenerationResource> resource)
{
    if (!resource)
        return;
    // The key is read once: a resource whose file name changes later stays under the old one.
    const QString key = resource->fileName();
    m_resources[key] = std::move(resource);
}

QStringList GlobalResourceMap::keys() const
{
    QStringList result;
    result.reserve(int(m_resources.size()));
    for (const auto &entry : m_resources)
        result.append(entry.first);
    return result;
}

GenerationResource *GlobalResourceMap::value(const QString &key) const
{
    const auto found = m_resources.find(key);
    return found == m_resources.end() ? nullptr : found->second.get();
}

GenerationResource *GlobalResourceMap::find(const QString &text) const
{
    // With keys "menu.js" and "shop_menu.js", the text "MENU" gives the resource of "menu.js".
    for (const auto &entry : m_resources) {
        if (entry.first.contains(text, Qt::CaseInsensitive))
            return entry.second.get();
    }
    return nullptr;
}
