#include "components/text/attributedtextreader.h"

#include <QVector>

const QString AttributedTextReader::currentMarker = QStringLiteral("<zu_text_04>");
const QString AttributedTextReader::pointSizeMarker = QStringLiteral("<trelm_text_01>");
const QString AttributedTextReader::olderMarker = QStringLiteral("<trelm_text_02>");
const QString AttributedTextReader::paragraphSeparator = QStringLiteral("&#10;");

namespace {

const QString LinkKey = QStringLiteral("lnk");
const QString OlderLinkKey = QStringLiteral("as_lnk");

// The keys of the stored format, made once: each tag sets several of them,
// and every text of every page is read so.
const QString FormatKeys[] = {QStringLiteral("f"), QStringLiteral("s"), QStringLiteral("a"),
                              QStringLiteral("c"), QStringLiteral("y"), QStringLiteral("b"),
                              QStringLiteral("i"), QStringLiteral("u"), QStringLiteral("w"),
                              QStringLiteral("tt"), LinkKey, OlderLinkKey};

QString keyOf(const QStringRef &key)
{
    for (const QString &known : FormatKeys) {
        if (key == known)
            return known;
    }
    return key.toString();
}

// The value of a tag's item "key=value" whose '=' stands at equals: quotes
// around it go, and one quote alone both begins and ends an empty value.
QString itemValue(const QStringRef &item, int equals)
{
    QString value = item.mid(equals + 1).toString();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('\''))
        && value.endsWith(QLatin1Char('\''))) {
        value = value.mid(1, value.size() - 2);
    } else if (value == QLatin1String("'")) {
        value.clear();
    }
    return value;
}

} // namespace

AttributedTextReader::AttributedTextReader(const QString &source)
    : m_source(source)
{
}

AttributedTextReader::~AttributedTextReader() = default;

bool AttributedTextReader::parse()
{
    m_output.clear();
    m_attributes.clear();
    m_output += documentStart();
    setDefaultAttributes();

    if (!m_source.startsWith(currentMarker))
        return false;

    int position = currentMarker.size();
    m_pendingEmptyParagraphs = 0;
    for (;;) {
        const int separator = m_source.indexOf(paragraphSeparator, position);
        const int end = separator < 0 ? m_source.size() : separator;
        if (end == position) {
            ++m_pendingEmptyParagraphs;
        } else {
            if (m_pendingEmptyParagraphs > 0) {
                m_output += emptyParagraphs(m_pendingEmptyParagraphs);
                m_pendingEmptyParagraphs = 0;
            }
            readParagraph(m_source.mid(position, end - position));
        }
        if (separator < 0)
            break;
        position = separator + paragraphSeparator.size();
    }
    // Empty paragraphs after the last non-empty one are dropped.
    m_output += documentEnd();
    return true;
}

namespace {

// The link a tag sets, as applyTag() reads its items: the last "lnk" item
// wins; link is left as it is when the tag sets none.
void readTagLink(const QStringRef &tag, QString *link)
{
    const QVector<QStringRef> items = tag.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QStringRef &item : items) {
        const int equals = item.indexOf(QLatin1Char('='));
        if (equals < 0 || item.left(equals) != LinkKey)
            continue;
        *link = itemValue(item, equals);
    }
}

// The links of the paragraph's runs, as readParagraph() hands them over: a
// link covers the run right after its tags, when that run holds text.
void collectParagraphLinks(const QStringRef &text, QStringList *links)
{
    QString link;
    const auto handOver = [&link, links](const QStringRef &run) {
        if (!run.isEmpty() && !link.isEmpty())
            links->append(link);
        link.clear();
    };
    int close = -1;
    for (;;) {
        const int open = text.indexOf(QLatin1Char('<'), qMax(close, 0));
        if (open < 0)
            break;
        if (open > 0)
            handOver(text.mid(close + 1, open - close - 1));
        const int tagEnd = text.indexOf(QLatin1Char('>'), open);
        if (tagEnd < 0) {
            handOver(text.mid(open));
            return;
        }
        close = tagEnd;
        readTagLink(text.mid(open + 1, close - open - 1), &link);
    }
    handOver(text.mid(close + 1));
}

} // namespace

QStringList AttributedTextReader::runLinks() const
{
    QStringList links;
    if (!m_source.startsWith(currentMarker))
        return links;
    int position = currentMarker.size();
    for (;;) {
        const int separator = m_source.indexOf(paragraphSeparator, position);
        const int end = separator < 0 ? m_source.size() : separator;
        if (end != position)
            collectParagraphLinks(QStringRef(&m_source, position, end - position), &links);
        if (separator < 0)
            break;
        position = separator + paragraphSeparator.size();
    }
    return links;
}

QString AttributedTextReader::attributeText(const QString &key) const
{
    return key + QLatin1Char('=') + m_attributes.value(key) + QLatin1Char(' ');
}

QString AttributedTextReader::attributesText() const
{
    static const char *const keys[] = {"f", "s", "a", "c", "b", "i", "u", "y"};
    QString text;
    for (const char *key : keys)
        text += attributeText(QLatin1String(key));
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

void AttributedTextReader::setDefaultAttributes()
{
    m_attributes.insert(QStringLiteral("f"), QStringLiteral("Arial"));
    m_attributes.insert(QStringLiteral("s"), QStringLiteral("10"));
    m_attributes.insert(QStringLiteral("a"), QStringLiteral("left"));
    m_attributes.insert(QStringLiteral("c"), QStringLiteral("#000000"));
    m_attributes.insert(QStringLiteral("b"), QStringLiteral("0"));
    m_attributes.insert(QStringLiteral("i"), QStringLiteral("0"));
    m_attributes.insert(QStringLiteral("u"), QStringLiteral("0"));
    m_attributes.insert(QStringLiteral("y"), QStringLiteral("0"));
    m_attributes.insert(OlderLinkKey, QString());
    m_attributes.insert(LinkKey, QString());
}

void AttributedTextReader::applyTag(const QString &tag)
{
    const QVector<QStringRef> items = tag.splitRef(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QStringRef &item : items) {
        const int equals = item.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        m_attributes.insert(keyOf(item.left(equals)), itemValue(item, equals));
    }
}

void AttributedTextReader::readParagraph(const QString &text)
{
    QString content;
    int close = -1;
    for (;;) {
        const int open = text.indexOf(QLatin1Char('<'), qMax(close, 0));
        if (open < 0)
            break;
        if (open > 0)
            handOverRun(&content, text.mid(close + 1, open - close - 1));
        const int tagEnd = text.indexOf(QLatin1Char('>'), open);
        if (tagEnd < 0) {
            // A tag that never closes: the rest of the paragraph is text.
            handOverRun(&content, text.mid(open));
            m_output += paragraph(content);
            return;
        }
        close = tagEnd;
        applyTag(text.mid(open + 1, close - open - 1));
    }
    handOverRun(&content, text.mid(close + 1));
    m_output += paragraph(content);
}

void AttributedTextReader::handOverRun(QString *content, const QString &text)
{
    *content += textRun(text);
    // A link covers only the run right after its tag.
    m_attributes.insert(OlderLinkKey, QString());
    m_attributes.insert(LinkKey, QString());
}
