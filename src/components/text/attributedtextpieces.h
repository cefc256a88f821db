#pragma once

#include <QPair>
#include <QString>
#include <QStringRef>
#include <QVector>

#include <array>

// A stored component text in the attributed text format (see
// AttributedTextReader), read once: its pieces in order (runs of text, the
// ends of paragraphs, counts of empty paragraphs), each with the
// attributes in force where it stands. Runs and attribute values are parts
// of the source, never copied out of it. Made whole by its constructor and
// never changed after, so that a text met on many pages of a run, in
// several languages and from several page threads, is read once.
class AttributedTextPieces
{
public:
    // The attributes of the format that the conversions read.
    enum Attribute {
        Font,           // "f", percent-encoded family
        Size,           // "s"
        Alignment,      // "a"
        Colour,         // "c"
        Bold,           // "b"
        Italic,         // "i"
        Underline,      // "u"
        VerticalOffset, // "y"
        Weight,         // "w"
        WeightVariant,  // "tt"
        Link,           // "lnk"
        OlderLink,      // "as_lnk"
        AttributeCount
    };
    // The attributes in force: a null value for one never set; the items of
    // other keys, in the order met, each key once.
    struct Attributes
    {
        std::array<QStringRef, AttributeCount> known;
        QVector<QPair<QStringRef, QStringRef>> others;
    };

    struct Piece
    {
        enum class Kind { Run, ParagraphEnd, EmptyParagraphs };
        Kind kind = Kind::Run;
        // The run's text as stored (character references kept).
        QStringRef text;
        // How many empty paragraphs; at least 1.
        int count = 0;
        // The attributes in force: an index in attributeSets().
        int attributes = 0;
    };

    explicit AttributedTextPieces(const QString &source);

    AttributedTextPieces(const AttributedTextPieces &) = delete;
    AttributedTextPieces &operator=(const AttributedTextPieces &) = delete;

    const QString &source() const { return m_source; }
    // Whether the source begins with the format's marker; without it there
    // is no piece.
    bool isValid() const { return m_valid; }
    const QVector<Piece> &pieces() const { return m_pieces; }
    const Attributes &attributeSet(int index) const { return m_attributeSets.at(index); }
    // The last set is the one in force at the end of the text.
    int attributeSetCount() const { return m_attributeSets.size(); }
    // The attributes before the first tag.
    static const Attributes &defaults();
    // Empty paragraphs after the last non-empty one, which no piece holds.
    int trailingEmptyParagraphs() const { return m_trailingEmptyParagraphs; }

    // The key of an attribute in the format ("f", "lnk"…).
    static const QString &keyOf(Attribute attribute);
    // The attribute stored under key; AttributeCount for another key.
    static Attribute attributeOf(const QStringRef &key);

private:
    void readParagraph(int start, int end);
    void applyTag(const QStringRef &tag);
    void addRun(const QStringRef &text);
    // Makes the attributes in force the last set, adding one when the last
    // already stands with a piece.
    Attributes &changeAttributes();

    const QString m_source;
    bool m_valid = false;
    QVector<Piece> m_pieces;
    QVector<Attributes> m_attributeSets;
    // Whether a piece stands with the last attribute set.
    bool m_lastSetUsed = false;
    int m_trailingEmptyParagraphs = 0;
};
