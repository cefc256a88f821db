/*
 * Holds the defaults shared by page component data: a fixed storing order, copying by way of
 * copyFrom(), and hooks that do nothing until a subclass overrides them.
 */
#include "core/serialization/wysiwygdatageneric.h"

#include "core/serialization/componentclipboardcontext.h"
#include "core/serialization/xmlmapping.h"

WysiwygDataGeneric::WysiwygDataGeneric() = default;

WysiwygDataGeneric::~WysiwygDataGeneric() = default;

void WysiwygDataGeneric::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("geometry"), &geometry);
    mapObject(ctx, QStringLiteral("lang_datas"), &lang_datas);
    // Comes last, so that on reading a subclass finds geometry and language records already
    // filled.
    mapData(ctx);
}

void WysiwygDataGeneric::assignData(const WysiwygDataGeneric *other)
{
    // Null and self leave this object as it is.
    if (!other || other == this)
        return;
    copyFrom(other);
}

WysiwygModuleGeneric *WysiwygDataGeneric::createModule()
{
    return nullptr;
}

void WysiwygDataGeneric::renewIdentity()
{
}

bool WysiwygDataGeneric::pasteInto(const ComponentClipboardContext &source,
                                   const ComponentClipboardContext &target)
{
    Q_UNUSED(source)
    Q_UNUSED(target)
    return true;
}

void WysiwygDataGeneric::mapData(XmlMappingContext *ctx)
{
    Q_UNUSED(ctx)
}

WysiwygLanguageData *WysiwygDataGeneric::languageData(const QString &lang, bool create,
                                                      const QString &className)
{
    // An empty className asks for no conversion and creates nothing.
    return lang_datas.languageData(lang, create, className);
}

QStringList WysiwygDataGeneric::languages() const
{
    return lang_datas.languageCodes();
}

void WysiwygDataGeneric::setSize(const QSize &size)
{
    // Only the unrotated size changes; pos is left alone, so the top-left corner stays and the
    // centre moves.
    geometry.size = size;
}
