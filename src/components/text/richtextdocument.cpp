/*
 * Holds a text as a vector of items and lets callers append, insert, remove and reformat them by
 * index. Ranges and insert positions are clamped, while a single index out of range gives null or
 * does nothing. Pointers from item() must not be kept across calls that change the item list.
 */
#include "components/text/richtextdocument.h"

#include "components/text/richtextcharformat.h"
#include "components/text/richtextstylechange.h"
#include "core/foundation/graphemetext.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>

RichTextItem *RichTextDocument::item(int i)
{
    return i >= 0 && i < m_items.size() ? &m_items[i] : nullptr;
}

const RichTextItem *RichTextDocument::item(int i) const
{
    return i >= 0 && i < m_items.size() ? &m_items.at(i) : nullptr;
}

void RichTextDocument::appendText(const QString &text, const RichTextCharFormat &format,
                                  int alignment)
{
    // A line feed gets no special treatment here, unlike in appendPlainText.
    const QStringList characters = GraphemeText::characters(text);
    m_items.reserve(m_items.size() + characters.size());
    for (const QString &character : characters)
        m_items.append(RichTextItem(character, format, alignment));
}

void RichTextDocument::appendPlainText(const QString &text, const RichTextCharFormat *format)
{
    const RichTextCharFormat itemFormat = format ? *format : RichTextCharFormat();
    const QStringList characters = GraphemeText::characters(text.trimmed());
    m_items.reserve(m_items.size() + characters.size());
    for (const QString &character : characters) {
        // "a\nb" gives three items. Whether a character can be printed is judged by its first code
        // point, so a tab is dropped and a letter with combining marks stays whole.
        if (character == QLatin1String("\n") || character == QLatin1String("\r\n"))
            m_items.append(RichTextItem(RichTextItem::ParagraphEnd, itemFormat, -1));
        else if (QChar::isPrint(character.toUcs4().value(0)))
            m_items.append(RichTextItem(character, itemFormat, -1));
    }
}

void RichTextDocument::applyFormat(const RichTextCharFormat &format, int alignment)
{
    for (RichTextItem &item : m_items)
        item.setFormat(format, alignment);
}

void RichTextDocument::applyStyleChange(const RichTextStyleChange &change)
{
    for (RichTextItem &item : m_items)
        item.applyStyleChange(change);
}

QString RichTextDocument::toPlainText() const
{
    QString text;
    // One item's text may hold several UTF-16 units, so this is a starting size, not a limit.
    text.reserve(m_items.size());
    for (const RichTextItem &item : m_items) {
        if (item.kind() == RichTextItem::Character)
            text += item.text();
        else if (item.isParagraphEnd())
            text += QLatin1Char('\n');
    }
    return text;
}

int RichTextDocument::insert(int pos, const RichTextItem &item)
{
    // Clamped first, so the result fits the real place: position 10 in a document of three items
    // inserts at 3 and returns 4.
    pos = qBound(0, pos, m_items.size());
    m_items.insert(pos, item);
    return pos + 1;
}

int RichTextDocument::insertDocument(int pos, const RichTextDocument &other)
{
    pos = qBound(0, pos, m_items.size());
    // A copy, so that a document may be inserted into itself.
    const QVector<RichTextItem> inserted = other.m_items;
    // Opens the gap with default items and then overwrites them: three items inserted at 2 fill 2
    // to 4, and 5 is returned. The other document's vertical alignment is not taken over.
    m_items.insert(pos, inserted.size(), RichTextItem());
    std::copy(inserted.cbegin(), inserted.cend(), m_items.begin() + pos);
    return pos + inserted.size();
}

void RichTextDocument::appendDocument(const RichTextDocument &other)
{
    insertDocument(m_items.size(), other);
}

void RichTextDocument::remove(int from, int to)
{
    from = qBound(0, from, m_items.size());
    // from is the lower bound for to, so remove(4, 2) covers no items and changes nothing.
    to = qBound(from, to, m_items.size());
    m_items.remove(from, to - from);
}

void RichTextDocument::removeAt(int i)
{
    if (i >= 0 && i < m_items.size())
        m_items.remove(i);
}
