/*
 * Converts a form's texts to HTML once, at construction, so the accessors only pick the entry of
 * the current field.
 */
#include "components/forms/contactformfieldcontext.h"

#include "components/forms/trelmlanguagedatacontactform.h"
#include "core/foundation/htmlcsshelpers.h"

ContactFormFieldContext::ContactFormFieldContext(const QString &elementId,
                                                 const TrelmLanguageDataContactForm *language)
    : elementId(elementId)
{
    if (!language)
        return;
    labelTexts = htmlTexts(language->labels());
    defaultTexts = htmlTexts(language->defaultVals());
    valueTexts = htmlTexts(language->vals());
}

// Changes its own copy of the list. A text trimmed to nothing keeps its place, so entry i still
// belongs to field i.
QStringList ContactFormFieldContext::htmlTexts(QStringList texts)
{
    // Entities first, then the trim: a trailing line break stays "&#10;".
    for (QString &text : texts)
        text = HtmlCssHelpers::toHtmlEntities(text, false).trimmed();
    return texts;
}
