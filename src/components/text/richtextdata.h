#pragma once

#include "components/text/richtextmarkup.h"
#include "model/values/hyperlink.h"
#include "core/serialization/xmlmapping.h"

#include <QString>

class QRect;
class RichTextCharFormat;
class RichTextDocument;

// One formatted text of the older component records: its rich-text markup,
// the links the markup refers to by index, and what the last layout found
// ("valid_text": a layout ran; "exceeding_text": the text overflowed its
// box). Always stored inside another record.
class RichTextData : public XmlMapping
{
public:
    RichTextData();
    RichTextData(const RichTextData &) = default;
    RichTextData &operator=(const RichTextData &) = default;
    ~RichTextData() override;

    // "links", "text", "exceeding_text", "valid_text".
    void xmlSerialize(XmlMappingContext *ctx) override;

    RichTextLinkList &links() { return m_links; }
    const RichTextLinkList &links() const { return m_links; }
    QString &text() { return m_text; }
    const QString &text() const { return m_text; }
    bool validText() const { return m_validText; }
    bool exceedingText() const { return m_exceedingText; }

    // The markup, with no links.
    void setText(const QString &text);
    void setContent(const QString &text, const RichTextLinkList &links);

    // Replaces the document's content by the items of the markup. With
    // linksOut, the links are copied there and the markup's link tags
    // resolve against them; without it no item gets a link.
    void toDocument(RichTextDocument *document, RichTextLinkList *linksOut = nullptr) const;
    // The characters, with a line feed for each paragraph end.
    QString toPlainText() const;
    // Lays the text out in box (or an unbounded area) and stores it again
    // with its wrap marks, hidden spaces and overflow mark. Without
    // withLinks every link is dropped; defaultFormat (with alignment, or
    // none when null) replaces the format of every item. The link list
    // itself stays.
    void relayout(const QRect *box = nullptr, bool withLinks = false,
                  const RichTextCharFormat *defaultFormat = nullptr, const int *alignment = nullptr);

private:
    RichTextLinkList m_links;
    QString m_text;
    bool m_validText = true;
    bool m_exceedingText = false;
};
