#pragma once

#include "components/text/richtextcharformat.h"
#include "components/text/richtextmarkup.h"

#include <QByteArray>

class RichTextDocument;
class RichTextLexer;

// Reads rich-text markup into a document. Reading never fails: what is
// understood is taken, everything else is read as characters or ignored.
// Format and alignment carry over from one paragraph to the next.
class RichTextMarkupParser
{
public:
    // links resolves "<a href=" indexes; with none, links stay as they are.
    // Neither is owned; both must outlive the parser.
    RichTextMarkupParser(const QString &markup, const RichTextLinkList *links);

    // Appends the items of the markup to document.
    void parse(RichTextDocument *document);

private:
    // False when the input ended.
    bool readStyle(RichTextLexer &lexer);
    bool readLink(RichTextLexer &lexer);
    void applyDeclarations(const QByteArray &declarations);

    QByteArray m_input;
    const RichTextLinkList *m_links;
    RichTextCharFormat m_format;
    int m_alignment = Qt::AlignLeft;
};
