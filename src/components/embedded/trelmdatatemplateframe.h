#pragma once

#include "core/values/hyperlink.h"
#include "editor/scene/trelmdatageneric.h"

class WebPageData;
class WebProject;

// The data of the template frame component: a block of a page that shows
// the components of one of the site's templates, named by its link.
//
// Only the link and the page it names are here so far; the HTML and the
// editor come with the component. The class is not registered: pages
// holding a template frame keep its stored element as they read it until
// the component exists.
class TrelmDataTemplateFrame : public TrelmDataGeneric
{
public:
    TrelmDataTemplateFrame();
    ~TrelmDataTemplateFrame() override;

    QString className() const override;
    // "link" in place of the base's background: a frame has none.
    void mapData(XmlMappingContext *ctx) override;

    // The page the link names (its url trimmed), through project's page
    // cache; null without a project, for an empty name or a name that is no
    // plain file name, and when no page of that name loads.
    WebPageData *linkedPage(WebProject *project) const;

    HyperLink link;
};
