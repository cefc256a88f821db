#include "components/forms/contactformmailscript.h"

#include "components/forms/mailfieldlimits.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QIODevice>

namespace {

// Labels and the subject show a single quote where a double one was.
QString quotedText(QString text)
{
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    return ContactFormMailScript::phpLiteral(text);
}

} // namespace

ContactFormMailScript::ContactFormMailScript()
{
    setVersion(12);
    setDefinitionFile(QStringLiteral("trelm_form_post.php"));
}

ContactFormMailScript::~ContactFormMailScript() = default;

bool ContactFormMailScript::isMultilingual() const
{
    return false;
}

void ContactFormMailScript::writeContent(HTMLGenerationContext *context, QIODevice *file,
                                         TrelmDataGeneric *owner)
{
    const auto *form = dynamic_cast<const TrelmDataContactForm *>(owner);
    if (!context || !file || !form)
        return;
    file->write(scriptText(form, labelLanguage(context, form), context->language(),
                           answerLanguage(context))
                    .toUtf8());
}

QString ContactFormMailScript::answerLanguage(const HTMLGenerationContext *context)
{
    if (!context)
        return QString();
    // One script serves the pages of every language, whatever language
    // it is written in.
    const WebProject *project = context->project();
    const QString main = project ? project->languageSettings().mainLanguage() : QString();
    return main.isEmpty() ? context->language() : main;
}

QString ContactFormMailScript::labelLanguage(const HTMLGenerationContext *context,
                                             const TrelmDataContactForm *form)
{
    if (!context)
        return QString();
    WebProject *project = context->project();
    if (form && project && project->languageSettings().isMultilanguage()) {
        WebPageData *page = project->loadPage(form->pageFileName());
        if (page && page->multilanguageSupport().isEnabled())
            return project->languageSettings().mainLanguage();
    }
    return context->language();
}

