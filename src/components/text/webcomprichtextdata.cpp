/*
 * Turns an older rich-text record into current text data in two stages. Each language's markup is
 * first laid out and written back as HTML with real link addresses and point sizes, and goes into
 * a temporary WebCompTextData. That object's convertToRichText() then builds the result, so both
 * older kinds of record share one conversion. Copying runs through copyRichText(), which derived
 * records can call after their own type check.
 */
#include "components/text/webcomprichtextdata.h"

#include "components/text/languagedependantdatarichtext.h"
#include "components/text/languagedependantdatatext.h"
#include "components/text/richtextconversion.h"
#include "components/text/richtextdocument.h"
#include "components/text/richtextlayout.h"
#include "components/text/richtextmarkupwriter.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/webcomptextdata.h"

#include <QDebug>

QUILLORA_XML_CLASS_NAME(WebCompRichTextData);

namespace {

// Qt rich-text HTML of an older rich text: the markup laid out without
// bounds and written back whole, wrap marks dropped, each numbered link
// tag replaced by one naming its address.
QString htmlOfRichText(const RichTextData &content)
{
    RichTextDocument document;
    RichTextLinkList links;
    content.toDocument(&document, &links);
    RichTextLayout layout(&document, &links, nullptr);
    layout.layout(false);
    QString html = RichTextMarkupWriter::write(layout, true);
    html.remove(QStringLiteral("<br w>"));
    // The writer numbers a link by its position in the list, so href 0 stands for links.at(0).
    for (int i = 0; i < links.size(); ++i) {
        // The closing quote belongs to the tag: link 1 does not match the
        // tag of link 10.
        const QString numbered =
            QStringLiteral("<a href=\"") + QString::number(i) + QStringLiteral("\">");
        const QString named = QStringLiteral("<a style='text-decoration:none' href=\"")
                              + links.at(i).toUrlText(nullptr) + QStringLiteral("\">");
        html.replace(numbered, named);
    }
    // Sizes are converted last, on the finished HTML: 16px becomes 12pt.
    return WebCompRichTextData::pixelsToPoints(html);
}

} // namespace

WebCompRichTextData::WebCompRichTextData() = default;

WebCompRichTextData::~WebCompRichTextData() = default;

XmlMapping *WebCompRichTextData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompRichTextData *>(other))
        copyRichText(*source);
    return this;
}

void WebCompRichTextData::copyRichText(const WebCompRichTextData &other)
{
    copyBase(other);
    margin = other.margin;
    text_effect = other.text_effect;
}

std::unique_ptr<XmlMapping> WebCompRichTextData::migrateComponent(double version)
{
    Q_UNUSED(version)
    qWarning() << "WebCompRichTextData::migrateComponent";
    WebCompTextData text;
    // The conversion works on this local object. Rich mode writes its rewritten texts back into
    // the variants it converts, and those must not be this record's own.
    text.assign(*this);
    text.setPage(page());
    const char *textClass = text.languageDataClassName();
    for (const LanguageDependantData *item : data_depend_lang.items()) {
        const auto *variant = dynamic_cast<const LanguageDependantDataRichText *>(item);
        if (!variant)
            continue;
        // Creates the language's entry if the temporary has none, in the class that
        // convertToRichText() casts to; a variant of another class would be skipped there.
        auto *rebuilt = dynamic_cast<LanguageDependantDataText *>(
                text.languageData(variant->language(), true, textClass));
        if (!rebuilt)
            continue;
        rebuilt->setText(htmlOfRichText(variant->markupData()));
    }
    // The constant goes in instead of the caller's version, because convertToRichText() returns
    // null for any other version.
    return text.convertToRichText(MigrationVersion, true);
}

const char *WebCompRichTextData::languageDataClassName() const
{
    return "LanguageDependantDataRichText";
}

void WebCompRichTextData::mapData(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("margin"), &margin);
    mapObject(ctx, QStringLiteral("text_effect"), &text_effect);
}

QString WebCompRichTextData::pixelsToPoints(const QString &text)
{
    return rewriteFontSizesAsPoints(text, QStringLiteral("px"), 0.75);
}
