#include "model/site/pagehtmlwriter.h"

#include "core/foundation/htmlcsshelpers.h"
#include "core/foundation/texttemplate.h"
#include "core/language/languagesupport.h"
#include "core/serialization/md5.h"
#include "model/fonts/webfontcatalogue.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/imagebuildoptions.h"
#include "model/output/pageelemententry.h"
#include "model/output/projectgeneration.h"
#include "model/output/protectedpagesgate.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/installedversion.h"
#include "model/site/pagecontentcode.h"
#include "model/site/pagelibraries.h"
#include "model/site/trelmdatageneric.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QDateTime>
#include <QImageReader>
#include <QMutexLocker>
#include <QSysInfo>
#include <QUrl>
#include <QtGlobal>

#include <algorithm>

namespace {

const QString ScriptOpening = QStringLiteral("<script type=\"text/javascript\">\n");
const QString CssPlaceholder = QStringLiteral("$CSS_DECLARATION$");
const QString HeadPlaceholder = QStringLiteral("$HEAD_DECLARATION$");
const QString RuntimePlaceholder = QStringLiteral("$RUNTIME_DECLARATION$");
const QString StartPlaceholder = QStringLiteral("$START_DECLARATION$");
const QString GlobalStylePlaceholder = QStringLiteral("$GLOBAL_STYLE_DECLARATION$");
// How the page's own script begins: what comes before it is the page's
// content.
const QString PageScriptOpening =
    QStringLiteral("\n<script type=\"text/javascript\">\n<!--\ndocument.quilor_page_option_background=");
const QString AnchorPrefix = QStringLiteral("anchor-");
// Around what a page whose scripts wait does once they have all run.
const QString WhenLoaded = QStringLiteral("ZU_pageLater.push(function() {\n");
const QString WhenLoadedEnd = QStringLiteral("});\n");

// The system the program runs on, as the generator line names it.
QString readSystemName()
{
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QLatin1String("winnt"))
        return QStringLiteral("WIN");
    if (kernel == QLatin1String("darwin"))
        return QStringLiteral("MAC");
    return kernel.toUpper();
}

// The digest the preview's password form compares what is typed with, of
// the password in its composed form as the published gate reads it. A
// password wholly in Latin-1 keeps the digest of its Latin-1 bytes, which
// the form of the earlier release computes too; any other is digested as
// UTF-8 behind a prefix of its own, so that no Latin-1 word whose bytes
// read the same opens the page.
QString previewPasswordDigest(const QString &password)
{
    const QString composed = password.normalized(QString::NormalizationForm_C);
    const QString wrapped = QLatin1Char('#') + composed + QLatin1Char('#');
    const bool latin1 = std::all_of(composed.cbegin(), composed.cend(),
                                    [](QChar c) { return c.unicode() <= 0xff; });
    return latin1 ? Md5::hexDigestLatin1(wrapped)
                  : Md5::hexDigest(QStringLiteral("utf8:") + wrapped);
}

// Every page names it: asked of the system once.
const QString &systemName()
{
    static const QString name = readSystemName();
    return name;
}

// Whether the page's content (its components, its footer's, a user's
// HTML code) holds code that may call jQuery or the runtime while the page
// is read; true for a null content, a page's text without its body.
bool contentHoldsScript(QStringView content)
{
    return content.isNull() || PageContentCode::runsWhileRead(content);
}

// The gate's texts; each is a key whose English text follows its tag.
const char *const PromptMessage = QT_TRANSLATE_NOOP(
    "WebPagedata", "ext-message:This page is protected\nPlease type your password");
const char *const LogoutMessage = QT_TRANSLATE_NOOP("WebPagedata", "ext-message:Log out");
const char *const HomeMessage = QT_TRANSLATE_NOOP("WebPagedata", "ext-message:Home page");

// The language of the page's messages.
QString pageMessageLanguage(const HTMLGenerationContext *context)
{
    const WebProject *site = context->project();
    return context->language().isEmpty() && site ? site->messageLanguage() : context->language();
}

// A text the gate's pages show, in the page's language.
QString gatePlainText(const HTMLGenerationContext *context, const char *key)
{
    QString text = LanguageSupport::translateIn("WebPagedata", key, pageMessageLanguage(context));
    // The message is a key: untranslated, its English text follows the tag.
    const QString tag = QStringLiteral("ext-message:");
    if (text.startsWith(tag))
        text = text.mid(tag.size());
    return text;
}

// The same as HTML, each line on a line of its own: a character reference
// for the line break would show as a mere space.
QString gatePageText(const HTMLGenerationContext *context, const char *key)
{
    QStringList lines = gatePlainText(context, key).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = HtmlCssHelpers::toHtmlEntities(line, false);
    return lines.join(QStringLiteral("<br />"));
}

