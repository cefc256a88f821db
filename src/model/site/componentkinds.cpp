/*
 * Keeps one set of tables, looked up by class or group name, that registration functions fill and
 * lookup functions read. The first four registrations go through enter and keep the first answer;
 * those with an owner look up who holds the name and give that family in the refusal. A refused
 * call changes no table, returns false and writes error if given. Lookups with no entry return
 * null, an empty value or None instead of failing. Nothing here locks, so registration has to be
 * finished before other threads read.
 */
#include "model/site/componentkinds.h"

#include "core/language/languagesupport.h"
#include "core/serialization/xmlmapping.h"
#include "model/site/trelmdatageneric.h"

// The local static is built on the first call, so a registration running during the static
// initialization of another source file already finds the tables constructed.
ComponentKinds::Tables &ComponentKinds::tables()
{
    static Tables kinds;
    return kinds;
}

namespace {

// Answer is a function pointer type here, so !answer tests for null. The text in what only words
// the message: a second upgrade for "X" gives: The upgrade of "X" is registered twice.
template <class Answer>
bool enter(std::map<QString, Answer> &table, const QString &name, Answer answer,
           const char *what, QString *error)
{
    QString refusal;
    if (name.isEmpty() || !answer)
        refusal = QStringLiteral("The %1 of \"%2\" is missing.").arg(QLatin1String(what), name);
    else if (table.count(name))
        refusal = QStringLiteral("The %1 of \"%2\" is registered twice.")
                      .arg(QLatin1String(what), name);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    table[name] = answer;
    return true;
}

} // namespace

bool ComponentKinds::registerUpgrade(const QString &className, Upgrader upgrader, QString *error)
{
    return enter(tables().upgraders, className, upgrader, "upgrade", error);
}

bool ComponentKinds::registerHeadCode(const QString &libraryGroup, HeadCode code, QString *error)
{
    return enter(tables().headCodes, libraryGroup, code, "head code", error);
}

// HeadCode and ReadyCode are one and the same type, so the compiler does not notice code given to
// the wrong one of the two registrations. A group may have an entry in each table.
bool ComponentKinds::registerReadyCode(const QString &libraryGroup, ReadyCode code,
                                       QString *error)
{
    return enter(tables().readyCodes, libraryGroup, code, "ready code", error);
}

bool ComponentKinds::registerShownPage(const QString &className, ShownPage page, QString *error)
{
    return enter(tables().shownPages, className, page, "shown page", error);
}

bool ComponentKinds::hasUpgrade(const QString &className)
{
    return tables().upgraders.count(className) > 0;
}

bool ComponentKinds::hasHeadCode(const QString &libraryGroup)
{
    return tables().headCodes.count(libraryGroup) > 0;
}

bool ComponentKinds::hasReadyCode(const QString &libraryGroup)
{
    return tables().readyCodes.count(libraryGroup) > 0;
}

bool ComponentKinds::hasShownPage(const QString &className)
{
    return tables().shownPages.count(className) > 0;
}

ComponentKinds::Upgrader ComponentKinds::upgrader(const QString &className)
{
    const auto &upgraders = tables().upgraders;
    const auto it = upgraders.find(className);
    return it != upgraders.end() ? it->second : nullptr;
}

QString ComponentKinds::headCode(const QString &libraryGroup, const HTMLGenerationContext *page,
                                 const WebProject *site)
{
    const auto &codes = tables().headCodes;
    const auto it = codes.find(libraryGroup);
    // The null test guards the call through the pointer. page and site go on unchecked, and both
    // are null when the caller leaves them out, so a registered function has to cope with that.
    return it != codes.end() && it->second ? it->second(page, site) : QString();
}

QString ComponentKinds::readyCode(const QString &libraryGroup, const HTMLGenerationContext *page,
                                  const WebProject *site)
{
    const auto &codes = tables().readyCodes;
    const auto it = codes.find(libraryGroup);
    return it != codes.end() && it->second ? it->second(page, site) : QString();
}

WebPageData *ComponentKinds::shownPage(const XmlMapping *component, WebProject *project)
{
    if (!component)
        return nullptr;
    const auto &pages = tables().shownPages;
    const auto it = pages.find(component->className());
    return it != pages.end() && it->second ? it->second(component, project) : nullptr;
}

namespace {

bool refuse(const QString &refusal, QString *error)
{
    if (error)
        *error = refusal;
    return false;
}

// The three texts go in with a single arg call, which replaces the markers in one pass: a name
// that itself contains "%3" stays as written.
QString takenBy(const char *what, const QString &name, const QString &owner)
{
    return QStringLiteral("The %1 \"%2\" is the \"%3\" family's already.")
        .arg(QLatin1String(what), name, owner);
}

} // namespace

bool ComponentKinds::registerScriptGroup(const ScriptGroup &group, const QString &owner,
                                         QString *error)
{
    Tables &kinds = tables();
    if (group.name.isEmpty())
        return refuse(QStringLiteral("A script group has no name."), error);
    // An empty result means the name is free, so owner must not be empty: a group entered with an
    // empty one would not be found taken the next time.
    const QString taken = scriptGroupOwner(group.name);
    if (!taken.isEmpty())
        return refuse(takenBy("script group", group.name, taken), error);
    // The vector keeps the registration order and the map answers who owns a name; both have to be
    // filled together, since the duplicate test reads only the map.
    kinds.scriptGroups.push_back(group);
    kinds.scriptGroupOwners[group.name] = owner;
    return true;
}

