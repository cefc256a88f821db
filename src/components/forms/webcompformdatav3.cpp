#include "components/forms/webcompformdatav3.h"

#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(WebCompFormDataV3);

WebCompFormDataV3::WebCompFormDataV3()
    : field_bg_color(100, 100, 100, 150)
    , field_border_color(100, 100, 100, 255)
{
    form_button_props.enabled_over = true;
}

WebCompFormDataV3::~WebCompFormDataV3() = default;

XmlMapping *WebCompFormDataV3::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompFormDataV3 *>(other)) {
        copyBase(*source);
        nb_form_fields = source->nb_form_fields;
        form_items = source->form_items;
        file_form_post = source->file_form_post;
        form_email = source->form_email;
        form_email_title = source->form_email_title;
        field_text_style = source->field_text_style;
        field_edit_text_style = source->field_edit_text_style;
        field_bg_color = source->field_bg_color;
        field_border_color = source->field_border_color;
        form_button_props = source->form_button_props;
        has_reset_field = source->has_reset_field;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompFormDataV3::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataForm::registeredName);
    auto *form = dynamic_cast<TrelmDataForm *>(created.get());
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

    // The labels go over through their stored form, which keeps empty
    // entries; the default values and list values are absent from it and
    // read as one empty text each.
    migrateLanguageData(form, TrelmLanguageDataForm::registeredName);
    return created;
}

void WebCompFormDataV3::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    WebCompData::applyOperation(operation);
    operation->visitReference(file_form_post, operation->ownerName());
}

const char *WebCompFormDataV3::languageDataClassName() const
{
    return "LanguageDependantDataFormV3";
}

void WebCompFormDataV3::mapData(XmlMappingContext *ctx)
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
