#pragma once

#include <QCoreApplication>
#include <QStringList>

class GlobalHTMLGenerationContext;
class ProjectGeneration;

// Writes the site's maps for search engines through a generation run: one
// map listing the pages under the site's public address, or, for a site in
// several languages whose languages have domains of their own, one map per
// language. A map the last publication holds as it would be written now is
// not written again.
class SiteMapWriter
{
    Q_DECLARE_TR_FUNCTIONS(SiteMapWriter)

public:
    // Nothing without a site map. Gives the map files that could not be
    // written, which the run counts as failed.
    static QStringList write(ProjectGeneration &run, GlobalHTMLGenerationContext *context);
};
