#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

class ResourceReferenceOperation;

// The texts of one album picture in one language: the comment shown with
// the picture and its tooltip. An album keeps them in its per-language
// records, in picture order: entry k belongs to picture k.
class PhotoAlbumImageTexts : public XmlMapping
{
public:
    PhotoAlbumImageTexts();
    ~PhotoAlbumImageTexts() override;

    QString description() const { return m_description; }
    void setDescription(const QString &text) { m_description = text; }
    QString tooltip() const { return m_tooltip; }
    void setTooltip(const QString &text) { m_tooltip = text; }

    // The entry's index in its list; not stored. The search index names
    // the picture by it.
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }

    // "description", then "tooltip".
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The entry's part of an operation that visits the album, which is the
    // operation's current element: the comment's characters for the web
    // font of the comments, and both texts for the site search when the
    // published gallery shows them. languageCode is the record's language.
    void applyOperation(const QString &languageCode, ResourceReferenceOperation *operation) const;

private:
    QString m_description;
    QString m_tooltip;
    int m_position = 0;
};
