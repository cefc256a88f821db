#include "components/forms/formpostphpfile.h"

#include "model/site/publishedtexts.h"
#include "components/forms/contactformmailscript.h"
#include "components/forms/formfieldrecord.h"
#include "components/forms/mailfieldlimits.h"
#include "components/forms/mailformrules.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "core/foundation/phpstringliteral.h"
#include "model/output/htmlgenerationcontext.h"

#include <QIODevice>

namespace {

// Labels and the subject show a single quote where a double one was.
QString phpQuotedText(QString text)
{
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    return PhpStringLiteral::content(text);
}

// The owner answers the visitor by replying: the first e-mail field that
// holds one valid address, and nothing else, becomes the Reply-To. A line
// break, a second address or a name would reach the mail's headers.
QString replyToLine(const QString &variable)
{
    return QStringLiteral("if ((strlen($reply_to)==0) && (strlen(%1)>0)"
                          " && (strpbrk(%1,\"\\r\\n\\0\")===false)"
                          " && (filter_var(%1,FILTER_VALIDATE_EMAIL)!==false)) $reply_to=%1;")
        .arg(variable);
}

} // namespace

FormPostPhpFile::FormPostPhpFile()
{
    setVersion(14);
    setDefinitionFile(QStringLiteral("trelm_form_post.php"));
}

FormPostPhpFile::~FormPostPhpFile() = default;

bool FormPostPhpFile::isMultilingual() const
{
    return false;
}

void FormPostPhpFile::writeContent(HTMLGenerationContext *context, QIODevice *file,
                                   TrelmDataGeneric *owner)
{
    auto *form = dynamic_cast<TrelmDataForm *>(owner);
    if (!context || !file || !form)
        return;
    file->write(scriptText(form, context->language(),
                           ContactFormMailScript::answerLanguage(context), context->project(),
                           ContactFormMailScript::pageLanguages(context, form))
                    .toUtf8());
}

int FormPostPhpFile::fieldLimit(const TrelmDataForm *form, int index)
{
    if (!form || index < 0 || index >= form->form_items.count())
        return -1;
    const FormFieldRecord &field = form->form_items.at(index);
    switch (field.type) {
    case FormFieldRecord::TextInput:
        return MailFieldLimits::lineLimit(field.max_char);
    case FormFieldRecord::EmailInput:
        return MailFieldLimits::emailLimit(field.max_char);
    case FormFieldRecord::TextArea:
        return MailFieldLimits::textAreaLimit(field.max_char);
    case FormFieldRecord::List:
        return MailFieldLimits::listLimit(
            MailFieldLimits::fieldEntries<TrelmLanguageDataForm>(*form, index));
    default:
        return -1;
    }
}

QString FormPostPhpFile::scriptText(TrelmDataForm *form, const QString &language,
                                   const QString &answerLanguage, const WebProject *site,
                                   const QStringList &pageLanguages)
{
    const QString lineFeed = QStringLiteral("\\n");
    QStringList lines;
    // Generation only reads the form: a language without labels of its
    // own takes those of the site's first language.
    const auto labelsIn = [form, site](const QString &code) {
        const PublishedTexts published(form, code, site, TrelmLanguageDataForm::registeredName);
        const auto *texts = published.as<TrelmLanguageDataForm>();
        return texts ? texts->labels() : QStringList();
    };
    const QStringList labels = labelsIn(language);
    MailFormRules::PageLabels pageLabels;
    for (const QString &code : pageLanguages)
        pageLabels << qMakePair(code, code == language ? labels : labelsIn(code));
    if (pageLabels.isEmpty())
        pageLabels << qMakePair(language, labels);
    const int count = form->fieldCount();
    for (int i = 0; i < count; ++i) {
        const QString variable = QStringLiteral("$zu_form%1").arg(i);
        const QString label = phpQuotedText(labels.value(i));
        lines << QStringLiteral("%1= zuRetrievePostParameter('field%2');").arg(variable).arg(i);
        const QString filled =
            QStringLiteral("if (($b_have_info==false) && (strlen(%1)>0)) $b_have_info=true;")
                .arg(variable);
        const int limit = fieldLimit(form, i);
        if (limit >= 0)
            lines << MailFieldLimits::phpCheck(variable, limit);
        if (limit >= 0 && form->form_items.at(i).is_mandatory)
            lines << MailFormRules::phpMandatoryCheck(variable, pageLabels, i, false);
        switch (form->form_items.at(i).type) {
        case FormFieldRecord::Label:
            lines << QStringLiteral("$text.= \"") + label + lineFeed + lineFeed
                         + QStringLiteral("\";");
            break;
        case FormFieldRecord::TextInput:
        case FormFieldRecord::List:
        case FormFieldRecord::EmailInput:
            lines << QStringLiteral("$text.= \"") + label + lineFeed + QStringLiteral("\".")
                         + variable + QStringLiteral(".\"") + lineFeed + lineFeed
                         + QStringLiteral("\";")
                  << filled;
            if (form->form_items.at(i).type == FormFieldRecord::EmailInput)
                lines << replyToLine(variable);
            break;
        case FormFieldRecord::TextArea:
            lines << QStringLiteral("$text.= ") + variable + QStringLiteral(".\"") + lineFeed
                         + lineFeed + QStringLiteral("\";")
                  << filled;
            break;
        default:
            break;
        }
    }
    // The subject ends up in a header line: it keeps no line break; it
    // shows a single quote where a double one was, as the labels do.
    QString subject = form->form_email_title;
    subject.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    subject.replace(QLatin1Char('"'), QLatin1Char('\''));
    const QString fields =
        lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return MailFormRules::mailScript(fields, form->form_email, subject,
                                     answerLanguage.isEmpty() ? language : answerLanguage);
}
