#pragma once

#include "model/resources/resourcereference.h"

// A reference to a page or template of the site by its file name. Pages are
// published once per site language.
class PageReference : public ResourceReference
{
public:
    PageReference();
    // Stores the name without marking a change.
    explicit PageReference(const QString &pageName);

    const QString &name() const override { return m_pageName; }
    void clear() override { setPageName(QString()); }
    void setName(const QString &name) override { setPageName(name); }
    bool isLanguageDependent() const override { return true; }

    QString pageName() const { return m_pageName; }
    // Marks a change when the name differs; an empty name loses the
    // published id at once.
    void setPageName(const QString &pageName);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_pageName;
};
