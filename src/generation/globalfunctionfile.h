#pragma once

#include "model/resources/adminaccesssource.h"
#include "model/resources/generationresource.h"

#include <QString>

class SqlConfig;

// The PHP settings file "_.htZuGlobalFunction.php" that the site's PHP
// scripts include: the site's special identifier and the database account
// of the web space. Written only for sites whose pages need the critical
// PHP helpers.
class GlobalFunctionFile : public GenerationResource, public AdminAccessSource
{
public:
    GlobalFunctionFile();

    // Base fields, then "special_identifier".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Content valid, and the run (when there is one) needs the critical PHP
    // helpers.
    bool mustGenerate(const GlobalHTMLGenerationContext *context) const override;
    // Writes the file for the run's web space (without a run, for the web
    // space in use); false when it could not be written.
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;

    // The site's fixed identifier followed by the file's current
    // modification id.
    QString specialIdentifier() const override;

    // The file's text for that identifier and database account.
    static QString content(const QString &specialIdentifier, const SqlConfig &database);

private:
    QString m_specialIdentifier;
};
