#include "model/site/globalresourcemap.h"

#include "model/resources/generationresource.h"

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
