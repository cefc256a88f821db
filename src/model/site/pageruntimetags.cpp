#include "model/site/pageruntimetags.h"

#include "core/foundation/htmlcsshelpers.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/resources/generationresource.h"
#include "model/resources/librariesresource.h"
#include "model/settings/applicationsettings.h"
#include "model/site/firstscreenpicture.h"
#include "model/site/pagelibraries.h"
#include "model/site/pageloaderscript.h"
#include "model/site/pageruntimeparts.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

namespace {

const QString RuntimeScriptOpening = QStringLiteral("<script type=\"text/javascript\">\n");

} // namespace

PageRuntimeTags::PageRuntimeTags(const WebPageData &page, HTMLGenerationContext *context)
    : m_page(page)
    , m_context(context)
{
}

const WebProject *PageRuntimeTags::generatedSite() const
{
    return m_context->project() ? m_context->project() : m_page.project();
}

QString PageRuntimeTags::textLanguage() const
{
    const WebProject *site = generatedSite();
    return m_context->language().isEmpty() && site ? site->messageLanguage()
                                                   : m_context->language();
}

QString PageRuntimeTags::messagesScript() const
{
    const QString languageText = textLanguage();
    const GenerationResource *messages = siteResource(QStringLiteral("zu_common_messages.js"));
    const QString messagesMark = messages ? messages->versionMark() : QString();
    return QStringLiteral("<script type=\"text/javascript\" src='zu_common_messages_")
        + languageText + QStringLiteral(".js") + QStringLiteral("?v=") + messagesMark
        + QStringLiteral("'></script>\n") + RuntimeScriptOpening
        // The messages' file may not come, its call must not throw then.
        + QStringLiteral("<!--\ntypeof ZU_loadMessages=='function'&&ZU_loadMessages();\n-->\n</script>\n");
}

QStringList PageRuntimeTags::declaration(const PageLibraries &pageLibraries, bool waiting,
                                         QStringView content) const
{
    // jQuery first, named zuJSQuery, then the runtime and the site's
    // settings. Only the libraries read the settings, and those run once
    // the page is read: the settings wait as well rather than hold up the
    // page's showing. On a waiting page jQuery finds the page ready before
    // the libraries run: the settings come last there, so that their ready
    // handler finds every library.
    const GenerationResource *settingsContainer =
        siteResource(QStringLiteral("zu_site_global_settings.js"));
    const QString settingsMark = settingsContainer ? settingsContainer->versionMark() : QString();
    QStringList runtime{firstScreenPreload(content),
                        waiting ? runtimeLoader(pageLibraries, settingsMark) : runtimeIncludes()};
    runtime += QStringLiteral("<!--[if lte IE 8]>") + libraryIncludeTag(QStringLiteral("excanvas.js"))
               + QStringLiteral("<![endif]-->\n")
               + QStringLiteral("<!--[if lte IE 8]>")
               + libraryIncludeTag(QStringLiteral("quillora_patch_ie8.js"))
               + QStringLiteral("<![endif]-->\n");
    // Named by its version so that a browser fetches it again once it
    // changes.
    if (!waiting)
        runtime += QStringLiteral("<script type=\"text/javascript\" "
                                  "src=\"zu_site_global_settings.js?v=")
                   + HtmlCssHelpers::toHtmlEntities(settingsMark, false)
                   + QStringLiteral("\" defer=\"defer\"></script>\n");
    return runtime;
}

QString PageRuntimeTags::firstScreenPreload(QStringView content) const
{
    // What the first screen shows largest comes before the scripts; not
    // on a protected page, whose prompt names nothing behind it.
    const bool prompted = m_page.isPasswordProtected() || m_context->isPasswordProtected();
    QString copies;
    const QString picture = prompted ? QString() : FirstScreenPicture::find(content, &copies);
    if (picture.isEmpty())
        return QString();
    return QStringLiteral("<link rel=\"preload\" as=\"image\" href=\"") + picture
           + (copies.isEmpty() ? QString() : QStringLiteral("\" imagesrcset=\"") + copies)
           + QStringLiteral("\"/>\n");
}

QString PageRuntimeTags::runtimeLoader(const PageLibraries &pageLibraries,
                                       const QString &settingsMark) const
{
    // The runtime takes jQuery's name and the messages it finds
    // before it, and gives back what the visitor did meanwhile (its part
    // for waiting pages alone); the libraries and the settings follow.
    const WebProject *site = generatedSite();
    const QString languageText =
        m_context->language().isEmpty() && site ? site->messageLanguage() : m_context->language();
    const LibrariesResource *libraries = site ? site->staticFiles() : nullptr;
    const GenerationResource *messages = siteResource(QStringLiteral("zu_common_messages.js"));
    QString jqueryFile = libraries ? libraries->libraryFileUrl(QStringLiteral("jquery.min.js"))
                                   : QString();
    if (jqueryFile.isEmpty() && libraries)
        jqueryFile = libraries->libraryFileUrl(QStringLiteral("jquery.js"));
    QStringList files{jqueryFile,
                      QStringLiteral("zu_common_messages_") + languageText
                          + QStringLiteral(".js?v=")
                          + (messages ? messages->versionMark() : QString()),
                      libraries ? libraries->libraryFileUrl(QStringLiteral("quillora_core.js"))
                                : QString(),
                      libraries ? libraries->libraryFileUrl(QStringLiteral("quillora_kept.js"))
                                : QString()};
    files += pageLibraries.laterScripts();
    files.append(QStringLiteral("zu_site_global_settings.js?v=") + settingsMark);
    files.removeAll(QString());
    const QString fileLanguage =
        site ? site->languageCodeForFiles(m_context->languageKey()) : QString();
    const GlobalHTMLGenerationContext *run = m_context->globalContext();
    return run ? run->runCache<PageRuntimeParts>().loaderElement(files, fileLanguage)
               : PageLoaderScript::element(files, fileLanguage);
}

GenerationResource *PageRuntimeTags::siteResource(const QString &name) const
{
    const WebProject *site = generatedSite();
    const GlobalHTMLGenerationContext *run = m_context->globalContext();
    if (run)
        return run->runCache<PageRuntimeParts>().resource(site, name);
    return site ? site->globalResource(name) : nullptr;
}

QString PageRuntimeTags::runtimeIncludes() const
{
    // The minified jQuery, where the installation has it.
    QString runtime = libraryIncludeTag(QStringLiteral("jquery.min.js"));
    if (runtime.isEmpty())
        runtime = libraryIncludeTag(QStringLiteral("jquery.js"));
    runtime += RuntimeScriptOpening + QStringLiteral("var zuJSQuery = jQuery.noConflict();\n")
               + QStringLiteral("</script>\n");
    if (developmentDataFolder()) {
        runtime += QStringLiteral("<!-- Temporary Presta Integration -->\n");
        runtime += RuntimeScriptOpening + QStringLiteral("var $ = zuJSQuery;\n")
                   + QStringLiteral("</script>\n");
    }
    runtime += libraryIncludeTag(QStringLiteral("quillora_core.js"));
    return runtime;
}

QString PageRuntimeTags::libraryIncludeTag(const QString &fileName) const
{
    const WebProject *site = generatedSite();
    const LibrariesResource *libraries = site ? site->staticFiles() : nullptr;
    if (!libraries)
        return QString();
    return libraries->includeTag(fileName, false, false);
}
