#include "editor/framework/componentregistry.h"

#include "core/language/languagesupport.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/xmlmapping.h"
#include "editor/framework/componentfamily.h"
#include "model/resources/librariesresource.h"
#include "model/site/platformscripts.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QSize>

#include <algorithm>

namespace {

// Goes by inheritance, so an object of a derived class counts as its base type too; kindOfModule,
// in contrast, wants the exact class. A null module or type gives false.
bool isOf(const QObject *module, const QMetaObject *type)
{
    return module && type && module->inherits(type->className());
}

} // namespace

// The text name() falls back on for a kind without a name; displayName() recognises it and shows
// the class name instead.
const char ComponentRegistry::DefaultNameSource[] = "Component Name";

QString ComponentRegistry::defaultIcon(const QString &dataClass)
{
    return QStringLiteral(":/icones_components/") + dataClass + QStringLiteral(".png");
}

QString ComponentRegistry::Insertion::name() const
{
    return LanguageSupport::translate(nameContext ? nameContext : "",
                                      nameSource ? nameSource : DefaultNameSource);
}

QString ComponentRegistry::Insertion::displayName() const
{
    // The shared key is no name of its own; a name a family gives is its
    // English text.
    const QString translated = name();
    if (translated == QLatin1String(DefaultNameSource))
        return QStringLiteral("*%1* (untranslated)").arg(dataClass);
    return translated;
}

// Empty without a type, which lets kindFault ask for the name before it has checked that the type
// is there.
QString ComponentRegistry::InspectorPage::className() const
{
    return type ? QString::fromLatin1(type->className()) : QString();
}

ComponentRegistry::ComponentRegistry()
    : m_libraryFolder(LibrariesResource::fileResourcesFolder())
{
}

// Matters only for families registered afterwards: scriptGroupFault looks in this folder for the
// files of their script groups.
void ComponentRegistry::setLibraryFolder(const QString &folder)
{
    m_libraryFolder = folder;
}

// Built on the first call and shared by all callers from then on.
ComponentRegistry &ComponentRegistry::instance()
{
    static ComponentRegistry registry;
    return registry;
}

// Searches the registered families only, not one still being checked. The result points into the
// registry's own list and is not the caller's to delete.
const ComponentRegistry::InspectorPage *ComponentRegistry::pageNamed(const QString &className) const
{
    for (const Kind &kind : m_kinds) {
        for (const InspectorPage &page : kind.pages) {
            if (page.className() == className)
                return &page;
        }
    }
    return nullptr;
}

// Returns an empty string for a family that can be registered, otherwise the first fault found. It
// changes nothing, so it can be followed by a registration or by none.
QString ComponentRegistry::refusal(const ComponentFamily &family) const
{
    const QString name = family.name;
    if (name.isEmpty())
        return QStringLiteral("A component family has no name.");
    if (m_families.contains(name))
        return QStringLiteral("The component family \"%1\" is registered twice.").arg(name);
    // The order of the checks is fixed by these sets: storedClassFault fills classes with the
    // family's own stored classes, which the later checks accept beside the registered ones, and
    // scriptGroupFault fills groups for scriptUseFault.
    QSet<QString> classes;
    QString why = storedClassFault(family, &classes);
    if (why.isEmpty())
        why = kindFault(family, classes);
    if (why.isEmpty())
        why = answerFault(family, classes);
    if (why.isEmpty())
        why = placeFault(family);
    QSet<QString> groups;
    if (why.isEmpty())
        why = scriptGroupFault(family, &groups);
    if (why.isEmpty())
        why = scriptUseFault(family, groups, classes);
    return why.isEmpty()
        ? QString()
        : QStringLiteral("The component family \"%1\" is refused: %2").arg(name, why);
}

// True for a class the family brings itself or one registered before. Some checks use it to find a
// name that is taken, others to find a reference that leads nowhere.
bool ComponentRegistry::isKnownClass(const QSet<QString> &classes, const QString &className)
{
    return classes.contains(className) || XmlMapping::isRegisteredClass(className);
}

