#pragma once

#include "components/media/soundplayeroptions.h"
#include "model/site/trelmdatageneric.h"

#include <QString>

// The data of the sound component: an MP3 among the site's files or at a
// web address, played in a generated page by the browser's own audio
// element. The same block asks the SWFObject script to put the site's
// Flash sound player in its place where a Flash Player is installed. In the
// editor the component shows a preview of the player's navigation bar. It
// stores no box style.
class TrelmDataSound : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataSound();
    ~TrelmDataSound() override;

    // Member-wise, identity included; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // "data" alone: no "background".
    void mapData(XmlMappingContext *ctx) override;
    // The base's walk, then the sound file.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // The outer division holding the audio block and the player script;
    // empty without a context.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // The id of the division the Flash player would replace.
    QString playerElementId() const;

    SoundPlayerOptions data;
};
