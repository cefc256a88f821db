#pragma once

#include "components/media/videoembedcode.h"
#include "model/site/trelmdatageneric.h"

#include <QString>

// The data of the embed-code video: the text the user pasted from a video
// service, kept as typed. Only a generated page sees it turned into HTML:
// embed code cut down to its object or iframe element and stretched to the
// component, a YouTube address or a bare id made into the service's embed
// player. It stores no box style.
class TrelmDataVideoV4 : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataVideoV4();
    ~TrelmDataVideoV4() override;

    // Member-wise, identity included; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // "data" alone: no "background".
    void mapData(XmlMappingContext *ctx) override;
    // The base's walk; the pasted text refers to no file of the site.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // Some text was pasted, white space included.
    bool hasContent() const override;
    // The division "video-<unid>-div" holding embedCodeHtml(); empty
    // without a context. On a page, the service's player waits for the
    // page's first paint (data-zu-src), and a copy of it stands for a
    // browser without scripts.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // The HTML the pasted text stands for; the page's message "Bad video
    // parameter" in language when it is neither embed code nor a usable
    // address or id.
    QString embedCodeHtml(const QString &language = QString()) const;
    // The same for any pasted text.
    static QString embedCodeHtml(const QString &pasted, const QString &language);

    VideoEmbedCode data;
};
