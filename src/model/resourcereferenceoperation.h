#pragma once

#include <QString>

// One pass over the references held in a site's data. Each record that holds
// references is handed the operation and acts on it according to its type.
//
// So far it carries only what the per-language records read: the type and
// the two language texts.
class ResourceReferenceOperation
{
public:
    enum OperationType {
        UNDEFINED = 0,
        RETRIEVE_ALL_IMAGE_REF = 1,
        REPLACE_NAMES_RESOURCE_IMAGES = 2,
        REFRESH_REF_IMAGE_IN_REFERENTIAL = 3,
        GENERATE_ID_IMAGE_IN_REFERENTIAL = 4,
        RETRIEVE_PAGES_REFERENCING_RESOURCE = 5,
        RESET_ALL_ID_MODIFICATION = 6,
        RESET_ALL_IMAGES_ID_MODIFICATION = 7,
        RETRIEVE_ID_ARTICLE_BLOG = 8,
        RETRIEVE_ALL_INTERNAL_PAGES = 9,
        RETRIEVE_INTERNAL_FILES = 10,
        REMOVE_ALL_INTERNAL_LINKS = 11,
        REMOVE_LINK_INTERNAL_PAGES = 12,
        REMOVE_REF_LINK_INTERNAL_FILES = 13,
        REPLACE_RESOURCE_REFERENCE = 14,
        REMOVE_RESOURCE_REFERENCE = 15,
        TYPE_OP_COPY_LANG_DATAS = 16,
        OP_INDEXATION_FONT_GLYPH = 17,
        OP_LISTING_MARKETITEM = 18,
        OP_INDEXATION_SEARCH_ENGINE = 19,
    };

    ResourceReferenceOperation() = default;
    explicit ResourceReferenceOperation(int type);

    void reset(int type);
    int type() const { return m_type; }

    // Copies the per-language texts of language from into language to.
    void initCopyLanguageData(const QString &from, const QString &to);

    // The first text argument: the source language of a copy, the language
    // being indexed (empty: every language).
    QString language;
    // The language that receives a copy.
    QString targetLanguage;

private:
    int m_type = UNDEFINED;
};