QString ComponentRegistry::storedClassFault(const ComponentFamily &family, QSet<QString> *classes)
{
    // The stored classes are gathered first, because the older names and records below may refer
    // to them.
    for (const XmlMapping::Kind &stored : family.storedClasses) {
        if (stored.name.isEmpty() || !stored.create)
            return QStringLiteral("a stored class has no name or no factory.");
        if (isKnownClass(*classes, stored.name))
            return QStringLiteral("the stored class \"%1\" is registered twice.").arg(stored.name);
        classes->insert(stored.name);
    }
    QSet<QString> olderNames;
    // An older name must be new in every respect, while the class it stands for must exist. With
    // the stored class "A", the pair "B", "A" passes, but "A", "A" is refused because "A" is a
    // class already. Older names are not added to classes, so one cannot stand for another of the
    // same family.
    for (const auto &older : family.olderClassNames) {
        if (older.first.isEmpty() || isKnownClass(*classes, older.first)
            || XmlMapping::isOlderClassName(older.first) || olderNames.contains(older.first))
            return QStringLiteral("the older class name \"%1\" is missing or taken.")
                .arg(older.first);
        if (!isKnownClass(*classes, older.second))
            return QStringLiteral("the older class name \"%1\" names no registered class.")
                .arg(older.first);
        olderNames.insert(older.first);
    }
    QSet<QString> olderRecords;
    for (const QString &record : family.olderRecords) {
        if (!isKnownClass(*classes, record))
            return QStringLiteral("the older record \"%1\" names no registered class.")
                .arg(record);
        // Empty when the record was not registered before; the message then leaves out the owner,
        // as the repetition is within this family.
        const QString owner = ComponentKinds::olderRecordOwner(record);
        if (olderRecords.contains(record) || ComponentKinds::isOlderRecord(record))
            return QStringLiteral("the older record \"%1\" is given twice%2.")
                .arg(record,
                     owner.isEmpty() ? QString()
                                     : QStringLiteral(", by the \"%1\" family first").arg(owner));
        olderRecords.insert(record);
    }
    return QString();
}

QString ComponentRegistry::kindFault(const ComponentFamily &family,
                                     const QSet<QString> &classes) const
{
    QSet<QString> kinds;
    for (const Kind &kind : family.kinds) {
        const QString &dataClass = kind.dataClass;
        if (!isKnownClass(classes, dataClass))
            return QStringLiteral("its kind \"%1\" names no registered class.").arg(dataClass);
        if (kinds.contains(dataClass))
            return QStringLiteral("the kind \"%1\" is registered twice.").arg(dataClass);
        // Written with this-> because the loop variable hides the member function of the same
        // name.
        if (const Kind *other = this->kind(dataClass))
            return QStringLiteral("the kind \"%1\" is the \"%2\" family's already.")
                .arg(dataClass, other->family);
        kinds.insert(dataClass);
        if (!kind.module)
            return QStringLiteral("the kind \"%1\" names no editor object.").arg(dataClass);
        // The menu, the tool bar and the references viewer show it.
        const QString &icon = kind.insertion.icon;
        // A kind may leave its icon empty, but an icon it does name must exist as a file;
        // QFileInfo also finds paths in the Qt resources.
        if (!icon.isEmpty() && !QFileInfo(icon).isFile())
            return QStringLiteral("the icon \"%1\" of its kind \"%2\" is missing.")
                .arg(icon, dataClass);
        QSet<QString> ownPages;
        for (const InspectorPage &page : kind.pages) {
            const QString pageClass = page.className();
            if (!page.type || !page.create)
                return QStringLiteral("a page of the kind \"%1\" has no class or no factory.")
                    .arg(dataClass);
            if (ownPages.contains(pageClass))
                return QStringLiteral("the kind \"%1\" names the page \"%2\" twice.")
                    .arg(dataClass, pageClass);
            ownPages.insert(pageClass);
            // The inspector finds its pages by class name: one class, one
            // factory.
            const InspectorPage *other = pageNamed(pageClass);
            // Kinds may share a page: the same type with the same factory is accepted, and only a
            // different type or factory under a registered name is refused.
            if (other && (other->create != page.create || other->type != page.type))
                return QStringLiteral("another page class is named \"%1\".").arg(pageClass);
        }
    }
    return QString();
}

