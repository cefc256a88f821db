#pragma once

#include <QString>

#include <map>
#include <memory>

class WebPageData;
class WebProject;
class XmlMapping;

// What the site model asks of page component kinds it does not know: how a
// component of an older kind read from a page becomes current components,
// the code a kind's script-library group adds to a page's head, and the page
// a component shows inside its own. Each kind registers from its family's
// folder while the program starts; the tables are made on first use, so they
// exist before the first registration whatever order the program's static
// objects start in. Registrations use literal names, never another source's
// statics.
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

    using Upgrader = Upgrade (*)(XmlMapping *component);
    using HeadCode = QString (*)();
    using ShownPage = WebPageData *(*)(const XmlMapping *component, WebProject *project);

    // Each returns true, for a static of the registering source to hold.
    static bool registerUpgrade(const QString &className, Upgrader upgrader);
    static bool registerHeadCode(const QString &libraryGroup, HeadCode code);
    static bool registerShownPage(const QString &className, ShownPage page);

    // Null for a class that needs no upgrade.
    static Upgrader upgrader(const QString &className);
    // Empty for a group that adds nothing.
    static QString headCode(const QString &libraryGroup);
    // The page component shows, loaded; null when it shows none or its kind
    // shows no page.
    static WebPageData *shownPage(const XmlMapping *component, WebProject *project);

private:
    struct Tables
    {
        std::map<QString, Upgrader> upgraders;
        std::map<QString, HeadCode> headCodes;
        std::map<QString, ShownPage> shownPages;
    };

    static Tables &tables();
};
