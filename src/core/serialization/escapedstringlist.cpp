#include "core/serialization/escapedstringlist.h"

#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingcontext.h"

namespace {

const QString CountAttribute = QStringLiteral("n");

} // namespace

bool EscapedStringList::map(XmlMappingContext *ctx, const QString &name, QStringList *value,
                            const XmlElement &element, OlderForm olderForm)
{
    if (ctx->isWriting()) {
        ctx->writeIndentedLine(QLatin1Char('<') + name + QLatin1Char(' ')
                               + XmlMapping::valueAttribute + QLatin1String("=\"")
                               + XmlMapping::escapeXml(join(*value)) + QLatin1String("\" ")
                               + CountAttribute + QLatin1String("=\"")
                               + QString::number(value->size()) + QLatin1String("\"/>"));
        return true;
    }
    const XmlElement e = XmlMapping::childElement(ctx, name, element);
    if (e.isNull())
        return false;
    const QString text = e.attribute(XmlMapping::valueAttribute);
    if (!e.hasAttribute(CountAttribute)) {
        *value = text.split(QLatin1Char(';'), olderForm == OlderForm::KeepsEmptyItems
                                                   ? Qt::KeepEmptyParts
                                                   : Qt::SkipEmptyParts);
        return true;
    }
    // The count tells an empty list from a list of one empty item.
    *value = e.attribute(CountAttribute).toInt() > 0 ? split(text) : QStringList();
    return true;
}

QString EscapedStringList::join(const QStringList &items)
{
    QString text;
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(';');
        for (const QChar c : items.at(i)) {
            if (c == QLatin1Char('\\') || c == QLatin1Char(';'))
                text += QLatin1Char('\\');
            text += c;
        }
    }
    return text;
}

QStringList EscapedStringList::split(const QString &text)
{
    // A backslash keeps the character after it; a trailing lone backslash
    // is dropped.
    QStringList items;
    QString item;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            if (++i < text.size())
                item += text.at(i);
        } else if (c == QLatin1Char(';')) {
            items.append(item);
            item.clear();
        } else {
            item += c;
        }
    }
    items.append(item);
    return items;
}