QString ComponentRegistry::answerFault(const ComponentFamily &family,
                                       const QSet<QString> &classes) const
{
    QSet<QString> standIns;
    for (const auto &standIn : family.standIns) {
        if (!standIn.second)
            return QStringLiteral("the stand-in for \"%1\" has no factory.").arg(standIn.first);
        if (isKnownClass(classes, standIn.first) || createStandIn(standIn.first)
            || standIns.contains(standIn.first))
            return QStringLiteral("the type name \"%1\" has a class or a stand-in already.")
                .arg(standIn.first);
        standIns.insert(standIn.first);
    }
    // The registry has room for one maker of text components and one of picture components, so a
    // second family offering either is refused rather than replacing the first.
    if (family.textComponent && m_textComponent)
        return QStringLiteral("another family makes the component of a dropped text.");
    if (family.pictureComponent && m_pictureComponent)
        return QStringLiteral("another family makes the component of a dropped picture.");
    for (const auto &upgrade : family.upgrades) {
        // An upgrade needs a known class, a function and no upgrade registered for that class
        // before.
        if (!isKnownClass(classes, upgrade.first) || !upgrade.second
            || ComponentKinds::hasUpgrade(upgrade.first))
            return QStringLiteral("the upgrade of \"%1\" is unknown, missing or taken.")
                .arg(upgrade.first);
    }
    for (const auto &code : family.headCodes) {
        if (!code.second || ComponentKinds::hasHeadCode(code.first.toString()))
            return QStringLiteral("the head code of \"%1\" is missing or taken.")
                .arg(code.first.toString());
    }
    for (const auto &code : family.readyCodes) {
        if (!code.second || ComponentKinds::hasReadyCode(code.first.toString()))
            return QStringLiteral("the ready code of \"%1\" is missing or taken.")
                .arg(code.first.toString());
    }
    for (const auto &shown : family.shownPages) {
        if (!isKnownClass(classes, shown.first) || !shown.second
            || ComponentKinds::hasShownPage(shown.first))
            return QStringLiteral("the shown page of \"%1\" is unknown, missing or taken.")
                .arg(shown.first);
    }
    return QString();
}

namespace {

// The older kinds share one submenu, so their section does not count: two older kinds of rank 3
// clash even in different sections, while two others of rank 3 clash only within the same section.
// This matches the order insertions() sorts by.
bool samePlace(const ComponentRegistry::Insertion &a, const ComponentRegistry::Insertion &b)
{
    return a.older == b.older && a.rank == b.rank && (a.older || a.section == b.section);
}

// Two entries named by the same text in the same context show the same
// name in every language.
bool sameName(const ComponentRegistry::Insertion &a, const ComponentRegistry::Insertion &b)
{
    // Entries lacking a context or a source never match, so several kinds without a name can stand
    // side by side. qstrcmp gives 0 for equal texts.
    return a.nameContext && a.nameSource && b.nameContext && b.nameSource
           && !qstrcmp(a.nameContext, b.nameContext) && !qstrcmp(a.nameSource, b.nameSource);
}

QString placeName(const ComponentRegistry::Insertion &entry)
{
    return entry.older ? QStringLiteral("rank %1 of the older components").arg(entry.rank)
                       : QStringLiteral("section %1, rank %2").arg(int(entry.section)).arg(entry.rank);
}

} // namespace

