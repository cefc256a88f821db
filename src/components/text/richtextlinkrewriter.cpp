#include "components/text/richtextlinkrewriter.h"

#include "components/text/richtextconversion.h"
#include "model/values/hyperlink.h"
#include "model/site/resourcereferenceoperation.h"

RichTextLinkRewriter::RichTextLinkRewriter(ResourceReferenceOperation *operation,
                                           const QString &markup, AttributedTextCache *cache)
    : AttributedTextReader(markup, cache)
    , m_operation(operation)
{
}

RichTextLinkRewriter::~RichTextLinkRewriter() = default;

bool RichTextLinkRewriter::rewritesMarkup() const
{
    switch (m_operation->type()) {
    case ResourceReferenceOperation::REMOVE_ALL_INTERNAL_LINKS:
    case ResourceReferenceOperation::REMOVE_LINK_INTERNAL_PAGES:
    case ResourceReferenceOperation::REMOVE_REF_LINK_INTERNAL_FILES:
        return true;
    default:
        return false;
    }
}

void RichTextLinkRewriter::run()
{
    // Of the runs' links only page and file links concern the operation: a
    // text holding neither kind has nothing to visit nor to write again.
    if (!HyperLink::mayHoldPageOrFileLink(source()))
        return;
    if (rewritesMarkup()) {
        parse();
        return;
    }
    // Visiting alone needs the links, not the text written again.
    const QStringList links = runLinks();
    for (const QString &linkText : links)
        visitLink(linkText, nullptr);
}

void RichTextLinkRewriter::visitLink(const QString &linkText, QString *rewritten)
{
    HyperLink link;
    link.fromUrlText(linkTextFromMarkup(linkText));
    if (m_operation->visitHyperLink(link, m_operation->ownerName()))
        m_changed = true;
    if (rewritten && link.isDefined())
        *rewritten += QStringLiteral("lnk=") + linkTextToMarkup(link.toUrlText(nullptr))
                      + QLatin1Char(' ');
}

QString RichTextLinkRewriter::documentStart()
{
    return rewritesMarkup() ? QStringLiteral("<zu_text_04>") : QString();
}

QString RichTextLinkRewriter::textRun(const QString &text)
{
    if (text.isEmpty())
        return QString();

    const bool rewrite = rewritesMarkup();
    QString result;
    if (rewrite) {
        // The weight ("w") and weight variant ("tt") stay with the run: the
        // page writer and the web fonts read the weight from them.
        result = QLatin1Char('<') + attributesText();
        if (!attribute(AttributedTextPieces::Weight).isEmpty())
            result += attributeText(AttributedTextPieces::Weight);
        result += attributeText(AttributedTextPieces::WeightVariant);
    }
    const QStringRef linkText = attribute(AttributedTextPieces::Link);
    if (!linkText.isEmpty())
        visitLink(linkText.toString(), rewrite ? &result : nullptr);
    if (rewrite)
        result += QLatin1Char('>') + text;
    return result;
}

QString RichTextLinkRewriter::paragraph(const QString &content)
{
    return content + AttributedTextReader::paragraphSeparator;
}

QString RichTextLinkRewriter::emptyParagraphs(int count)
{
    return AttributedTextReader::paragraphSeparator.repeated(count);
}
