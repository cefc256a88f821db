#pragma once

#include "model/resources/generationresource.h"

#include <QString>

class WebProject;

// The style sheet shared by every published page, "zu_global_style.css":
// the look of the site's dialog box and the theme colour classes, from the
// site's interface palette.
class GlobalStyleResource : public GenerationResource
{
public:
    // The file's name, also its key among the site's generated resources.
    static const QString FileName;

    GlobalStyleResource();
    ~GlobalStyleResource() override;

    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;

    // Writes the style sheet of project's palette at path; true when the
    // whole file was written (a failed write leaves the former file).
    static bool writeStyleSheet(WebProject *project, const GlobalHTMLGenerationContext *context,
                                const QString &path);
};
