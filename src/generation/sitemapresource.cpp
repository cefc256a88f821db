/*
 * Holds the list of pages and the base address for the site map, gathers that list from the
 * project, and compares or copies it between two instances.
 */
#include "generation/sitemapresource.h"

#include "model/resourcereferenceoperation.h"
#include "model/webpagedata.h"
#include "model/webproject.h"

SiteMapResource::SiteMapResource()
{
    setFileName(QStringLiteral("sitemap.xml"));
}

int SiteMapResource::contentVersion() const
{
    return 5;
}

bool SiteMapResource::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}

void SiteMapResource::xmlSerialize(XmlMappingContext *ctx)
{
    GenerationResource::xmlSerialize(ctx);
    mapStringList(ctx, QStringLiteral("pages"), &m_pages);
    mapString(ctx, QStringLiteral("base"), &m_base);
}

void SiteMapResource::collectPages(WebProject *project)
{
    // Cleared before the null check, so a null project leaves an empty list rather than the
    // previous one.
    m_pages.clear();
    if (!project)
        return;
    ResourceReferenceOperation operation;
    operation.initRetrieveAllInternalPages();
    project->applyToAllPages(&operation);
    const QStringList names = operation.results();
    for (const QString &name : names) {
        const WebPageData *page = project->loadPage(name, true);
        // A linked name whose page cannot be loaded is skipped like the excluded ones.
        if (!page || page->isTemplate() || page->isIgnoredBySitemap()
            || page->isUnderConstruction() || page->isPasswordProtected())
            continue;
        m_pages.append(name);
    }
}

bool SiteMapResource::differs(const SiteMapResource &other) const
{
    if (m_pages.size() != other.m_pages.size() || m_base != other.m_base)
        return true;
    // Sorted copies leave both lists' own order alone. Repeats still count: a, a, b differs from
    // a, b, b although the sizes match.
    QStringList mine = m_pages;
    QStringList theirs = other.m_pages;
    mine.sort();
    theirs.sort();
    return mine != theirs;
}

void SiteMapResource::assign(const SiteMapResource &other)
{
    m_base = other.m_base;
    m_pages = other.m_pages;
}
