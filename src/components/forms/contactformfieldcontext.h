#pragma once

#include <QString>
#include <QStringList>

class TrelmLanguageDataContactForm;

// What a contact form's HTML writers work from: the form's field texts in
// one language, already made safe for HTML, the component's element id,
// the field being written and that field's validation parameter.
class ContactFormFieldContext
{
public:
    // language may be null: the lists then stay empty.
    explicit ContactFormFieldContext(const QString &elementId,
                                     const TrelmLanguageDataContactForm *language = nullptr);

    // Entry fieldIndex of each list; the empty text when it is missing.
    QString label() const { return labelTexts.value(fieldIndex); }
    QString defaultText() const { return defaultTexts.value(fieldIndex); }
    QString valueText() const { return valueTexts.value(fieldIndex); }

    // Each text as the writers insert it: characters that need it become
    // "&#code;" entities (a line feed becomes "&#10;"), then the white
    // space around the text is dropped.
    static QStringList htmlTexts(QStringList texts);

    QStringList labelTexts;
    QStringList defaultTexts;
    QStringList valueTexts;
    QString elementId;
    // -1 while no field is written (the buttons block).
    int fieldIndex = -1;
    QString validationParameter;
};
