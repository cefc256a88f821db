#include "components/forms/mailformrules.h"

#include "model/resources/resourcedefinitionfile.h"

namespace MailFormRules {

QString scriptName(const QString &pageFileName, const QString &unid)
{
    QString name = QLatin1String("zu_form_post_") + pageFileName + QLatin1Char('_') + unid;
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name + QLatin1String(".php");
}

void renameScript(ResourceDefinitionFile &script, const QString &name)
{
    if (name == script.definitionFile())
        return;
    script.setFolder(QString());
    script.setDefinitionFile(name);
    // The file written must be the one the markup names: the reference
    // takes the new name, with a new id so that the file is built again.
    script.refreshReference();
}

bool sameEntries(const QStringList &entries, const QStringList &others)
{
    const int count = qMax(entries.size(), others.size());
    for (int i = 0; i < count; ++i) {
        if (entries.value(i) != others.value(i))
            return false;
    }
    return true;
}

} // namespace MailFormRules
