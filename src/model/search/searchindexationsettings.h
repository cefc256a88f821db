#pragma once

#include "core/serialization/xmlmapping.h"

// What the site search indexes besides the pages' texts: the photo album
// images and their file names, and the pages' meta title, keywords and
// description. Stored under the key its owner gives it.
class SearchIndexationSettings : public XmlMapping
{
public:
    SearchIndexationSettings();
    ~SearchIndexationSettings() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    bool enable_image_indexation = false;
    bool enable_image_filename_indexation = false;
    // Neither stored nor edited: it only travels with copies of the record.
    bool unstored_flag = false;
    bool index_meta_page_title = true;
    bool index_meta_page_keywords = true;
    bool index_meta_page_description = true;
};
