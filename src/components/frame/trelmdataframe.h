#pragma once

#include "model/legacy/framelinkdata.h"
#include "model/site/trelmdatageneric.h"

#include <QString>

// The data of the frame component: an inline frame showing the address of
// its link. Its window name lets links elsewhere on the page open inside it.
class TrelmDataFrame : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // 100 × 100, no link, no title, preview on.
    TrelmDataFrame();
    ~TrelmDataFrame() override;

    // A member copy of another frame (base members, link, title, switch); a
    // null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // "comp_desc", "frame_data" and "enabled_preview" in place of the base's
    // "background": a frame has none.
    void mapData(XmlMappingContext *ctx) override;
    // Finds, re-points and collects the frame's link with the site's other
    // links.
    void applyOperation(ResourceReferenceOperation *operation) override;

    bool isEmbeddedObject() const override;
    // True when the link is defined.
    bool hasContent() const override;
    bool hasLink() const;
    // The editor renders the framed page live only for web addresses.
    bool isPreviewEnabled() const;

    // The iframe element on one line: its size CSS, the window name, the
    // size in pixels and, with a link, the address as a page of the
    // context's site and language refers to it.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // The frame's window name in generated pages: "frm-" and the description
    // (the unid when it is empty), trimmed, blanks and "#" made "_", and
    // characters outside Latin-1 made "?".
    QString frameName() const;

    FrameLinkData frame_data;
    QString comp_desc;
    bool enabled_preview = true;
};