// Compares each kind with those before it in the family and then with all registered kinds. Unique
// places give the insertion menu one definite order.
QString ComponentRegistry::placeFault(const ComponentFamily &family) const
{
    for (int index = 0; index < family.kinds.size(); ++index) {
        const Kind &kind = family.kinds.at(index);
        // Looking only at earlier kinds meets each pair once: of three kinds, the second is
        // compared with the first, and the third with the first and the second.
        for (int before = 0; before < index; ++before) {
            const Kind &earlier = family.kinds.at(before);
            if (samePlace(earlier.insertion, kind.insertion))
                return QStringLiteral("its kinds \"%1\" and \"%2\" take the same place in the "
                                      "insertion menu (%3).")
                    .arg(earlier.dataClass, kind.dataClass, placeName(kind.insertion));
            if (sameName(earlier.insertion, kind.insertion))
                return QStringLiteral("its kinds \"%1\" and \"%2\" have the same name in the "
                                      "insertion menu.")
                    .arg(earlier.dataClass, kind.dataClass);
        }
        for (const Kind &other : m_kinds) {
            if (samePlace(other.insertion, kind.insertion))
                return QStringLiteral("the place of its kind \"%1\" in the insertion menu (%2) "
                                      "is the \"%3\" family's kind \"%4\"'s already.")
                    .arg(kind.dataClass, placeName(kind.insertion), other.family,
                         other.dataClass);
            if (sameName(other.insertion, kind.insertion))
                return QStringLiteral("the name of its kind \"%1\" in the insertion menu is the "
                                      "\"%2\" family's kind \"%3\"'s already.")
                    .arg(kind.dataClass, other.family, other.dataClass);
        }
    }
    return QString();
}

// A group may come from this family, from the site itself or from a family registered before.
bool ComponentRegistry::isKnownGroup(const QSet<QString> &groups, const QString &name)
{
    return groups.contains(name) || PlatformScripts::group(name)
           || !ComponentKinds::scriptGroupOwner(name).isEmpty();
}

QString ComponentRegistry::scriptGroupFault(const ComponentFamily &family,
                                            QSet<QString> *groups) const
{
    const QDir libraries(m_libraryFolder);
    for (const ComponentKinds::ScriptGroup &group : family.scriptGroups) {
        if (group.name.isEmpty())
            return QStringLiteral("a script group has no name.");
        if (groups->contains(group.name))
            return QStringLiteral("the script group \"%1\" is given twice.").arg(group.name);
        const QString owner = ComponentKinds::scriptGroupOwner(group.name);
        if (!owner.isEmpty())
            return QStringLiteral("the script group \"%1\" is the \"%2\" family's already.")
                .arg(group.name, owner);
        if (PlatformScripts::group(group.name))
            return QStringLiteral("the script group \"%1\" is the site's own.").arg(group.name);
        // Only a group of the site can fix the place; one of another family, or of this one, is
        // not accepted here.
        if (!PlatformScripts::group(group.place.platformGroup))
            return QStringLiteral("the script group \"%1\" takes its place beside \"%2\", "
                                  "which is none of the site's own groups.")
                .arg(group.name, group.place.platformGroup.toString());
        // A file the library folder lacks would be left out of every page
        // without a word.
        for (const QString &file : group.files + group.headFiles + group.styleSheets) {
            // A name ending in a slash stands for a folder and must be one; other names must be
            // files. Both are looked up relative to the library folder, and what is listed in
            // notShipped may be absent.
            const QFileInfo found(libraries.filePath(file));
            const bool there = file.endsWith(QLatin1Char('/')) ? found.isDir() : found.isFile();
            if (!there && !group.notShipped.contains(file))
                return QStringLiteral("the script group \"%1\" names the library file \"%2\", "
                                      "which the library folder \"%3\" does not hold.")
                    .arg(group.name, file, m_libraryFolder);
        }
        groups->insert(group.name);
    }
    // Needed groups are the site's, the family's own or a family's
    // registered before.
    for (const ComponentKinds::ScriptGroup &group : family.scriptGroups) {
        // Checked in a second pass, when all names of the family are in groups, so a group may
        // need one that is declared after it.
        for (const ScriptGroupName &needed : group.needs) {
            if (!isKnownGroup(*groups, needed.toString()))
                return QStringLiteral("the script group \"%1\" needs \"%2\", which no one "
                                      "declares.")
                    .arg(group.name, needed.toString());
        }
    }
    return QString();
}

