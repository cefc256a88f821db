#pragma once

#include "components/text/attributedtextpieces.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class AttributedTextCache;

// Reads a stored component text in the attributed text format once and hands
// every piece to a hook: a run of text (with the attributes of the tags
// before it in force), a finished paragraph, and a count of empty paragraphs
// before the next non-empty one. The strings the hooks return are collected,
// in call order, into output(). Each conversion of a stored text (editor
// rich text, page HTML, plain text, rewritten text) is a subclass that
// overrides the hooks it needs.
//
// The format: the marker "<zu_text_04>", then paragraphs separated by
// "&#10;"; inside a paragraph, tags between "<" and ">" hold blank-separated
// key=value items that set attributes for the runs after them. Runs are
// handed over as stored; character references (one per code point) are the
// subclasses' to decode.
//
// The text is read into its pieces (AttributedTextPieces) once, on the
// first call that needs them; with a cache, a text read before through
// that cache is not read again.
class AttributedTextReader
{
public:
    using Attribute = AttributedTextPieces::Attribute;

    // The marker a text in the format starts with.
    static const QString currentMarker;
    // The markers of earlier versions, which the text components upgrade
    // when they load a text: "<trelm_text_01>" had its sizes in points,
    // "<trelm_text_02>" differs by its marker only.
    static const QString pointSizeMarker;
    static const QString olderMarker;
    // Between two paragraphs.
    static const QString paragraphSeparator;
    // A line break inside a paragraph (Shift+Enter in the editor), as a run
    // holds it; the writers of pages and of the editor's text make a break
    // of it.
    static const QString lineBreak;

    // The cache, not owned, may be null.
    explicit AttributedTextReader(const QString &source, AttributedTextCache *cache = nullptr);
    virtual ~AttributedTextReader();

    // Reads the source from the start, replacing any earlier output. False
    // when the source does not begin with the marker; only documentStart()
    // has been called then.
    bool parse();

    const QString &source() const { return m_source; }
    const QString &output() const { return m_output; }
    // The attribute in force while a hook runs (after parse(), the one in
    // force at the end); null when never set.
    QStringRef attribute(Attribute attribute) const;
    // Every attribute in force, by key, those of keys the conversions do
    // not read among them.
    QMap<QString, QString> attributes() const;
    int pendingEmptyParagraphs() const { return m_pendingEmptyParagraphs; }

    // "key=value " with the key's current value (empty when never set).
    QString attributeText(const QString &key) const;
    QString attributeText(Attribute attribute) const;
    // The tag items of font, size, alignment, colour, bold, italic,
    // underline and vertical offset, each followed by a blank.
    QString attributesText() const;

    // The link ("lnk") of every run with text that parse() hands over with
    // one, in order, without calling the hooks; empty when the source does
    // not begin with the marker.
    QStringList runLinks() const;

protected:
    virtual QString documentStart();
    virtual QString documentEnd();
    virtual QString textRun(const QString &text);
    virtual QString paragraph(const QString &content);
    // count is at least 1.
    virtual QString emptyParagraphs(int count);

private:
    const AttributedTextPieces &pieces() const;

    const QString m_source;
    AttributedTextCache *m_cache = nullptr;
    mutable std::shared_ptr<const AttributedTextPieces> m_pieces;
    // Null before parse() and while documentStart() runs.
    const AttributedTextPieces::Attributes *m_attributes = nullptr;
    QString m_output;
    int m_pendingEmptyParagraphs = 0;
};
