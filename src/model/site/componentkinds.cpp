#include "model/site/componentkinds.h"

#include "core/serialization/xmlmapping.h"

ComponentKinds::Tables &ComponentKinds::tables()
{
    static Tables kinds;
    return kinds;
}

namespace {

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
