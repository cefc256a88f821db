/*
 * Walks the pieces of a stored text in order and turns them into output through virtual hooks.
 * Results of textRun() gather into the content of the current paragraph, which goes to paragraph()
 * at its end, while the results of the other hooks go straight to the output. The hooks find the
 * attributes in force through a pointer that parse() moves before each call. That pointer refers
 * into the shared pieces, which the reader keeps alive, whether they came from a cache or were
 * read by the reader itself.
 */
#include "components/text/attributedtextreader.h"

#include "components/text/attributedtextcache.h"

const QString AttributedTextReader::currentMarker = QStringLiteral("<zu_text_04>");
const QString AttributedTextReader::pointSizeMarker = QStringLiteral("<trelm_text_01>");
const QString AttributedTextReader::olderMarker = QStringLiteral("<trelm_text_02>");
const QString AttributedTextReader::paragraphSeparator = QStringLiteral("&#10;");
const QString AttributedTextReader::lineBreak = QStringLiteral("&#8232;");

AttributedTextReader::AttributedTextReader(const QString &source, AttributedTextCache *cache)
    : m_source(source)
    , m_cache(cache)
{
}

AttributedTextReader::~AttributedTextReader() = default;

const AttributedTextPieces &AttributedTextReader::pieces() const
{
    // Filled on first use from const methods too, hence the mutable member. Holding the shared
    // pointer keeps the attribute sets valid for m_attributes.
    if (!m_pieces) {
        m_pieces = m_cache ? m_cache->pieces(m_source)
                           : std::make_shared<const AttributedTextPieces>(m_source);
    }
    return *m_pieces;
}

bool AttributedTextReader::parse()
{
    using Piece = AttributedTextPieces::Piece;
    m_output.clear();
    m_attributes = nullptr;
    m_pendingEmptyParagraphs = 0;
    m_output += documentStart();
    const AttributedTextPieces &text = pieces();
    // Fetched before the validity check, so the pieces must hold at least one attribute set even
    // when the marker is absent.
    m_attributes = &text.attributeSet(0);
    if (!text.isValid())
        return false;

    QString content;
    for (const Piece &piece : text.pieces()) {
        m_attributes = &text.attributeSet(piece.attributes);
        switch (piece.kind) {
        case Piece::Kind::Run:
            content += textRun(piece.text.toString());
            break;
        case Piece::Kind::ParagraphEnd:
            m_output += paragraph(content);
            content.clear();
            break;
        case Piece::Kind::EmptyParagraphs:
            // Set around the hook only, so that pendingEmptyParagraphs() gives the count inside
            // emptyParagraphs() and 0 in the runs that follow.
            m_pendingEmptyParagraphs = piece.count;
            m_output += emptyParagraphs(piece.count);
            m_pendingEmptyParagraphs = 0;
            break;
        }
    }
    // The attributes in force at the end, after the last run's link went.
    m_attributes = &text.attributeSet(text.attributeSetCount() - 1);
    // Not reset afterwards: documentEnd() and callers after parse() can both read the trailing
    // count.
    m_pendingEmptyParagraphs = text.trailingEmptyParagraphs();
    m_output += documentEnd();
    return true;
}

QStringList AttributedTextReader::runLinks() const
{
    using Piece = AttributedTextPieces::Piece;
    QStringList links;
    const AttributedTextPieces &text = pieces();
    for (const Piece &piece : text.pieces()) {
        if (piece.kind != Piece::Kind::Run || piece.text.isEmpty())
            continue;
        // Reads the piece's own set instead of m_attributes, so the result does not depend on
        // parse(). Two runs with the same link give two entries.
        const QStringRef link =
            text.attributeSet(piece.attributes).known[AttributedTextPieces::Link];
        if (!link.isEmpty())
            links.append(link.toString());
    }
    return links;
}

QStringRef AttributedTextReader::attribute(Attribute attribute) const
{
    // AttributeCount is one past the last array index and must not reach the lookup.
    if (!m_attributes || attribute == AttributedTextPieces::AttributeCount)
        return QStringRef();
    return m_attributes->known[size_t(attribute)];
}

QMap<QString, QString> AttributedTextReader::attributes() const
{
    QMap<QString, QString> values;
    if (!m_attributes)
        return values;
    for (int i = 0; i < AttributedTextPieces::AttributeCount; ++i) {
        const QStringRef &value = m_attributes->known[size_t(i)];
        // A value that is empty but not null was set by a tag and stays in the map.
        if (!value.isNull())
            values.insert(AttributedTextPieces::keyOf(Attribute(i)), value.toString());
    }
    for (const auto &other : m_attributes->others)
        values.insert(other.first.toString(), other.second.toString());
    return values;
}

QString AttributedTextReader::attributeText(Attribute attribute) const
{
    // With a size of 12 this gives "s=12 "; with none set, "s= ".
    return AttributedTextPieces::keyOf(attribute) + QLatin1Char('=') + this->attribute(attribute)
           + QLatin1Char(' ');
}

QString AttributedTextReader::attributeText(const QString &key) const
{
    const Attribute known = AttributedTextPieces::attributeOf(QStringRef(&key));
    if (known != AttributedTextPieces::AttributeCount)
        return attributeText(known);
    return key + QLatin1Char('=') + attributes().value(key) + QLatin1Char(' ');
}

QString AttributedTextReader::attributesText() const
{
    // The order here is the order of the output: with nothing set the text is "f= s= a= c= b= i=
    // u= y= ".
    static const Attribute keys[] = {
        AttributedTextPieces::Font,   AttributedTextPieces::Size,
        AttributedTextPieces::Alignment, AttributedTextPieces::Colour,
        AttributedTextPieces::Bold,   AttributedTextPieces::Italic,
        AttributedTextPieces::Underline, AttributedTextPieces::VerticalOffset};
    QString text;
    for (const Attribute key : keys)
        text += attributeText(key);
    return text;
}

QString AttributedTextReader::documentStart()
{
    return QString();
}

QString AttributedTextReader::documentEnd()
{
    return QString();
}

// A subclass that keeps this default hands empty content to paragraph().
QString AttributedTextReader::textRun(const QString &)
{
    return QString();
}

QString AttributedTextReader::paragraph(const QString &)
{
    return QString();
}

QString AttributedTextReader::emptyParagraphs(int)
{
    return QString();
}
