#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class ResourceDefinitionFile;

// Rules that the site's two mail forms (the contact form and the form
// component) share: how their own scripts are named and when two states
// of a form have the same fields.
namespace MailFormRules {

// "zu_form_post_" + page file name + "_" + unid, every "." as "_", then
// ".php".
QString scriptName(const QString &pageFileName, const QString &unid);

// Gives script the name, in the site's root; nothing changes when it
// already has the name.
void renameScript(ResourceDefinitionFile &script, const QString &name);

// The same number of fields, the same labels in each of languageCodes and
// the same records for the fields both forms write. Form's languageData()
// may create the records it is asked for.
template<class Form>
bool sameFields(Form &form, Form &other, const QStringList &languageCodes)
{
    if (form.nb_form_fields != other.nb_form_fields)
        return false;
    for (const QString &code : languageCodes) {
        const auto *mine = form.languageData(code);
        const auto *theirs = other.languageData(code);
        if (!mine || !theirs || mine->labels() != theirs->labels())
            return false;
    }
    const int count = qMin(form.fieldCount(), other.fieldCount());
    for (int i = 0; i < count; ++i) {
        if (form.form_items.at(i) != other.form_items.at(i))
            return false;
    }
    return true;
}

} // namespace MailFormRules
