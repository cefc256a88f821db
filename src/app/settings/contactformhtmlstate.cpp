#include "app/settings/contactformhtmlstate.h"

#include "components/forms/contactformfieldcontext.h"
#include "components/forms/trelmlanguagedatacontactform.h"

ContactFormHtmlState::ContactFormHtmlState(const QString &elementId,
                                           const TrelmLanguageDataContactForm *language)
    : elementId(elementId)
{
    if (!language)
        return;
    labels = ContactFormFieldContext::htmlTexts(language->labels());
    defaultValues = ContactFormFieldContext::htmlTexts(language->defaultVals());
    values = ContactFormFieldContext::htmlTexts(language->vals());
}
