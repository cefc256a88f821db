#pragma once

#include "core/xmlmapping.h"

#include <QString>

// Where copied page components come from, or where pasted ones go: the site
// (the path of its project file), its resources folder and the page.
class ComponentClipboardContext : public XmlMapping
{
public:
    ComponentClipboardContext() = default;
    ~ComponentClipboardContext() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    void set(const QString &key, const QString &pathResources, const QString &keyPage);
    QString pathResources() const;
    QString page() const;

    QString key;
    QString path_resources;
    QString key_page;
};