QString protectedPagePrompt(const HTMLGenerationContext *context)
{
    return gatePageText(context, PromptMessage);
}

// The live regions of a page whose scripts wait: what the page shows while
// what its visitor did waits for them (the bar of a page leaving for the
// link followed, a control taken) said to a screen reader, each text shown
// by the style sheet while the loader marks the page so.
QString keptStatus(const HTMLGenerationContext *context)
{
    const QString language = context->translationLanguage();
    const auto said = [&language](const char *kind, const char *text) {
        return QStringLiteral("<span role=\"status\"><span class=\"") + QLatin1String(kind)
               + QStringLiteral("\" hidden=\"hidden\">")
               + HtmlCssHelpers::textToHtml(
                   LanguageSupport::translateIn("WebCommonMessages", text, language))
               + QStringLiteral("</span></span>");
    };
    return QStringLiteral("<div class=\"zu-kept-status\">")
           + said("zu-kept-leaving", "Taking you to the page you asked for")
           + said("zu-kept-busy", "Waiting for the page to finish loading")
           + QStringLiteral("</div>\n");
}

// The lock the page threads of a run take turns with on a component's
// writer; none for a writer that takes the locks of the components it
// writes itself, so that no writer waits on a lock while it holds one.
QMutex *componentLock(const HTMLGenerationContext *context, const TrelmDataGeneric *component)
{
    return component->writesOtherComponents() ? nullptr : context->componentMutex(component);
}

} // namespace

PageHtmlWriter::PageHtmlWriter(const WebPageData &page, HTMLGenerationContext *context)
    : m_page(page)
    , m_context(context)
    , m_runtime(page, context)
{
}

WebProject *PageHtmlWriter::generatedSite() const
{
    return m_context->project() ? m_context->project() : m_page.project();
}

void PageHtmlWriter::appendLine(const QString &text)
{
    WebPageData::appendLine(m_context, text);
}

bool PageHtmlWriter::generate(bool *unchanged)
{
    ProjectGeneration *run = m_context->generation();
    const QString fileName = m_page.publishedFileName(m_context);

    PageReference mark(m_page.fileName());
    mark.setModificationId(m_page.modificationId());
    mark.setPublishedId(fileName);

    bool upToDate = run && run->isElementUnchanged(m_context, &mark, QString());
    if (run)
        run->registerGeneratedFile(fileName, upToDate);
    if (run && m_page.isGated(m_context) && !fileName.isEmpty()) {
        // The page's document lives behind the gate; both files follow the
        // page's own changes.
        const QString content = ProtectedPagesGate::contentFileName(fileName);
        const bool contentUpToDate = run->registerPageFile(content, m_page.modificationId());
        run->addProtectedPage(fileName, pageMessageLanguage(m_context));
        upToDate = upToDate && contentUpToDate;
    }
    m_context->setOutputEnabled(!upToDate);
    if (unchanged)
        *unchanged = upToDate;

    bool opened = true;
    if (m_context->isOutputEnabled() && run)
        opened = m_context->openOutputFile(run->outputFilePath(fileName));
    const bool written = write();
    if (!upToDate && (!opened || !written)) {
        if (run)
            run->reportFailedElement(fileName);
        return false;
    }
    return true;
}

bool PageHtmlWriter::writeGatedDocument()
{
    ProjectGeneration *run = m_context->generation();
    const QString fileName = m_page.publishedFileName(m_context);
    const QString document = m_context->output();
    const bool runsPhp = fileName.endsWith(QLatin1String(".php"), Qt::CaseInsensitive);
    const QString body = QStringLiteral("<body>");
    const int bodyStart = document.indexOf(body);
    // The page the gate shows lets the member log out, in its language.
    QString shown = document;
    if (bodyStart >= 0)
        shown.insert(bodyStart + body.size(),
                     QLatin1Char('\n')
                         + ProtectedPagesGate::logoutControl(
                             fileName, gatePlainText(m_context, LogoutMessage)));
    if (!run->writePageFile(run->outputFilePath(ProtectedPagesGate::contentFileName(fileName)),
                            ProtectedPagesGate::guardedDocument(shown, runsPhp)))
        return false;
    // The page's own file keeps its head and asks for the password.
    QString head = bodyStart < 0 ? document : document.left(bodyStart + body.size());
    // The page starts behind the gate only: the form's own file runs no
    // start hooks of a page it does not show.
    head.replace(QLatin1String("zuJSQuery(function() {\ninitializeZU_JQuery()\n});"),
                 QLatin1String("zuJSQuery(function() {\n});"));
    // The form shows its refusal in the page's language, and leads back to
    // the home page of that language.
    QString homeAddress;
    WebProject *site = generatedSite();
    const QString homeName = site ? site->projectContext().homePageName() : QString();
    if (site && !homeName.isEmpty() && homeName != m_page.fileName()) {
        const WebPageData *home = site->loadPage(homeName);
        if (home)
            homeAddress = QString::fromLatin1(QUrl::toPercentEncoding(
                home->publishedFileName(m_context), QByteArrayLiteral("/")));
    }
    // The page's menus stay where they stand on the page, so that a
    // visitor without the password goes on through the site; they need
    // nothing but their own markup and their script in the head.
    QString navigation;
    if (!m_navigation.isEmpty()) {
        const PageProperties *settings = m_page.effectivePageProperties(m_context);
        navigation = QStringLiteral("<div class='zu-gate-navigation' style='position:relative;"
                                    "width:%1px;height:%2px;%3'>")
                         .arg(designedWidth(settings))
                         .arg(m_navigationBottom)
                         .arg(settings->workspace().isCentered() ? QStringLiteral("margin:0 auto;")
                                                                 : QString())
            + m_navigation.join(QString()) + QStringLiteral("</div>\n");
    }
    m_context->replaceOutput(
        head + navigation
        + ProtectedPagesGate::passwordForm(
            fileName, protectedPagePrompt(m_context), homeAddress,
            gatePlainText(m_context, HomeMessage))
        + m_runtime.messagesScript() + QStringLiteral("</body>\n</html>\n"));
    return true;
}

