#include "core/serialization/componentclipboardcontext.h"

ComponentClipboardContext::~ComponentClipboardContext() = default;

void ComponentClipboardContext::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("key"), &key);
    mapString(ctx, QStringLiteral("path_resources"), &path_resources);
    mapString(ctx, QStringLiteral("key_page"), &key_page);
}

void ComponentClipboardContext::setContext(const QString &key, const QString &resourcePath,
                                           const QString &pageKey)
{
    this->key = key;
    path_resources = resourcePath;
    key_page = pageKey;
}

QString ComponentClipboardContext::resourcePath() const
{
    return path_resources;
}

QString ComponentClipboardContext::page() const
{
    return key_page;
}
