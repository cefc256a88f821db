#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingcontext.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class HTMLElementTemplateContext;
class ResourceDefinitionFile;

// Rules that the site's two mail forms (the contact form and the form
// component) share: the keys both store, how their own scripts are named
// and written, and when two states of a form have the same fields.
namespace MailFormRules {

// "zu_form_post_" + page file name + "_" + unid, every "." as "_", then
// ".php".
QString scriptName(const QString &pageFileName, const QString &unid);

// Gives script the name, in the site's root; nothing changes when it
// already has the name.
void renameScript(ResourceDefinitionFile &script, const QString &name);

// The labels of a form's fields in each language its page is shown in.
using PageLabels = QList<QPair<QString, QStringList>>;

// The PHP line that notes mandatory field index left empty (nothing but
// blanks, zuFormIsBlank of the site's helpers), its posted value in
// variable: the first such field sets $zu_missing to its names by language
// (the first standing for a language without one), which the script's
// answer names it by (zuFormMissingField). A field is named by its label,
// else, when the field above it is a label row (belowLabelRow), by that
// row's text.
QString phpMandatoryCheck(const QString &variable, const PageLabels &labels, int index,
                          bool belowLabelRow);

// The PHP script of a form: the lines that read, check and add each field
// to the mail's text (fields, each ending with a line break), then mailing
// it to recipient under subject, answering in language. The script mails
// nothing of a post holding more than the form's page lets a field take
// (no page of the form made it), nor more often than a visitor may mail
// the owner (a few times a minute, a few dozen times a day), and never
// echoes back what a visitor posted; it answers in JSON to the page's
// script, with a page to a browser that sent the form by itself, in the
// language of the form's page.
QString mailScript(const QString &fields, const QString &recipient, const QString &subject,
                   const QString &language);

// The hidden field a form's markup posts its page's language in
// ("zu_form_language"), so that the script answers a browser that sends
// the form by itself in that language (zuFormPageLanguage of the site's
// helpers); empty where the page has no language.
QString languageField(const HTMLElementTemplateContext *context);

// A missing entry reads as an empty text: the stored form cannot tell an
// empty list from a list of one empty entry.
bool sameEntries(const QStringList &entries, const QStringList &others);

// The same number of fields, the same labels in each of languageCodes and
// the same records for the fields both forms write. Form's languageData()
// may create the records it is asked for.
template<class Form>
bool sameFields(Form &form, Form &other, const QStringList &languageCodes)
{
    if (form.nb_form_fields != other.nb_form_fields)
        return false;
    for (const QString &code : languageCodes) {
        const auto *mine = form.languageData(code);
        const auto *theirs = other.languageData(code);
        if (!mine || !theirs || !sameEntries(mine->labels(), theirs->labels()))
            return false;
    }
    const int count = qMin(form.fieldCount(), other.fieldCount());
    for (int i = 0; i < count; ++i) {
        if (form.form_items.at(i) != other.form_items.at(i))
            return false;
    }
    return true;
}

// The keys both forms store after "background", in their stored order,
// from "nb_form_fields" to "has_reset_field"; "form_email" is trimmed
// before it is written, in the form too.
template<class Form>
void mapFormKeys(XmlMappingContext *ctx, Form &form)
{
    if (ctx->isWriting())
        form.form_email = form.form_email.trimmed();
    XmlMapping::mapInt(ctx, QStringLiteral("nb_form_fields"), &form.nb_form_fields);
    XmlMapping::mapObject(ctx, QStringLiteral("form_items"), &form.form_items);
    XmlMapping::mapObject(ctx, QStringLiteral("php_file_form_post"), &form.php_file_form_post);
    XmlMapping::mapObject(ctx, QStringLiteral("field_text_style"), &form.field_text_style);
    XmlMapping::mapObject(ctx, QStringLiteral("field_bg_color"), &form.field_bg_color);
    XmlMapping::mapObject(ctx, QStringLiteral("field_border_color"), &form.field_border_color);
    XmlMapping::mapString(ctx, QStringLiteral("form_email_title"), &form.form_email_title);
    XmlMapping::mapString(ctx, QStringLiteral("form_email"), &form.form_email);
    XmlMapping::mapObject(ctx, QStringLiteral("form_button_props"), &form.form_button_props);
    XmlMapping::mapBool(ctx, QStringLiteral("has_reset_field"), &form.has_reset_field);
}

} // namespace MailFormRules
