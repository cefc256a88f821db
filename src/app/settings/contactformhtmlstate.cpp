#include "app/settings/contactformhtmlstate.h"

#include "components/forms/trelmlanguagedatacontactform.h"
#include "core/foundation/htmlcsshelpers.h"

namespace {

// Entities first, then the trim: a trailing line break is kept as "&#10;".
void makeHtmlSafe(QStringList &texts)
{
    for (QString &text : texts)
        text = HtmlCssHelpers::toHtmlEntities(text, false).trimmed();
}

} // namespace

ContactFormHtmlState::ContactFormHtmlState(const QString &elementId,
                                           const TrelmLanguageDataContactForm *language)
    : elementId(elementId)
{
    if (language) {
        labels = language->labels();
        defaultValues = language->defaultValues();
        values = language->values();
    }
    makeHtmlSafe(labels);
    makeHtmlSafe(defaultValues);
    makeHtmlSafe(values);
}
