#pragma once

#include "model/resources/resourcedefinitionfile.h"

// The script file of a version-5 contact form: named like the version-4
// form's script, and written empty.
class ContactForm5MailScript : public ResourceDefinitionFile
{
public:
    ContactForm5MailScript();
    ~ContactForm5MailScript() override;

    bool isMultilingual() const override;
    // Writes nothing.
    void writeContent(HTMLGenerationContext *context, QIODevice *file,
                      TrelmDataGeneric *owner) override;
};
