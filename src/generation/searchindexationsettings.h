#pragma once

#include "core/xmlmapping.h"

// What the site search indexes. Stored under the key its owner gives it.
class SearchIndexationSettings : public XmlMapping
{
public:
    SearchIndexationSettings();
    ~SearchIndexationSettings() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    bool enable_image_indexation = false;
    bool enable_image_filename_indexation = false;
    bool index_meta_page_title = true;
    bool index_meta_page_keywords = true;
    bool index_meta_page_description = true;
};
