/*
 * Stores a formatted text as markup plus its link list, and turns it into items, plain text or a
 * newly laid-out version on demand. The document used for this is a temporary in relayout and
 * toPlainText: parsing fills it, and after a layout only the written markup and the two flags come
 * back to the record.
 */
#include "components/text/richtextdata.h"

#include "components/text/richtextcharformat.h"
#include "components/text/richtextdocument.h"
#include "components/text/richtextlayout.h"
#include "components/text/richtextmarkupparser.h"
#include "components/text/richtextmarkupwriter.h"
#include "core/serialization/xmlmappingcontext.h"

#include <QRect>

RichTextData::RichTextData() = default;

RichTextData::~RichTextData() = default;

void RichTextData::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("links"), &m_links);
    mapString(ctx, QStringLiteral("text"), &m_text);
    mapBool(ctx, QStringLiteral("exceeding_text"), &m_exceedingText);
    mapBool(ctx, QStringLiteral("valid_text"), &m_validText);
}

void RichTextData::setText(const QString &text)
{
    m_text = text;
    // Link tags refer to the list by index, so the old list must not outlive the old markup.
    m_links.clear();
}

void RichTextData::setContent(const QString &text, const RichTextLinkList &links)
{
    m_text = text;
    m_links = links;
}

void RichTextData::toDocument(RichTextDocument *document, RichTextLinkList *linksOut) const
{
    if (!document)
        return;
    const QString markup = m_text;
    document->clear();
    // Filled before parsing, because the parser resolves link tags against this list.
    if (linksOut)
        *linksOut = m_links;
    document->reserve(markup.size());
    RichTextMarkupParser parser(markup, linksOut);
    parser.parse(document);
}

QString RichTextData::toPlainText() const
{
    RichTextDocument document;
    toDocument(&document);
    return document.toPlainText();
}

void RichTextData::relayout(const QRect *box, bool withLinks,
                            const RichTextCharFormat *defaultFormat, const int *alignment)
{
    RichTextDocument document;
    RichTextLinkList links;
    toDocument(&document, withLinks ? &links : nullptr);
    // The format goes on before the layout, which has to measure the final fonts. The flags are
    // read and the markup written only after layout() has run.
    if (defaultFormat)
        document.applyFormat(*defaultFormat, alignment ? *alignment : -1);

    RichTextLayout layout(&document, withLinks ? &links : nullptr, box);
    layout.layout(true);
    m_validText = layout.isLaidOut();
    m_exceedingText = layout.exceeds();
    m_text = RichTextMarkupWriter::write(layout, true);
}
