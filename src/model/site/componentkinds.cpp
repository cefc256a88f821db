#include "model/site/componentkinds.h"

#include "core/serialization/xmlmapping.h"

ComponentKinds::Tables &ComponentKinds::tables()
{
    static Tables kinds;
    return kinds;
}

bool ComponentKinds::registerUpgrade(const QString &className, Upgrader upgrader)
{
    tables().upgraders[className] = upgrader;
    return true;
}

bool ComponentKinds::registerHeadCode(const QString &libraryGroup, HeadCode code)
{
    tables().headCodes[libraryGroup] = code;
    return true;
}

bool ComponentKinds::registerShownPage(const QString &className, ShownPage page)
{
    tables().shownPages[className] = page;
    return true;
}

ComponentKinds::Upgrader ComponentKinds::upgrader(const QString &className)
{
    const auto &upgraders = tables().upgraders;
    const auto it = upgraders.find(className);
    return it != upgraders.end() ? it->second : nullptr;
}

QString ComponentKinds::headCode(const QString &libraryGroup)
{
    const auto &codes = tables().headCodes;
    const auto it = codes.find(libraryGroup);
    return it != codes.end() && it->second ? it->second() : QString();
}

WebPageData *ComponentKinds::shownPage(const XmlMapping *component, WebProject *project)
{
    if (!component)
        return nullptr;
    const auto &pages = tables().shownPages;
    const auto it = pages.find(component->className());
    return it != pages.end() && it->second ? it->second(component, project) : nullptr;
}
