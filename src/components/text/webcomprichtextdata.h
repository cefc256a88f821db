#pragma once

#include "components/text/texteffectsetting.h"
#include "model/legacy/webcompdata.h"

#include <QString>

// The older record of the rich-text component: per language a markup text
// with its links (LanguageDependantDataRichText), a margin and two text
// effects. Opening its page turns it into current text data: each text is
// rebuilt as HTML with its links written out and converted as an older
// text record's. The older blog and button records derive from it.
class WebCompRichTextData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    // Margin 5, no effect.
    WebCompRichTextData();
    ~WebCompRichTextData() override;

    // Member by member, the page and per-language records included; null
    // or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // Whatever the version: current text data with the record's place, box
    // style and texts; margin and effects are not carried. The record is
    // left unchanged.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // "LanguageDependantDataRichText".
    const char *languageDataClassName() const override;
    // "margin", "text_effect"; derived records map theirs after these.
    void mapData(XmlMappingContext *ctx) override;

    // Every "font-size:<number>px;" as the same size in points, in plain
    // decimal notation with at most two decimals.
    static QString pixelsToPoints(const QString &text);

    int margin = 5;
    TextEffectSetting text_effect;

protected:
    // The members of this class, for the derived records' copyFrom().
    void copyRichText(const WebCompRichTextData &other);
};
