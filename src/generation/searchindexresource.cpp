#include "generation/searchindexresource.h"

#include <QDomDocument>

SearchIndexResource::SearchIndexResource()
{
    setFileName(QStringLiteral("trelm_search_index.xml"));
}

int SearchIndexResource::contentVersion() const
{
    return 8;
}

bool SearchIndexResource::buildFile(const GlobalHTMLGenerationContext *context,
                                    const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}

void SearchIndexResource::xmlSerialize(XmlMappingContext *ctx)
{
    GenerationResource::xmlSerialize(ctx);
    mapUShort(ctx, QStringLiteral("index_crc"), &m_indexCrc);
}

QStringList SearchIndexResource::pageWords(const QDomElement &pageIndex, const QString &language)
{
    // "items" holds one "OBJECT" with "words" and "lang" per language; an
    // empty "lang" is the page's text without language.
    const QString key = language.isEmpty() ? QStringLiteral("#") : language;
    const QDomElement items = pageIndex.firstChildElement(QStringLiteral("items"));
    for (QDomElement item = items.firstChildElement(); !item.isNull();
         item = item.nextSiblingElement()) {
        QString lang = item.firstChildElement(QStringLiteral("lang")).attribute(QStringLiteral("val"));
        if (lang.isEmpty())
            lang = QStringLiteral("#");
        if (lang != key)
            continue;
        const QString words =
            item.firstChildElement(QStringLiteral("words")).attribute(QStringLiteral("val"));
        return words.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return QStringList();
}
