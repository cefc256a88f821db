#pragma once

#include "components/forms/formfieldrecord.h"
#include "core/values/richtextstyle.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/legacy/webcompdata.h"
#include "model/legacy/buttongraphicproperties.h"
#include "model/resources/filereference.h"

#include <QColor>

// The older record of the mail form, with its labels per language in
// LanguageDependantDataFormV3 records. Opening its page turns it into a
// current form at the same place with the same fields, labels, look and
// mail settings.
class WebCompFormDataV3 : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompFormDataV3();
    ~WebCompFormDataV3() override;

    // Member by member, the page and per-language records included; null
    // or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // A TrelmDataForm for the only older format; null for any other
    // version. The record itself is left as it is.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // The base's references, then the mail script's file.
    void applyOperation(ResourceReferenceOperation *operation) override;
    const char *languageDataClassName() const override;
    // "nb_form_fields", "form_items", "file_form_post", "field_text_style",
    // "field_edit_text_style", "field_bg_color", "field_border_color",
    // "form_email_title", "form_email", "form_button_props",
    // "has_reset_field".
    void mapData(XmlMappingContext *ctx) override;

    int nb_form_fields = 0;
    XmlMappingVector<FormFieldRecord> form_items;
    FileReference file_form_post;
    QString form_email;
    QString form_email_title;
    RichTextStyle field_text_style;
    RichTextStyle field_edit_text_style;
    QColor field_bg_color;
    QColor field_border_color;
    ButtonGraphicProperties form_button_props;
    bool has_reset_field = true;
};
