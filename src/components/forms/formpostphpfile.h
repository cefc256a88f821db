#pragma once

#include "model/resources/resourcedefinitionfile.h"

#include <QString>
#include <QStringList>

class TrelmDataForm;
class WebProject;

// The PHP script of one form in the published site: it reads what a
// visitor posted, mails it to the form's address (the address the visitor
// typed, when it is one valid address, as the Reply-To) and answers in
// JSON to the page's script, or with a page to a browser that sent the
// form by itself. One script per form, whatever the site's languages.
class FormPostPhpFile : public ResourceDefinitionFile
{
public:
    FormPostPhpFile();
    ~FormPostPhpFile() override;

    bool isMultilingual() const override;
    void writeContent(HTMLGenerationContext *context, QIODevice *file,
                      TrelmDataGeneric *owner) override;

    // The script's text for the form's fields with the labels of language
    // (those of site's first language where it has none); its answer page
    // is in the language the form's page names, else in answerLanguage
    // (language when none is given). A post leaving a mandatory field empty
    // is answered with the field's name as the page in each of
    // pageLanguages shows it (language's alone when none is given).
    static QString scriptText(TrelmDataForm *form, const QString &language,
                              const QString &answerLanguage = QString(),
                              const WebProject *site = nullptr,
                              const QStringList &pageLanguages = QStringList());
    // The most characters the script takes in field index of form (see
    // MailFieldLimits); -1 for a field whose value is not mailed.
    static int fieldLimit(const TrelmDataForm *form, int index);
};
