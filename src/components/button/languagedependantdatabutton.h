#pragma once

#include "core/values/languagedependantdata.h"

#include <QString>

// One language's label of the oldest button record, in its stored form:
// plain text that may hold "&nbsp;", decimal character references and the
// line-wrap mark "<br w>".
class LanguageDependantDataButton : public LanguageDependantData
{
    QUILLORA_XML_CLASS

public:
    LanguageDependantDataButton();
    ~LanguageDependantDataButton() override;

    // Language and text; a null source or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", "text".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Never empty; never equal to another; refers to nothing.
    bool isEmpty() const override;
    int compare(const LanguageDependantData *other) const override;
    void applyOperation(ResourceReferenceOperation *operation) override;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

private:
    QString m_text;
};
