#pragma once

#include "components/text/richtextmarkup.h"

#include <QRect>
#include <QVector>

class RichTextDocument;

// Lays the items of a rich-text document out in lines inside an area: every
// item is measured with its own font, lines break at spaces or, for a word
// longer than the line, inside the word, each line is aligned by its
// paragraph's alignment, and the text may be centred vertically. The
// results are written into the items (cell, alignment, visibility,
// descent); the layout itself keeps only where the text stopped fitting and,
// when asked, the wrap marks: the index of the last item of each line that
// ended by wrapping.
//
// Measuring uses font metrics, so layouts run in the GUI thread.
class RichTextLayout
{
public:
    // The document, the links and the area belong to the caller and must
    // outlive the layout. Without an area the text has (almost) no bounds.
    RichTextLayout(RichTextDocument *document, const RichTextLinkList *links,
                   const QRect *area);

    // Lays out the first line only, cut without word wrap. The option is
    // kept for callers that pass one; it changes nothing.
    void setSingleLine(bool singleLine, int option);

    // Lays the whole document out again from its first item. Recording
    // replaces the wrap marks; a run without recording keeps the last ones.
    void layout(bool recordWrapMarks);

    bool isLaidOut() const { return m_laidOut; }
    // -1 when everything fits, else the index of the first item that does
    // not (in single-line mode: of the last item kept on the line).
    int firstExceedingItem() const { return m_firstExceedingItem; }
    // True when an item did not fit, or nothing was laid out yet.
    bool exceeds() const { return m_firstExceedingItem != -1 || !m_laidOut; }
    bool recordsWrapMarks() const { return m_recordWrapMarks; }
    int wrapMarkCount() const { return m_wrapMarks.size(); }
    // The k-th wrap mark, or -1 when there is none.
    int wrapMark(int k) const;
    QRect area() const { return *m_area; }

    RichTextDocument *document() const { return m_document; }
    const RichTextLinkList *links() const { return m_links; }

    // The area used when none is given: (0,0) to (999999,999999).
    static const QRect &defaultArea();

private:
    struct Line
    {
        int end = -1;
        int height = 0;
        int descent = 0;
    };

    Line findLineEnd(int start);
    void positionLine(int start, const Line &line, int top);
    void centreVertically();

    RichTextDocument *m_document;
    const RichTextLinkList *m_links;
    const QRect *m_area;
    QVector<int> m_wrapMarks;
    bool m_recordWrapMarks = false;
    bool m_laidOut = false;
    bool m_singleLine = false;
    int m_firstExceedingItem = -1;
    // The alignment of the paragraph being laid out; NoParagraph between
    // paragraphs.
    int m_paragraphAlignment = NoParagraph;

    static constexpr int NoParagraph = -2;
};
