#pragma once

#include "components/text/richtextitem.h"

#include <QVector>

class QString;
class RichTextCharFormat;
struct RichTextStyleChange;

// A rich text as a flat sequence of items, one per character (as a person
// sees one) and one per paragraph end, each with its own format and paragraph alignment, plus the
// vertical alignment of the whole text in its box.
class RichTextDocument
{
public:
    RichTextDocument() = default;

    int size() const { return m_items.size(); }
    // Null when i is out of range.
    RichTextItem *item(int i);
    const RichTextItem *item(int i) const;
    void append(const RichTextItem &item) { m_items.append(item); }
    void reserve(int n) { m_items.reserve(n); }
    void clear() { m_items.clear(); }

    // One character item per character of text.
    void appendText(const QString &text, const RichTextCharFormat &format, int alignment);
    // The text trimmed; a line feed (or CR LF) ends a paragraph, other characters that
    // cannot be printed are dropped. Items get format (or the default format)
    // and no alignment. The document is not cleared first.
    void appendPlainText(const QString &text, const RichTextCharFormat *format = nullptr);
    // Every item gets the format and the alignment.
    void applyFormat(const RichTextCharFormat &format, int alignment);
    void applyStyleChange(const RichTextStyleChange &change);
    // The characters, with a line feed for each paragraph end.
    QString toPlainText() const;

    // Qt vertical alignment flags; Qt::AlignTop in a new document.
    int verticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(int alignment) { m_verticalAlignment = alignment; }

    // pos is clamped to the document; the index after the insertion is
    // returned.
    int insert(int pos, const RichTextItem &item);
    int insertDocument(int pos, const RichTextDocument &other);
    void appendDocument(const RichTextDocument &other);
    // Removes the items from index from up to, not including, to (nothing
    // when to is not after from). Indexes are clamped to the document.
    void remove(int from, int to);
    void removeAt(int i);

private:
    QVector<RichTextItem> m_items;
    int m_verticalAlignment = Qt::AlignTop;
};
