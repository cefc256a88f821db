/*
 * Maps five of the record's switches to elements named like the fields, with the same calls for
 * reading and writing. The sixth, unstored_flag, is left out, so mapping doesn't touch it.
 */
#include "model/search/searchindexationsettings.h"

SearchIndexationSettings::SearchIndexationSettings() = default;

SearchIndexationSettings::~SearchIndexationSettings() = default;

void SearchIndexationSettings::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("enable_image_indexation"), &enable_image_indexation);
    mapBool(ctx, QStringLiteral("enable_image_filename_indexation"),
            &enable_image_filename_indexation);
    mapBool(ctx, QStringLiteral("index_meta_page_title"), &index_meta_page_title);
    mapBool(ctx, QStringLiteral("index_meta_page_keywords"), &index_meta_page_keywords);
    mapBool(ctx, QStringLiteral("index_meta_page_description"), &index_meta_page_description);
}
