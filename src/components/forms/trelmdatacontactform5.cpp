/*
 * Keeps an older kind of contact form loadable and publishable without showing any fields. Storage
 * covers the background alone, and the markup is always empty. What publishing adds is the
 * definition of a script whose name is worked out from the page file name and the unid. That name
 * is not stored, so updateMailScriptName() has to run before the script record is used under a new
 * page or unid.
 */
#include "components/forms/trelmdatacontactform5.h"

#include "components/forms/mailformrules.h"
#include "components/forms/trelmlanguagedatacontactform5.h"
#include "components/forms/trelmmoduleform5.h"
#include "model/output/htmlgenerationcontext.h"

QUILLORA_XML_CLASS_NAME(TrelmDataContactForm5);

TrelmDataContactForm5::TrelmDataContactForm5()
{
    setSize(QSize(390, 300));
}

TrelmDataContactForm5::~TrelmDataContactForm5() = default;

TrelmDataContactForm5 &TrelmDataContactForm5::operator=(const TrelmDataContactForm5 &other)
{
    if (&other == this)
        return *this;
    // Both sides are cast to the base so that its own assignment copies the inherited members; the
    // script record, declared in this class, has to follow by hand.
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(other);
    php_file_form_post = other.php_file_form_post;
    return *this;
}

XmlMapping *TrelmDataContactForm5::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const TrelmDataContactForm5 *>(other))
        *this = *source;
    return this;
}

void TrelmDataContactForm5::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("background"), &background);
}

WysiwygModuleGeneric *TrelmDataContactForm5::createModule()
{
    return new TrelmModuleForm5;
}

void TrelmDataContactForm5::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    TrelmDataGeneric::applyOperation(operation);
    // The record holds the name from the last update, so it is renamed before the operation
    // reaches it.
    updateMailScriptName();
    php_file_form_post.applyOperation(operation);
}

bool TrelmDataContactForm5::hasBackground() const
{
    return true;
}

QString TrelmDataContactForm5::generateHtml(HTMLElementTemplateContext *context)
{
    Q_UNUSED(context)
    return QString();
}

void TrelmDataContactForm5::generateElement(HTMLGenerationContext *context, int zIndex)
{
    if (!context)
        return;
    TrelmDataGeneric::generateElement(context, zIndex);
    php_file_form_post.writeDefinition(context, this);
    appendPlacedHtml(context, zIndex);
}

TrelmLanguageDataContactForm5 *TrelmDataContactForm5::languageData(const QString &language)
{
    return dynamic_cast<TrelmLanguageDataContactForm5 *>(WysiwygDataGeneric::languageData(
        language, true, TrelmLanguageDataContactForm5::registeredName));
}

const TrelmLanguageDataContactForm5 *
TrelmDataContactForm5::existingLanguageData(const QString &language) const
{
    // Records of another type are passed over by the cast, and the first one whose lang equals
    // language is returned.
    for (int i = 0; i < lang_datas.count(); ++i) {
        const auto *record = dynamic_cast<const TrelmLanguageDataContactForm5 *>(lang_datas.at(i));
        if (record && record->lang == language)
            return record;
    }
    return nullptr;
}

QString TrelmDataContactForm5::mailScriptName() const
{
    return MailFormRules::scriptName(pageFileName(), unid);
}

void TrelmDataContactForm5::updateMailScriptName()
{
    MailFormRules::renameScript(php_file_form_post, mailScriptName());
}
