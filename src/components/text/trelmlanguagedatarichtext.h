#pragma once

#include "model/site/trelmlanguagedatageneric.h"
#include "model/resources/imageresource.h"

#include <QString>

class HTMLElementTemplateContext;
class HTMLGenerationContext;
class QImage;
class TrelmDataRichText;

// One language's text of a text component: the stored markup, the tooltip
// of the text when it is published as an image, and the reference to that
// image. The image is drawn from the text, in the generation run, into the
// run's output folder.
class TrelmLanguageDataRichText : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataRichText();
    ~TrelmLanguageDataRichText() override;

    // Member by member from another record of this class.
    XmlMapping *copyFrom(const XmlMapping *other) override;

    // "lang", then "text", "img_text", "img_text_tooltip".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Links, glyphs and words of the text, and its image when the
    // component (the operation's current element) publishes it so.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // A text without words takes the source's whole; the tooltip of the
    // text's image too. The image itself stays this record's.
    bool takeMissingTexts(const TrelmLanguageDataGeneric &source) override;

    // The text's HTML for a page or the editor's rendering; *hasLinks (when
    // given) tells whether it holds a link.
    QString pageHtml(const HTMLElementTemplateContext *context, const TrelmDataRichText *component,
                     bool *hasLinks) const;
    // The words of the text without markup.
    QString plainText() const;
    // Whether the plain text holds more than blanks.
    bool showsText() const;

    // "zu_" + unid + "_" + language + "_text.png" ("zu_" + unid + "_text.png"
    // without a language); empty without a component.
    QString textImageFileName(const TrelmDataRichText *component) const;
    // The name the image is published and written under: the name the
    // site's image referential gave it, or its own file name until then.
    QString textImagePublishedName(const TrelmDataRichText *component) const;
    // Draws the text, at the width of the component's text area, into a
    // transparent image of that area's size.
    bool renderTextImage(const TrelmDataRichText *component, QImage *image) const;
    // Renders the image and writes it as a PNG file; false when it could
    // not be written (an earlier file at path stays as it was).
    bool saveTextImage(const TrelmDataRichText *component, const QString &path) const;
    // Writes the image into the run's output folder unless the last
    // publication holds it unchanged; the file is listed either way. False
    // when it could not be written.
    bool prepareTextImage(HTMLGenerationContext *page, const TrelmDataRichText *component);

    QString text;
    ImageResource img_text;
    QString img_text_tooltip;
};
