#pragma once

#include "core/serialization/wysiwyglanguagedata.h"

#include <QStringList>

// One language's texts of the contact form: per form field its label, its
// default value and its value text.
class TrelmLanguageDataContactForm : public WysiwygLanguageData
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataContactForm();
    ~TrelmLanguageDataContactForm() override;

    // "lang", then "labels", "default_vals", "vals".
    void xmlSerialize(XmlMappingContext *ctx) override;

    QStringList labels() const { return m_labels; }
    void setLabels(const QStringList &labels) { m_labels = labels; }
    QStringList defaultValues() const { return m_defaultValues; }
    void setDefaultValues(const QStringList &values) { m_defaultValues = values; }
    QStringList values() const { return m_values; }
    void setValues(const QStringList &values) { m_values = values; }

private:
    QStringList m_labels;
    QStringList m_defaultValues;
    QStringList m_values;
};