bool PageHtmlWriter::write()
{
    QStringList visited;
    return write(visited);
}

bool PageHtmlWriter::write(QStringList &visited)
{
    visited.append(m_page.fileName());
    WebProject *site = generatedSite();
    const PageProperties *settings = m_page.effectivePageProperties(m_context);
    const bool output = m_context->isOutputEnabled();

    if (output) {
        m_context->setPasswordProtected(m_page.isPasswordProtected());
        m_context->setPositionOffset(0, 0);
    }
    // Before the components, which ask it, in both modes: what they write
    // and the files they need follow from it. A footer's components are
    // the page's.
    if (visited.size() == 1)
        m_context->setScriptsMayWait(headLetsScriptsWait());
    if (!output)
        collectWithoutOutput(settings, visited);

    if (site && m_context->generation() && m_page.fileName() == site->projectContext().homePageName())
        m_context->generation()->addImage(m_context, &site->generalSettings()->img_favicon,
                                          ImageBuildOptions());

    QSize pageSize;
    if (output) {
        writeDocumentHead();
        pageSize = writeDocumentBody(settings);
        writePageScript(settings, pageSize);
    } else {
        writeComponents(0, nullptr);
    }

    // Library groups, in both modes.
    if (m_page.isUnderConstruction(m_context))
        m_context->addLibraryGroup(QStringLiteral("DIALOG"));
    if (m_page.isPasswordProtected())
        m_context->addLibraryGroup(QStringLiteral("DIALOG"));

    if (!output)
        return true;
    writeClosingPart(settings, pageSize);
    if (m_page.isGated(m_context) && !writeGatedDocument()) {
        m_context->closeOutputFile();
        return false;
    }
    return m_context->closeOutputFile();
}

void PageHtmlWriter::collectWithoutOutput(const PageProperties *settings, QStringList &visited)
{
    // Registers the background image with the run.
    settings->backgroundCss(m_context);
    WebPageData *footer = m_page.linkedPage(settings->pageFooter());
    if (footer && !visited.contains(footer->fileName()))
        PageHtmlWriter(*footer, m_context).write(visited);
}

void PageHtmlWriter::writeComponents(int zBase, QRect *bounds)
{
    if (m_page.isUnderConstruction(m_context))
        return;

    const QString contentLanguage = m_context->language();
    const QString pageLanguage = m_context->languageKey();
    const QString ownLanguage = m_page.alternativeLanguage(contentLanguage);
    QString templateLanguage = contentLanguage;
    const WebProject *site = m_context->project() ? m_context->project() : m_page.project();
    if (site && site->languageSettings().isMultilanguage()) {
        if (const WebPageData *pageTemplate = m_page.templatePage()) {
            if (!pageTemplate->multilanguageSupport().isEnabled())
                templateLanguage.clear();
            else if (m_page.isMultilanguage())
                templateLanguage = pageTemplate->alternativeLanguage(contentLanguage);
            else
                templateLanguage = site->messageLanguage();
        }
    }

    // Whether each component comes from the template is told by the list,
    // not kept in the components: those of a template or a footer are
    // written into many pages at once.
    QList<TrelmDataGeneric *> components;
    QVector<bool> fromTemplate;
    m_page.visibleComponents(m_context, components, &fromTemplate);

    if (m_context->isOutputEnabled()) {
        QList<PageElementEntry> placed;
        placed.reserve(components.size());
        bool first = true;
        for (int i = 0; i < components.size(); ++i) {
            TrelmDataGeneric *component = components.at(i);
            m_context->collectLibraryGroups(component);
            const QRect rect = component->rotatedBounds();
            if (bounds) {
                *bounds = first ? rect : bounds->united(rect);
                first = false;
            }
            // The page's own components lie above those of its template.
            const int zOrder = zBase + component->geometry.z + (fromTemplate.at(i) ? 0 : 10000);
            placed.append(PageElementEntry(component, rect, zOrder));
        }
        const bool gated = m_page.isGated(m_context);
        for (int i = 0; i < placed.size(); ++i) {
            const PageElementEntry &element = placed.at(i);
            m_context->setLanguage(fromTemplate.at(i) ? templateLanguage : ownLanguage,
                                   pageLanguage);
            const QMutexLocker lock(componentLock(m_context, element.component()));
            const int before = int(m_context->output().size());
            element.component()->generateElement(m_context, element.zIndex());
            if (gated)
                keepNavigation(QStringView(m_context->output()).mid(before), element.rect);
        }
    } else {
        for (int i = 0; i < components.size(); ++i) {
            TrelmDataGeneric *component = components.at(i);
            m_context->setLanguage(fromTemplate.at(i) ? templateLanguage : ownLanguage,
                                   pageLanguage);
            m_context->collectLibraryGroups(component);
            const QMutexLocker lock(componentLock(m_context, component));
            component->generateElement(m_context, -1);
        }
    }
    m_context->setLanguage(contentLanguage, pageLanguage);
}

