#pragma once

#include "model/generationresource.h"

#include <QString>
#include <QStringList>

class WebProject;

// The site map of the published site ("sitemap.xml"): the site's public
// address and the page files the map lists.
class SiteMapResource : public GenerationResource
{
public:
    SiteMapResource();

    int contentVersion() const override;
    // Map files are written by the site generation's own map writer, never
    // through the generic resource build.
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    // Base fields, then "pages", then "base".
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString base() const { return m_base; }
    void setBase(const QString &base) { m_base = base; }
    QStringList pages() const { return m_pages; }
    int pageCount() const { return m_pages.size(); }

    // Lists the pages that the site's internal page links point to, in
    // ascending name order, leaving out templates, pages ignored by the site
    // map, pages under construction and password-protected pages.
    void collectPages(WebProject *project);
    // Whether the base or the set of pages (order aside) differ.
    bool differs(const SiteMapResource &other) const;
    // Takes the base and the pages of other; the stamp stays.
    void assign(const SiteMapResource &other);

private:
    QString m_base;
    QStringList m_pages;
};
