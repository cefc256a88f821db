#pragma once

#include "core/values/richtextstyle.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/legacy/webcompdata.h"
#include "model/legacy/buttongraphicproperties.h"
#include "model/legacy/contactformfieldrecord.h"
#include "model/resources/filereference.h"

#include <QColor>
#include <QString>

// The older record of a contact form, with its field labels per language.
// Opening its page turns it into a current contact form with the same
// fields, texts, colours and buttons.
class WebCompFormData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompFormData();
    ~WebCompFormData() override;

    // Member by member; null or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // A contact form at the same place and size; the post file and the
    // typed-text style have no counterpart and are left behind.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // Besides the base's walk: the post file.
    void applyOperation(ResourceReferenceOperation *operation) override;
    const char *languageDataClassName() const override;
    // "nb_form_fields" to "has_reset_field".
    void mapData(XmlMappingContext *ctx) override;

    int nb_form_fields = 0;
    XmlMappingVector<ContactFormFieldRecord> form_items;
    FileReference file_form_post;
    RichTextStyle field_text_style;
    RichTextStyle field_edit_text_style;
    QColor field_bg_color = QColor(100, 100, 100, 150);
    QColor field_border_color = QColor(100, 100, 100);
    QString form_email_title;
    QString form_email;
    ButtonGraphicProperties form_button_props;
    bool has_reset_field = true;
};
