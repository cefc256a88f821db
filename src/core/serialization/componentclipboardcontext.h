#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// Where copied page components come from, or where pasted ones go: the site
// (the path of its project file), its resources folder and the page.
class ComponentClipboardContext : public XmlMapping
{
public:
    ComponentClipboardContext() = default;
    ~ComponentClipboardContext() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // Sets the three members together.
    void setContext(const QString &key, const QString &resourcePath, const QString &pageKey);
    // The site's resources folder.
    QString resourcePath() const;
    // The page the components come from or go to.
    QString page() const;

    QString key;
    QString path_resources;
    QString key_page;
};
