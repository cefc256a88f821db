#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class GenerationResource;

// The site-wide generated resources of a project, keyed by the name of the
// file each one generates and kept in ascending key order (plain,
// case-sensitive comparison). The map owns its resources.
//
// The kinds every site holds register from their own sources while the
// program starts (QUILLORA_REGISTER_GLOBAL_RESOURCE), so that the site model
// names none of the floors that write them. The list of kinds is made on
// first use, whatever order the program's static objects start in.
class GlobalResourceMap
{
public:
    using Factory = std::unique_ptr<GenerationResource> (*)();

    // Returns true, for a static of the registering source to hold.
    static bool registerKind(Factory create);
    // A new resource of every registered kind.
    static std::vector<std::unique_ptr<GenerationResource>> createRegisteredKinds();

    template <class Resource>
    static std::unique_ptr<GenerationResource> create()
    {
        return std::make_unique<Resource>();
    }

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
    static std::vector<Factory> &registeredKinds();

    std::map<QString, std::unique_ptr<GenerationResource>> m_resources;
};

// Put in the source of a kind of site-wide file that every site holds:
// registers Class, made with its default constructor, at start-up.
#define QUILLORA_REGISTER_GLOBAL_RESOURCE(Class)                               \
    namespace {                                                                \
    const bool Class##Registered =                                             \
        GlobalResourceMap::registerKind(&GlobalResourceMap::create<Class>);    \
    }
