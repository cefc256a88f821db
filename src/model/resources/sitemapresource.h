#pragma once

#include "model/resources/generationresource.h"

#include <QDateTime>
#include <QByteArray>
#include <QString>
#include <QStringList>

class WebPageData;
class WebProject;

// The site map of the published site ("sitemap.xml"): the site's public
// address and the page files the map lists.
class SiteMapResource : public GenerationResource
{
public:
    SiteMapResource();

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

    // Whether address is one a search engine can take as the base of the
    // map's addresses: absolute, "http" or "https", with a host, and no
    // placeholder left in it, once written as publicAddress() writes it.
    static bool isPublicAddress(const QString &address);
    // address as a browser sends the address typed: blanks and other
    // characters outside an address's own percent-encoded in its path, a
    // host in other than ASCII letters in its ASCII form; empty when it is
    // no public address.
    static QString publicAddress(const QString &address);
    // time as "yyyy-MM-ddTHH:mm:ss" and its offset from UTC ("+02:00").
    static QString w3cDateTime(const QDateTime &time);
    // The map entry of page in language, its address made of base and the
    // page's published file name; empty for no page, a template or a page
    // under construction.
    static QString urlEntry(const QString &base, const GlobalHTMLGenerationContext *context,
                            const QString &language, WebProject *project, WebPageData *page);
    // Writes the map file at path listing every page of the list in each
    // language, language after language; false when it could not be
    // written. time is the moment the comment names; a file at path that
    // lists the same addresses is left as it is, so that its time changes
    // only with its content.
    bool buildForLanguages(const QStringList &languages, WebProject *project,
                           const GlobalHTMLGenerationContext *context, const QString &path,
                           const QDateTime &time = QDateTime::currentDateTime()) const;
    // Writes the site's single map: every site language of a multilingual
    // site, else the pages once.
    bool build(WebProject *project, const GlobalHTMLGenerationContext *context,
               const QString &path) const;
    // The languages the single map lists: every site language of a
    // multilingual site, else one without a code.
    static QStringList mapLanguages(const WebProject *project);
    // What the map of languages lists, its "urlset" element, as bytes: what
    // tells two of its versions apart (the moment its comment names does not).
    QByteArray body(const QStringList &languages, WebProject *project,
                    const GlobalHTMLGenerationContext *context) const;

private:
    QString m_base;
    QStringList m_pages;
};
