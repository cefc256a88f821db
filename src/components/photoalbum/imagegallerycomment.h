#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// The texts of one picture of an older image gallery in one language. Kept
// only as an item of a list, so it has no class name of its own.
class ImageGalleryComment : public XmlMapping
{
public:
    ImageGalleryComment();
    ~ImageGalleryComment() override;

    // True until a description is set in this language.
    bool isFirstInit() const { return m_firstInit; }
    void setFirstInit(bool first) { m_firstInit = first; }
    QString comment() const { return m_comment; }
    void setComment(const QString &text) { m_comment = text; }
    QString description() const { return m_description; }
    // Also marks the description as set.
    void setDescription(const QString &text);

    // The description and the comment as one text, a line feed between
    // them when both are there.
    QString joinedText() const;

    // "first_init", "comment", "description".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_firstInit = true;
    QString m_comment;
    QString m_description;
};
