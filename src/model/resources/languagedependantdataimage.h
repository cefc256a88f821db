#pragma once

#include "core/values/languagedependantdata.h"

#include <QString>

// One language's tooltip of an image of the older image component.
class LanguageDependantDataImage : public LanguageDependantData
{
    QUILLORA_XML_CLASS

public:
    LanguageDependantDataImage();
    ~LanguageDependantDataImage() override;

    // The tooltip with its line breaks as spaces: a tooltip is one line.
    QString tooltip() const;
    void setTooltip(const QString &text);

    // Copies the language and the tooltip of another image record as they
    // are stored; anything else changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    bool isEmpty() const override;
    // Compares the one-line forms of both tooltips, so that a stored line
    // break and the space it is shown as count as the same text. Another
    // kind of record (or none) counts as an empty tooltip.
    int compare(const LanguageDependantData *other) const override;
    // An image tooltip refers to nothing.
    void applyOperation(ResourceReferenceOperation *operation) override;

private:
    QString m_tooltip;
};
