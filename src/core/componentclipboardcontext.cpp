/*
 * Carries three strings that tell where components were copied from or go to, and maps them to XML
 * under the same names as the fields.
 */
#include "core/componentclipboardcontext.h"

ComponentClipboardContext::~ComponentClipboardContext() = default;

void ComponentClipboardContext::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("key"), &key);
    mapString(ctx, QStringLiteral("path_resources"), &path_resources);
    mapString(ctx, QStringLiteral("key_page"), &key_page);
}

void ComponentClipboardContext::set(const QString &key, const QString &pathResources,
                                    const QString &keyPage)
{
    // The parameter hides the field of the same name, hence the explicit this.
    this->key = key;
    path_resources = pathResources;
    key_page = keyPage;
}

QString ComponentClipboardContext::pathResources() const
{
    return path_resources;
}

QString ComponentClipboardContext::page() const
{
    return key_page;
}
