#pragma once

#include "model/resources/resourcedefinitionfile.h"

#include <QString>
#include <QStringList>

class TrelmDataContactForm;
class WebProject;

// The PHP script of one contact form in the published site: it reads the
// posted fields, mails each under its label to the form's address
// and answers {"success":…,"error":…} to the page's script, or a page
// saying what happened to a browser that sent the form by itself. One
// script serves every language.
class ContactFormMailScript : public ResourceDefinitionFile
{
public:
    ContactFormMailScript();
    ~ContactFormMailScript() override;

    bool isMultilingual() const override;
    void writeContent(HTMLGenerationContext *context, QIODevice *file,
                      TrelmDataGeneric *owner) override;

    // The language whose labels the script carries: the page's, or the
    // site's first language for a page shown in several languages.
    static QString labelLanguage(const HTMLGenerationContext *context,
                                 const TrelmDataContactForm *form);
    // The languages the form's page is shown in: the site's for a page
    // shown in several languages, else the page's own.
    static QStringList pageLanguages(const HTMLGenerationContext *context,
                                     const TrelmDataGeneric *form);
    // The language of the answer page sent from a page whose file name
    // names no language ("contact.html", not "contact_en.html"): the
    // site's main one.
    static QString answerLanguage(const HTMLGenerationContext *context);
    // The script's text with the labels of language (falling back to
    // fallbackLanguage, then to empty labels), each left empty taken from
    // site's first language as the page takes it; its answer page is in
    // the language the form's page names, else in answerLanguage (else
    // fallbackLanguage, else language). A post leaving a mandatory field
    // empty is answered with the field's name as the page in each of
    // pageLanguages shows it (language's alone when none is given).
    static QString scriptText(TrelmDataContactForm *form, const QString &language,
                              const QString &fallbackLanguage = QString(),
                              const QString &answerLanguage = QString(),
                              const WebProject *site = nullptr,
                              const QStringList &pageLanguages = QStringList());
    // The most characters the script takes in field index of form (see
    // MailFieldLimits); -1 for a field whose value is not mailed.
    static int fieldLimit(const TrelmDataContactForm *form, int index);
};
