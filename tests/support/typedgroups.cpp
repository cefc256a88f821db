/*
 * Reads the JSON table afresh on each call and turns each entry of its "groups" array into a name
 * and a text. Text that is not valid JSON gives an empty list, and a missing key gives an empty
 * string.
 */
#include "support/typedgroups.h"

#include "support/testfiles.h"
#include "testpaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace TypedGroups {

QList<Group> all()
{
    const QJsonDocument table = QJsonDocument::fromJson(TestFiles::readText(
        QLatin1String(TestPaths::SourceDir) + QStringLiteral("/tests/support/typedgroups.json")));
    QList<Group> groups;
    for (const QJsonValue &entry : table.object().value(QStringLiteral("groups")).toArray()) {
        const QJsonObject group = entry.toObject();
        groups.append({group.value(QStringLiteral("name")).toString(),
                       group.value(QStringLiteral("text")).toString()});
    }
    return groups;
}

} // namespace TypedGroups
