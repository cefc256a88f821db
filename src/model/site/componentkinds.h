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
// a component shows inside its own. Each component family declares what it
// answers (see ComponentFamily), and the program's list of families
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

    using Upgrader = Upgrade (*)(XmlMapping *component);
    using HeadCode = QString (*)();
    using ShownPage = WebPageData *(*)(const XmlMapping *component, WebProject *project);

    // Each refuses a null answer and a name that has one already, saying
    // why in error.
    static bool registerUpgrade(const QString &className, Upgrader upgrader,
                                QString *error = nullptr);
    static bool registerHeadCode(const QString &libraryGroup, HeadCode code,
                                 QString *error = nullptr);
    static bool registerShownPage(const QString &className, ShownPage page,
                                  QString *error = nullptr);
    static bool hasUpgrade(const QString &className);
    static bool hasHeadCode(const QString &libraryGroup);
    static bool hasShownPage(const QString &className);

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