QString ComponentRegistry::scriptUseFault(const ComponentFamily &family,
                                          const QSet<QString> &groups,
                                          const QSet<QString> &classes)
{
    // The site writes a group's code only for the family's own groups.
    for (const auto &code : family.headCodes) {
        // Asks groups alone, not isKnownGroup: code for a group of the site or of another family
        // is refused.
        if (!groups.contains(code.first.toString()))
            return QStringLiteral("the head code of \"%1\" is for none of its script groups.")
                .arg(code.first.toString());
    }
    for (const auto &code : family.readyCodes) {
        if (!groups.contains(code.first.toString()))
            return QStringLiteral("the ready code of \"%1\" is for none of its script groups.")
                .arg(code.first.toString());
    }
    QSet<QString> kinds;
    for (const ComponentFamily::KindScripts &scripts : family.kindScripts) {
        // A class must bring at least one group or the function in more; an entry with neither
        // would say nothing. The class has to be known, but need not be one of this family's
        // kinds.
        if (!isKnownClass(classes, scripts.dataClass)
            || (scripts.groups.isEmpty() && !scripts.more))
            return QStringLiteral("the script groups of \"%1\" are unknown or missing.")
                .arg(scripts.dataClass);
        const QString owner = ComponentKinds::kindGroupsOwner(scripts.dataClass);
        // Refuses a repetition within the family as well as one across families; owner is empty in
        // the first case, and the message then ends without a family name.
        if (kinds.contains(scripts.dataClass) || !owner.isEmpty())
            return QStringLiteral("the script groups of \"%1\" are given twice%2.")
                .arg(scripts.dataClass,
                     owner.isEmpty() ? QString()
                                     : QStringLiteral(", by the \"%1\" family first").arg(owner));
        for (const ScriptGroupName &group : scripts.groups) {
            if (!isKnownGroup(groups, group.toString()))
                return QStringLiteral("the script groups of \"%1\" name \"%2\", which no one "
                                      "declares.")
                    .arg(scripts.dataClass, group.toString());
        }
        kinds.insert(scripts.dataClass);
    }
    QSet<QString> items;
    for (const auto &item : family.searchItems) {
        // None counts as missing, so a class without a search item is left out of the list instead
        // of being given None.
        if (!isKnownClass(classes, item.first) || item.second == ComponentKinds::SearchItem::None)
            return QStringLiteral("the search item of \"%1\" is unknown or missing.")
                .arg(item.first);
        const QString owner = ComponentKinds::searchItemOwner(item.first);
        if (items.contains(item.first) || !owner.isEmpty())
            return QStringLiteral("the search item of \"%1\" is given twice%2.")
                .arg(item.first,
                     owner.isEmpty() ? QString()
                                     : QStringLiteral(", by the \"%1\" family first").arg(owner));
        items.insert(item.first);
    }
    return QString();
}

// Registers the family whole or not at all. On refusal the reason goes to error, which may be
// null; on success error is left untouched. What is added below has to be covered by a check in
// refusal, as nothing is undone after this point.
bool ComponentRegistry::registerFamily(const ComponentFamily &family, QString *error)
{
    const QString why = refusal(family);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    // Checked above: none of these is refused.
    for (const XmlMapping::Kind &stored : family.storedClasses)
        XmlMapping::registerClass(stored.name, stored.create);
    // The classes these names stand for may be the family's own, registered just before.
    for (const auto &older : family.olderClassNames)
        XmlMapping::registerOlderClassName(older.first, older.second);
    for (const QString &record : family.olderRecords)
        ComponentKinds::registerOlderRecord(record, family.name);
    for (const auto &upgrade : family.upgrades)
        ComponentKinds::registerUpgrade(upgrade.first, upgrade.second);
    for (const auto &code : family.headCodes)
        ComponentKinds::registerHeadCode(code.first.toString(), code.second);
    for (const auto &code : family.readyCodes)
        ComponentKinds::registerReadyCode(code.first.toString(), code.second);
    for (const auto &shown : family.shownPages)
        ComponentKinds::registerShownPage(shown.first, shown.second);
    for (const ComponentKinds::ScriptGroup &group : family.scriptGroups)
        ComponentKinds::registerScriptGroup(group, family.name);
    for (const ComponentFamily::KindScripts &scripts : family.kindScripts)
        ComponentKinds::registerKindGroups(scripts.dataClass,
                                           ScriptGroupName::toStrings(scripts.groups),
                                           scripts.more, family.name);
    for (const auto &item : family.searchItems)
        ComponentKinds::registerSearchItem(item.first, item.second, family.name);

    // The other floors show a kind's components by the name and icon of
    // its insertion entry.
    for (const Kind &kind : family.kinds)
        ComponentKinds::registerAppearance(kind.dataClass, {kind.insertion.nameContext,
                                                            kind.insertion.nameSource,
                                                            kind.insertion.icon});
    // From here on, refusal rejects another family of this name.
    m_families.append(family.name);
    // Copied because the family is const: the copy's menu entry gets the data class, by which the
    // insertion commands are named, and the kind gets its family's name, which later refusals
    // quote. Values the family set in these two fields are overwritten.
    for (Kind kind : family.kinds) {
        kind.insertion.dataClass = kind.dataClass;
        kind.family = family.name;
        m_kinds.push_back(kind);
    }
    for (const auto &standIn : family.standIns)
        m_standIns.push_back({standIn.first, standIn.second});
    // Set only when the family has one, so that a family without a maker does not wipe out that of
    // an earlier family. The same holds for the picture component.
    if (family.textComponent)
        m_textComponent = family.textComponent;
    if (family.pictureComponent)
        m_pictureComponent = family.pictureComponent;
    if (family.renderingConnection)
        m_renderingConnections.push_back(family.renderingConnection);
    return true;
}

