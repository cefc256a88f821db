#pragma once

#include "model/resources/generationresource.h"

#include <QByteArray>
#include <QString>

// "_.config.php": tells the shop-side module where the site is published.
// The publisher sends it into the module's folder of the site's shop. Its
// text is made at each build from the publication settings of the web space
// in use.
class PSZUConfigSynchronizedContainer : public GenerationResource
{
public:
    PSZUConfigSynchronizedContainer();
    ~PSZUConfigSynchronizedContainer() override;

    static QString fileName();

    // The PHP file defining $project_uri as one single-quoted string.
    QByteArray fileContent() const;
    // The same for an already resolved publication path.
    static QByteArray fileContent(const QString &publicationPath);
    // The context is not used.
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    bool belongsToShop() const override;
};
