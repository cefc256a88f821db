#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class GenerationResource;

// The site-wide generated resources of a project, keyed by the name of the
// file each one generates and kept in ascending key order (plain,
// case-sensitive comparison). The map owns its resources.
class GlobalResourceMap
{
public:
    GlobalResourceMap();
    ~GlobalResourceMap();

    GlobalResourceMap(const GlobalResourceMap &) = delete;
    GlobalResourceMap &operator=(const GlobalResourceMap &) = delete;

    // Stores resource under its file name, replacing (and deleting) the
    // resource held under that key. A null resource is not taken in.
    void insert(std::unique_ptr<GenerationResource> resource);

    QStringList keys() const;
    int size() const { return int(m_resources.size()); }
    GenerationResource *value(const QString &key) const;
    // The resource of the first key, in key order, that contains text,
    // letter case aside; null when none does. An empty text is contained in
    // every key.
    GenerationResource *find(const QString &text) const;

private:
    std::map<QString, std::unique_ptr<GenerationResource>> m_resources;
};