QStringList ComponentRegistry::familyNames() const
{
    return m_families;
}

// kindFault lets each data class in once, so the first match is the only one. Null for an unknown
// class; the result points into the registry's list.
const ComponentRegistry::Kind *ComponentRegistry::kind(const QString &dataClass) const
{
    const auto it = std::find_if(m_kinds.begin(), m_kinds.end(), [&dataClass](const Kind &kind) {
        return kind.dataClass == dataClass;
    });
    return it != m_kinds.end() ? &*it : nullptr;
}

// Writes error only when the kind is missing; a text already in it survives a successful search.
const ComponentRegistry::Kind *ComponentRegistry::kind(const QString &dataClass,
                                                       QString *error) const
{
    const Kind *found = kind(dataClass);
    if (!found && error)
        *error = QStringLiteral("No component family registers the kind \"%1\".").arg(dataClass);
    return found;
}

// Compares the meta-objects themselves, so an object of a class derived from a kind's module finds
// nothing here. When several kinds name the same module, the one registered first is returned.
const ComponentRegistry::Kind *ComponentRegistry::kindOfModule(const QObject *module) const
{
    if (!module)
        return nullptr;
    const QMetaObject *type = module->metaObject();
    const auto it = std::find_if(m_kinds.begin(), m_kinds.end(),
                                 [type](const Kind &kind) { return kind.module == type; });
    return it != m_kinds.end() ? &*it : nullptr;
}

// Returns copies of the entries in menu order: sections first, by section and rank, then the older
// kinds by rank alone. For example, an older entry of rank 1, one of section 2, rank 1 and one of
// section 1, rank 5 come out in reverse. ComponentInsertionActions::fillMenu relies on this, as it
// ends the sections at the first older entry.
QList<ComponentRegistry::Insertion> ComponentRegistry::insertions() const
{
    std::vector<Insertion> sorted;
    for (const Kind &kind : m_kinds)
        sorted.push_back(kind.insertion);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Insertion &a, const Insertion &b) {
        if (a.older != b.older)
            return !a.older;
        if (!a.older && a.section != b.section)
            return a.section < b.section;
        return a.rank < b.rank;
    });
    return QList<Insertion>(sorted.begin(), sorted.end());
}

// Pages keep the order in which the family lists them; development-only pages come along just when
// development is set. An unknown class has no pages.
QList<ComponentRegistry::InspectorPage> ComponentRegistry::inspectorPages(const QString &dataClass,
                                                                         bool development) const
{
    QList<InspectorPage> pages;
    if (const Kind *found = kind(dataClass)) {
        for (const InspectorPage &page : found->pages) {
            if (development || !page.developmentOnly)
                pages.append(page);
        }
    }
    return pages;
}

