#pragma once

#include "core/serialization/xmlmapping.h"

// The input settings of one field of a contact form, the current one and
// the older one alike: its kind, whether it must be filled in, its length
// limit, the alignment of a label's text and the height of a text area.
class ContactFormFieldRecord : public XmlMapping
{
public:
    ContactFormFieldRecord() = default;
    ContactFormFieldRecord(const ContactFormFieldRecord &) = default;
    ContactFormFieldRecord &operator=(const ContactFormFieldRecord &) = default;
    ~ContactFormFieldRecord() override;

    // "type", "is_mandatory", "max_char", "align", "height".
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The five settings. The comparison of the stored forms stays
    // reachable through a base reference.
    using XmlMapping::operator==;
    using XmlMapping::operator!=;
    bool operator==(const ContactFormFieldRecord &other) const;
    bool operator!=(const ContactFormFieldRecord &other) const { return !(*this == other); }

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    int maxChar() const { return m_maxChar; }
    void setMaxChar(int maxChar) { m_maxChar = maxChar; }
    bool isMandatory() const { return m_isMandatory; }
    void setMandatory(bool mandatory) { m_isMandatory = mandatory; }
    // Qt alignment flags: 1 left, 2 right, 4 centred, 8 justified.
    int align() const { return m_align; }
    void setAlign(int align) { m_align = align; }
    // In pixels; -1 when not set.
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }

private:
    int m_type = 1;
    int m_maxChar = 512;
    bool m_isMandatory = false;
    int m_align = 4;
    int m_height = -1;
};
