#pragma once

#include "components/forms/contactform5mailscript.h"
#include "model/site/trelmdatageneric.h"

class TrelmLanguageDataContactForm5;

// The stored data of a version-5 contact form, kept so that pages holding
// one still open, save and publish: a box and, in the published site, an
// empty script file under the form's own name. It writes no markup.
class TrelmDataContactForm5 : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataContactForm5();
    ~TrelmDataContactForm5() override;
    // Every member, the per-language records copied one by one, the unid
    // and the page file name (and with them the script's name) included.
    TrelmDataContactForm5 &operator=(const TrelmDataContactForm5 &other);

    // operator= from another version-5 form; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "background" only: keys of other form versions are dropped.
    void mapData(XmlMappingContext *ctx) override;
    WysiwygModuleGeneric *createModule() override;
    // The base's references, then the script's record, renamed first.
    void applyOperation(ResourceReferenceOperation *operation) override;
    bool hasBackground() const override;
    // Always empty; writing adds no per-language record.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    // The empty script file, then the (empty) markup.
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // The record of language, created when missing; never null.
    TrelmLanguageDataContactForm5 *languageData(const QString &language);
    // The record of language, or null; nothing is created.
    const TrelmLanguageDataContactForm5 *existingLanguageData(const QString &language) const;

    // "zu_form_post_<page file>_<unid>.php", every "." before ".php" as "_".
    QString mailScriptName() const;
    void updateMailScriptName();

    // Not stored: its name follows the page and the unid.
    ContactForm5MailScript php_file_form_post;
};
