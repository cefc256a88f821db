#pragma once

#include "model/resources/generationresource.h"

#include <QString>

class CustomConnexionSettings;

// "zuCommonFunction.php", the mail function that the site's PHP mail
// scripts include, written from the mail settings of the web space in use.
class CommonPhpLibrary : public GenerationResource
{
public:
    CommonPhpLibrary();

    // The file name, which is also the record's key among the site's
    // global resources.
    static const QString &libraryFileName();

    // Content valid, and the run (when there is one) needs the common PHP
    // functions.
    bool mustGenerate(const GlobalHTMLGenerationContext *context) const override;
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    // Writes the file for the mail settings of the web space in use; false
    // when it could not be written.
    bool writeFile(WebProject *project, const GlobalHTMLGenerationContext *context,
                   const QString &path);

    // The file's text for those mail settings.
    static QString content(const CustomConnexionSettings &settings);
};
