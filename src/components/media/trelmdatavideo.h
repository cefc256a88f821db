#pragma once

#include "components/media/videoplayeroptions.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/site/trelmdatageneric.h"
#include "model/legacy/flashvarentry.h"

#include <QString>
#include <QStringList>

// The data of the player video component: either an online video, given
// by its address on a video service or by the code the service offers, or
// a Flash video file played by the site's FLV player with player
// parameters. A recognised service address becomes the service's Flash
// embedding; any other code is published as pasted, stretched to the
// component. It stores no box style.
class TrelmDataVideo : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataVideo();
    ~TrelmDataVideo() override;

    // Member-wise, identity included; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // "flash_vars", "use_fullscreen", "data"; no "background".
    void mapData(XmlMappingContext *ctx) override;
    // The base's walk, then the video file.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // An online video needs its code, a Flash video its file.
    bool hasContent() const override;
    // The outer division holding the video's markup; empty without a
    // context.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // The markup of the online video: the service's Flash embedding written
    // by a script, or the pasted code with its sizes at 100 %.
    QString onlineVideoHtml() const;
    // The division the FLV player would replace and the script that asks
    // for it.
    QString flashVideoHtml(HTMLElementTemplateContext *context) const;
    QString playerElementId() const;

    // The Flash embed address of the first recognised video service
    // address in code; empty when there is none.
    static QString serviceEmbedUrl(const QString &code);
    // The addresses code offers: those between double quotes, and the code
    // itself when it starts with one.
    static QStringList extractUrls(const QString &text);

    VideoPlayerOptions data;
    // Handed to the FLV player; the inspector edits them as player
    // parameters.
    XmlMappingVector<FlashVarEntry> flash_vars;
    bool use_fullscreen = false;
};