void PageHtmlWriter::keepNavigation(QStringView html, const QRect &rect)
{
    // A landmark of the component's own first tag: what it writes inside
    // is its business.
    const int tagEnd = int(html.indexOf(QLatin1Char('>')));
    if (tagEnd < 0 || !html.left(tagEnd).contains(QLatin1String("role=\"navigation\"")))
        return;
    m_navigation.append(html.toString());
    m_navigationBottom = qMax(m_navigationBottom, rect.bottom() + 1);
}

int PageHtmlWriter::designedWidth(const PageProperties *settings)
{
    // The page reaches to its right-most component's right edge, not to the
    // width of the components' bounds, which begin at the left-most one.
    const QRect bounds = m_page.pageBounds(m_context);
    const int rightEdge = bounds.isValid() ? bounds.x() + bounds.width() : 0;
    return qMax(settings->workspace().size().width(), rightEdge);
}

void PageHtmlWriter::writeDocumentHead()
{
    WebProject *site = generatedSite();
    SiteGlobalSettings *siteSettings = site ? site->generalSettings() : nullptr;
    const bool preview = m_context->isPreview();
    const bool underConstruction = m_page.isUnderConstruction(m_context);

    // Every page writes them: the head's first lines are made in one text,
    // part after part, and added to the page at once.
    QString head;
    head.reserve(640);
    head += QLatin1String(
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"  "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n<html ");
    // A page outside a multilingual site's languages says the language its
    // texts and messages are in, the same in each language's copy.
    const bool saysLanguage = !m_context->language().isEmpty()
                              || (site && site->languageSettings().isMultilanguage());
    if (saysLanguage) {
        head += QLatin1String("lang=\"");
        head += m_runtime.textLanguage();
        head += QLatin1String("\" ");
    }
    head += QLatin1String("xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n");
    head += WebPageData::generatedMarker();
    head += QLatin1Char('\n');

    // A stamp of variable length, the same for documents of one second.
    const GlobalHTMLGenerationContext *run = m_context->globalContext();
    head += run ? run->dateComment()
                : GlobalHTMLGenerationContext::dateCommentAt(QDateTime::currentSecsSinceEpoch());

    if (siteSettings && siteSettings->force_ie7_rendering)
        head += QLatin1String("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=EmulateIE7\" />\n");
    else
        head += QLatin1String(
            "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=EmulateIE7;IE=EmulateIE9\" />\n");
    head += QLatin1String("<meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\"/>\n");
    // A phone lays the page out at the width it is designed for and shows
    // it whole, rather than at a width of its own guess.
    head += QLatin1String("<meta name=\"viewport\" content=\"width=");
    head += QString::number(designedWidth(m_page.effectivePageProperties(m_context)));
    head += QLatin1String("\"/>\n");
    if (m_page.isIgnoredBySitemap())
        head += QLatin1String("<meta name=\"robots\" content=\"noindex, follow\"/>\n");
    if (m_context->isPasswordProtected() || underConstruction)
        head += QLatin1String("<meta name=\"robots\" content=\"noindex\"/>\n");
    head += QLatin1String("<meta name=\"generator\" content=\"Quillora ");
    head += InstalledVersion::number();
    head += QLatin1String(" (");
    head += systemName();
    head += QLatin1String(")\"/>\n");
    m_context->append(head);
    m_page.writeHead(m_context);
    m_context->append(QStringLiteral("\n"));
    m_context->markPlaceholder(CssPlaceholder);

    if (siteSettings && siteSettings->img_favicon.hasImage())
        appendLine(QStringLiteral("<link rel=\"shortcut icon\" href=\"")
                       + siteSettings->img_favicon.encodedPublishedId(m_context)
                       + QStringLiteral("\" />"));
    // The site's dialog style: the page's closing part knows whether it
    // may come without holding up the first paint.
    m_context->markPlaceholder(GlobalStylePlaceholder);
    // jQuery, the runtime and the site's settings: the page's closing
    // part knows whether its scripts wait until it is read.
    m_context->markPlaceholder(RuntimePlaceholder);
    m_context->markPlaceholder(HeadPlaceholder);

    if (siteSettings && siteSettings->blockMouseRightClick()) {
        m_context->append(QStringLiteral("<meta http-equiv=\"imagetoolbar\" content=\"no\"/>\n"));
        static const TextTemplate mouseBlock(QStringLiteral(":/model_site/mouseblock.js"));
        m_context->append(ScriptOpening);
        m_context->append(mouseBlock.text());
        m_context->append(QStringLiteral("</script>\n"));
    }
    if (underConstruction) {
        m_context->append(ScriptOpening);
        m_context->append(QStringLiteral("<!-- \n"));
        m_context->append(QStringLiteral("document.zu_page_under_construction=true\n"));
        m_context->append(QStringLiteral("//-->\n"));
        m_context->append(QStringLiteral("</script>\n"));
    }
    const bool htmlDisabled = siteSettings && siteSettings->debug_disable_html;
    const QString siteHeadCode = siteSettings ? siteSettings->globalHeadCode() : QString();
    if (!htmlDisabled && !siteHeadCode.isEmpty()
        && !siteHeadCode.contains(QLatin1String("qrichtext"))) {
        appendLine(QStringLiteral("\n<!-- ********* CUSTOM PROJECT HEAD CODE (start) *******-->"));
        appendLine(siteHeadCode);
        appendLine(QStringLiteral("\n<!-- ********* CUSTOM PROJECT HEAD CODE (end) *******-->\n"));
    }
    if (!htmlDisabled && !m_page.headCode().isEmpty()) {
        appendLine(QStringLiteral("\n<!-- ********* CUSTOM PAGE HEAD CODE (start) *******-->"));
        appendLine(m_page.headCode());
        appendLine(QStringLiteral("<!-- ********* CUSTOM PAGE HEAD CODE (end)   *******-->\n"));
    }
    m_context->setHeadFlag(false);
    m_context->markPlaceholder(StartPlaceholder);

    appendLine(m_page.fontGlyphs().pageHeadCode());

    const QString analytics =
        siteSettings ? siteSettings->google_analytics_code.trimmed() : QString();
    if (!preview && !analytics.isEmpty()) {
        static const TextTemplate tracker(QStringLiteral(":/model_site/analytics.html"));
        m_context->append(tracker.filled(
            {{QStringLiteral("ACCOUNT"), HtmlCssHelpers::escapeJavaScriptString(analytics)}}));
    }
    appendLine(QStringLiteral("</head>"));
    m_context->append(QStringLiteral("<body>"));

    if (m_context->isPasswordProtected() && !m_page.isGated(m_context)) {
        // The form is XHTML like the rest of the document: quoted attribute
        // values and closed empty elements.
        const QString digest = previewPasswordDigest(siteSettings->accessPassword());
        m_context->append(QStringLiteral("<div id='ov-password-form-layer' "
                                         "style='position:relative;z-index:100;display:none;margin:auto;"));
        m_context->append(QStringLiteral("' align='center'>\n"));
        m_context->append(QStringLiteral("<form action=''><br />"));
        m_context->append(QStringLiteral("<div id='ov-password-form-layer-label' style='"));
        m_context->append(QStringLiteral("font-size:16px;border:1px solid black;padding:5px;"
                                         "width:400px;background-color:#FFFFE0;"));
        m_context->append(QStringLiteral("'>") + protectedPagePrompt(m_context)
                          + QStringLiteral("</div><br />"));
        m_context->append(QStringLiteral("<input type='password' "
                                         "aria-labelledby='ov-password-form-layer-label' "
                                         "class=\"zuInputPassword param[crc(")
                          + digest + QStringLiteral(")]\" /><br />"));
        m_context->append(
            QStringLiteral("<input type='submit' style='width:50px' value='Ok' /></form>"));
        m_context->append(QStringLiteral("</div>"));
    }
}

QSize PageHtmlWriter::writeDocumentBody(const PageProperties *settings)
{
    WebProject *site = generatedSite();
    const ProjectPageSize &workArea = settings->workspace();
    const bool centred = workArea.isCentered();
    const int pageWidth = designedWidth(settings);

    m_context->append(QStringLiteral("<div id='zu-dialog-container' class='zu-fullscreen-contenair' "
                                     "style='position:absolute;z-index:52000;'></div>"));
    if (centred)
        m_context->append(QStringLiteral(
            "<div id='html-centered' style='position:relative;width:100%;z-index:200;'>"));
    // The page's content is its main landmark: the layer holds all of it,
    // so the role moves nothing.
    m_context->append(QStringLiteral("<div id='ov-global-layer' class='zu-main-page-contenair' "
                                     "role='main'  style='position:relative;z-index:200;top:")
                      + QStringLiteral("0") + QStringLiteral("px;width:") + QString::number(pageWidth)
                      + QStringLiteral("px;")
                      + (m_context->isPasswordProtected() && !m_page.isGated(m_context)
                           ? QStringLiteral("display:none;")
                           : QString())
                      + QStringLiteral(";text-align:left;"));
    if (centred)
        m_context->append(QStringLiteral("margin:0 auto; "));
    m_context->append(QStringLiteral("'>"));
    appendLine(QStringLiteral("<div style=\"position:absolute;top:1px;left:0px;width:1px;"
                              "height:1px;\"><a id=\"")
                   + AnchorPrefix + QStringLiteral("top\">&nbsp;</a></div>"));

    m_context->setPositionOffset(0, 0);
    QRect bounds;
    writeComponents(0, &bounds);
    int pageBottom = qMax(200, bounds.bottom());

    WebPageData *footer = m_page.linkedPage(settings->pageFooter());
    if (footer) {
        const QString savedLanguage = m_context->language();
        QString footerLanguage = savedLanguage;
        if (site && site->languageSettings().isMultilanguage()) {
            if (!footer->multilanguageSupport().isEnabled())
                footerLanguage.clear();
            else if (!m_page.multilanguageSupport().isEnabled())
                footerLanguage = site->messageLanguage();
        }
        m_context->setPositionOffset(0, pageBottom);
        QRect footerBounds;
        m_context->setLanguage(footerLanguage, m_context->languageKey());
        if (!m_page.isUnderConstruction(m_context))
            PageHtmlWriter(*footer, m_context).writeComponents(10000, &footerBounds);
        pageBottom += footerBounds.bottom();
        m_context->setLanguage(savedLanguage, m_context->languageKey());
    }

    appendLine(QStringLiteral("<div style=\"position:absolute;top:")
                   + QString::number(pageBottom - 20)
                   + QStringLiteral("px;left:0px;width:1px;height:1px;\" ><a id=\"")
                   + AnchorPrefix + QStringLiteral("bottom\">&nbsp;</a></div>"));
    m_context->append(QStringLiteral("<div id='dynmenu-container' "
                                     "style='position:absolute;z-index:51000;'>")
                      + m_context->dynamicMenuHtml + QStringLiteral("</div>"));
    m_context->append(QStringLiteral("</div>\n"));
    if (centred)
        m_context->append(QStringLiteral("</div>  <!--end html-centered-->"));
    return QSize(pageWidth, pageBottom);
}

void PageHtmlWriter::writePageScript(const PageProperties *settings, const QSize &pageSize)
{
    WebProject *site = generatedSite();
    const bool preview = m_context->isPreview();
    const QString languageText = m_runtime.textLanguage();
    // The language part of this copy's file names, even where the page
    // takes no part in the languages: the links that the scripts complete
    // stay in the copy's language, and the album's and shop's definitions
    // are written under the copy's name.
    const QString fileLanguage = site ? site->languageCodeForFiles(m_context->languageKey()) : QString();

    QSize imageSize(-1, -1);
    if (settings->backgroundImage().hasImage() && site) {
        QImageReader reader(settings->backgroundImage().resourcePath(site));
        const QSize read = reader.size();
        if (read.isValid())
            imageSize = read;
    }

    // The page's content is complete: it lies between its body's tag and
    // its own script.
    m_contentStart = m_context->output().indexOf(QLatin1String("<body>"));
    m_contentEnd = m_context->output().size();
    const bool waiting = scriptsWaitForThePage();

    // Every page writes it: made in one text, part after part, and added
    // to the page at once.
    QString script;
    script.reserve(1200);
    script += PageScriptOpening;
    script += QString::number(settings->type_bg_img);
    script += QLatin1String("\ndocument.quilor_page_background_img_size=[");
    script += QString::number(imageSize.width());
    script += QLatin1Char(',');
    script += QString::number(imageSize.height());
    script += QLatin1String("]\ndocument.quilor_page_is_centered=");
    script += settings->workspace().isCentered() ? QLatin1String("true") : QLatin1String("false");
    script += QLatin1String(";\ndocument.quilor_width_page=");
    script += QString::number(pageSize.width());
    script += QLatin1String(";\ndocument.quilor_height_page=");
    script += QString::number(pageSize.height());
    script += QLatin1String(";\ndocument.quilor_banner_height=0;\n");
    script += preview ? QLatin1String("document.quilor_is_preview=true;\n")
                      : QLatin1String("document.quilor_is_preview=false;\n");
    script += QLatin1String("var zu_global_market = {markets:new Array(),id_modif_dlg_js:''};\n");
    if (waiting)
        script += QLatin1String("ZU_pageSteps.push(function() {\n");
    script += QLatin1String("Translator.m_lang=\"");
    script += languageText;
    script += QLatin1String("\";\nTranslator.m_languages={");
    if (site && site->languageSettings().isMultilanguage()) {
        const QStringList codes = m_page.multilanguageSupport().isEnabled()
                                      ? site->languageSettings().languageCodes()
                                      : QStringList{languageText};
        for (int i = 0; i < codes.size(); ++i) {
            if (i > 0)
                script += QLatin1Char(',');
            script += QLatin1Char('"');
            script += codes.at(i);
            script += QLatin1String("\":\"");
            script += site->pageHtmlFileName(&m_page, codes.at(i), preview);
            script += QLatin1Char('"');
        }
    }
    script += QLatin1String("}\nTranslator.m_lang_for_filename=\"");
    script += fileLanguage;
    script += QLatin1String("\";\n");
    if (waiting)
        script += QLatin1String("});\n");
    static const TextTemplate pageFunctions(QStringLiteral(":/model_site/pagefunctions.js"));
    script += pageFunctions.text();
    // The page's load comes before its scripts do.
    if (waiting) {
        script += WhenLoaded;
        script += QLatin1String("OV_onload();\n");
        script += WhenLoadedEnd;
    }
    script += QLatin1String("-->\n</script>\n");
    m_context->append(script);
}

bool PageHtmlWriter::headLetsScriptsWait() const
{
    if (developmentDataFolder() || m_page.isPasswordProtected() || m_context->isPasswordProtected())
        return false;
    WebProject *site = generatedSite();
    const SiteGlobalSettings *siteSettings = site ? site->generalSettings() : nullptr;
    const bool htmlDisabled = siteSettings && siteSettings->debug_disable_html;
    const QString siteHeadCode = siteSettings ? siteSettings->globalHeadCode() : QString();
    return htmlDisabled || (siteHeadCode.isEmpty() && m_page.headCode().isEmpty());
}

bool PageHtmlWriter::scriptsWaitForThePage()
{
    if (!headLetsScriptsWait())
        return false;
    WebProject *site = generatedSite();
    if (PageLibraries::familyCodeRunsWhileRead(m_context, site))
        return false;
    // The content is read once a page: it stays what it was once the page's
    // own script has begun.
    if (!m_contentRunsCode)
        m_contentRunsCode = contentHoldsScript(content());
    return !*m_contentRunsCode;
}

QStringView PageHtmlWriter::content() const
{
    if (m_contentStart < 0 || m_contentEnd < m_contentStart)
        return QStringView();
    return QStringView(m_context->output()).mid(m_contentStart, m_contentEnd - m_contentStart);
}

QString PageHtmlWriter::pageLayoutCss(const PageProperties *settings, const QSize &pageSize) const
{
    QString css = QStringLiteral("#ov-global-layer{min-height:") + QString::number(pageSize.height())
                  + QStringLiteral("px;}\n");
    if (!settings->backgroundImage().hasImage())
        return css;
    switch (settings->type_bg_img) {
    case 2:
        break;
    case 3:
        css += QStringLiteral("body{background-position:center top;}\n");
        break;
    default: {
        if (!settings->workspace().isCentered())
            break;
        // The left edge of the centred layer: half of what the window
        // leaves beside it. A percentage places the picture's middle, so
        // half the picture's width is added back.
        WebProject *site = generatedSite();
        if (!site)
            break;
        QImageReader reader(settings->backgroundImage().resourcePath(site));
        const QSize image = reader.size();
        if (!image.isValid())
            break;
        const double shift = (image.width() - pageSize.width()) / 2.0;
        css += QStringLiteral("body{background-position:max(0px, calc(50% ")
               + (shift < 0 ? QStringLiteral("- ") : QStringLiteral("+ "))
               + QString::number(qAbs(shift)) + QStringLiteral("px)) 0px;}\n");
        break;
    }
    }
    return css;
}

void PageHtmlWriter::writeClosingPart(const PageProperties *settings, const QSize &pageSize)
{
    WebProject *site = generatedSite();
    const bool waiting = scriptsWaitForThePage();
    const PageLibraries pageLibraries(m_context, site, waiting);
    if (waiting)
        m_context->append(keptStatus(m_context));
    writeMessagesAndReadyCode(pageLibraries, waiting);
    const QStringList runtime = m_runtime.declaration(pageLibraries, waiting, content());
    // The document's end before the head's late places: they are filled
    // in one copy of the whole text.
    appendLine(QStringLiteral("</body>"));
    appendLine(QStringLiteral("</html>\n"));
    // The start after the head declarations, which may sit at the same
    // place.
    m_context->fillPlaceholders({{CssPlaceholder, {pageStyleSheet(settings, pageSize)}},
                                 {GlobalStylePlaceholder, {globalStyleSheet(waiting)}},
                                 {RuntimePlaceholder, runtime},
                                 {HeadPlaceholder, {pageLibraries.head()}},
                                 {StartPlaceholder, {startScript(waiting)}}});
}

QString PageHtmlWriter::globalStyleSheet(bool waiting)
{
    // It styles only what the scripts show (the site's dialog box): where
    // they wait for the first paint, it is asked for at once and holds up
    // no paint, and it is in long before they are; where they come with
    // the head (a protected page's prompt opens at once), it is read with
    // the head too.
    static const QString Link =
        QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"zu_global_style.css\"");
    return waiting ? Link + QStringLiteral(" media=\"print\" onload=\"this.media='all'\"/>\n")
                   : Link + QStringLiteral("/>\n");
}

