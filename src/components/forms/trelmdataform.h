#pragma once

#include "components/forms/formfieldrecord.h"
#include "components/forms/formpostphpfile.h"
#include "core/values/richtextstyle.h"
#include "core/serialization/xmlmappingvector.h"
#include "core/values/trelmcolor.h"
#include "model/site/trelmdatageneric.h"
#include "model/legacy/buttongraphicproperties.h"
#include "model/legacy/buttonlookholder.h"

class TrelmLanguageDataForm;

// The stored data of a mail form: its fields (texts per language in
// TrelmLanguageDataForm), the look of its fields and buttons, the subject
// and address of its mails, and the record of its own PHP mail script.
class TrelmDataForm : public TrelmDataGeneric, public ButtonLookHolder
{
    QUILLORA_XML_CLASS

public:
    TrelmDataForm();
    ~TrelmDataForm() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "background", "nb_form_fields", "form_items", "php_file_form_post",
    // "field_text_style", "field_bg_color", "field_border_color",
    // "form_email_title", "form_email" (trimmed when written),
    // "form_button_props", "has_reset_field".
    void mapData(XmlMappingContext *ctx) override;
    WysiwygModuleGeneric *createModule() override;
    // The base's references, the buttons' images and link, then the
    // script record, named after the form first.
    void applyOperation(ResourceReferenceOperation *operation) override;
    bool hasBackground() const override;
    QString generateHtml(HTMLElementTemplateContext *context) override;
    // The mail script, the buttons' state images, then the markup.
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // create: whether a missing record is made (only the editor makes them).
    TrelmLanguageDataForm *languageData(const QString &language, bool create = true);

    // The look of the form's reset and submit buttons, which have neither
    // images nor a pressed look nor a link of their own; their texts are
    // the form's.
    ButtonGraphicProperties &buttonLook() override;
    int buttonLookParts() const override;
    bool hasEmail() const;
    QString resetButtonText(const QString &language) const;
    QString validateButtonText(const QString &language) const;
    // The number of fields writers use: the smaller of the count and the
    // stored records.
    int fieldCount() const;

    // "zu_form_post_<page file>_<unid>.php", every "." before ".php" as "_".
    QString postScriptName() const;
    void updatePostScriptName();
    void refreshPostScript();
    bool hasSameFields(TrelmDataForm &other, const QStringList &languageCodes);

    int nb_form_fields = 0;
    XmlMappingVector<FormFieldRecord> form_items;
    FormPostPhpFile php_file_form_post;
    QString form_email_title;
    QString form_email;
    RichTextStyle field_text_style;
    TrelmColor field_bg_color;
    TrelmColor field_border_color;
    ButtonGraphicProperties form_button_props;
    bool has_reset_field = true;
};
