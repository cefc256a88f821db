/*
 * Turns a text into an XmlTree in one forward pass, or gives up with a null pointer at the first
 * thing it doesn't handle. XmlTreeScanner::scan() creates the tree and runs a Scan over the text:
 * document() reads the declaration, the comments and the root, and element() loops over the
 * content, handing each construct to the method for it. These methods share one read position;
 * each is entered at the first character of its construct and, on success, leaves the position
 * just behind it. When one of them fails the scan ends, and the nodes added so far are dropped
 * with the tree.
 */
#include "core/serialization/xmltreescanner.h"

#include "core/serialization/xmldocumentreader.h"
#include "core/serialization/xmltree.h"

#include <QString>
#include <QStringRef>
#include <QVector>

namespace {

// ASCII letters and the underscore only. The colon is missing here and in isNameCharacter(), so a
// prefixed name such as a:b stops at the colon, where startTag() gives up.
bool isNameStart(ushort c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isNameCharacter(ushort c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// XML's blanks between markup; carriage returns never get this far.
bool isXmlSpace(ushort c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// A code point XML allows, carriage return aside (the general parsers
// differ over it).
bool isAllowedCodePoint(uint c)
{
    // Surrogates (0xd800 to 0xdfff), 0xfffe, 0xffff and the remaining characters below 0x20 fall
    // outside these ranges. acceptCharacter() draws the same limits for raw text.
    return c == 0x9 || c == 0xa || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd)
           || (c >= 0x10000 && c <= 0x10ffff);
}

// Text the DOM parser keeps no node for: blanks only, in its sense of a
// blank.
bool isBlank(const QChar *characters, int size)
{
    // An empty run counts as blank too, so it yields no node.
    for (int i = 0; i < size; ++i) {
        if (!characters[i].isSpace())
            return false;
    }
    return true;
}

// The state of a single scan. It borrows the text and the tree, so both must outlive it, and it
// reads one document: nothing resets the position or the stack of open elements.
class Scan
{
public:
    Scan(const QString &text, XmlTree &tree)
        : m_text(text)
        , m_data(text.unicode())
        , m_size(text.size())
        , m_tree(tree)
    {
    }

    bool document();

private:
    // An element whose end tag is still to come. Its name is kept as offsets into m_text, so that
    // endTag() can compare it in place.
    struct OpenElement
    {
        int node;
        int nameStart;
        int nameSize;
    };

    // Gives 0 beyond the end, which matches no marker, blank or name character, so lookahead such
    // as at(m_position + 2) needs no bounds check. A negative index is not caught; text() checks
    // its distance from start before it looks back.
    ushort at(int index) const { return index < m_size ? m_data[index].unicode() : 0; }
    bool startsWith(const char *marker) const;
    void skipSpaces();
    // Steps over the '=' between a name and its value, with the blanks
    // around it.
    bool equalsSign();
    bool name(int *start, int *size);
    // Steps over the character at m_position when XML allows it there;
    // false otherwise.
    bool acceptCharacter();
    bool declaration();
    bool element();
    bool startTag(int parent, bool *opened);
    bool endTag();
    bool attributeValue(QString *value);
    bool text(int parent);
    bool comment(int parent);
    bool characterData(int parent);
    // Decodes the references in [start, end), which holds no markup.
    bool resolved(int start, int end, QString *out) const;
    bool reference(int *index, QString *out) const;

    const QString &m_text;
    const QChar *m_data;
    const int m_size;
    XmlTree &m_tree;
    int m_position = 0;
    // The innermost open element is last. The stack stands in for recursion, so nesting costs no
    // call depth, and its size is the current level.
    QVector<OpenElement> m_open;
};

bool Scan::startsWith(const char *marker) const
{
    int index = m_position;
    for (; *marker; ++marker, ++index) {
        if (at(index) != ushort(*marker))
            return false;
    }
    return true;
}

void Scan::skipSpaces()
{
    while (m_position < m_size && isXmlSpace(m_data[m_position].unicode()))
        ++m_position;
}

bool Scan::equalsSign()
{
    skipSpaces();
    if (at(m_position) != '=')
        return false;
    ++m_position;
    skipSpaces();
    return true;
}

bool Scan::name(int *start, int *size)
{
    *start = m_position;
    if (!isNameStart(at(m_position)))
        return false;
    ++m_position;
    while (m_position < m_size && isNameCharacter(m_data[m_position].unicode()))
        ++m_position;
    *size = m_position - *start;
    return true;
}

bool Scan::acceptCharacter()
{
    // Read without a bounds check: callers test m_position < m_size first.
    const ushort c = m_data[m_position].unicode();
    if (c >= 0x20 && c < 0xd800) {
        ++m_position;
        return true;
    }
    if (c == '\t' || c == '\n' || (c >= 0xe000 && c <= 0xfffd)) {
        ++m_position;
        return true;
    }
    // A character above 0xffff takes two units and is stepped over as a pair; half a pair on its
    // own is refused.
    if (QChar::isHighSurrogate(c) && QChar::isLowSurrogate(at(m_position + 1))) {
        m_position += 2;
        return true;
    }
    return false;
}

bool Scan::document()
{
    if (m_size > 0 && m_data[0].unicode() == 0xfeff)
        return false;
    // Only the very start of the text can hold the declaration. The blank tells it from an
    // instruction such as <?xml-stylesheet ...?>, which the loop below refuses.
    if (startsWith("<?xml") && isXmlSpace(at(5)) && !declaration())
        return false;
    bool rootRead = false;
    for (;;) {
        skipSpaces();
        // An empty text, or one with nothing but blanks and comments, ends here without a root and
        // so gives no tree.
        if (m_position >= m_size)
            return rootRead;
        if (at(m_position) != '<')
            return false;
        if (startsWith("<!--")) {
            if (!comment(0))
                return false;
        } else if (!rootRead && isNameStart(at(m_position + 1))) {
            if (!element())
                return false;
            rootRead = true;
        } else {
            // A processing instruction, a document type, a second root.
            return false;
        }
    }
}

bool Scan::declaration()
{
    // <?xml version="1.0"?>, with an encoding or not: the text is decoded
    // already.
    m_position += 5;
    skipSpaces();
    if (!startsWith("version"))
        return false;
    m_position += 7;
    if (!equalsSign())
        return false;
    const ushort quote = at(m_position);
    // The marker includes both quotes, so the closing one must match the opening one; its five
    // characters are the step taken below.
    if ((quote != '"' && quote != '\'') || !startsWith(quote == '"' ? "\"1.0\"" : "'1.0'"))
        return false;
    m_position += 5;
    const int beforeSpaces = m_position;
    skipSpaces();
    // The encoding needs a blank before it. Without one it is not looked for, and the "?>" check
    // fails on it, as it does on a standalone part.
    if (m_position > beforeSpaces && startsWith("encoding")) {
        m_position += 8;
        if (!equalsSign())
            return false;
        const ushort encodingQuote = at(m_position);
        if (encodingQuote != '"' && encodingQuote != '\'')
            return false;
        ++m_position;
        const ushort first = at(m_position);
        if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z')))
            return false;
        while (isNameCharacter(at(m_position)))
            ++m_position;
        if (at(m_position) != encodingQuote)
            return false;
        ++m_position;
        skipSpaces();
    }
    if (!startsWith("?>"))
        return false;
    m_position += 2;
    return true;
}

bool Scan::element()
{
    bool opened = false;
    // A root closed within its own tag, <a/>, leaves m_open empty, and the loop below doesn't run.
    if (!startTag(0, &opened))
        return false;
    while (!m_open.isEmpty()) {
        if (m_position >= m_size)
            return false;
        // Taken by value, since startTag() and endTag() change m_open.
        const int current = m_open.constLast().node;
        if (at(m_position) != '<') {
            if (!text(current))
                return false;
            continue;
        }
        const ushort next = at(m_position + 1);
        // Stays false for "<?", so a processing instruction inside the root ends the scan.
        bool read = false;
        if (next == '/')
            read = endTag();
        else if (next == '!')
            read = startsWith("<!--") ? comment(current)
                                      : startsWith("<![CDATA[") && characterData(current);
        else if (next != '?')
            read = startTag(current, &opened);
        if (!read)
            return false;
    }
    return true;
}

bool Scan::startTag(int parent, bool *opened)
{
    ++m_position;
    int nameStart = 0;
    int nameSize = 0;
    if (!name(&nameStart, &nameSize))
        return false;
    // The root is the first level.
    if (m_open.size() >= XmlDocumentReader::MaxDepth)
        return false;
    // Added before its attributes are read, because addAttribute() needs the index of the node.
    const int node = m_tree.addElement(parent, QStringRef(&m_text, nameStart, nameSize));
    bool attributes = false;
    for (;;) {
        const int beforeSpaces = m_position;
        skipSpaces();
        const ushort c = at(m_position);
        if (c == '>' || c == '/') {
            if (c == '/') {
                if (at(m_position + 1) != '>')
                    return false;
                ++m_position;
            }
            ++m_position;
            // Repeated names are looked for once per tag, after its last attribute, and not at all
            // in a tag without attributes.
            if (attributes && m_tree.hasRepeatedAttribute(node))
                return false;
            *opened = c == '>';
            // A self-closed element is not pushed, so no end tag is expected for it.
            if (*opened)
                m_open.append({node, nameStart, nameSize});
            return true;
        }
        // A blank must stand before each attribute: in <a b="1"c="2"> the position hasn't moved
        // since the value of b, so the tag is refused at c. Before '>' or '/' none is needed.
        if (m_position == beforeSpaces)
            return false;
        int attributeStart = 0;
        int attributeSize = 0;
        if (!name(&attributeStart, &attributeSize))
            return false;
        // Namespace declarations are the general parsers' to read.
        if (attributeSize >= 5 && QStringRef(&m_text, attributeStart, 5) == QLatin1String("xmlns"))
            return false;
        if (!equalsSign())
            return false;
        QString value;
        if (!attributeValue(&value))
            return false;
        m_tree.addAttribute(node, QStringRef(&m_text, attributeStart, attributeSize), value);
        attributes = true;
    }
}

bool Scan::attributeValue(QString *value)
{
    const ushort quote = at(m_position);
    if (quote != '"' && quote != '\'')
        return false;
    // Only the quote that opened the value closes it, so 'a"b' holds a"b.
    const int start = ++m_position;
    bool references = false;
    while (m_position < m_size) {
        const ushort c = m_data[m_position].unicode();
        if (c == quote)
            break;
        // Raw tabs and line feeds in values: the general parsers differ.
        if (c == '<' || c == '\t' || c == '\n')
            return false;
        // References are only noted here and decoded once the end is known. The check above sees
        // raw characters, so a line feed written as &#10; passes it.
        if (c == '&')
            references = true;
        if (!acceptCharacter())
            return false;
    }
    if (m_position >= m_size)
        return false;
    const int end = m_position++;
    // Without references the value is a plain slice of the text.
    if (!references) {
        *value = m_text.mid(start, end - start);
        return true;
    }
    return resolved(start, end, value);
}

bool Scan::endTag()
{
    // element() calls this only while an element is open, so constLast() below has an entry to
    // give.
    m_position += 2;
    int nameStart = 0;
    int nameSize = 0;
    if (!name(&nameStart, &nameSize))
        return false;
    const OpenElement &open = m_open.constLast();
    // The tag must close the innermost element: in <a><b></a> the name a is compared with b and
    // refused.
    if (nameSize != open.nameSize
        || QStringRef(&m_text, nameStart, nameSize) != QStringRef(&m_text, open.nameStart, open.nameSize))
        return false;
    skipSpaces();
    if (at(m_position) != '>')
        return false;
    ++m_position;
    m_open.removeLast();
    return true;
}

bool Scan::text(int parent)
{
    const int start = m_position;
    bool references = false;
    while (m_position < m_size) {
        const ushort c = m_data[m_position].unicode();
        if (c == '<')
            break;
        // A raw "]]>" may not stand in text. Both brackets must belong to this run, hence the
        // distance from start: in "a]]>" the '>' is met at distance 3 and refused, while "]]&gt;"
        // passes.
        if (c == '&')
            references = true;
        else if (c == '>' && m_position - start >= 2 && at(m_position - 1) == ']'
                 && at(m_position - 2) == ']')
            return false;
        if (!acceptCharacter())
            return false;
    }
    // An element is still open here, so text that runs to the end of the document is an error.
    if (m_position >= m_size)
        return false;
    if (!references) {
        if (!isBlank(m_data + start, m_position - start))
            m_tree.addNode(parent, XmlTree::NodeKind::Text, m_text.mid(start, m_position - start));
        return true;
    }
    QString value;
    if (!resolved(start, m_position, &value))
        return false;
    // Judged after decoding: a lone &#32; is a blank and gives no node.
    if (!isBlank(value.constData(), value.size()))
        m_tree.addNode(parent, XmlTree::NodeKind::Text, value);
    return true;
}

bool Scan::comment(int parent)
{
    m_position += 4;
    const int start = m_position;
    while (m_position < m_size) {
        // The first "--" decides. <!----> gives an empty comment, while a comment ending in "--->"
        // is refused because a third dash follows the first two.
        if (m_data[m_position].unicode() == '-' && at(m_position + 1) == '-') {
            // "--" ends a comment and stands nowhere else in it.
            if (at(m_position + 2) != '>')
                return false;
            m_tree.addNode(parent, XmlTree::NodeKind::Comment, m_text.mid(start, m_position - start));
            m_position += 3;
            return true;
        }
        if (!acceptCharacter())
            return false;
    }
    return false;
}

bool Scan::characterData(int parent)
{
    m_position += 9;
    const int start = m_position;
    while (m_position < m_size) {
        // The first "]]>" ends the section, so "a]]]>" holds "a]". Unlike text(), this decodes no
        // references and keeps a node for blank or empty content.
        if (m_data[m_position].unicode() == ']' && at(m_position + 1) == ']'
            && at(m_position + 2) == '>') {
            m_tree.addNode(parent, XmlTree::NodeKind::CharacterData,
                           m_text.mid(start, m_position - start));
            m_position += 3;
            return true;
        }
        if (!acceptCharacter())
            return false;
    }
    return false;
}

bool Scan::resolved(int start, int end, QString *out) const
{
    out->clear();
    // Enough for any result: the shortest references, such as &lt; or &#9;, take four characters
    // and yield one.
    out->reserve(end - start);
    int index = start;
    while (index < end) {
        const int reference = m_text.indexOf(QLatin1Char('&'), index);
        // An '&' at or beyond end belongs to later content. For "a&lt;b" the loop appends "a",
        // lets reference() append "<" and move index behind the ';', then appends "b" here.
        if (reference < 0 || reference >= end) {
            out->append(m_data + index, end - index);
            break;
        }
        out->append(m_data + index, reference - index);
        index = reference;
        // The local variable hides the method, hence this->. reference() looks for the ';' up to
        // the end of the whole text, so index is checked against end afterwards.
        if (!this->reference(&index, out) || index > end)
            return false;
    }
    return true;
}

bool Scan::reference(int *index, QString *out) const
{
    // *index is at the '&'; it ends after the ';'.
    const int start = *index + 1;
    int semicolon = start;
    // The search is cut short so that a stray '&' doesn't run through the whole text. Names of up
    // to 11 characters fit; a longer one, such as a number with many leading zeros, ends the scan.
    while (semicolon < m_size && semicolon - start <= 10 && m_data[semicolon].unicode() != ';')
        ++semicolon;
    if (semicolon >= m_size || m_data[semicolon].unicode() != ';')
        return false;
    const QStringRef name(&m_text, start, semicolon - start);
    *index = semicolon + 1;
    if (name == QLatin1String("lt"))
        out->append(QLatin1Char('<'));
    else if (name == QLatin1String("gt"))
        out->append(QLatin1Char('>'));
    else if (name == QLatin1String("amp"))
        out->append(QLatin1Char('&'));
    else if (name == QLatin1String("quot"))
        out->append(QLatin1Char('"'));
    else if (name == QLatin1String("apos"))
        out->append(QLatin1Char('\''));
    else if (name.size() >= 2 && name.at(0) == QLatin1Char('#')) {
        // Only a small x marks hexadecimal; in &#X41; the X is taken for a digit and refused.
        const bool hexadecimal = name.at(1) == QLatin1Char('x');
        const QStringRef digits = name.mid(hexadecimal ? 2 : 1);
        if (digits.isEmpty())
            return false;
        uint code = 0;
        for (const QChar digit : digits) {
            const ushort c = digit.unicode();
            uint value;
            if (c >= '0' && c <= '9')
                value = c - '0';
            else if (hexadecimal && c >= 'a' && c <= 'f')
                value = c - 'a' + 10;
            else if (hexadecimal && c >= 'A' && c <= 'F')
                value = c - 'A' + 10;
            else
                return false;
            // For #x41 this gives 4, then 4 * 16 + 1 = 65, the letter A. Checking the limit after
            // each digit keeps the next multiplication from overflowing.
            code = code * (hexadecimal ? 16 : 10) + value;
            if (code > 0x10ffff)
                return false;
        }
        // The DOM parser keeps only the low 16 bits of a reference beyond
        // them, the stream parser the whole character: the text is theirs.
        if (!isAllowedCodePoint(code) || code > 0xffff)
            return false;
        out->append(QChar(ushort(code)));
    } else {
        // Other entities are declared in a document type.
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<XmlTree> XmlTreeScanner::scan(const QString &text)
{
    auto tree = std::make_shared<XmlTree>();
    // About one element and one attribute per line of a stored file.
    tree->reserve(text.size() / 32, text.size() / 32);
    Scan scan(text, *tree);
    // On failure the tree may be half filled; it is released here and never reaches the caller.
    if (!scan.document())
        return nullptr;
    return tree;
}
