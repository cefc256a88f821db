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
// The kinds every site holds are registered from the program's list of kinds
// when it starts, so that the site model names none of the floors that write
// them; afterwards the list is only read.
class GlobalResourceMap
{
public:
    using Factory = std::unique_ptr<GenerationResource> (*)();

    // Refuses a kind without name or factory and a name registered before,
    // saying why in error. The name is the kind's class name.
    static bool registerKind(const QString &name, Factory create, QString *error = nullptr);
    // The names of the registered kinds, in the order they were registered.
    static QStringList registeredKindNames();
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
    struct Kind
    {
        QString name;
        Factory create = nullptr;
    };
    static std::vector<Kind> &registeredKinds();

    std::map<QString, std::unique_ptr<GenerationResource>> m_resources;
};
