/*
 * Walks the XML once, front to back, and collects a message each time a translation element closes
 * it. The context name is kept from one message to the next, since it stands once ahead of its
 * messages. Malformed XML ends the loop, and the messages read up to there are returned.
 */
#include "translationsource.h"

#include <QFile>
#include <QXmlStreamReader>

namespace TranslationSource {

QList<Message> read(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader reader(&file);
    QString context;
    Message message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("message")) {
            // Starts afresh so that nothing carries over from the message before.
            message = Message();
            message.counted =
                reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (reader.name() == QLatin1String("source")) {
            message.context = context;
            message.source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText() moves the reader on to the end
            // tag.
            message.finished = reader.attributes().value(QLatin1String("type")).isEmpty();
            // A counted message holds its forms in child elements; their texts are joined into one
            // string.
            message.translation =
                reader.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << message;
        }
    }
    return messages;
}

} // namespace TranslationSource
