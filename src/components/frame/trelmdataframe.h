#pragma once

#include "model/legacy/framelinkdata.h"
#include "editor/scene/trelmdatageneric.h"

#include <QString>

// The data of the frame component: an inline frame showing the address of
// its link. Its window name lets links elsewhere on the page open inside it.
class TrelmDataFrame : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataFrame();
    ~TrelmDataFrame() override;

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

    // The frame's window name in generated pages: "frm-" and the description
    // (the unid when it is empty), trimmed, blanks and "#" made "_", and
    // characters outside Latin-1 made "?".
    QString frameName() const;

    FrameLinkData frame_data;
    QString comp_desc;
    bool enabled_preview = true;
};
