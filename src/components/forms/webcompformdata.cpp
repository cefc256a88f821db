#include "components/forms/webcompformdata.h"

#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "model/legacy/languagedependantdataform.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(WebCompFormData);

WebCompFormData::WebCompFormData() = default;

WebCompFormData::~WebCompFormData() = default;

XmlMapping *WebCompFormData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompFormData *>(other)) {
        copyBase(*source);
        nb_form_fields = source->nb_form_fields;
        form_items = source->form_items;
        file_form_post = source->file_form_post;
        field_text_style = source->field_text_style;
        field_edit_text_style = source->field_edit_text_style;
        field_bg_color = source->field_bg_color;
        field_border_color = source->field_border_color;
        form_email_title = source->form_email_title;
        form_email = source->form_email;
        form_button_props = source->form_button_props;
        has_reset_field = source->has_reset_field;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompFormData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataContactForm::registeredName);
    auto *form = dynamic_cast<TrelmDataContactForm *>(created.get());
    if (!form)
        return nullptr;
    migrateGeometry(form, InnerKeepRatioSize);
    migrateHiddenLanguages(form);
    migrateBackground(form);
    form->nb_form_fields = nb_form_fields;
    form->form_items = form_items;
    form->form_email = form_email;
    form->form_email_title = form_email_title;
    form->field_text_style = field_text_style;
    form->field_bg_color.setColor(field_bg_color);
    form->field_border_color.setColor(field_border_color);
    form->form_button_props = form_button_props;
    form->has_reset_field = has_reset_field;
    migrateLanguageData(form, TrelmLanguageDataContactForm::registeredName);
    // The old records hold labels only; a stored form without the value
    // lists would read as one empty value each.
    for (const LanguageDependantData *variant : data_depend_lang.items()) {
        TrelmLanguageDataContactForm *labels = form->languageData(variant->language());
        labels->setDefaultVals(QStringList());
        labels->setVals(QStringList());
    }
    return created;
}

void WebCompFormData::applyOperation(ResourceReferenceOperation *operation)
{
    WebCompData::applyOperation(operation);
    if (operation)
        operation->visitReference(file_form_post, operation->ownerName());
}

const char *WebCompFormData::languageDataClassName() const
{
    return "LanguageDependantDataForm";
}

void WebCompFormData::mapData(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("nb_form_fields"), &nb_form_fields);
    mapObject(ctx, QStringLiteral("form_items"), &form_items);
    mapObject(ctx, QStringLiteral("file_form_post"), &file_form_post);
    mapObject(ctx, QStringLiteral("field_text_style"), &field_text_style);
    mapObject(ctx, QStringLiteral("field_edit_text_style"), &field_edit_text_style);
    mapColor(ctx, QStringLiteral("field_bg_color"), &field_bg_color);
    mapColor(ctx, QStringLiteral("field_border_color"), &field_border_color);
    mapString(ctx, QStringLiteral("form_email_title"), &form_email_title);
    mapString(ctx, QStringLiteral("form_email"), &form_email);
    mapObject(ctx, QStringLiteral("form_button_props"), &form_button_props);
    mapBool(ctx, QStringLiteral("has_reset_field"), &has_reset_field);
}
