#pragma once

#include "core/values/languagedependantdata.h"

#include <QStringList>

// The per-language record of a form in pages of earlier versions: only the
// fields' labels. Its stored "labels" are those of TrelmLanguageDataForm,
// so converting a page moves them over through the stored form.
class LanguageDependantDataFormV3 : public LanguageDependantData
{
    QUILLORA_XML_CLASS

public:
    LanguageDependantDataFormV3();
    ~LanguageDependantDataFormV3() override;

    // Language and labels; null or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "labels" as one text with ";" between the entries. Empty
    // entries are kept when read: dropping one would move every later label
    // onto the wrong field.
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Never empty; never equal to another; refers to nothing.
    bool isEmpty() const override;
    int compare(const LanguageDependantData *other) const override;
    void applyOperation(ResourceReferenceOperation *operation) override;

    QStringList labels() const { return m_labels; }
    // Line feeds are removed from each label.
    void setLabels(const QStringList &labels);

private:
    QStringList m_labels;
};
