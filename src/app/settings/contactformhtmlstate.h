#pragma once

#include <QString>
#include <QStringList>

class TrelmLanguageDataContactForm;

// What the contact form's HTML writer works from: the form's field texts in
// the page's language, already safe for HTML, the component's HTML id, the
// field being written and an extra class name.
class ContactFormHtmlState
{
public:
    // language may be null: the lists then stay empty.
    ContactFormHtmlState(const QString &elementId, const TrelmLanguageDataContactForm *language);

    QStringList labels;
    QStringList defaultValues;
    QStringList values;
    QString elementId;
    int fieldIndex = -1;
    QString cssClass;
};
