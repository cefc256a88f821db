#pragma once

#include "components/text/attributedtextreader.h"

class ResourceReferenceOperation;

// Hands every link of a stored component text to a reference operation.
// For the operations that remove links it also writes the text again, with
// the links as the operation left them; the caller stores output() in place
// of the old text when isChanged() tells that a link changed.
class RichTextLinkRewriter : public AttributedTextReader
{
public:
    // operation is not owned and must not be null.
    // The cache, not owned, may be null.
    RichTextLinkRewriter(ResourceReferenceOperation *operation, const QString &markup,
                         AttributedTextCache *cache = nullptr);
    ~RichTextLinkRewriter() override;

    // Hands the text's links to the operation, writing the text again when
    // the operation removes links (parse() then).
    void run();

    bool isChanged() const { return m_changed; }
    // Whether the operation's kind removes links, so that the text is
    // written again.
    bool rewritesMarkup() const;

protected:
    QString documentStart() override;
    QString textRun(const QString &text) override;
    QString paragraph(const QString &content) override;
    QString emptyParagraphs(int count) override;

private:
    // Hands one run's link text to the operation.
    void visitLink(const QString &linkText, QString *rewritten);

    ResourceReferenceOperation *m_operation;
    bool m_changed = false;
};
