#include "model/site/globalresourcemap.h"

#include "model/resources/generationresource.h"

std::vector<GlobalResourceMap::Factory> &GlobalResourceMap::registeredKinds()
{
    static std::vector<Factory> kinds;
    return kinds;
}

bool GlobalResourceMap::registerKind(Factory create)
{
    registeredKinds().push_back(create);
    return true;
}

std::vector<std::unique_ptr<GenerationResource>> GlobalResourceMap::createRegisteredKinds()
{
    std::vector<std::unique_ptr<GenerationResource>> resources;
    for (const Factory create : registeredKinds()) {
        if (create)
            resources.push_back(create());
    }
    return resources;
}

GlobalResourceMap::GlobalResourceMap() = default;

GlobalResourceMap::~GlobalResourceMap() = default;

void GlobalResourceMap::insert(std::unique_ptr<GenerationResource> resource)
{
    if (!resource)
        return;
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
    for (const auto &entry : m_resources) {
        if (entry.first.contains(text, Qt::CaseInsensitive))
            return entry.second.get();
    }
    return nullptr;
}
