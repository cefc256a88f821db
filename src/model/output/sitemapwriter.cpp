#include "model/output/sitemapwriter.h"

#include "core/foundation/containedfile.h"

#include "model/output/projectgeneration.h"
#include "model/resources/modificationstamp.h"
#include "model/resources/sitemapresource.h"
#include "model/resources/webspaceentry.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"

#include <QString>

namespace {

// The address the single site map lists the pages under: the map's own
// when it is a public one, else the run's web space's; empty when the
// site has no public address.
QString siteMapBase(const ProjectGeneration &run, const SiteMapResource &map)
{
    const QString base = SiteMapResource::publicAddress(map.base());
    if (!base.isEmpty())
        return base;
    QString address = run.webSpaceEntry().siteUrl();
    if (address.isEmpty())
        return QString();
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    address.replace(QLatin1String("($login)"), run.ftpLogin());
    return SiteMapResource::publicAddress(address);
}

} // namespace

QStringList SiteMapWriter::write(ProjectGeneration &run, GlobalHTMLGenerationContext *context)
{
    WebProject *site = run.project();
    SiteMapResource *map = site->siteMap();
    if (!map || map->fileName().isEmpty())
        return QStringList();
    const SiteLanguageSettings &languages = site->languageSettings();
    QStringList failed;

    if (!site->generalSettings()->multidomain_features || !languages.isMultilanguage()) {
        // Search engines take only absolute addresses: without a public
        // address there is no map, and an older one leaves the site.
        const QString base = siteMapBase(run, *map);
        if (base.isEmpty()) {
            emit run.consoleInformations(
                tr("No site map: the site has no public address (set one in the publication "
                   "settings)"));
            return failed;
        }
        // The site's address, as typed, reaches the map in the form the map
        // writes it (blanks and accents encoded): only a change of that form
        // changes the map.
        if (base != SiteMapResource::publicAddress(map->base()))
            map->touch();
        map->setBase(base);
        // A copy: the map's own stamp changes only with the map.
        ModificationStamp stamp = qAsConst(*map).stamp();
        if (run.registerStampedContent(
                &stamp, map->body(SiteMapResource::mapLanguages(site), site, context)))
            return failed;
        const QString name = map->fileName();
        ContainedFile target(run.outputBound(), run.outputFilePath(name));
        const bool written = target.openForWriting() && map->build(site, context, target.openedPath());
        run.noteWriteFailure(name, target.errorString());
        if (written) {
            run.registerGeneratedFile(name, false);
            emit run.consoleInformations(tr("Site map updated !"));
        } else {
            emit run.consoleInformations(QStringLiteral("Can't update sitemap (error creation)"));
            failed.append(name);
        }
        return failed;
    }

    // One map per language, each served under that language's domain.
    if (map->modificationId().isEmpty())
        map->touch();
    const ModificationStamp &stamp = qAsConst(*map).stamp();
    for (const QString &language : languages.languageCodes()) {
        QString name = stamp.fileName();
        name.replace(QStringLiteral("sitemap.xml"),
                     QStringLiteral("sitemap_") + language + QStringLiteral(".xml"),
                     Qt::CaseSensitive);
        if (!ProjectGeneration::isPlainRelativePath(name))
            continue;
        ModificationStamp languageStamp = stamp;
        languageStamp.setFileName(name);
        if (run.registerStampedContent(&languageStamp, map->body({language}, site, context)))
            continue;
        ContainedFile target(run.outputBound(), run.outputFilePath(name));
        run.noteWriteFailure(name, target.openForWriting() ? QString() : target.errorString());
        if (target.isOpen()
            && map->buildForLanguages({language}, site, context, target.openedPath())) {
            run.registerGeneratedFile(name, false);
            emit run.consoleInformations(tr("Site map updated !"));
        } else {
            emit run.consoleInformations(QStringLiteral("Can't update sitemap (error creation)"));
            failed.append(name);
        }
    }
    return failed;
}
