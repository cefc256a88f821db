/*
 * Gathers the names of the pages a site map lists and turns them into an XML file of addresses.
 * collectPages() fills the stored list, body() makes the entries from it for each language, and
 * buildForLanguages() sets a declaration and a dated comment before them and writes the file. Page
 * list and base must be in place before a build, whether collected, loaded or assigned. The body
 * is made apart from the dated comment so that a map on disk can be compared by its content.
 */
#include "model/resources/sitemapresource.h"

#include "core/foundation/filesystemutil.h"
#include "model/output/generatedfile.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QFile>
#include <QUrl>

#include <cstdlib>

SiteMapResource::SiteMapResource()
{
    setFileName(QStringLiteral("sitemap.xml"));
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
    // The same calls read and write, so renaming "pages" or "base" would lose the values in
    // resources already stored.
    mapStringList(ctx, QStringLiteral("pages"), &m_pages);
    mapString(ctx, QStringLiteral("base"), &m_base);
}

void SiteMapResource::collectPages(WebProject *project)
{
    // Cleared before the project is tested: without a project the list ends up empty instead of
    // keeping its former names.
    m_pages.clear();
    if (!project)
        return;
    ResourceReferenceOperation operation;
    operation.initRetrieveAllInternalPages();
    project->applyToAllPages(&operation);
    const QStringList names = operation.results();
    for (const QString &name : names) {
        // A link may name a page that does not load; it is dropped like the excluded kinds.
        const WebPageData *page = project->loadPage(name, true);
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
    // Sorted copies, because the stored order decides the order of the entries in the file. "b, a"
    // equals "a, b", while "a, a, b" and "a, b, b" have the same size and still differ.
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

bool SiteMapResource::isPublicAddress(const QString &address)
{
    return !publicAddress(address).isEmpty();
}

QString SiteMapResource::publicAddress(const QString &address)
{
    // Either character counts as a sign of a placeholder, so an address with a plain bracket in
    // its path, such as "/shop(1)/", is refused too.
    if (address.contains(QLatin1Char('(')) || address.contains(QLatin1Char('$')))
        return QString();
    // An owner types the address as a browser's address bar takes it,
    // blanks and accents included; the map holds it as the browser sends
    // it. A host a browser would refuse stays refused.
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return QString();
    // The tolerant parse may have repaired the typed text, so the encoded result has to pass a
    // strict parse by itself before it is returned.
    const QString encoded = QString::fromLatin1(url.toEncoded());
    return QUrl(encoded, QUrl::StrictMode).isValid() ? encoded : QString();
}

QString SiteMapResource::w3cDateTime(const QDateTime &time)
{
    // The offset the time itself is in: a local time says how far it is
    // from UTC, a UTC time gives "+00:00".
    const int offset = time.offsetFromUtc();
    // The sign is written separately, so the division works on the absolute value. An offset of
    // -12600 seconds gives 210 minutes and "-03:30"; a negative value would put further minus
    // signs into both numbers.
    const int minutes = std::abs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
           + QLatin1Char(offset < 0 ? '-' : '+')
           + QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0'))
                 .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString SiteMapResource::urlEntry(const QString &base, const GlobalHTMLGenerationContext *context,
                                  const QString &language, WebProject *project,
                                  WebPageData *page)
{
    // Tested again at build time: a page turned into a template or put under construction after
    // the list was collected drops out of the map.
    if (!page || !project || page->isTemplate() || page->isUnderConstruction())
        return QString();
    const bool preview = context && context->isPreview();
    // The map protocol asks for URLs: a page name is percent-encoded (blanks,
    // quotes, "&", "<" and any non-ASCII character), and the whole address
    // is escaped so that the map stays XML.
    const QByteArray name =
        QUrl::toPercentEncoding(project->pageHtmlFileName(page, language, preview), "/");
    // No separator is added, so base has to end with its own slash. The name keeps its slashes but
    // nothing else special: "new/a & b.html" becomes "new/a%20%26%20b.html". Escaping therefore
    // matters for the base, which is not encoded here.
    const QString loc = (base + QString::fromLatin1(name)).toHtmlEscaped();
    return QStringLiteral("<url>\n<loc>") + loc + QStringLiteral("</loc>\n</url>\n");
}

QByteArray SiteMapResource::body(const QStringList &languages, WebProject *project,
                                 const GlobalHTMLGenerationContext *context) const
{
    if (!project)
        return QByteArray();
    // With the multidomain features on, the placeholder stands in for the host and m_base plays no
    // part in the bytes.
    const QString base = project->generalSettings()->multidomain_features
                             ? QStringLiteral("http://$ZU_MULTILANG_DOMAIN$/")
                             : m_base;
    // Three pages in two languages give up to six entries, all of the first language before the
    // second. A name that no longer loads adds nothing, since urlEntry() returns an empty text for
    // a null page.
    QString entries;
    for (const QString &language : languages) {
        for (const QString &name : m_pages)
            entries += urlEntry(base, context, language, project, project->loadPage(name, true));
    }
    // Built in one piece: no text of a page name is ever taken for a
    // placeholder of the frame.
    return (QStringLiteral("<urlset xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                           "xsi:schemaLocation=\"http://www.sitemaps.org/schemas/sitemap/0.9 "
                           "http://www.sitemaps.org/schemas/sitemap/0.9/sitemap.xsd\" "
                           "xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n")
            + entries + QStringLiteral("</urlset>\n"))
        .toUtf8();
}

bool SiteMapResource::buildForLanguages(const QStringList &languages, WebProject *project,
                                        const GlobalHTMLGenerationContext *context,
                                        const QString &path, const QDateTime &time) const
{
    if (!project)
        return false;
    const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    const QByteArray bodyBytes = body(languages, project, context);

    // The same addresses as the map already written: its time stays.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        const QByteArray held = existing.readAll();
        // The first comment end closes the dated comment, and the 4 skips its characters "-->" and
        // the line break. Only the declaration and the bytes after that point are compared, so a
        // different time alone does not cause a rewrite.
        const int commentEnd = held.indexOf("-->\n");
        if (held.startsWith(declaration.toUtf8()) && commentEnd > 0
            && held.mid(commentEnd + 4) == bodyBytes)
            return true;
    }

    // The comment has to end in exactly "-->" and a line break, or the comparison above would
    // never find the body and each build would write anew.
    const QByteArray text = (declaration
                             + QStringLiteral("<!-- Google Site Map File Generated by Quillora software at ")
                             + w3cDateTime(time) + QStringLiteral(" -->\n"))
                                .toUtf8()
                            + bodyBytes;

    FileSystemUtil::createPathForFile(path);
    GeneratedFile file(path);
    if (!file.open())
        return false;
    // A failed write is cancelled instead of committed; success is known only from commit().
    if (!file.write(text)) {
        file.cancel();
        return false;
    }
    return file.commit();
}

bool SiteMapResource::build(WebProject *project, const GlobalHTMLGenerationContext *context,
                            const QString &path) const
{
    // No time is passed, so a newly written map names the moment of this call. A null project
    // gives false.
    return buildForLanguages(mapLanguages(project), project, context, path);
}

QStringList SiteMapResource::mapLanguages(const WebProject *project)
{
    if (!project)
        return QStringList();
    const SiteLanguageSettings &settings = project->languageSettings();
    // A site with one language yields a list holding one empty code, not an empty list: body()
    // loops over the languages and would otherwise list no page.
    return settings.isMultilanguage() ? settings.languageCodes() : QStringList{QString()};
}
