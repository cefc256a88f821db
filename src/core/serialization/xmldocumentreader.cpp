#include "core/serialization/xmldocumentreader.h"

#include <QDomDocument>
#include <QStringRef>
#include <QXmlInputSource>

QString XmlDocumentReader::decodedText(const QByteArray &data)
{
    // The parser's own input source decodes, so that stored files of every
    // encoding it reads (older ones included) read as they always did. It
    // is marked obsolete along with that parser, which the document tree
    // still uses.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QXmlInputSource source;
    source.setData(data);
    return source.data();
    QT_WARNING_POP
}

namespace {

// The 1-based line and column of position in text.
void locate(const QString &text, int position, int *line, int *column)
{
    int lineStart = 0;
    int lines = 1;
    for (int i = 0; i < position; ++i) {
        if (text.at(i) == QLatin1Char('\n')) {
            ++lines;
            lineStart = i + 1;
        }
    }
    *line = lines;
    *column = position - lineStart + 1;
}

} // namespace

bool XmlDocumentReader::parse(QDomDocument &document, const QByteArray &data, Error *error)
{
    return parse(document, decodedText(data), error);
}

bool XmlDocumentReader::parse(QDomDocument &document, const QString &text, Error *error)
{
    if (!isAcceptable(text, error)) {
        document.clear();
        return false;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (document.setContent(text, false, &message, &line, &column))
        return true;
    if (error) {
        error->message = message;
        error->line = line;
        error->column = column;
    }
    return false;
}

// One pass over the markup, counting open elements the way any parser
// opens them: comments, character data sections, processing instructions
// and quoted attribute values hold no elements, a start tag opens one unless
// it ends with "/>", an end tag closes one. The count can only be above what
// the parser builds, never below: where the markup is malformed the parser
// stops there, and beyond the first malformed place nothing is built.
bool XmlDocumentReader::isAcceptable(const QString &text, Error *error)
{
    const int size = text.size();
    const auto startsAt = [&text, size](int position, QLatin1String prefix) {
        return position + prefix.size() <= size
               && QStringRef(&text, position, prefix.size()) == prefix;
    };
    const auto refuse = [&text, error](int position, const QString &message) {
        if (error) {
            error->message = message;
            locate(text, position, &error->line, &error->column);
        }
        return false;
    };
    // The ">" that ends the markup starting at from, quoted values skipped;
    // -1 when there is none. With stopAtBracket, a "[" outside quotes ends
    // the search too.
    const auto markupEnd = [&text, size](int from, bool stopAtBracket) {
        QChar quote;
        for (int i = from; i < size; ++i) {
            const QChar c = text.at(i);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('>') || (stopAtBracket && c == QLatin1Char('['))) {
                return i;
            }
        }
        return -1;
    };
    const auto endAfter = [&text](int from, QLatin1String terminator) {
        const int found = text.indexOf(terminator, from);
        return found < 0 ? -1 : found + terminator.size();
    };

    int depth = 0;
    int position = text.indexOf(QLatin1Char('<'));
    while (position >= 0) {
        int next;
        if (startsAt(position, QLatin1String("<!--"))) {
            next = endAfter(position + 4, QLatin1String("-->"));
        } else if (startsAt(position, QLatin1String("<![CDATA["))) {
            next = endAfter(position + 9, QLatin1String("]]>"));
        } else if (startsAt(position, QLatin1String("<?"))) {
            next = endAfter(position + 2, QLatin1String("?>"));
        } else if (startsAt(position, QLatin1String("<!"))) {
            const int end = markupEnd(position + 2, true);
            if (end >= 0 && text.at(end) == QLatin1Char('['))
                return refuse(position, QStringLiteral("document type with an internal subset"));
            next = end < 0 ? -1 : end + 1;
        } else if (startsAt(position, QLatin1String("</"))) {
            next = endAfter(position + 2, QLatin1String(">"));
            if (depth > 0)
                --depth;
        } else {
            if (++depth > MaxDepth) {
                return refuse(position, QStringLiteral("elements nested deeper than %1 levels")
                                            .arg(MaxDepth));
            }
            const int end = markupEnd(position + 1, false);
            if (end >= 0 && text.at(end - 1) == QLatin1Char('/'))
                --depth;
            next = end < 0 ? -1 : end + 1;
        }
        // Unterminated markup: the parser stops inside it.
        if (next < 0)
            return true;
        position = text.indexOf(QLatin1Char('<'), next);
    }
    return true;
}
