#include "app/themes/webfontvariants.h"

#include "app/settings/applicationsettings.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using VariantTable = QHash<QString, QStringList>;

// The catalogue shipped with the installation, in the web-font service's
// list form: {"items": [{"family": …, "variants": […]}, …]}.
VariantTable readCatalogue()
{
    VariantTable table;
    QFile file(ApplicationSettings::webFontsFolder() + QStringLiteral("google.json"));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QJsonArray items =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("items")).toArray();
    for (const QJsonValue &item : items) {
        const QJsonObject entry = item.toObject();
        const QString family = entry.value(QStringLiteral("family")).toString().trimmed();
        QStringList &variants = table[family];
        const QJsonArray names = entry.value(QStringLiteral("variants")).toArray();
        for (const QJsonValue &name : names)
            variants.append(name.toString());
    }
    return table;
}

} // namespace

QStringList webFontVariants(const QString &family)
{
    // A catalogue that could not be read is tried again on the next call.
    static VariantTable variants;
    if (variants.isEmpty())
        variants = readCatalogue();
    return variants.value(family);
}
