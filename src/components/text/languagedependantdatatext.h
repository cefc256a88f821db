#pragma once

#include "core/values/languagedependantdata.h"

#include <QString>

// One language's text of an older text record: Qt rich-text HTML. Its
// point sizes are rounded to at most two decimals whenever the text is
// read or written.
class LanguageDependantDataText : public LanguageDependantData
{
    QUILLORA_XML_CLASS

public:
    LanguageDependantDataText();
    ~LanguageDependantDataText() override;

    // Language and text; a null source or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "text" in its rewritten form; writing leaves the member
    // itself as it is.
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Never empty; never equal to another; refers to nothing.
    bool isEmpty() const override;
    int compare(const LanguageDependantData *other) const override;
    void applyOperation(ResourceReferenceOperation *operation) override;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    // Every "font-size:<number>pt;" of the text with its number written in
    // plain decimal notation with at most two decimals; a number that does
    // not read becomes 0.
    static QString normalisePointSizes(const QString &text);

private:
    QString m_text;
};
