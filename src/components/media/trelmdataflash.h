#pragma once

#include "core/serialization/xmlmappingvector.h"
#include "model/values/hyperlink.h"
#include "model/site/trelmdatageneric.h"
#include "model/legacy/flashvarentry.h"

#include <QString>

// The data of the Flash component: a movie among the site's files or at a
// web address, the variables handed to it and whether it may go full
// screen. In a generated page it is an empty division that the SWFObject
// script ("zu_swfobject.js", loaded by the page) fills with the movie; in
// the editor it is a placeholder. It stores no box style.
class TrelmDataFlash : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataFlash();
    ~TrelmDataFlash() override;

    // Member-wise, identity included; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // "comp_desc", "file", "flash_vars", "use_fullscreen"; no "background".
    void mapData(XmlMappingContext *ctx) override;
    // The base's walk, then the movie link. Variables are plain text and
    // are not visited.
    void applyOperation(ResourceReferenceOperation *operation) override;
    bool isEmbeddedObject() const override;
    // The movie link is defined.
    bool hasContent() const override;
    // The outer division, holding the embedding block (or, with the site's
    // "debug_disable_html", a debug text). Empty without a context.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // The division "flash-comp-<unid>" and the script that embeds the movie
    // into it; empty without a movie link.
    QString flashEmbedHtml(HTMLElementTemplateContext *context) const;
    // The id of the division the movie replaces.
    QString flashElementId() const;

    // The title shown on the placeholder; not published.
    QString comp_desc;
    HyperLink file;
    XmlMappingVector<FlashVarEntry> flash_vars;
    bool use_fullscreen = false;
};
