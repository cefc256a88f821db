#pragma once

#include "components/forms/contactformmailscript.h"
#include "core/values/richtextstyle.h"
#include "core/serialization/xmlmappingvector.h"
#include "core/values/trelmcolor.h"
#include "model/site/trelmdatageneric.h"
#include "model/legacy/buttongraphicproperties.h"
#include "model/legacy/buttonlookholder.h"
#include "model/legacy/contactformfieldrecord.h"

class ContactFormFieldContext;
class TrelmLanguageDataContactForm;
class WebProject;

// The stored data of a contact form: its typed fields (their texts per
// language in TrelmLanguageDataContactForm), the look of its texts, inputs
// and buttons, the address, subject and reply-to choice of the mail a
// submission sends, and the record of the form's own PHP mail script.
class TrelmDataContactForm : public TrelmDataGeneric, public ButtonLookHolder
{
    QUILLORA_XML_CLASS

public:
    // The field kinds, by their stored "type" codes.
    enum ContactFormFieldType {
        TypeLabel = 0,
        TypeEditText = 1,
        TypeList = 2,
        TypeTextArea = 3,
        TypeEditEmail = 4,
        TypeCheckBox = 5
    };

    TrelmDataContactForm();
    ~TrelmDataContactForm() override;
    // Every member, the per-language records copied one by one, the unid
    // and the page file name (and with them the script's name) included.
    TrelmDataContactForm &operator=(const TrelmDataContactForm &other);

    // operator= from another contact form; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "background" to "buttons_alignment"; "form_email" is trimmed before it
    // is written.
    void mapData(XmlMappingContext *ctx) override;
    WysiwygModuleGeneric *createModule() override;
    // The base's references, the buttons' images and link, then the mail
    // script's record, renamed after the form first.
    void applyOperation(ResourceReferenceOperation *operation) override;
    bool hasBackground() const override;
    // The form, its fields and its buttons; null for a null context. Texts
    // of a language without a record are empty: writing never adds one.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    // The mail script (when the run needs it), the buttons' state CSS, then
    // the markup.
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // "field_<index>_<element id>", every "-" as "_": the posted name.
    static QString fieldName(int index, const QString &elementId);
    bool hasFormEmail() const;
    // The record of language, created when missing; never null.
    TrelmLanguageDataContactForm *languageData(const QString &language);

    // The look of the form's reset and submit buttons, which have neither
    // images nor a pressed look nor a link of their own; their texts are
    // the form's.
    ButtonGraphicProperties &buttonLook() override;
    int buttonLookParts() const override;
    // The record of language, or null; nothing is created or converted, so
    // site generation may call it while the editor works on the form.
    const TrelmLanguageDataContactForm *existingLanguageData(const QString &language) const;
    QString resetText(const QString &language) const;
    QString validateText(const QString &language) const;
    // The fields writers handle: the smaller of the count and the records.
    int fieldCount() const;
    // The field texts the form shows in language on a page of site, in the
    // editor as in the published page: its record of language, each text
    // left empty there taken from the site's first language (see
    // PublishedTexts); empty lists when neither has a record. Nothing is
    // stored.
    ContactFormFieldContext shownTexts(const QString &language, const WebProject *site);
    // The component height that shows every field and the buttons below
    // them in each of the form's languages of the current site, its border
    // included.
    int heightNeeded();

    // "zu_form_post_<page file>_<unid>.php", every "." before ".php" as "_".
    QString mailScriptName() const;
    void updateMailScriptName();
    // The name, then new ids for the script, so that it is written again.
    void refreshMailScript();
    // Same count, same labels in every listed language (records missing in
    // either form are created), same field records.
    bool sameFieldStructure(TrelmDataContactForm *other, const QStringList &languageCodes);

    QString formStyle(HTMLElementTemplateContext *context) const;
    QString buttonsHtml(HTMLElementTemplateContext *context) const;

    // The row of one field and its parts; field is the field's record and
    // fieldContext tells which field and holds the texts.
    QString fieldRowHtml(HTMLElementTemplateContext *context, const ContactFormFieldRecord &field,
                         const ContactFormFieldContext &fieldContext) const;
    QString fieldRowStyle(HTMLElementTemplateContext *context, const ContactFormFieldRecord &field,
                          const ContactFormFieldContext &fieldContext) const;
    // The height of a field's row inside its margins.
    int fieldRowHeight(const ContactFormFieldRecord &field,
                       const ContactFormFieldContext &fieldContext) const;
    // controlBlock: the block holds a control rather than a text; id, when
    // given, is the block's element id.
    QString fieldBlockHtml(HTMLElementTemplateContext *context, const ContactFormFieldRecord &field,
                           const ContactFormFieldContext &fieldContext, const QString &content,
                           bool controlBlock, const QString &id = QString()) const;
    // The element id of the label row that names the field of fieldContext:
    // a field without a caption of its own is named by a label row with a
    // text just above it. Empty when there is none.
    QString captionRowId(const ContactFormFieldContext &fieldContext) const;
    QString fieldBlockStyle(HTMLElementTemplateContext *context,
                            const ContactFormFieldRecord &field,
                            const ContactFormFieldContext &fieldContext, bool controlBlock) const;
    QString labelBlockHtml(HTMLElementTemplateContext *context, const ContactFormFieldRecord &field,
                           const ContactFormFieldContext &fieldContext, bool controlBlock) const;
    QString labelFieldHtml(HTMLElementTemplateContext *context, const ContactFormFieldRecord &field,
                           const ContactFormFieldContext &fieldContext) const;
    QString controlStyle(HTMLElementTemplateContext *context,
                         const ContactFormFieldRecord &field) const;
    QString textFieldHtml(HTMLElementTemplateContext *context, const ContactFormFieldRecord &field,
                          const ContactFormFieldContext &fieldContext) const;
    QString emailFieldHtml(HTMLElementTemplateContext *context, const ContactFormFieldRecord &field,
                           const ContactFormFieldContext &fieldContext) const;
    QString listFieldHtml(HTMLElementTemplateContext *context, const ContactFormFieldRecord &field,
                          const ContactFormFieldContext &fieldContext) const;
    QString textAreaFieldHtml(HTMLElementTemplateContext *context,
                              const ContactFormFieldRecord &field,
                              const ContactFormFieldContext &fieldContext) const;
    QString checkBoxFieldHtml(HTMLElementTemplateContext *context,
                              const ContactFormFieldRecord &field,
                              const ContactFormFieldContext &fieldContext) const;
    QString fieldNumberBadgeHtml(HTMLElementTemplateContext *context,
                                 const ContactFormFieldRecord &field,
                                 const ContactFormFieldContext &fieldContext) const;

    int nb_form_fields = 0;
    XmlMappingVector<ContactFormFieldRecord> form_items;
    ContactFormMailScript php_file_form_post;
    QString form_email_title;
    QString form_email;
    RichTextStyle field_text_style;
    TrelmColor field_bg_color;
    TrelmColor field_border_color;
    ButtonGraphicProperties form_button_props;
    bool has_reset_field = true;
    bool reply_to_user_email = false;
    // Qt alignment flags: 1 left, 2 right, 4 centred, 8 justified.
    int buttons_alignment = Qt::AlignLeft;
};
