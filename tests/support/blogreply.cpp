/*
 * Parses a reply's body as JSON and gathers the message texts from its comments array; a missing
 * array gives an empty list, a comment without a message an empty string.
 */
#include "support/blogreply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace BlogReply {

QJsonObject json(const CurlReply &reply)
{
    return QJsonDocument::fromJson(reply.body).object();
}

QStringList messages(const CurlReply &reply)
{
    QStringList found;
    const QJsonArray comments = json(reply).value(QStringLiteral("comments")).toArray();
    for (const QJsonValue &comment : comments)
        found << comment.toObject().value(QStringLiteral("message")).toString();
    return found;
}

} // namespace BlogReply
