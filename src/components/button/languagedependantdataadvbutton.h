#pragma once

#include "core/values/languagedependantdata.h"

#include <QString>

// One language's label and tooltip of an older styled button.
class LanguageDependantDataAdvButton : public LanguageDependantData
{
    QUILLORA_XML_CLASS

public:
    LanguageDependantDataAdvButton();
    ~LanguageDependantDataAdvButton() override;

    // Language, tooltip and label as stored; a null source or another class
    // changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", "toolip" (so spelt in stored files), "label".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // True when tooltip and label are both empty.
    bool isEmpty() const override;
    // 0 when the stored tooltip and label equal the other's tooltip() and
    // label() exactly, -1 otherwise.
    int compare(const LanguageDependantData *other) const override;
    // Refers to nothing.
    void applyOperation(ResourceReferenceOperation *operation) override;

    // The texts with each line break shown as a blank; the stored texts
    // keep theirs.
    QString tooltip() const;
    QString label() const;
    void setTooltip(const QString &tooltip) { m_tooltip = tooltip; }
    // Stores the label with each line break made a blank.
    void setLabel(const QString &label);

private:
    QString m_tooltip;
    QString m_label;
};