QStringList ComponentRegistry::inspectorPageNames(const QString &dataClass,
                                                  bool inPlaceEditing) const
{
    return inspectorPageNames(kind(dataClass), inPlaceEditing);
}

// With inPlaceEditing set all pages are named, otherwise those meant for editing in place are left
// out. Development-only pages are not filtered here, unlike in inspectorPages.
QStringList ComponentRegistry::inspectorPageNames(const Kind *kind, bool inPlaceEditing)
{
    QStringList names;
    if (!kind)
        return names;
    for (const InspectorPage &page : kind->pages) {
        if (inPlaceEditing || !page.inPlaceEditing)
            names.append(page.className());
    }
    return names;
}

// Does not stop at the first match: if both a base class and a class derived from it are modules
// with links, an object of the derived class gets the bindings of both. data is handed on
// unchecked.
QList<ComponentRegistry::LinkBinding> ComponentRegistry::linkBindings(const QObject *module,
                                                                     WysiwygDataGeneric *data) const
{
    QList<LinkBinding> bindings;
    for (const Kind &kind : m_kinds) {
        if (kind.link && isOf(module, kind.module))
            bindings.append(kind.link(data));
    }
    return bindings;
}

// Here the picture function only marks the kind and is not called; readPicture calls it.
bool ComponentRegistry::isPictureSized(const QObject *module) const
{
    return std::any_of(m_kinds.begin(), m_kinds.end(), [module](const Kind &kind) {
        return kind.picture && isOf(module, kind.module);
    });
}

bool ComponentRegistry::readPicture(const WysiwygDataGeneric *data, QString *imageName,
                                    int *borderWidth) const
{
    if (!data)
        return false;
    // Each reader is asked in turn until one returns true. The class of data is not compared here,
    // so a reader has to return false for data that is not its own, or the readers after it are
    // never asked.
    return std::any_of(m_kinds.begin(), m_kinds.end(), [&](const Kind &kind) {
        return kind.picture && kind.picture(data, imageName, borderWidth);
    });
}

// False for a null component, an unregistered class or a kind without such a function; name is
// then left as it was. anchor works the same way.
bool ComponentRegistry::frameTarget(const XmlMapping *component, QString *name) const
{
    const Kind *found = component ? kind(component->className()) : nullptr;
    return found && found->frameTarget && found->frameTarget(component, name);
}

bool ComponentRegistry::anchor(const XmlMapping *component, QString *name) const
{
    const Kind *found = component ? kind(component->className()) : nullptr;
    return found && found->anchor && found->anchor(component, name);
}

std::unique_ptr<XmlMapping> ComponentRegistry::createStandIn(const QString &typeName) const
{
    const auto it = std::find_if(m_standIns.begin(), m_standIns.end(),
                                 [&typeName](const StandInEntry &entry) {
                                     return entry.typeName == typeName;
                                 });
    return it != m_standIns.end() ? it->create() : nullptr;
}

// Null as long as no registered family makes text components, so callers have to test the result;
// createPictureComponent behaves alike.
std::unique_ptr<WysiwygDataGeneric>
ComponentRegistry::createTextComponent(const QString &language, const QString &text) const
{
    return m_textComponent ? m_textComponent(language, text) : nullptr;
}

std::unique_ptr<WysiwygDataGeneric>
ComponentRegistry::createPictureComponent(const QString &imageName, const QSize &size) const
{
    return m_pictureComponent ? m_pictureComponent(imageName, size) : nullptr;
}

// Stops at the first connection that returns true, so at most one family claims the page for a
// kind. Families are asked in the order of their registration.
bool ComponentRegistry::connectRendering(const QString &dataClass, QWebPage *page) const
{
    return std::any_of(m_renderingConnections.begin(), m_renderingConnections.end(),
                       [&dataClass, page](RenderingConnection connection) {
                           return connection(dataClass, page);
                       });
}

// Goes by the exact class, through kindOfModule, so a null module and one of a derived class both
// get the default offer.
ComponentRegistry::BackgroundOffer ComponentRegistry::backgroundOffer(const QObject *module) const
{
    const Kind *found = kindOfModule(module);
    return found ? found->background : BackgroundOffer();
}
