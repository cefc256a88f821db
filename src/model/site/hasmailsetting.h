#pragma once

#include "core/serialization/xmlmapping.h"

// Whether the site's blogs offer an e-mail address ("has_mail").
class HasMailSetting : public XmlMapping
{
public:
    HasMailSetting();
    ~HasMailSetting() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    bool hasMail = true;
};
