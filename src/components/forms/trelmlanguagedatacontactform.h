#pragma once

#include "model/site/trelmlanguagedatageneric.h"

#include <QStringList>

// One language's texts of a contact form, by field position: the visible
// text of each field, its default value and its values (a list's or check
// boxes' values, with "," between them). The lists line up with the form's
// field records and may be shorter or longer than the form.
class TrelmLanguageDataContactForm : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataContactForm();
    ~TrelmLanguageDataContactForm() override;

    // The language code and the three lists; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "labels", "default_vals" and "vals", each one text with
    // ";" between the entries. An entry's own ";" is written "\;" and its
    // "\" as "\\", so that no entry can shift the later fields' texts;
    // reading keeps empty entries and a "\" before any other character, so
    // files written before read as they always did.
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Labels and button captions for glyph collection and the search index.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // The labels, the texts fields start with and the entries of lists and
    // check boxes (see TrelmLanguageDataForm::takeMissingFieldTexts).
    bool takeMissingTexts(const TrelmLanguageDataGeneric &source) override;

    QStringList labels() const { return m_labels; }
    QStringList defaultVals() const { return m_defaultVals; }
    QStringList vals() const { return m_vals; }
    // Kept as given, line breaks included.
    void setLabels(const QStringList &labels) { m_labels = labels; }
    // Every line feed is removed from every entry.
    void setDefaultVals(const QStringList &values);
    void setVals(const QStringList &values);

    // The lists themselves, for the field list page's insertions and moves.
    QStringList &labelList() { return m_labels; }
    QStringList &defaultValList() { return m_defaultVals; }
    QStringList &valList() { return m_vals; }

private:
    QStringList m_labels;
    QStringList m_defaultVals;
    QStringList m_vals;
};
