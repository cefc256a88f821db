/*
 * Builds the pieces of PHP and markup a mail form needs, and keeps its script's name in step with
 * the form. The per-field check lines are plain text, meant to be joined by the caller and handed
 * to mailScript as its fields.
 */
#include "components/forms/mailformrules.h"

#include "components/forms/mailfieldlimits.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/foundation/phpstringliteral.h"
#include "core/foundation/texttemplate.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/resources/resourcedefinitionfile.h"

#include <QStringList>

namespace MailFormRules {

QString scriptName(const QString &pageFileName, const QString &unid)
{
    // "index.html" and "a.b" give "zu_form_post_index_html_a_b.php"; the extension is added after
    // the replacement so that its own dot stays.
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

QString phpMandatoryCheck(const QString &variable, const PageLabels &labels, int index,
                          bool belowLabelRow)
{
    QStringList entries;
    for (const auto &language : labels) {
        // Folds line breaks and runs of blanks into single blanks, so a label of several lines
        // becomes one name. For index 0 the look at the row above asks for entry -1, which value()
        // answers with an empty text.
        QString name = language.second.value(index).simplified();
        if (name.isEmpty() && belowLabelRow)
            name = language.second.value(index - 1).simplified();
        entries << PhpStringLiteral::singleQuoted(language.first) + QLatin1String("=>")
                       + PhpStringLiteral::singleQuoted(name);
    }
    return QLatin1String("if (($zu_missing===null) && zuFormIsBlank(") + variable
           + QLatin1String(")) $zu_missing=array(") + entries.join(QLatin1Char(','))
           + QLatin1String(");");
}

QString mailScript(const QString &fields, const QString &recipient, const QString &subject,
                   const QString &language)
{
    // Recipient, subject, errors and language are texts and are escaped as the content of a
    // single-quoted PHP literal. The fields are PHP code already and go in unchanged.
    const auto inQuotes = &PhpStringLiteral::singleQuotedContent;
    static const TextTemplate script(QStringLiteral(":/components_forms/form_post.php"));
    return script.filled(
        {{QStringLiteral("FIELDS"), fields},
         {QStringLiteral("RECIPIENT"), inQuotes(recipient)},
         {QStringLiteral("SUBJECT"), inQuotes(subject)},
         {QStringLiteral("NOT_TEXT_ERROR"), inQuotes(MailFieldLimits::notTextError())},
         {QStringLiteral("TOO_LONG_ERROR"), inQuotes(MailFieldLimits::tooLongError())},
         {QStringLiteral("LANGUAGE"), inQuotes(language)}});
}

QString languageField(const HTMLElementTemplateContext *context)
{
    const QString language = context ? context->translationLanguage() : QString();
    if (language.isEmpty())
        return QString();
    return QLatin1String("<input type=\"hidden\" name=\"zu_form_language\" value=\"")
           + HtmlCssHelpers::toHtmlEntities(language, false) + QLatin1String("\">");
}

bool sameEntries(const QStringList &entries, const QStringList &others)
{
    // Runs to the longer list, as value() gives an empty text past the end: ("a") equals ("a",
    // ""), but not ("a", "b").
    const int count = qMax(entries.size(), others.size());
    for (int i = 0; i < count; ++i) {
        if (entries.value(i) != others.value(i))
            return false;
    }
    return true;
}

} // namespace MailFormRules
