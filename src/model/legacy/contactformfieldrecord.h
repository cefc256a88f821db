#pragma once

#include "core/serialization/xmlmapping.h"

// The input settings of one field of the older contact form.
class ContactFormFieldRecord : public XmlMapping
{
public:
    ContactFormFieldRecord() = default;
    ~ContactFormFieldRecord() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    int type() const { return m_type; }
    int maxChar() const { return m_maxChar; }
    bool isMandatory() const { return m_isMandatory; }
    int align() const { return m_align; }
    int height() const { return m_height; }

private:
    int m_type = 1;
    int m_maxChar = 512;
    bool m_isMandatory = false;
    int m_align = 4;
    int m_height = -1;
};
