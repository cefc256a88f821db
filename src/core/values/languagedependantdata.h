#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

class ResourceReferenceOperation;

// Base of the records that hold one language's version of some texts. Each
// concrete class registers its class name, so that a list can create its
// variants by name. The language code is stored first, as "lang".
class LanguageDependantData : public XmlMapping
{
public:
    LanguageDependantData();
    ~LanguageDependantData() override;

    QString language() const { return m_language; }
    // An empty code is stored as the null text.
    void setLanguage(const QString &code);
    // Case-sensitive; an empty code matches only a variant without code.
    bool hasLanguage(const QString &code) const;

    // Subclasses call it first, then map their own fields.
    void xmlSerialize(XmlMappingContext *ctx) override;

    // True when the variant holds no data of its own.
    virtual bool isEmpty() const = 0;
    // 0 when other (of the same class) holds the same data.
    virtual int compare(const LanguageDependantData *other) const = 0;
    // Applies a site-wide reference operation to what the variant refers to.
    virtual void applyOperation(ResourceReferenceOperation *operation) = 0;

private:
    QString m_language;
};
