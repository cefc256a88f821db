#pragma once

#include "core/values/languagedependantdata.h"

#include <QStringList>

// One language's field labels of the older contact form, in the order of
// the form's fields.
class LanguageDependantDataForm : public LanguageDependantData
{
    QUILLORA_XML_CLASS

public:
    LanguageDependantDataForm();
    ~LanguageDependantDataForm() override;

    QStringList labels() const { return m_labels; }
    void setLabels(const QStringList &labels) { m_labels = labels; }

    // The language and the labels of another form record; anything else
    // changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "labels" joined by ";". Labels are matched to the fields
    // by position, so reading keeps empty labels ("a;;c" is three labels);
    // only an empty value is no label at all.
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Labels count as data even when empty, and two records are never
    // taken for the same.
    bool isEmpty() const override;
    int compare(const LanguageDependantData *other) const override;
    // Labels refer to nothing.
    void applyOperation(ResourceReferenceOperation *operation) override;

private:
    QStringList m_labels;
};