bool ComponentKinds::registerKindGroups(const QString &className, const QStringList &groups,
                                        ScriptGroupsOf more, const QString &owner,
                                        QString *error)
{
    Tables &kinds = tables();
    // An empty groups list is accepted when more is given, for kinds whose groups depend on the
    // component or page alone.
    if (className.isEmpty() || (groups.isEmpty() && !more))
        return refuse(QStringLiteral("The script groups of \"%1\" are missing.").arg(className),
                      error);
    const QString taken = kindGroupsOwner(className);
    if (!taken.isEmpty())
        return refuse(takenBy("script groups of", className, taken), error);
    kinds.kindGroups[className] = {groups, more, owner};
    return true;
}

bool ComponentKinds::registerSearchItem(const QString &className, SearchItem item,
                                        const QString &owner, QString *error)
{
    // None is refused because searchItem returns it for a class without an entry.
    if (className.isEmpty() || item == SearchItem::None)
        return refuse(QStringLiteral("The search item of \"%1\" is missing.").arg(className),
                      error);
    const QString taken = searchItemOwner(className);
    if (!taken.isEmpty())
        return refuse(takenBy("search item of", className, taken), error);
    tables().searchItems[className] = {item, owner};
    return true;
}

bool ComponentKinds::registerOlderRecord(const QString &className, const QString &owner,
                                         QString *error)
{
    if (className.isEmpty())
        return refuse(QStringLiteral("An older record has no name."), error);
    // Tests for the entry itself rather than for an owner's name, so a record given with an empty
    // owner still counts as taken.
    if (isOlderRecord(className))
        return refuse(takenBy("older record", className, olderRecordOwner(className)), error);
    tables().olderRecords[className] = owner;
    return true;
}

QString ComponentKinds::olderRecordOwner(const QString &className)
{
    const auto &records = tables().olderRecords;
    const auto it = records.find(className);
    return it != records.end() ? it->second : QString();
}

bool ComponentKinds::isOlderRecord(const QString &className)
{
    return tables().olderRecords.count(className) > 0;
}

QString ComponentKinds::scriptGroupOwner(const QString &name)
{
    const auto &owners = tables().scriptGroupOwners;
    const auto it = owners.find(name);
    return it != owners.end() ? it->second : QString();
}

QString ComponentKinds::kindGroupsOwner(const QString &className)
{
    const auto &groups = tables().kindGroups;
    const auto it = groups.find(className);
    return it != groups.end() ? it->second.owner : QString();
}

QString ComponentKinds::searchItemOwner(const QString &className)
{
    const auto &items = tables().searchItems;
    const auto it = items.find(className);
    return it != items.end() ? it->second.owner : QString();
}

const std::vector<ComponentKinds::ScriptGroup> &ComponentKinds::scriptGroups()
{
    return tables().scriptGroups;
}

// The pointer leads into the vector, which a later registerScriptGroup may reallocate, so keep it
// only once registration is over. The search is linear and compares names exactly, letter case
// included.
const ComponentKinds::ScriptGroup *ComponentKinds::scriptGroup(const QString &name)
{
    for (const ScriptGroup &group : tables().scriptGroups) {
        if (group.name == name)
            return &group;
    }
    return nullptr;
}

QStringList ComponentKinds::scriptGroupsOf(const TrelmDataGeneric *component,
                                           const HTMLGenerationContext *page)
{
    if (!component)
        return QStringList();
    const auto &groups = tables().kindGroups;
    const auto it = groups.find(component->className());
    if (it == groups.end())
        return QStringList();
    // A copy, so adding names leaves the table alone. Duplicates stay: fixed groups A and B with
    // more giving B and C yield A, B, B, C.
    QStringList names = it->second.groups;
    if (it->second.more)
        names += ScriptGroupName::toStrings(it->second.more(component, page));
    return names;
}

ComponentKinds::SearchItem ComponentKinds::searchItem(const QString &className)
{
    const auto &items = tables().searchItems;
    const auto it = items.find(className);
    return it != items.end() ? it->second.item : SearchItem::None;
}

// Only the pointers nameContext and nameSource are stored, so their texts must live as long as the
// tables, as string literals do. An empty icon is accepted.
bool ComponentKinds::registerAppearance(const QString &className, const Appearance &appearance,
                                        QString *error)
{
    Tables &kinds = tables();
    if (className.isEmpty() || !appearance.nameContext || !appearance.nameSource)
        return refuse(QStringLiteral("The name of \"%1\" is missing.").arg(className), error);
    if (kinds.appearances.count(className))
        return refuse(QStringLiteral("The name of \"%1\" is registered twice.").arg(className),
                      error);
    kinds.appearances[className] = appearance;
    return true;
}

QString ComponentKinds::kindName(const QString &className)
{
    const auto &appearances = tables().appearances;
    const auto it = appearances.find(className);
    return it != appearances.end()
               ? LanguageSupport::translate(it->second.nameContext, it->second.nameSource)
               : QString();
}

// Empty also for a registered class whose appearance has no icon.
QString ComponentKinds::kindIcon(const QString &className)
{
    const auto &appearances = tables().appearances;
    const auto it = appearances.find(className);
    return it != appearances.end() ? it->second.icon : QString();
}
