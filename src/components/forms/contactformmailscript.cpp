/*
 * Builds the PHP script that mails a contact form. writeContent settles the languages first: the
 * one for the labels, the one for the answer page, and those the form's page is shown in.
 * scriptText then collects the labels, writes the PHP lines of each field in form order and hands
 * them to MailFormRules::mailScript, which wraps them into the whole script. The generated lines
 * share three PHP variables: $text gathers the mail's body, $b_have_info records that something
 * was filled in, and $reply_to takes the sender's address.
 */
#include "components/forms/contactformmailscript.h"

#include "components/forms/mailfieldlimits.h"
#include "components/forms/mailformrules.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "core/foundation/phpstringliteral.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/publishedtexts.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QIODevice>

namespace {

// Labels and the subject show a single quote where a double one was.
QString singleQuoted(QString text)
{
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

// The quotes are swapped before the PHP literal is made, so the single quotes put in here are
// encoded with the rest. In the other order they could end the literal early.
QString quotedText(const QString &text)
{
    return PhpStringLiteral::singleQuoted(singleQuoted(text));
}

} // namespace

ContactFormMailScript::ContactFormMailScript()
{
    setVersion(13);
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
    auto *form = dynamic_cast<TrelmDataContactForm *>(owner);
    // With a missing context, file or form, or an owner of another class, nothing is written.
    if (!context || !file || !form)
        return;
    // The page's own language goes in as the fallback, for when the label language has no labels.
    file->write(scriptText(form, labelLanguage(context, form), context->language(),
                           answerLanguage(context), context->project(),
                           pageLanguages(context, form))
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

namespace {

// True only when the site has several languages and the form's page has its own multilanguage
// support enabled. A page that can't be loaded counts as shown in one language.
bool shownInSiteLanguages(const HTMLGenerationContext *context, const TrelmDataGeneric *form)
{
    WebProject *project = context ? context->project() : nullptr;
    if (!form || !project || !project->languageSettings().isMultilanguage())
        return false;
    const WebPageData *page = project->loadPage(form->pageFileName());
    return page && page->multilanguageSupport().isEnabled();
}

// The labels the form's page shows in language (see PublishedTexts).
QStringList shownLabels(TrelmDataContactForm *form, const QString &language,
                        const WebProject *site)
{
    const PublishedTexts texts(form, language, site, TrelmLanguageDataContactForm::registeredName);
    const auto *record = texts.as<TrelmLanguageDataContactForm>();
    return record ? record->labels() : QStringList();
}

} // namespace

QString ContactFormMailScript::labelLanguage(const HTMLGenerationContext *context,
                                             const TrelmDataContactForm *form)
{
    if (!context)
        return QString();
    // On a site whose main language is en, a form on a page shown in all languages gets en labels
    // even while the fr page is generated. On a page without that support it gets fr ones.
    if (shownInSiteLanguages(context, form))
        return context->project()->languageSettings().mainLanguage();
    return context->language();
}

QStringList ContactFormMailScript::pageLanguages(const HTMLGenerationContext *context,
                                                 const TrelmDataGeneric *form)
{
    if (!context)
        return QStringList();
    if (shownInSiteLanguages(context, form))
        return context->project()->languageSettings().languageCodes();
    return QStringList{context->language()};
}

// An index outside the form gives -1, like a field type with no limit, so callers need only test
// for a negative result.
int ContactFormMailScript::fieldLimit(const TrelmDataContactForm *form, int index)
{
    if (!form || index < 0 || index >= form->form_items.count())
        return -1;
    const ContactFormFieldRecord &field = form->form_items.at(index);
    // Wrapped in a lambda so that the entries are gathered only for lists and check boxes, the two
    // types whose limit depends on them.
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

QString ContactFormMailScript::scriptText(TrelmDataContactForm *form, const QString &language,
                                          const QString &fallbackLanguage,
                                          const QString &answerLanguage, const WebProject *site,
                                          const QStringList &pageLanguages)
{
    if (!form)
        return QString();
    // Generation only reads the form; the mail names each field as the
    // page of the labels' language does.
    QStringList labels = shownLabels(form, language, site);
    // Only an empty list leads to the fallback; a list made of empty texts is kept as it is.
    if (labels.isEmpty() && !fallbackLanguage.isEmpty())
        labels = shownLabels(form, fallbackLanguage, site);
    MailFormRules::PageLabels pageLabels;
    for (const QString &code : pageLanguages) {
        const QStringList shown = shownLabels(form, code, site);
        // A language without labels borrows the ones found above, so each page language has an
        // entry for the mandatory-field messages.
        pageLabels << qMakePair(code, shown.isEmpty() ? labels : shown);
    }
    // Keeps at least one entry in pageLabels, even when the form has no labels at all.
    if (pageLabels.isEmpty())
        pageLabels << qMakePair(language, labels);
    const QString lineFeed = QStringLiteral("\"\\n\"");
    const QString emptyLine = QStringLiteral("\"\\n\\n\"");

    // Each field is mailed under its own label, in the form's order; a
    // label field gives its text alone.
    QStringList lines;
    const int count = form->fieldCount();
    for (int i = 0; i < count; ++i) {
        // The variable is numbered by the field's position, so field 0 is read into $zu_form0.
        // Skipped fields use up their number too.
        const QString variable = QStringLiteral("$zu_form") + QString::number(i);
        // value(i) gives an empty text when there are fewer labels than fields.
        const QString label = quotedText(labels.value(i));
        lines << variable + QStringLiteral("= zuRetrievePostParameter(")
                     + PhpStringLiteral::singleQuoted(
                         TrelmDataContactForm::fieldName(i, form->elementId()))
                     + QStringLiteral(");");
        const QString filled = QStringLiteral("if (($b_have_info==false) && (strlen(") + variable
                               + QStringLiteral(")>0)) $b_have_info=true;");
        const ContactFormFieldRecord &field = form->form_items.at(i);
        const int type = field.type();
        if (type == TrelmDataContactForm::TypeLabel) {
            // A label adds its text and a blank line. It skips the checks and doesn't count as
            // something filled in.
            lines << QStringLiteral("$text.= ") + label + QLatin1Char('.') + emptyLine
                         + QLatin1Char(';');
            continue;
        }
        // A type without a limit is still read from the post above, but gets no check and no place
        // in the mail.
        const int limit = fieldLimit(form, i);
        if (limit < 0)
            continue;
        // The length check, and the mandatory one after it, come before the lines that add the
        // value to the mail's text.
        lines << MailFieldLimits::phpCheck(variable, limit);
        if (field.isMandatory()) {
            // Tells the mandatory check whether the row just above is a label: in a form of a
            // label followed by a text field, it is true for field 1. The test of i keeps the
            // first field from looking at position -1.
            const bool belowLabelRow =
                i > 0 && form->form_items.at(i - 1).type() == TrelmDataContactForm::TypeLabel;
            lines << MailFormRules::phpMandatoryCheck(variable, pageLabels, i, belowLabelRow);
        }
        // A field labelled Name and filled in with Ann adds "Name", a line feed, "Ann" and a blank
        // line. An empty field still adds its label, but leaves $b_have_info as it was.
        lines << QStringLiteral("$text.= ") + label + QLatin1Char('.') + lineFeed
                     + QLatin1Char('.') + variable + QLatin1Char('.') + emptyLine
                     + QLatin1Char(';')
              << filled;
        // A typed address becomes the reply-to address only when it cannot
        // start a header line of its own.
        if (type == TrelmDataContactForm::TypeEditEmail && form->reply_to_user_email) {
            // strpbrk returns exactly false when the value holds neither a carriage return nor a
            // line feed, hence the strict comparison. With several e-mail fields, each one that
            // passes overwrites $reply_to, so the last one counts.
            lines << QStringLiteral("if ((strlen(") + variable
                         + QStringLiteral(")>0) && (strpbrk(") + variable
                         + QStringLiteral(", \"\\r\\n\")===false)) {")
                  << QStringLiteral("$reply_to=") + variable + QLatin1Char(';')
                  << QStringLiteral("}");
        }
    }
    // The block ends with a line feed when it has lines, so what follows starts on a line of its
    // own; a form without fields gives an empty text.
    const QString fields =
        lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // The first language that is not empty is taken: with no answer language and a fallback of fr,
    // the answer page is in fr.
    const QString answer = !answerLanguage.isEmpty()     ? answerLanguage
                           : !fallbackLanguage.isEmpty() ? fallbackLanguage
                                                         : language;
    return MailFormRules::mailScript(fields, form->form_email,
                                     singleQuoted(form->form_email_title), answer);
}
