#include "components/text/richtextlinkrewriter.h"

#include "components/text/richtextconversion.h"
#include "model/values/hyperlink.h"
#include "model/site/resourcereferenceoperation.h"

RichTextLinkRewriter::RichTextLinkRewriter(ResourceReferenceOperation *operation,
                                           const QString &markup)
    : AttributedTextReader(markup)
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
        const QString weight = attributes().value(QStringLiteral("w"));
        if (!weight.isEmpty())
            result += attributeText(QStringLiteral("w"));
        result += attributeText(QStringLiteral("tt"));
    }
    const QString linkText = attributes().value(QStringLiteral("lnk"));
    if (!linkText.isEmpty()) {
        HyperLink link;
        link.fromUrlText(linkTextFromMarkup(linkText));
        if (m_operation->visitHyperLink(link, m_operation->ownerName()))
            m_changed = true;
        if (rewrite && link.isDefined()) {
            result += QStringLiteral("lnk=") + linkTextToMarkup(link.toUrlText(nullptr))
                + QLatin1Char(' ');
        }
    }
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
