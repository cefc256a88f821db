#pragma once

#include "model/site/platformscripts.h"
#include "model/site/scriptgroupname.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class HTMLGenerationContext;
class TrelmDataGeneric;
class WebPageData;
class WebProject;
class XmlMapping;

// What the site model asks of page component kinds it does not know: how a
// component of an older kind read from a page becomes current components,
// the code a kind's script-library group adds to a page's head and to what
// the page runs once read, the page a component shows inside its own, the
// script-library groups a kind's components need with the library files
// each group publishes, where a page's head reads them and whether they
// wait for its first paint, what a kind's components give the site search,
// and which older records a page converts. Each component family declares
// what it answers (see ComponentFamily), and the program's list of families
// registers it when the program starts; afterwards the tables are only read.
class ComponentKinds
{
public:
    // What an older component becomes.
    struct Upgrade
    {
        // False when the component is not of the kind after all: it stays.
        bool applies = false;
        // Takes the component's place; without one the component goes.
        std::unique_ptr<XmlMapping> replacement;
        // Added at the end of the page's components when there is one.
        std::unique_ptr<XmlMapping> appended;
    };

    // When a page reads a script group's head files and head code.
    enum class ScriptLoading {
        // With its head, and they may call jQuery or the runtime while the
        // page is read: a page using the group reads the runtime with its
        // head as well, before it shows.
        WithTheRuntime,
        // With its head, before it shows, calling nothing of the runtime
        // while the page is read: the page's other scripts may still wait
        // for its first paint.
        BeforeFirstPaint,
        // Its scripts may wait for the first paint: a page whose scripts
        // wait loads them once it has shown, with the runtime and in the
        // head's order; another page reads them deferred. Its style sheets
        // and head code, which call nothing of the runtime while the page
        // is read, stay in the head.
        AfterFirstPaint,
    };

    // Where a script group's head files go: just before or just after
    // those of a platform group (PlatformScripts::groups()); the groups of
    // one place in the order of their registration.
    struct HeadPlace
    {
        enum Side { Before, After };
        Side side = Before;
        // Before the tools every page reads last, unless told otherwise.
        ScriptGroupName platformGroup = PlatformScripts::Tools;
    };

    // A script-library group a family brings, made with the name its
    // family's declaration exports (where scripts/check_floors.py finds it).
    struct ScriptGroup
    {
        explicit ScriptGroup(ScriptGroupName groupName)
            : name(groupName.toString())
        {
        }

        QString name;
        // The library files (names, or folder names ending in '/', under the
        // library folder) a site publishes only when one of its pages uses
        // the group.
        QStringList files;
        // The library files a page using the group includes in its head, in
        // their order, at the group's place.
        QStringList headFiles;
        // The style sheets a page using the group includes after the
        // site's own, which they refine.
        QStringList styleSheets;
        // The files of the lists above that this installation does not
        // ship, which pages leave out while the library folder lacks them:
        // the families' registration does not look for them there.
        QStringList notShipped;
        HeadPlace place;
        ScriptLoading loading = ScriptLoading::WithTheRuntime;
        // The groups a page using this one needs as well: platform groups,
        // or groups of the family's own or of a family registered before.
        QList<ScriptGroupName> needs;
    };

    // The groups a component's page needs besides those its kind always
    // needs (some depend on the site's settings).
    using ScriptGroupsOf = QList<ScriptGroupName> (*)(const TrelmDataGeneric *component,
                                                      const HTMLGenerationContext *page);

    // What the site search makes of a hit inside a component.
    enum class SearchItem { None, MarketItem, AlbumImage };

    // The name and icon a kind's components are shown by: the translation
    // of nameSource in the context nameContext, and a file or resource path.
    struct Appearance
    {
        const char *nameContext = nullptr;
        const char *nameSource = nullptr;
        QString icon;
    };

    using Upgrader = Upgrade (*)(XmlMapping *component);
    // Code a script group adds to a page written for site: in its head
    // after the group's head files, or to what the page runs once it is
    // read and its libraries have run (its ready code).
    using HeadCode = QString (*)(const HTMLGenerationContext *page, const WebProject *site);
    using ReadyCode = HeadCode;
    using ShownPage = WebPageData *(*)(const XmlMapping *component, WebProject *project);

