#pragma once

#include "model/values/hyperlink.h"
#include "model/site/trelmdatageneric.h"

class WebPageData;
class WebProject;

// The data of the template frame component: a block of a page that shows
// the components of one of the site's templates, named by its link. The
// template is read again whenever the frame is drawn or written, so its
// changes reach every page that shows it.
class TrelmDataTemplateFrame : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataTemplateFrame();
    ~TrelmDataTemplateFrame() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // "link" in place of the base's background: a frame has none.
    void mapData(XmlMappingContext *ctx) override;
    // The link is visited like every page link. Operations that only
    // collect go on into the template's components, once per template and
    // walk (a search for the pages that reference something: once per
    // template and page); operations that change data stop at the link, so
    // that a page's rename, id reset or language copy never changes the
    // template.
    void applyOperation(ResourceReferenceOperation *operation) override;

    // The HTML of the template's published components, each at its place
    // in the template; empty inside a template shown by another frame.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    // The frame block, clipped to its size, holding generateHtml(). Output
    // on or off, the template's components hand the run what they show on
    // the context's page.
    void generateElement(HTMLGenerationContext *context, int zIndex) override;
    // The template's components: the frame writes them itself.
    bool writesOtherComponents() const override;

    // The page the link names (its url trimmed), through project's page
    // cache; null without a project, for an empty name or a name that is no
    // plain file name, and when no page of that name loads.
    WebPageData *linkedPage(WebProject *project) const;

    HyperLink link;

private:
    // Each shown component of the template, written with the context's
    // output off: it registers its pictures and files with the run for the
    // context's page.
    void registerTemplateFiles(HTMLGenerationContext *context);
};