void PageHtmlWriter::writeMessagesAndReadyCode(const PageLibraries &pageLibraries, bool waiting)
{
    if (waiting) {
        // The messages load with the runtime; the page hands over the
        // step that takes them.
        m_context->append(ScriptOpening);
        m_context->append(QStringLiteral("<!--\nZU_pageSteps.push(function() {\nZU_loadMessages();\n});\n-->\n")
                          + QStringLiteral("</script>\n"));
    } else {
        m_context->append(m_runtime.messagesScript());
    }
    m_context->append(ScriptOpening);
    m_context->append(QStringLiteral("<!--\n"));
    if (!pageLibraries.readyCode().isEmpty() || !m_context->startCode.isEmpty()) {
        m_context->append(waiting ? WhenLoaded : QStringLiteral("zuJSQuery(function() {\n"));
        m_context->append(pageLibraries.readyCode());
        m_context->append(m_context->startCode);
        m_context->append(waiting ? WhenLoadedEnd : QStringLiteral("});\n"));
    }
    // The page is read: what waits for its first paint comes once it has
    // been painted, so that it holds up neither that paint nor what it
    // shows (the page's scripts where they wait, the style sheets of what
    // they show, the frames of other sites); at once in a tab not shown,
    // which paints nothing, a second after the first frame on a page that
    // paints nothing, after the first frame's work in a browser that does
    // not tell its paints.
    static const TextTemplate fetch(QStringLiteral(":/model_site/pagefetch.js"));
    QStringList styleSheets;
    for (const QString &address : pageLibraries.laterStyleSheets())
        styleSheets.append(QLatin1Char('"') + HtmlCssHelpers::escapeJavaScriptString(address)
                           + QLatin1Char('"'));
    m_context->append(
        fetch.filled({{QStringLiteral("STYLE_SHEETS"), styleSheets.join(QLatin1Char(','))}}));
    // Where the scripts do not come (a lost connection, a blocker), the
    // author's code blocks that wait for the runtime show their markup
    // once the loader stops keeping without it (their scripts, which
    // would call it, stay unrun); once in, the runtime puts them in place
    // itself.
    static const TextTemplate heldCode(QStringLiteral(":/model_site/pageheldcode.js"));
    if (waiting && m_context->output().contains(QLatin1String(" data-zu-code=\"")))
        m_context->append(heldCode.text());
    m_context->append(QStringLiteral("-->\n"));
    m_context->append(QStringLiteral("</script>\n"));
}

QString PageHtmlWriter::pageStyleSheet(const PageProperties *settings, const QSize &pageSize) const
{
    return QStringLiteral("<style type=\"text/css\">\n")
           + QStringLiteral("body{margin-left:0px;margin-top:0px;"
                            "margin-right:0px;margin-bottom:0px;")
           + settings->backgroundCss(m_context) + QStringLiteral("}\n")
           + pageLayoutCss(settings, pageSize) + m_context->pageCss + QStringLiteral("</style>\n");
}

QString PageHtmlWriter::startScript(bool waiting) const
{
    // The page starts once it is read and every library has run.
    QString start = ScriptOpening;
    if (waiting)
        start += WhenLoaded;
    start += QStringLiteral("zuJSQuery(function() {\n");
    // Behind the gate the password was checked already.
    if (!m_page.isPasswordProtected() || m_page.isGated(m_context))
        start += QStringLiteral("initializeZU_JQuery()\n");
    start += QStringLiteral("});\n");
    if (waiting)
        start += WhenLoadedEnd;
    start += QStringLiteral("</script>\n");
    return start;
}
