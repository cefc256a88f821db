/*
 * Keeps the shop settings of one site in a single static object, whose contents change when a
 * caller names another site. options() compares settings paths and calls load() when they differ,
 * so a pointer obtained earlier then shows the new site's values.
 */
#include "market/marketoptions.h"

#include "core/xmlmappingcontext.h"
#include "model/webproject.h"

#include <QtDebug>

namespace {

MarketOptions &sharedOptions()
{
    static MarketOptions instance;
    return instance;
}

} // namespace

MarketOptions *MarketOptions::options(WebProject *project)
{
    MarketOptions &shared = sharedOptions();
    WebProject *site = project ? project : WebProject::current();
    if (!site) {
        if (shared.m_filePath.isEmpty())
            qWarning() << " #### WARNING  ####   MarketOptions::options  proj==NULL";
        return &shared;
    }
    // The path stays set after a failed load, so an unreadable file is not tried again at each
    // call.
    if (shared.m_filePath.isEmpty() || settingsFilePath(site) != shared.m_filePath)
        load(site);
    return &shared;
}

bool MarketOptions::load(WebProject *project)
{
    MarketOptions &shared = sharedOptions();
    // Clears the path too, so it comes before the path is set.
    shared = MarketOptions();
    shared.m_filePath = settingsFilePath(project);
    if (shared.m_filePath.isEmpty())
        return false;
    return shared.loadFromFile(shared.m_filePath, QStringLiteral("MarketOptions"));
}

QString MarketOptions::settingsFilePath(const WebProject *project)
{
    // A site without a folder has no settings file; the bare name would be
    // looked up in the working folder.
    const QString root = project ? project->projectContext().rootFolder() : QString();
    if (root.isEmpty())
        return QString();
    // No separator is added: root must end with "/", as "/srv/site/" does.
    return root + QStringLiteral("market_settings.xml");
}

QString MarketOptions::currencyCode()
{
    if (currency_code.isEmpty())
        currency_code = QStringLiteral("USD");
    return currency_code;
}

void MarketOptions::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("currency_code"), &currency_code);
    // A value of blanks alone becomes empty here, so currencyCode() then falls back to "USD".
    if (ctx->isReading())
        currency_code = currency_code.trimmed();
}
