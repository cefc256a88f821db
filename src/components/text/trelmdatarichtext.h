#pragma once

#include "components/text/richtextconversion.h"
#include "components/text/textsettings.h"
#include "model/site/trelmdatageneric.h"

#include <QRect>
#include <QString>

class TrelmLanguageDataRichText;

// The stored data of the text component: a formatted text per site
// language (in its TrelmLanguageDataRichText records), the box style, the
// text settings (link colours, inner margin, scrolling, scroll bar, shadow,
// heading level) and the switch that publishes the text as an image.
//
// Texts stored by older versions are upgraded to the current markup when a
// page is read.
class TrelmDataRichText : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataRichText();
    ~TrelmDataRichText() override;

    // Member by member from another text component: the base's members,
    // the text settings and the image switch.
    XmlMapping *copyFrom(const XmlMapping *other) override;

    // The base's records, then its own: box style, text settings and image
    // switch. Reading upgrades older texts.
    void mapData(XmlMappingContext *ctx) override;
    // A new TrelmModuleText, owned by the caller.
    WysiwygModuleGeneric *createModule() override;
    // Every pasted copy also gets new text image ids.
    void renewIdentity() override;
    bool hasBackground() const override;
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *page, int zIndex) override;

    // The record of a language; with create a missing one is made.
    TrelmLanguageDataRichText *languageData(const QString &language, bool create);

    // The part of the first rounded corner that lies inside the box along
    // its diagonal; 0 without rounding.
    int cornerInset() const;
    static int cornerInset(const BackgroundStyle &boxStyle);
    // cornerInset() plus the border width.
    int borderInset() const;
    // borderInset() plus the inner margin of the text.
    int textInset() const;
    // The area of the text in the component's own coordinates: the box
    // less textInset() on every side. Invalid when the box is too small.
    QRect textRect() const;
    // The text area of a box of that size, style and text settings.
    static QRect textRect(const BackgroundStyle &boxStyle, const TextSettings &settings,
                          const QSize &size);

    // The stored markup of an oldest text (Qt rich-text HTML, point sizes
    // already scaled), laid out as the component with these settings and
    // text area shows it.
    static QString markupFromOlderHtml(const QString &html, const TextSettings &settings,
                                       const QRect &textRect);

    // Gives every language's text image a new modification id, so that it
    // is drawn and published again.
    void renewTextImageIds();

    // Size attributes of the older markup, in points, as pixel sizes.
    static QString convertSizeAttributes(const QString &text);
    // Point sizes of the oldest texts (Qt rich-text HTML), scaled down so
    // that storing them as pixels gives the sizes they showed.
    static QString convertFontSizes(const QString &text);
    // scaleFontSize() rounded to whole points or pixels.
    static int scaleRounded(double value, FontSizeUnit to);

    TextSettings data;
    bool display_text_as_image = false;

private:
    void upgradeTexts();
    QString textForm(HTMLElementTemplateContext *context, TrelmLanguageDataRichText *record);
    QString imageForm(HTMLElementTemplateContext *context, TrelmLanguageDataRichText *record);
    QString linkStyle() const;
};
