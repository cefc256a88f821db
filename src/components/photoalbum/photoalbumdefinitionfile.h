#pragma once

#include "model/resources/resourcedefinitionfile.h"

// The definition script of a photo album, "photo-album-definition.js" in
// the album's folder (one per language copy of the page, named as the
// copy's scripts ask for it): the gallery settings and the list of
// published pictures with their sizes, ids and texts, which the published
// gallery reads as one JSON object.
class PhotoAlbumDefinitionFile : public ResourceDefinitionFile
{
public:
    PhotoAlbumDefinitionFile();
    ~PhotoAlbumDefinitionFile() override;

    // Writes the script for the context's language, in UTF-8. A picture
    // whose file cannot be measured gets no entry; a language without a
    // record gives empty texts (none is created).
    void writeContent(HTMLElementTemplateContext *context, QIODevice *file,
                      TrelmDataGeneric *owner) override;
    using ResourceDefinitionFile::writeContent;
};
