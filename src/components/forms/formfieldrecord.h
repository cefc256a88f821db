#pragma once

#include "core/serialization/xmlmapping.h"

// One field of a form: its kind, height, input limit, whether it must be
// filled in, and, for a text field, its alignment. Its texts live in the
// form's per-language records, at the same position.
class FormFieldRecord : public XmlMapping
{
public:
    enum Type { Label = 0, TextInput = 1, List = 2, TextArea = 3, EmailInput = 4 };

    FormFieldRecord();
    ~FormFieldRecord() override;
    FormFieldRecord(const FormFieldRecord &other);
    FormFieldRecord &operator=(const FormFieldRecord &other);

    // "type", "height", "is_mandatory", "max_char", "align".
    void xmlSerialize(XmlMappingContext *ctx) override;

    int type = TextInput;
    int height = 25;
    int max_char = 512;
    bool is_mandatory = false;
    // A Qt alignment flag: 1 left, 2 right, 4 centred, 8 justified.
    int align = 4;
};
