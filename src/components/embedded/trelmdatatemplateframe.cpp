#include "components/embedded/trelmdatatemplateframe.h"

#include "components/embedded/trelmmoduletemplateframe.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/resources/virtualfolder.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QMutexLocker>

QUILLORA_XML_CLASS_NAME(TrelmDataTemplateFrame);

namespace {

// The kinds that only read the template: the walk may enter it.
bool collectsOnly(int type)
{
    switch (type) {
    case ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF:
    case ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE:
    case ResourceReferenceOperation::RETRIEVE_ID_ARTICLE_BLOG:
    case ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES:
    case ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES:
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH:
    case ResourceReferenceOperation::OP_LISTING_MARKETITEM:
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        return true;
    default:
        return false;
    }
}

} // namespace

TrelmDataTemplateFrame::TrelmDataTemplateFrame()
{
    geometry.size = QSize(100, 100);
}

TrelmDataTemplateFrame::~TrelmDataTemplateFrame() = default;

XmlMapping *TrelmDataTemplateFrame::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataTemplateFrame *>(other);
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    link = source->link;
    return this;
}

WysiwygModuleGeneric *TrelmDataTemplateFrame::createModule()
{
    return new TrelmModuleTemplateFrame;
}

void TrelmDataTemplateFrame::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("link"), &link);
}

WebPageData *TrelmDataTemplateFrame::linkedPage(WebProject *project) const
{
    const QString name = link.trimmedUrl();
    // The name comes from a stored page: one that climbs out of the pages
    // folder must not make the loader set some other file aside.
    if (!project || !VirtualFolder::isPlainFileName(name))
        return nullptr;
    return project->loadPage(name, true);
}

void TrelmDataTemplateFrame::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    TrelmDataGeneric::applyOperation(operation);
    operation->visitHyperLink(link, operation->ownerName());
    if (!collectsOnly(operation->type()))
        return;
    // Each template once per walk: a template showing itself, or shown by
    // several frames, does not count its words twice. A search for the
    // pages that reference something enters it once for each page that
    // shows it, whose reference it then is.
    const QString name = link.trimmedUrl();
    const QString visit = operation->type()
                                  == ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE
                              ? operation->ownerName() + QLatin1Char('\n') + name
                              : name;
    if (name.isEmpty() || operation->visitedTemplates.value(visit))
        return;
    WebPageData *page = linkedPage(operation->project());
    if (!page)
        return;
    operation->visitedTemplates.insert(visit, true);
    for (const auto &entry : page->components()) {
        if (auto *component = dynamic_cast<TrelmDataGeneric *>(entry.get()))
            component->applyOperation(operation);
    }
}

QString TrelmDataTemplateFrame::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context || context->templateDepth() > 0)
        return QString();
    WebProject *project = WebProject::current();
    if (!project)
        project = context->project();
    WebPageData *page = linkedPage(project);
    if (!page)
        return QString();
    const QString language = page->alternativeLanguage(context->language());
    HTMLGenerationContext *pageContext = context->writablePageContext();
    QString html;
    for (const auto &entry : page->components()) {
        auto *component = dynamic_cast<TrelmDataGeneric *>(entry.get());
        if (!WebPageData::isComponentVisible(component, page, context->pageContext(), language))
            continue;
        if (pageContext)
            GlobalHTMLGenerationContext::collectLibraryGroups(pageContext, component);
        context->setTemplateDepth(context->templateDepth() + 1);
        QString part;
        {
            // The template's components are written into other pages at
            // the same time.
            const QMutexLocker lock(pageContext ? pageContext->componentMutex(component)
                                                : nullptr);
            part = component->generateHtml(context);
        }
        context->setTemplateDepth(context->templateDepth() - 1);
        for (const char *marker : {"ZU_POSITIONX", "ZU_POSITIONY", "ZU_ZINDEX", "ZU_ROTATION"})
            HTMLElementTemplateContext::replaceNumericPlaceholders(QLatin1String(marker), part, 0,
                                                                   false);
        html += part;
    }
    return html;
}

bool TrelmDataTemplateFrame::writesOtherComponents() const
{
    return true;
}

void TrelmDataTemplateFrame::registerTemplateFiles(HTMLGenerationContext *context)
{
    if (!context->generation())
        return;
    WebProject *project = WebProject::current();
    if (!project)
        project = context->project();
    WebPageData *page = linkedPage(project);
    if (!page)
        return;
    const QString language = page->alternativeLanguage(context->language());
    const bool output = context->isOutputEnabled();
    context->setOutputEnabled(false);
    for (const auto &entry : page->components()) {
        auto *component = dynamic_cast<TrelmDataGeneric *>(entry.get());
        // A frame inside the template shows nothing (see generateHtml()).
        if (!component || component->writesOtherComponents()
            || !WebPageData::isComponentVisible(component, page, context, language))
            continue;
        // The template's components are written into other pages at the
        // same time.
        const QMutexLocker lock(context->componentMutex(component));
        component->generateElement(context, -1);
    }
    context->setOutputEnabled(output);
}

void TrelmDataTemplateFrame::generateElement(HTMLGenerationContext *context, int zIndex)
{
    if (!context)
        return;
    // What the template shows here (its pictures, files and albums, the
    // looks its buttons take on this page) is this page's, written again or
    // not: the template's own run is never sent.
    registerTemplateFiles(context);
    if (!context->isOutputEnabled())
        return;
    HTMLElementTemplateContext templateContext(context);
    QString html = QStringLiteral("<div class=\"zu-comp\" style=\"")
                   + sizeCss(&templateContext, geometry.z)
                   + QStringLiteral("\"><div style='position:absolute;width:100%;height:100%;"
                                    " overflow: hidden;'>")
                   + generateHtml(&templateContext) + QStringLiteral("</div></div>");
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_POSITIONX"), html, 0,
                                                           false);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_POSITIONY"), html, 0,
                                                           false);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_ZINDEX"), html, zIndex,
                                                           true);
    context->append(html);
}
