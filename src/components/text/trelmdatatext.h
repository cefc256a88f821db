#pragma once

#include "components/text/textsettings.h"
#include "core/values/trelmcolor.h"
#include "model/site/trelmdatageneric.h"

#include <QRect>
#include <QString>

#include <memory>

class TrelmDataButton;
class TrelmDataRichText;
class TrelmLanguageDataText;

// The text component as earlier versions stored it. Pages (and component
// clipboard contents) that hold one still read: while it is read its texts
// are upgraded to the current attributed text format, and right after the
// page's component list is read it is replaced by the current text
// component data, plus a button for its blog link when that was on. It has
// no editor object and writes no HTML.
class TrelmDataText : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataText();
    ~TrelmDataText() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // Every copy also gets new text image ids.
    void renewIdentity() override;
    // "background", the text settings, the blog fields and the image
    // switch; then the texts are upgraded, on reading and writing alike.
    void mapData(XmlMappingContext *ctx) override;
    bool hasBackground() const override;
    QString generateHtml(HTMLElementTemplateContext *context) override;

    // The record of a language, made when missing.
    TrelmLanguageDataText *languageData(const QString &language);

    // The current text component data carrying everything both classes
    // store: identity, geometry, box style, text settings, image switch and
    // the (upgraded) texts.
    std::unique_ptr<TrelmDataRichText> toRichTextData() const;
    // The button for the blog link, placed under the text box against its
    // right edge; null when the blog option is off.
    std::unique_ptr<TrelmDataButton> toBlogButton();

    // The text area inside the component's box.
    QRect textRect() const;

    // Size attributes "s=<number> " of the older markup, scaled from points
    // to pixels (upward) or back.
    static QString scaleMarkupSizes(const QString &text, bool upward);
    // "font-size:<number>pt;" declarations of Qt rich-text HTML, scaled the
    // same way.
    static QString scaleHtmlFontSizes(const QString &text, bool upward);

    TextSettings data;
    QString blog_id;
    bool enabled_blog = false;
    TrelmColor blog_col_but_bg1;
    // Stored, never used.
    TrelmColor blog_col_button_gloss;
    TrelmColor blog_col_but_text;
    bool display_text_as_image = false;

private:
    void upgradeTexts();
};