QString ContactFormMailScript::phpLiteral(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

int ContactFormMailScript::fieldLimit(const TrelmDataContactForm *form, int index)
{
    if (!form || index < 0 || index >= form->form_items.count())
        return -1;
    const ContactFormFieldRecord &field = form->form_items.at(index);
    const auto entries = [form, index]() {
        return MailFieldLimits::fieldEntries<TrelmLanguageDataContactForm>(*form, index);
    };
    switch (field.type()) {
    case TrelmDataContactForm::TypeEditText:
        return MailFieldLimits::lineLimit(field.maxChar());
    case TrelmDataContactForm::TypeEditEmail:
        return MailFieldLimits::emailLimit(field.maxChar());
    case TrelmDataContactForm::TypeTextArea:
        return MailFieldLimits::textAreaLimit(field.maxChar());
    case TrelmDataContactForm::TypeList:
        return MailFieldLimits::listLimit(entries());
    case TrelmDataContactForm::TypeCheckBox:
        return MailFieldLimits::checkBoxesLimit(entries());
    default:
        return -1;
    }
}

QString ContactFormMailScript::scriptText(const TrelmDataContactForm *form,
                                          const QString &language,
                                          const QString &fallbackLanguage,
                                          const QString &answerLanguage)
{
    if (!form)
        return QString();
    // Generation only reads the form: a language without a record has
    // empty labels.
    const TrelmLanguageDataContactForm *texts = form->existingLanguageData(language);
    if (!texts)
        texts = form->existingLanguageData(fallbackLanguage);
    const QStringList labels = texts ? texts->labels() : QStringList();
    const QString lineFeed = QStringLiteral("\"\\n\"");
    const QString emptyLine = QStringLiteral("\"\\n\\n\"");

    QStringList lines{QStringLiteral("<?php"),
                      QStringLiteral("include_once('zuCommonFunction.php');"),
                      QStringLiteral("include_once('zuErrorFunction.php');"),
                      QStringLiteral("include_once('zuVisitorLimit.php');"),
                      QStringLiteral("$reply_to=\"\";"),
                      QStringLiteral("$text=\"\";"),
                      QStringLiteral("$b_have_info=false;"),
                      QStringLiteral("$b_too_long=false;"),
                      QStringLiteral("$b_not_text=false;")};
    // Each field is mailed under its own label, in the form's order; a
    // label field gives its text alone.
    const int count = form->fieldCount();
    for (int i = 0; i < count; ++i) {
        const QString variable = QStringLiteral("$zu_form") + QString::number(i);
        const QString label = quotedText(labels.value(i));
        lines << variable + QStringLiteral("= zuRetrievePostParameter(")
                     + phpLiteral(TrelmDataContactForm::fieldName(i, form->elementId()))
                     + QStringLiteral(");");
        const QString filled = QStringLiteral("if (($b_have_info==false) && (strlen(") + variable
                               + QStringLiteral(")>0)) $b_have_info=true;");
        const ContactFormFieldRecord &field = form->form_items.at(i);
        const int type = field.type();
        if (type == TrelmDataContactForm::TypeLabel) {
            lines << QStringLiteral("$text.= ") + label + QLatin1Char('.') + emptyLine
                         + QLatin1Char(';');
            continue;
        }
        const int limit = fieldLimit(form, i);
        if (limit < 0)
            continue;
        lines << MailFieldLimits::phpCheck(variable, limit)
              << QStringLiteral("$text.= ") + label + QLatin1Char('.') + lineFeed
                     + QLatin1Char('.') + variable + QLatin1Char('.') + emptyLine
                     + QLatin1Char(';')
              << filled;
        // A typed address becomes the reply-to address only when it cannot
        // start a header line of its own.
        if (type == TrelmDataContactForm::TypeEditEmail && form->reply_to_user_email) {
            lines << QStringLiteral("if ((strlen(") + variable
                         + QStringLiteral(")>0) && (strpbrk(") + variable
                         + QStringLiteral(", \"\\r\\n\")===false)) {")
                  << QStringLiteral("$reply_to=") + variable + QLatin1Char(';')
                  << QStringLiteral("}");
        }
    }
    lines << QStringLiteral("$message_error=\"\";") << QStringLiteral("$res=false;")
          << QStringLiteral("$destinataire=") + phpLiteral(form->form_email) + QLatin1Char(';')
          << QStringLiteral("$title=") + quotedText(form->form_email_title) + QLatin1Char(';')
          // A post holding more than the form's page lets a field take was
          // not made by that page: nothing of it is mailed.
          << QStringLiteral("if ($b_not_text){")
          << QStringLiteral("$message_error=") + phpLiteral(MailFieldLimits::notTextError())
                 + QLatin1Char(';')
          << QStringLiteral("}")
          << QStringLiteral("else if ($b_too_long){")
          << QStringLiteral("$message_error=") + phpLiteral(MailFieldLimits::tooLongError())
                 + QLatin1Char(';')
          << QStringLiteral("}")
          // A visitor mails the owner a few times a minute and a few dozen
          // times a day at most.
          << QStringLiteral("else if ($b_have_info && !zuVisitorTake('form')){")
          << QStringLiteral("$message_error=ZU_VISITOR_TRY_LATER;")
          << QStringLiteral("}") << QStringLiteral("else if ($b_have_info){")
          << QStringLiteral("$res = zuSendMail($destinataire, $title,$text,$reply_to);")
          << QStringLiteral("$message_error=zuGetError();")
          << QStringLiteral("if (($res==true) && ($zuErrorPhpMailReporting==1)) $message_error=\"\";")
          << QStringLiteral("}") << QStringLiteral("else") << QStringLiteral("{")
          << QStringLiteral("$message_error='Nothing to send';") << QStringLiteral("}")
          // JSON for the page's script, a page for a browser that sent the
          // form by itself, in the language of the form's page.
          << QStringLiteral("zuFormAnswer((bool)$res,(string)$message_error,")
                 + phpLiteral(!answerLanguage.isEmpty()     ? answerLanguage
                              : !fallbackLanguage.isEmpty() ? fallbackLanguage
                                                            : language)
                 + QStringLiteral(");")
          << QStringLiteral("?>");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
