#pragma once

#include "model/resources/generationresource.h"

// The loader's part that a site's waiting pages share, published as
// "zu_page_loader_<checksum>.js" (PageLoaderScript) with every run: a run
// that leaves a page as the last one wrote it does not write the page
// again, nor tell whether it waits. Its name changes with its text: a
// browser keeps it as long as it stays, and a page never meets another
// version of it. Its record among the site's resources keeps the name
// "zu_page_loader.js". The version a publication replaces stays on the
// server one publication more, for the pages a cache kept.
class PageLoaderFile : public GenerationResource
{
public:
    PageLoaderFile();

    // Writes the shared part at path; false when it could not be written.
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    // Writes the file under its published name unless the last publication
    // holds it already. False only when it could not be written.
    bool generate(const GlobalHTMLGenerationContext *context,
                  ProjectGeneration *generation) override;

private:
    // Lists the versions of the last publication other than current, as
    // they are, where the output folder still holds them.
    static void keepPreviousVersions(ProjectGeneration *generation, const QString &current);
};
