/*
 * Turns a JSON table in the source tree into lists for the tests; each call reads and parses it
 * afresh, so no state is shared between calls.
 */
#include "support/searchqueries.h"

#include "support/testfiles.h"
#include "testpaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace SearchQueries {

namespace {

QJsonObject table()
{
    // Text that does not parse gives a null document, whose object is empty, so queries() and
    // texts() then loop over nothing and return empty lists.
    return QJsonDocument::fromJson(TestFiles::readText(QLatin1String(TestPaths::SourceDir)
                                                       + QStringLiteral("/tests/support/searchqueries.json")))
        .object();
}

} // namespace

QList<Query> queries()
{
    QList<Query> result;
    for (const QJsonValue &entry : table().value(QStringLiteral("queries")).toArray()) {
        const QJsonObject query = entry.toObject();
        result.append({query.value(QStringLiteral("name")).toString(),
                       query.value(QStringLiteral("text")).toString(),
                       query.value(QStringLiteral("query")).toString()});
    }
    return result;
}

QStringList texts()
{
    QStringList result;
    for (const QJsonValue &entry : table().value(QStringLiteral("texts")).toArray())
        result.append(entry.toString());
    return result;
}

} // namespace SearchQueries
