#pragma once

#include "model/resources/generationresource.h"
#include "model/resources/imagepublicationrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

class PSExposablePropertyGroupList;
class WebProject;

// "zu-ps-style-customization.js": the site's look of its shop components as
// one array of CSS values per component (plus the lightbox overlay), read by
// the shop's own scripts on the published pages and in the editor's live
// previews. The script is made by static operations that need no container.
//
// In preview form every value is written, defaults included, and images are
// embedded as data; the published file holds only what differs from the
// defaults and names the scaled copies it publishes.
class PSStyleSynchronizedContainer : public GenerationResource
{
public:
    PSStyleSynchronizedContainer();
    ~PSStyleSynchronizedContainer() override;

    static QString fileName();

    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    bool belongsToShop() const override;
    // The scaled copies of publishedImages().
    QList<ImagePublicationRecord>
    imagesToBuild(const GlobalHTMLGenerationContext *context) const override;

    static QByteArray scriptData(WebProject *site, bool preview);
    static QString scriptText(WebProject *site, bool preview);
    // One component's block; empty when it would define nothing.
    static QString componentScript(const PSExposablePropertyGroupList &list, int component,
                                   bool preview);
    // The scaled copies the published script names, one per image property
    // with a usable value.
    static QList<ImagePublicationRecord> publishedImages(const GlobalHTMLGenerationContext *context);
    static QString arrayName(int component);
    // The text made safe inside a single- or double-quoted script string
    // within an HTML page.
    static QString escapeQuotes(const QString &text);
    static PSExposablePropertyGroupList defaultGroups(int component);
};
