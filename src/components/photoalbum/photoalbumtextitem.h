#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// The texts of one picture of an older album in one language. Kept only as
// an item of a list, so it has no class name of its own.
class PhotoAlbumTextItem : public XmlMapping
{
public:
    PhotoAlbumTextItem();
    ~PhotoAlbumTextItem() override;

    QString description() const { return m_description; }
    void setDescription(const QString &text) { m_description = text; }
    QString tooltip() const { return m_tooltip; }
    void setTooltip(const QString &text) { m_tooltip = text; }

    // "description", then "tooltip".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_description;
    QString m_tooltip;
};
