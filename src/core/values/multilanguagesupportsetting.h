#pragma once

#include "core/serialization/xmlmapping.h"

// A page's own switch for taking part in the site's multilingual mode,
// stored as "multilanguage_support".
class MultilanguageSupportSetting : public XmlMapping
{
public:
    MultilanguageSupportSetting();
    ~MultilanguageSupportSetting() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_enabled = false;
};
