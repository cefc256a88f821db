/*
 * Sets the script's file name; its build ignores both arguments and returns false without touching
 * path.
 */
#include "generation/siteglobalsettingsresource.h"

SiteGlobalSettingsResource::SiteGlobalSettingsResource()
{
    setFileName(QStringLiteral("zu_site_global_settings.js"));
}

bool SiteGlobalSettingsResource::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}