    // Each refuses a null answer and a name that has one already, saying
    // why in error.
    static bool registerUpgrade(const QString &className, Upgrader upgrader,
                                QString *error = nullptr);
    static bool registerHeadCode(const QString &libraryGroup, HeadCode code,
                                 QString *error = nullptr);
    static bool registerReadyCode(const QString &libraryGroup, ReadyCode code,
                                  QString *error = nullptr);
    static bool registerShownPage(const QString &className, ShownPage page,
                                  QString *error = nullptr);
    // Each refuses a name given before, saying in error which family
    // (owner) gave it.
    static bool registerScriptGroup(const ScriptGroup &group, const QString &owner,
                                    QString *error = nullptr);
    static bool registerKindGroups(const QString &className, const QStringList &groups,
                                   ScriptGroupsOf more, const QString &owner,
                                   QString *error = nullptr);
    static bool registerSearchItem(const QString &className, SearchItem item,
                                   const QString &owner, QString *error = nullptr);
    // A record class of earlier pages, which a page read converts into
    // current components (see WebPageData::convertLegacyComponents).
    static bool registerOlderRecord(const QString &className, const QString &owner,
                                    QString *error = nullptr);
    // The family that gave a script group, a kind's groups or its search
    // item; empty for none.
    static bool registerAppearance(const QString &className, const Appearance &appearance,
                                   QString *error = nullptr);
    static QString scriptGroupOwner(const QString &name);
    static QString kindGroupsOwner(const QString &className);
    static QString searchItemOwner(const QString &className);
    static QString olderRecordOwner(const QString &className);
    static bool isOlderRecord(const QString &className);

    static bool hasUpgrade(const QString &className);
    static bool hasHeadCode(const QString &libraryGroup);
    static bool hasReadyCode(const QString &libraryGroup);
    static bool hasShownPage(const QString &className);

    // Null for a class that needs no upgrade.
    static Upgrader upgrader(const QString &className);
    // Empty for a group that adds nothing.
    static QString headCode(const QString &libraryGroup,
                            const HTMLGenerationContext *page = nullptr,
                            const WebProject *site = nullptr);
    static QString readyCode(const QString &libraryGroup, const HTMLGenerationContext *page,
                             const WebProject *site);
    // The page component shows, loaded; null when it shows none or its kind
    // shows no page.
    static WebPageData *shownPage(const XmlMapping *component, WebProject *project);
    // The registered script groups, in the order of their registration.
    static const std::vector<ScriptGroup> &scriptGroups();
    // Null for a name no family's group has.
    static const ScriptGroup *scriptGroup(const QString &name);
    // The groups component's kind needs on page; empty for a kind that
    // needs none or a component of no registered kind.
    static QStringList scriptGroupsOf(const TrelmDataGeneric *component,
                                      const HTMLGenerationContext *page);
    static SearchItem searchItem(const QString &className);
    // The translated name of className's kind, empty for a class of no
    // registered kind; its icon's path, empty likewise.
    static QString kindName(const QString &className);
    static QString kindIcon(const QString &className);

private:
    struct KindGroups
    {
        QStringList groups;
        ScriptGroupsOf more = nullptr;
        QString owner;
    };
    struct OwnedSearchItem
    {
        SearchItem item = SearchItem::None;
        QString owner;
    };

    struct Tables
    {
        std::map<QString, Upgrader> upgraders;
        std::map<QString, HeadCode> headCodes;
        std::map<QString, ReadyCode> readyCodes;
        std::map<QString, ShownPage> shownPages;
        std::vector<ScriptGroup> scriptGroups;
        std::map<QString, QString> scriptGroupOwners;
        std::map<QString, KindGroups> kindGroups;
        std::map<QString, OwnedSearchItem> searchItems;
        // Older record class -> the family that gave it.
        std::map<QString, QString> olderRecords;
        std::map<QString, Appearance> appearances;
    };

    static Tables &tables();
};
