/*
 * Sets the version and definition file of the script and adds no content to it: writeContent uses
 * none of its arguments, so the file it is given stays untouched.
 */
#include "components/forms/contactform5mailscript.h"

ContactForm5MailScript::ContactForm5MailScript()
{
    setVersion(1);
    setDefinitionFile(QStringLiteral("trelm_form5_post.php"));
}

ContactForm5MailScript::~ContactForm5MailScript() = default;

bool ContactForm5MailScript::isMultilingual() const
{
    return false;
}

void ContactForm5MailScript::writeContent(HTMLGenerationContext *context, QIODevice *file,
                                          TrelmDataGeneric *owner)
{
    Q_UNUSED(context)
    Q_UNUSED(file)
    Q_UNUSED(owner)
}
