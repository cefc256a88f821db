#pragma once

class QTextDocument;
class TrelmDataRichText;

// The editor object of the text component.
//
// So far it holds the layout helpers every off-screen document of a text
// uses (text images, conversions of older texts); the view object and the
// in-place editor come with the page editor.
class TrelmModuleText
{
public:
    TrelmModuleText() = delete;

    // The document's default style sheet becomes the component's rule for
    // links: the normal link colour, and no underline when the component
    // switches it off. Without component data the default text settings
    // apply. Nothing without a document.
    static void applyLinkStyle(const TrelmDataRichText *data, QTextDocument *document);
    // The margin of 2 pixels that texts keep around them on a page.
    static void applyDocumentMargin(QTextDocument *document);
};
